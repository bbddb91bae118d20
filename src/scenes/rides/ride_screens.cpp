#include "scenes/rides/ride_screens.h"

#include <vector>

#include "app_services/ui_shared/ui_resources.h"
#include "engine/core/globals.h"
#include "engine/scene/templates.h"
#include "engine/ui/widget_kit.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/drift_pts_money_equivalent_processor.h"
#include "rides/scoring/race_points_calculation.h"
#include "rides/sessions/drift_ride_mode_scene_behaviour.h"
#include "rides/sessions/racing_ride_mode_scene_behaviour.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "rides/sessions/test_drive_ride_mode_scene_behavior.h"
#include "scenes/rides/ride_hud.h"
#include "scenes/rides/ride_panels.h"
#include "ui/in_ride/increase_multiplier_for_ad.h"
#include "ui/in_ride/results_panels.h"

namespace Scenes {
namespace {

using namespace Gameplay::Sessions;
using namespace Gameplay::Scoring;
using namespace Scenes::Rides;

/// The additions to every pause panel, for this run.
struct PausePanelExtensions {
  std::vector<PausePanelExtension> all;
};

/// km/h: slower than this a slide scores nothing, so a car turning on the spot builds no combo.
constexpr float kDriftSpeedThreshold = 20;

/// The panels every controller drives, handed to it.
template <class Controller>
Controller& AddController(RideFrame& frame) {
  auto& controller = frame.root->AddComponent<Controller>();
  controller.carControlUI = engine::Ref<ICarControlUI>(frame.controls, *frame.controls);
  controller.mainInteractionPanel = &frame.main->gameObject();
  return controller;
}

/// The pause button and the pause panel: resume, restart, finish where the player ends the ride, the garage. A
/// session clock kept outside the main panel runs on under the pause; a finish puts it away with that panel.
template <class Controller>
void WirePause(RideFrame& frame, Controller& controller, bool withFinish, engine::GameObject* clock = nullptr) {
  PausePanel pause = BuildPausePanel(*frame.overlay);
  controller.pausePanel = pause.modal.root;
  engine::GameObject* panel = pause.modal.root;
  engine::GameObject* main = &frame.main->gameObject();
  InRideUI::CarControlUI* controls = frame.controls;
  Controller* c = &controller;
  frame.pause->onClick.Add(controller, [c, panel, main, controls] {
    c->PauseSession();
    // The paused car coasts: no button of the hidden controls stays pressed.
    controls->ResetCarInputFromUI();
    main->SetActive(false);
    panel->SetActive(true);
  });
  engine::Button& resume = AddPanelButton(*pause.buttons, "resume", "RESUME", "play", true, [c, panel, main] {
    panel->SetActive(false);
    main->SetActive(true);
    c->ResumeSession();
  });
  engine::WidgetKit::BindKeys(resume.gameObject(), {"Escape"});
  AddPanelButton(*pause.buttons, "restart", "RESTART", "replay", false, [c, panel] {
    panel->SetActive(false);
    c->RestartSession();
  });
  if (withFinish) {
    AddPanelButton(*pause.buttons, "finish", "FINISH", "flag-checkered", false, [c, clock] {
      c->SessionSuccessfulFinished();
      if (clock) clock->SetActive(false);
    });
  }
  for (const PausePanelExtension& extend : engine::Globals::Get<PausePanelExtensions>().all) {
    extend(*frame.root, *pause.buttons);
  }
  AddPanelButton(*pause.buttons, "to-garage", "GARAGE", "home-variant", false, [c] { c->ForceEndSession(); });
}

/// The session buttons under a results panel: restart (the results go, a session clock comes back), and the garage.
template <class Controller>
ResultButtons WireResultButtons(ModalPanel& results, Controller& controller, const std::string& restartLabel,
                                engine::GameObject* clock = nullptr) {
  controller.endSessionPanel = results.root;
  Controller* c = &controller;
  engine::GameObject* panel = results.root;
  return AddResultButtons(
      *results.column, restartLabel,
      [c, panel, clock] {
        panel->SetActive(false);
        if (clock) clock->SetActive(true);
        c->RestartSession();
      },
      [c] { c->ForceEndSession(); });
}

/// What the timed, scored screens share: the timer at the top right, the pause panel (the timer finishes these
/// rides) and the results panel that counts its numbers up.
template <class Controller>
void FinishTimedScoredScreen(RideFrame& frame, Controller& controller) {
  controller.simpleTimerUI = &BuildTimer(*frame.main, TimerPlace::TopRight);
  WirePause(frame, controller, false);
  InRideUI::BaseEndSession_UI* results = nullptr;
  ModalPanel end = BuildRideResults(*frame.overlay, results);
  controller.endSessionInfo = engine::Ref<IBaseEndSessionUI>(results, *results);
  WireResultButtons(end, controller, "RESTART");
}

void BuildDriftScreen(engine::GameObject& root) {
  RideFrame frame = BuildRideFrame(root);
  auto& c = AddController<RodeZuzovRideModeSceneBehaviour>(frame);
  auto& scorer = root.AddComponent<DriftPointsCollecting>();
  scorer.speedThreshold = kDriftSpeedThreshold;
  auto& money = root.AddComponent<DriftPtsMoneyEquivalentProcessor>();
  money.driftPointsCollecting = &scorer;
  c.driftPointsCalculation = &scorer;
  c.driftPtsMoneyEquivalentProcessor = &money;
  BuildTextDashboard(*frame.main);
  BuildDriftPoints(*frame.main, scorer);
  BuildDriftCredits(*frame.main, money);
  // An online session's clock must not stop while its player is paused: it stays out of the main panel, which the
  // pause hides.
  engine::RectTransform& clockLayer = BuildSessionClockLayer(frame);
  engine::GameObject& clock = clockLayer.gameObject();
  Timers::SimpleTimer_UI& timer = BuildTimer(clockLayer, TimerPlace::UnderDriftColumn);
  timer.gameObject().SetActive(false);
  c.simpleTimerUI = &timer;
  WirePause(frame, c, true, &clock);

  InRideUI::RodeZuzovRideResultsPanel* results = nullptr;
  ModalPanel end = BuildDriftResults(*frame.overlay, results);
  c.endSessionInfo = engine::Ref<IRodeZuzovRideResultsPanel>(results, *results);
  results->sessionBehavioursButtons = WireResultButtons(end, c, "RESTART", &clock).sessionButtons;

  auto& offer = root.AddComponent<InRideUI::IncreaseMultiplierForAd>();
  offer.rideModeSceneBehaviour = &c;
  offer.driftPointsCollecting = &scorer;
  InRideUI::IncreaseMultiplierForAd* o = &offer;
  offer.offerPanel = &BuildMultiplierOffer(
      *frame.overlay, [o] { o->OnOfferAccepted(); }, [o] { o->OnOfferSkipped(); });
}

void BuildTimedDriftScreen(engine::GameObject& root) {
  RideFrame frame = BuildRideFrame(root);
  auto& c = AddController<DriftRideModeSceneBehaviour>(frame);
  auto& scorer = root.AddComponent<DriftPointsCollecting>();
  scorer.speedThreshold = kDriftSpeedThreshold;
  c.driftPointsCalculation = &scorer;
  BuildTextDashboard(*frame.main);
  BuildDriftPoints(*frame.main, scorer);
  FinishTimedScoredScreen(frame, c);
}

void BuildRacingScreen(engine::GameObject& root) {
  RideFrame frame = BuildRideFrame(root);
  auto& c = AddController<RacingRideModeSceneBehaviour>(frame);
  auto& scorer = root.AddComponent<RacePointsCalculation>();
  c.racePointsCalculation = &scorer;
  BuildTextDashboard(*frame.main);
  BuildRacePoints(*frame.main, scorer);
  FinishTimedScoredScreen(frame, c);
}

void BuildTestDriveScreen(engine::GameObject& root) {
  RideFrame frame = BuildRideFrame(root);
  auto& c = AddController<TestDriveRideModeSceneBehavior>(frame);
  BuildGaugeDashboard(*frame.main);
  c.simpleTimerUI = &BuildTimer(*frame.main, TimerPlace::TopCentre);
  BuildBehaviourSwitch(*frame.main);
  WirePause(frame, c, false);
  ModalPanel end = BuildTestDriveEnd(*frame.overlay);
  WireResultButtons(end, c, "DRIVE AGAIN");
}

}  // namespace

void RegisterRideScreens() {
  const UIShared::UIResources& names = UIShared::UIResources::Instance();
  engine::Templates::Register({names.rodeZuzovGameplayUI, BuildDriftScreen});
  engine::Templates::Register({names.driftGameplayUI, BuildTimedDriftScreen});
  engine::Templates::Register({names.racingGameplayUI, BuildRacingScreen});
  engine::Templates::Register({names.testDriveGameplayUI, BuildTestDriveScreen});
}

void ExtendPausePanels(PausePanelExtension extend) {
  engine::Globals::Get<PausePanelExtensions>().all.push_back(std::move(extend));
}

}  // namespace Scenes
