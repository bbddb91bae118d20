#pragma once
/// Watches how the device is held: every 3 s of game time it reads the screen's orientation and announces a change.
/// One persistent instance, found or made on first use.
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace ScreenSafeAreaTools {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// How the screen is held now. A window that is wider than tall reads as landscape, a taller one as portrait, and a
/// square one (or none) as undetermined.
ScreenOrientation CurrentScreenOrientation();

class ScreenOrientationObserver : public engine::Component {
 public:
  static constexpr double kPollSeconds = 3;

  /// The live instance; else the first in the loaded scenes (others destroyed); else a new one.
  static ScreenOrientationObserver& Instance();

  engine::Event<ScreenOrientation> OnScreenOrientationChanged;

  /// The orientation last seen; undetermined before the first poll.
  ScreenOrientation screenOrientation() const { return _screenOrientation; }

 protected:
  void Awake() override;

 private:
  engine::Routine Observe();

  ScreenOrientation _screenOrientation = ScreenOrientation::Unknown;
};

}  // namespace ScreenSafeAreaTools
