#pragma once
/// The parts of a ride screen that show the ride while it runs: the screen's canvas and its main panel, pause and
/// camera at the top left, the dashboard at the bottom centre, the combo at the top centre, the total and the
/// credits at the top right, the session timer and the test drive's switch between the driving presets. The road
/// between them stays clear.
#include "app_services/timers/simple_timer_ui.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/in_ride/car_control_ui.h"

namespace Gameplay::Scoring {
class DriftPointsCollecting;
class DriftPtsMoneyEquivalentProcessor;
class RacePointsCalculation;
}  // namespace Gameplay::Scoring

namespace Scenes::Rides {

/// The frame every ride screen is built in.
struct RideFrame {
  engine::GameObject* root = nullptr;
  engine::RectTransform* main = nullptr;     // the controls and readouts of a running ride
  engine::RectTransform* overlay = nullptr;  // the panels above them: pause, results, offer
  InRideUI::CarControlUI* controls = nullptr;
  engine::Button* pause = nullptr;
};

/// Makes `root` the screen's canvas, with the main panel, the on-screen controls, pause and camera.
RideFrame BuildRideFrame(engine::GameObject& root);

/// The text dashboard with its rev segments.
void BuildTextDashboard(engine::RectTransform& main);
/// The dashboard with the round rev gauge.
void BuildGaugeDashboard(engine::RectTransform& main);

/// The drift combo at the top centre and the banked total at the top right.
void BuildDriftPoints(engine::RectTransform& main, Gameplay::Scoring::DriftPointsCollecting& scorer);
/// The running credits under the total, with the money booster's mark.
void BuildDriftCredits(engine::RectTransform& main, Gameplay::Scoring::DriftPtsMoneyEquivalentProcessor& money);
/// The racing points, their multiplier and its progress at the top centre.
void BuildRacePoints(engine::RectTransform& main, Gameplay::Scoring::RacePointsCalculation& scorer);

/// At the top centre, at the foot of the top-right column, or on a layer of its own where the drift screen's
/// total and credits leave room for it.
enum class TimerPlace { TopCentre, TopRight, UnderDriftColumn };
Timers::SimpleTimer_UI& BuildTimer(engine::RectTransform& main, TimerPlace place);

/// A layer over the main panel for a session clock that must keep going while the pause hides that panel.
engine::RectTransform& BuildSessionClockLayer(RideFrame& frame);

/// The test drive's DRIFT / RACING switch at the top right.
void BuildBehaviourSwitch(engine::RectTransform& main);

}  // namespace Scenes::Rides
