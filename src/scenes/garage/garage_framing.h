#pragma once
/// Frames the car on show in the part of the picture that the garage's panels leave free. The camera still rides its
/// view's path and faces its view's aim; its lens is shifted and zoomed so that, on the wide orbit, the whole car sits
/// in the middle of the free area whatever the window's shape, and, on the wheel orbit, the aimed-at wheel does.
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/smooth_path.h"
#include "engine/scene/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Scenes {

/// Marks a panel that the car is framed clear of while the panel is shown.
class GarageFramingCover : public engine::Component {};

/// A rectangle in window pixels, origin top left, y down, as the UI lays out.
using ScreenRect = engine::Rect;

/// What is left of `screen` after cutting away each cover, each from the side that keeps the larger part.
ScreenRect FreeArea(ScreenRect screen, const std::vector<ScreenRect>& covers);

/// The lens of one shot: the vertical field of view (degrees) and the shift (half-viewports).
struct GarageLens {
  float fieldOfView = 0;
  engine::Vector2 shift{0};
};

/// The lens that draws the box `body` centred in `area` and zooms so that `reach`, the room the body may take, fills
/// `fill` of the area along its tighter axis. Boxes are tangents of the view's angles (x0, y0, x1, y1: x right, y
/// up, as the camera sees them); the area is in normalised device coordinates (-1..1, y up).
GarageLens FitLens(engine::Vector4 reach, engine::Vector4 body, engine::Vector4 area, float aspect, float fill);
/// The lens that draws the view's axis, with `fieldOfView`, in the middle of `area`: a close shot crops in on its part
/// rather than shrink it.
GarageLens AimLens(engine::Vector4 area, float fieldOfView);

class GarageFraming : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::VirtualCamera> cameraOperator;
  engine::Ref<engine::SmoothPath> wholeCarOrbit;  // shots from it fit the whole car
  engine::Ref<engine::Canvas> canvas;             // the garage's, for its scale
  float fill = 0.97F;      // share of the free area that the car's room at any yaw takes along its tighter axis
  float fieldOfView = 46;  // degrees, of a close shot
  float margin = 24;       // reference px kept clear inside the free area
  float easingPerSecond = 6;

 protected:
  void LateUpdate() override;

 private:
  bool TryCarBounds(engine::Bounds& bounds) const;
  /// The free area in normalised device coordinates (x0, y0, x1, y1), y up.
  engine::Vector4 FreeAreaOnScreen() const;

  bool _framed = false;
};

}  // namespace Scenes
