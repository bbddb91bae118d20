#pragma once
/// The on-screen car controls of a ride screen: steering at the bottom left (two arrows, a joystick or a wheel, or
/// nothing but a hint when the phone's tilt steers), pedals and handbrake at the bottom right, and the gear buttons
/// above them while the gearbox is manual. Every control carries its keys, which show on the desktop.
#include "engine/ui/rect_transform.h"
#include "ui/in_ride/car_control_ui.h"

namespace Scenes::Rides {

/// Builds the controls into `area` (a panel stretched over the screen) and wires them into `controls`, which lives
/// on an object that stays active while the ride is paused.
void BuildCarControls(engine::RectTransform& area, InRideUI::CarControlUI& controls);

}  // namespace Scenes::Rides
