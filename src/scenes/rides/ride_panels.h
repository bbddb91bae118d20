#pragma once
/// The panels of a ride screen that come over the road: the pause panel, the results of a finished ride, the end
/// of a test drive and the in-ride offer. Each fades in when it is switched on. The buttons' actions are given by
/// the screen that builds them.
#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace InRideUI {
class BaseEndSession_UI;
class RodeZuzovRideResultsPanel;
}  // namespace InRideUI

namespace Scenes::Rides {

using Action = std::function<void()>;

/// A veil over the whole screen with a panel in its middle; returns the panel's column of contents.
struct ModalPanel {
  engine::GameObject* root = nullptr;       // switched on and off
  engine::RectTransform* column = nullptr;  // title, rows and buttons, top to bottom
};

/// The pause panel: PAUSED and a column of buttons. More buttons join it with AddPanelButton on `buttons`.
struct PausePanel {
  ModalPanel modal;
  engine::RectTransform* buttons = nullptr;  // "pause-buttons"
};

PausePanel BuildPausePanel(engine::RectTransform& overlay);
/// A full-width button at the end of a panel's column of buttons.
engine::Button& AddPanelButton(engine::RectTransform& buttons, const std::string& name, const std::string& label,
                               const std::string& icon, bool accent, Action action);

/// The two buttons under a results panel: the session ones (restart), which a timed online session hides, and the
/// way back to the garage.
struct ResultButtons {
  engine::GameObject* sessionButtons = nullptr;
  engine::RectTransform* row = nullptr;
};
ResultButtons AddResultButtons(engine::RectTransform& column, const std::string& restartLabel, Action restart,
                               Action toGarage);

/// Results of a drift ride: points, credits, boosted credits and what was earned.
ModalPanel BuildDriftResults(engine::RectTransform& overlay, InRideUI::RodeZuzovRideResultsPanel*& results);
/// Results of a racing or timed drift ride: points, credits, the booster's factor and what was earned.
ModalPanel BuildRideResults(engine::RectTransform& overlay, InRideUI::BaseEndSession_UI*& results);
/// The end of a test drive.
ModalPanel BuildTestDriveEnd(engine::RectTransform& overlay);

/// The offer of a higher combo limit for an ad, under the combo; `accept` and `skip` are its two buttons.
engine::GameObject& BuildMultiplierOffer(engine::RectTransform& overlay, Action accept, Action skip);

}  // namespace Scenes::Rides
