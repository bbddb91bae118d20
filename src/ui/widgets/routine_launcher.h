#pragma once
/// The persistent host for routines that must outlive the screen that starts them (a count-up that finishes after
/// its panel closed, a camera move across a scene load). One per process, on an object that survives scene loads.
#include "engine/scene/component.h"

namespace Widgets {

class RoutineLauncher : public engine::Component {
 public:
  /// The registered host; else the first one found in the scene (every other one found is destroyed); else a new
  /// scene object named "RoutineLauncher" carrying one.
  static RoutineLauncher& Instance();

  /// Starts the routine on this host.
  void LaunchRoutine(engine::Routine routine);

 protected:
  void Awake() override;
};

}  // namespace Widgets
