#pragma once
/// The garage screen's shared measures and building blocks: the top bar's band, the docks at the bottom and the right
/// (never over the middle, where the car stands), the back button, and two small behaviours of its controls.
#include <functional>
#include <string>

#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Scenes::GarageLayout {

inline constexpr float kMargin = 40;        // reference px from the screen's edges
inline constexpr float kTopBarY = 36;       // top of the top bar
inline constexpr float kBarHeight = 104;    // the top bar's controls
inline constexpr float kBelowTopBar = 172;  // where docks at the side begin
inline constexpr float kSideDockWidth = 700;

/// A full-screen element that fades in and out as one screen; the navigator switches it off when it is added.
engine::GameObject& MakeScreen(engine::Transform& parent, const std::string& name);
/// The back button at the top left; Escape presses it.
engine::Button& MakeBackButton(engine::Transform& screen, std::function<void()> onBack);
/// Docks are panels that the car is framed clear of.
/// A panel along the bottom edge, `height` reference px tall, between the left and right margins.
engine::Image& MakeBottomDock(engine::Transform& screen, const std::string& name, float height);
/// A panel along the right edge below the top bar.
engine::Image& MakeRightDock(engine::Transform& screen, const std::string& name, float width = kSideDockWidth);
/// A small upper-case caption.
engine::Text& MakeCaption(engine::Transform& parent, const std::string& name, const std::string& text,
                          engine::Vector2 size);

/// Keeps a control's object name on the first word of its label, lower case ("BUY" is `buy`, "SELECT" `select`), so
/// a control whose label changes with its state is found by the name of what it does now.
class NameFollowsLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

 protected:
  void LateUpdate() override;
};

/// Lets a control answer only while the car on show is owned: upgrades and tuning are for bought cars.
class OwnedCarOnly : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  engine::Ref<engine::Selectable> control;
  void OnCarChanged(Car::Management::CarEntityReader* reader) override;
};

}  // namespace Scenes::GarageLayout
