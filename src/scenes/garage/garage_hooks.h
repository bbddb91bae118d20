#pragma once
/// How the screens that open from the garage dock in it. Each such screen registers its builder once, from the scene
/// catalogue; the garage builds it into its own area with the back button at the top left, and shows the control
/// that opens it only when a builder is registered.
#include <functional>

namespace engine {
class Transform;
}

namespace Scenes {

/// What a docked screen is given and may set.
struct GarageDock {
  /// A full-screen element to build into, below the back button; dock panels at the bottom or one side.
  engine::Transform& area;
  /// Back to the garage's main screen.
  std::function<void()> close;
  /// Offered a tap on back first; returns true when the screen went back a step of its own.
  std::function<bool()> onBack;
  /// Run each time the screen opens.
  std::function<void()> onOpen;
  /// The screen takes the whole picture: the top bar hides while it is open.
  bool hidesTopBar = false;
  /// Given the top bar's control that opens the screen once it is built, e.g. to put a badge on it.
  std::function<void(engine::Transform& opener)> onOpenerBuilt;
};

enum class GarageScreen {
  RideLaunch,      // PLAY: mode and location choice (the selected car is on the stage when it opens)
  OnlineSessions,  // ONLINE: the session browser (the selected car is on the stage when it opens)
  Settings,        // the top bar's settings button
  Boosters,        // the top bar's boosters button
  PhotoMode,       // the bottom bar's photo tab
  TestDrive,       // built into the car list, under the car's figures: `area` is a slot of 320 x 104 reference px
};

using GarageScreenBuilder = std::function<void(GarageDock& dock)>;

void RegisterGarageScreen(GarageScreen screen, GarageScreenBuilder builder);
/// None when no screen of that kind is registered in this run.
const GarageScreenBuilder* FindGarageScreen(GarageScreen screen);

}  // namespace Scenes
