/*
 * Registers a builder for each of the four ride screens, which assembles the screen in code when
 * the template is instantiated. A builder first adds the controller with its recording controls
 * and three hidden panels, then the scorer, results recorder and timer that its mode uses, and
 * points the controller's fields at them. The components sit on the screen's root, apart from the
 * timer, which has a child object of its own. Tests can therefore reach the recorders with
 * GetComponent on the controller. RegisterRideScreens has to run before a ride is launched or a
 * screen instantiated.
 */
#include "ride_screens.h"

#include "app_services/timers/simple_timer_ui.h"
#include "app_services/ui_shared/ui_resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/drift_pts_money_equivalent_processor.h"
#include "rides/scoring/race_points_calculation.h"
#include "rides/sessions/drift_ride_mode_scene_behaviour.h"
#include "rides/sessions/racing_ride_mode_scene_behaviour.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "rides/sessions/test_drive_ride_mode_scene_behavior.h"

namespace ride_testing {

namespace {

// The active state is set before the caller adds anything, so a timer component joins an object
// that is already on or off.
engine::GameObject& Child(engine::GameObject& root, const char* name, bool active) {
  engine::GameObject& go = engine::CreateGameObject(name, &root.transform());
  go.SetActive(active);
  return go;
}

/// The parts every ride screen has; returns the controls and results stand-ins.
template <class Controller>
Controller& CommonParts(engine::GameObject& root) {
  auto& controller = root.AddComponent<Controller>();
  auto& controls = root.AddComponent<RecordingControls>();
  // The interface is no engine component itself, so the reference is given the same object twice,
  // as a component and as the interface.
  controller.carControlUI = engine::Ref<Gameplay::Sessions::ICarControlUI>(&controls, controls);
  // All three panels start hidden; one that a test finds shown was opened by the controller.
  controller.mainInteractionPanel = &Child(root, "Main", false);
  controller.pausePanel = &Child(root, "Pause", false);
  controller.endSessionPanel = &Child(root, "End", false);
  return controller;
}

// RecordingResults implements both results interfaces, and Panel picks the one this controller
// talks to. They differ in the third value of SetCollectedData: an int is recorded as boosted
// money, a float as the booster factor.
template <class Controller, class Panel>
void WireResults(Controller& controller, engine::GameObject& root) {
  auto& results = root.AddComponent<RecordingResults>();
  controller.endSessionInfo = engine::Ref<Panel>(&results, results);
}

Timers::SimpleTimer_UI& Timer(engine::GameObject& root, bool active) {
  return Child(root, "Timer", active).AddComponent<Timers::SimpleTimer_UI>();
}

}  // namespace

void RegisterRideScreens() {
  using namespace Gameplay::Sessions;
  using namespace Gameplay::Scoring;
  const UIShared::UIResources& names = UIShared::UIResources::Instance();
  engine::Templates::Register({names.rodeZuzovGameplayUI, [](engine::GameObject& root) {
                                 auto& c = CommonParts<RodeZuzovRideModeSceneBehaviour>(root);
                                 WireResults<RodeZuzovRideModeSceneBehaviour, IRodeZuzovRideResultsPanel>(c, root);
                                 auto& scorer = root.AddComponent<DriftPointsCollecting>();
                                 // The session tests steer only after trying to reach a speed of
                                 // 60, well above this threshold.
                                 scorer.speedThreshold = 20;
                                 auto& money = root.AddComponent<DriftPtsMoneyEquivalentProcessor>();
                                 money.driftPointsCollecting = &scorer;
                                 c.driftPointsCalculation = &scorer;
                                 c.driftPtsMoneyEquivalentProcessor = &money;
                                 // The timer starts hidden because a single-player drift runs
                                 // without one; StartSessionWithTimer shows it.
                                 c.simpleTimerUI = &Timer(root, false);
                               }});
  engine::Templates::Register({names.driftGameplayUI, [](engine::GameObject& root) {
                                 auto& c = CommonParts<DriftRideModeSceneBehaviour>(root);
                                 WireResults<DriftRideModeSceneBehaviour, IBaseEndSessionUI>(c, root);
                                 auto& scorer = root.AddComponent<DriftPointsCollecting>();
                                 scorer.speedThreshold = 20;
                                 c.driftPointsCalculation = &scorer;
                                 c.simpleTimerUI = &Timer(root, true);
                               }});
  engine::Templates::Register({names.racingGameplayUI, [](engine::GameObject& root) {
                                 auto& c = CommonParts<RacingRideModeSceneBehaviour>(root);
                                 WireResults<RacingRideModeSceneBehaviour, IBaseEndSessionUI>(c, root);
                                 c.racePointsCalculation = &root.AddComponent<RacePointsCalculation>();
                                 c.simpleTimerUI = &Timer(root, true);
                               }});
  engine::Templates::Register({names.testDriveGameplayUI, [](engine::GameObject& root) {
                                 // This screen has no scorer and no results recorder. Its tests
                                 // watch the end panel instead, as asking for RecordingResults
                                 // would find nothing.
                                 auto& c = CommonParts<TestDriveRideModeSceneBehavior>(root);
                                 c.simpleTimerUI = &Timer(root, true);
                               }});
}

}  // namespace ride_testing
