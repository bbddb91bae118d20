/*
 * Lays out the garage: the studio and its camera, the car on the stage, and a canvas whose screens
 * hang under one group that can be blocked. BuildGarage gathers the shared objects into a
 * GarageContext and hands it to the screen builders, which register their screens with the
 * navigator by name. The home page and the top bar open screens by those same names. Optional
 * screens are therefore built before the buttons that lead to them, and a button whose screen is
 * absent is left out or switched off.
 */
#include "scenes/garage/garage_scene.h"

#include "app_services/migration/old_local_data_migration.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/rewards/free_money_for_ad.h"
#include "app_services/rewards/reward_buttons.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "cars/model/car_entity.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/panel_transition.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/cars/garage_car.h"
#include "scenes/garage/garage_camera.h"
#include "scenes/garage/garage_framing.h"
#include "scenes/garage/garage_layout.h"
#include "scenes/garage/garage_navigator.h"
#include "scenes/garage/garage_screens.h"
#include "scenes/studio/studio.h"
#include "ui/garage/available_money_display_ui.h"
#include "ui/garage/car_info_panel.h"
#include "ui/garage/change_to_selected_car_entity_ui.h"
#include "ui/garage/save_car_entity_data_to_cloud_ui.h"

namespace Scenes {
namespace {

namespace kit = engine::WidgetKit;
using namespace GarageLayout;

constexpr const char* kMigrationNoticeTemplate = "MessageToUserAboutDataMigrationPanel";

// Anchors the control to the bar's top right corner. Offsets run right and down from there, so
// `right`, the distance from the right edge, goes in negated. The control must carry a
// RectTransform, since the pointer is followed unchecked.
engine::RectTransform& PlaceTopRight(engine::Component& control, float right) {
  engine::RectTransform& rt = *control.GetComponent<engine::RectTransform>();
  rt.SetAnchor({1, 0});
  rt.anchoredPosition = {-right, kTopBarY};
  return rt;
}

/// Right to left: settings, social, boosters, free credits, the promo code and the balance.
void BuildTopBar(GarageContext& garage, engine::Transform& bar) {
  const engine::Theme& theme = engine::Theme::Get();
  const float gap = theme.Space(2);
  // Distance from the right edge to the next control. Each call of `next` places a control, then
  // moves this on by its width and the gap: the balance, 330 wide, adds 330 plus one gap. A button
  // that is not built adds nothing, so its neighbours close up.
  float right = kMargin;
  auto next = [&](engine::Component& control, float width) {
    PlaceTopRight(control, right);
    right += width + gap;
  };

  if (BuildDockedScreen(garage, "settings", GarageScreen::Settings)) {
    engine::Button& settings = kit::MakeIconButton(bar, "settings", "settings");
    settings.onClick.Add(settings, [&nav = garage.navigator] { nav.Open("settings"); });
    next(settings, kBarHeight);
  }
  // The "social" and "promo" screens are registered only at the end of this function, because the
  // social screen hangs its badge on this button. The handlers look the name up on a click, by
  // which time both exist.
  engine::Button& social = kit::MakeIconButton(bar, "social", "thumb-up");
  social.onClick.Add(social, [&nav = garage.navigator] { nav.Open("social"); });
  next(social, kBarHeight);
  if (GarageDock* dock = BuildDockedScreen(garage, "boosters", GarageScreen::Boosters)) {
    engine::Button& boosters = kit::MakeIconButton(bar, "boosters", "rocket");
    boosters.onClick.Add(boosters, [&nav = garage.navigator] { nav.Open("boosters"); });
    next(boosters, kBarHeight);
    // The screen's builder ran before this button existed, so the hook is how it gets hold of the
    // button that opens it. It is optional.
    if (dock->onOpenerBuilt) dock->onOpenerBuilt(boosters.transform());
  }
  // The reward code picks this button's width, so the width is read back from its sizeDelta.
  Rewards::FreeMoneyForAd& freeCredits = Rewards::BuildFreeMoneyButton(bar);
  next(freeCredits, freeCredits.GetComponent<engine::RectTransform>()->sizeDelta.x);
  engine::Button& promo = kit::MakeIconButton(bar, "promo", "ticket");
  promo.onClick.Add(promo, [&nav = garage.navigator] { nav.Open("promo"); });
  next(promo, kBarHeight);

  engine::Image& balance = kit::MakePanel(bar, "balance", {330, kBarHeight});
  next(balance, 330);
  engine::Icon& coin = kit::MakeIcon(balance.transform(), "credits-icon", "cash-multiple", 52);
  coin.color = theme.accent;
  coin.rectTransform().SetAnchor({0, 0.5F});
  coin.rectTransform().anchoredPosition = {28, 0};
  engine::Text& amount = kit::MakeLabel(balance.transform(), "credits", "", 55, true, engine::HorizontalAlign::Right);
  amount.rectTransform().SetAnchor({1, 0.5F});
  amount.rectTransform().anchoredPosition = {-28, 0};
  amount.rectTransform().sizeDelta = {220, 72};
  // Wired while inactive, so the display has its label when it first shows the balance.
  balance.gameObject().SetActive(false);
  balance.gameObject().AddComponent<UserInterfaceInteraction::AvailableMoneyDisplay_UI>().availableMoneyText = &amount;
  balance.gameObject().SetActive(true);

  BuildRewardScreens(garage, social.transform());
}

/// One figure of the car: the number large, its unit small beneath.
engine::Text& Figure(engine::Transform& grid, const char* name, const char* unit) {
  // A cell is 96 high: the number takes the top 60 and the unit the bottom 30, which leaves 6
  // between them. Both stretch over the cell's width, so their own width is 0. The name also
  // yields the child names, as "torque" gives "torque-cell" and "torque-unit".
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& cell = kit::MakeElement(grid, std::string(name) + "-cell", {200, 96});
  engine::Text& value = kit::MakeLabel(cell.transform(), name, "", theme.fontTitle, true);
  value.rectTransform().anchorMin = {0, 0};
  value.rectTransform().anchorMax = {1, 0};
  value.rectTransform().pivot = {0, 0};
  value.rectTransform().sizeDelta = {0, 60};
  engine::Text& caption = MakeCaption(cell.transform(), std::string(name) + "-unit", unit, {0, 30});
  caption.rectTransform().anchorMin = {0, 1};
  caption.rectTransform().anchorMax = {1, 1};
  caption.rectTransform().pivot = {0, 1};
  return value;
}

/// The car's name and figures, at the left.
UserInterfaceInteraction::CarInfoPanel& BuildCarInfo(engine::Transform& screens) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& info = kit::MakeElement(screens, "car-info", {480, 330});
  info.SetAnchor({0, 0});
  info.anchoredPosition = {kMargin + 8, kBelowTopBar + 24};
  info.gameObject().AddComponent<GarageFramingCover>();
  // The panel fills its labels when it is switched on, so it is switched on once they are wired: a car already on
  // the stage (back from a ride) announces itself no more.
  info.gameObject().SetActive(false);
  auto& panel = info.gameObject().AddComponent<UserInterfaceInteraction::CarInfoPanel>();
  engine::Text& name = kit::MakeLabel(info.transform(), "car-name", "", theme.fontHero, true);
  name.upperCase = true;
  name.rectTransform().anchorMin = {0, 0};
  name.rectTransform().anchorMax = {1, 0};
  name.rectTransform().pivot = {0, 0};
  name.rectTransform().sizeDelta = {0, 96};
  engine::RectTransform& accent = kit::MakeElement(info.transform(), "car-name-rule", {72, 6});
  accent.SetAnchor({0, 0});
  accent.anchoredPosition = {0, 104};
  auto& rule = accent.gameObject().AddComponent<engine::Image>();
  rule.color = theme.accent;
  rule.cornerRadius = 3;
  engine::RectTransform& grid = kit::MakeElement(info.transform(), "car-figures", {440, 208});
  grid.SetAnchor({0, 0});
  // The column is stacked by hand: the name takes 0 to 96, the rule 104 to 110, and the figures
  // start at 128. Two cells of 210 with a gap of 16 need 436 of the grid's 440 width, and two rows
  // of 96 with the same gap fill its height of 208.
  grid.anchoredPosition = {0, 128};
  auto& cells = grid.gameObject().AddComponent<engine::GridLayout>();
  cells.cellSize = {210, 96};
  cells.spacing = {16, 16};
  cells.columns = 2;
  panel.carName = &name;
  panel.horsePower = &Figure(grid.transform(), "horse-power", "HP");
  panel.newtonMeters = &Figure(grid.transform(), "torque", "N·M");
  panel.mass = &Figure(grid.transform(), "mass", "KG");
  panel.wheelDrive = &Figure(grid.transform(), "drive", "DRIVE");
  // Touches pass through the labels to whatever lies behind them. This has to follow the last
  // Figure call, as it reaches only graphics that already exist, and the true argument takes in
  // objects that are inactive, as the panel still is here.
  for (auto* t : info.GetComponentsInChildren<engine::Graphic>(true)) t->raycastTarget = false;
  info.gameObject().SetActive(true);
  return panel;
}

/// PLAY and ONLINE first put the selected car back on the stage: only a test drive rides a car not owned.
void OpenWithSelectedCar(engine::Button& button, GarageContext& garage, const char* screen) {
  // The car is changed before the screen opens, so the screen's open hook already runs after the
  // switch. `screen` is kept as a bare pointer, so pass a string literal or other text that
  // outlives the button.
  button.onClick.Add(button, [&nav = garage.navigator, &back = garage.backToSelectedCar, screen] {
    back.ChangeToSelectedCarEntity();
    nav.Open(screen);
  });
}

/// The bottom bar and PLAY / ONLINE.
engine::GameObject& BuildHome(GarageContext& garage) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& home = kit::MakeElement(garage.screens, "home", {0, 0});
  home.Stretch();
  home.gameObject().AddComponent<engine::PanelTransition>();

  engine::RectTransform& tabs = kit::MakeElement(home.transform(), "garage-tabs", {0, 120});
  tabs.SetAnchor({0, 1});
  tabs.anchoredPosition = {kMargin, -kMargin};
  auto& row = tabs.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = theme.Space(2);
  row.fitContent = true;
  tabs.gameObject().AddComponent<GarageFramingCover>();
  struct Tab {
    const char* name;
    const char* label;
    const char* icon;
    bool ownedCarOnly;
  };
  // The first field is both the button's name and the navigator's key, so it must match the name
  // given to AddScreen. Tabs with the last field set get an OwnedCarOnly component that is handed
  // the button; here those are upgrades and tuning.
  const Tab all[] = {{"cars", "CARS", "car", false},
                     {"upgrades", "UPGRADES", "chevron-double-up", true},
                     {"tuning", "TUNING", "tune", true},
                     {"wheels", "WHEELS", "album", false},
                     {"paint", "PAINT", "format-paint", false},
                     {"photo", "PHOTO", "camera", false}};
  for (const Tab& tab : all) {
    // A tab without a registered screen is skipped, and the row closes up. The photo tab goes this
    // way when no photo mode builder is found.
    if (!garage.navigator.HasScreen(tab.name)) continue;
    engine::Button& button = kit::MakeTabButton(tabs.transform(), tab.name, tab.label, tab.icon);
    // The name is copied into the handler, because the table is a local that is gone once this
    // function returns.
    button.onClick.Add(button, [&nav = garage.navigator, name = std::string(tab.name)] { nav.Open(name); });
    if (tab.ownedCarOnly) button.gameObject().AddComponent<OwnedCarOnly>().control = &button;
  }

  engine::Button& play = kit::MakeButton(home.transform(), "play", "PLAY", "play", true, {380, 140});
  play.GetComponent<engine::RectTransform>()->SetAnchor({1, 1});
  play.GetComponent<engine::RectTransform>()->anchoredPosition = {-kMargin, -kMargin};
  play.gameObject().AddComponent<GarageFramingCover>();
  if (garage.navigator.HasScreen("play")) {
    OpenWithSelectedCar(play, garage, "play");
  } else {
    // PLAY keeps its place and is merely disabled when there is no ride screen, whereas ONLINE
    // below is left out altogether.
    play.interactable = false;
  }
  if (garage.navigator.HasScreen("online")) {
    engine::Button& online = kit::MakeButton(home.transform(), "online", "ONLINE", "earth", false, {280, 140});
    online.GetComponent<engine::RectTransform>()->SetAnchor({1, 1});
    // Puts ONLINE's right edge one gap to the left of PLAY. The 380 is PLAY's width from above, so
    // the two must change together.
    online.GetComponent<engine::RectTransform>()->anchoredPosition = {-kMargin - 380 - theme.Space(2), -kMargin};
    online.gameObject().AddComponent<GarageFramingCover>();
    OpenWithSelectedCar(online, garage, "online");
  }
  return home.gameObject();
}

/// The one-time notice that an earlier release's progress was carried over.
void RegisterMigrationNotice() {
  // Each building of the garage comes through here, and a template that is already registered is
  // left as it is.
  if (engine::Templates::Has(kMigrationNoticeTemplate)) return;
  engine::Templates::Register(
      {kMigrationNoticeTemplate, [](engine::GameObject& root) {
         const engine::Theme& theme = engine::Theme::Get();
         // Its own canvas: the notice may be made without a parent (see below).
         root.AddComponent<engine::RectTransform>();
         root.AddComponent<engine::Canvas>().sortOrder = 50;
         // The height of 0 is only a start: fitContent sizes the panel to its children, the
         // paddings and the gaps. The children likewise give a width of 0, because
         // controlChildCrossSize has the column set it.
         engine::Image& panel = kit::MakePanel(root.transform(), "migration-notice", {900, 0});
         auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
         column.fitContent = true;
         column.padding = {48, 48, 40, 40};
         column.spacing = theme.Space(3);
         column.controlChildCrossSize = true;
         kit::MakeLabel(panel.transform(), "migration-title", "Welcome back", theme.fontTitle, true)
             .rectTransform()
             .sizeDelta = {0, theme.fontTitle * 1.3F};
         engine::Text& text =
             kit::MakeLabel(panel.transform(), "migration-message",
                            "Your credits and cars from the earlier version are in your garage.", theme.fontBody);
         text.upperCase = false;
         text.letterSpacing = 0;
         text.wrap = true;
         text.rectTransform().sizeDelta = {0, 110};
         kit::MakeButton(panel.transform(), "migration-ok", "OK", "", true, {0, 104});
       }});
}

}  // namespace

void BuildGarage(engine::Scene& scene) {
  const engine::Vector3 stage = BuildStudio(scene);
  GarageCameraViews camera = BuildGarageCamera(scene, stage);

  engine::Canvas& canvas = kit::MakeCanvas("GarageUI");
  // Everything a finger can change the car with sits under one group, which holds still while a car settles.
  engine::RectTransform& screens = kit::MakeElement(canvas.transform(), "GarageScreens", {0, 0});
  screens.Stretch();
  auto& blockable = screens.gameObject().AddComponent<engine::CanvasGroup>();

  // The car on the stage: the kept car put back, or the selected car spawned, when the scene starts.
  PlaceGarageCar(stage, &blockable);
  // The scene must hold a lobby instancing object by now, as the result is used unchecked. The
  // search takes in inactive objects too.
  auto& lobby = *engine::FindObjectOfType<Car::Management::LobbyCarEntityInstancing>(true);
  engine::GameObject& lobbyObject = lobby.gameObject();
  auto& saver = lobbyObject.AddComponent<UserInterfaceInteraction::SaveCarEntityDataToCloud_UI>();
  auto& backToSelected = lobbyObject.AddComponent<UserInterfaceInteraction::ChangeToSelectedCarEntity_UI>();
  backToSelected.lobbyCarEntityInstancing = &lobby;

  auto& navigator = screens.gameObject().AddComponent<GarageNavigator>();
  UserInterfaceInteraction::CarInfoPanel& carInfo = BuildCarInfo(screens.transform());
  // This struct dies when BuildGarage returns, and so does `camera`. Handlers must therefore
  // capture the objects its references name, such as the navigator, or copy the camera's
  // controller and view, and never hold the context itself.
  GarageContext garage{screens.transform(), navigator, camera, lobby, saver, backToSelected, carInfo};

  engine::RectTransform& topBar = kit::MakeElement(screens.transform(), "top-bar", {0, 0});
  topBar.Stretch();
  topBar.gameObject().AddComponent<engine::PanelTransition>();
  // The band the top bar's controls stand in, which the car is framed below.
  engine::RectTransform& band = kit::MakeElement(topBar.transform(), "top-band", {0, kTopBarY + kBarHeight});
  band.anchorMin = {0, 0};
  band.anchorMax = {1, 0};
  band.pivot = {0.5F, 0};
  band.sizeDelta = {0, kTopBarY + kBarHeight};
  band.gameObject().AddComponent<GarageFramingCover>();
  if (camera.framing) camera.framing->canvas = &canvas;

  // These come before BuildHome, which asks the navigator which screens exist. The three docked
  // calls at the end drop their result: with no builder nothing is registered, and HasScreen then
  // answers for them.
  BuildCarsScreen(garage);
  BuildUpgradesScreen(garage);
  BuildTuningScreen(garage);
  BuildWheelsScreen(garage);
  BuildPaintScreen(garage);
  BuildDockedScreen(garage, "photo", GarageScreen::PhotoMode);
  BuildDockedScreen(garage, "play", GarageScreen::RideLaunch);
  BuildDockedScreen(garage, "online", GarageScreen::OnlineSessions);
  BuildTopBar(garage, topBar.transform());

  navigator.home = &BuildHome(garage);
  navigator.topBar = &topBar.gameObject();
  navigator.carInfo = &carInfo.gameObject();
  // The main screen films the whole car again, whatever the closed screen framed.
  navigator.onHome = [controller = camera.controller] {
    if (controller) controller->SetDefaultViewSetup();
  };

  RegisterMigrationNotice();
  // The notice's parent field holds a Transform, which a Ref cannot point at, so the notice comes without a parent
  // and brings its own canvas.
  auto& notice = canvas.gameObject().AddComponent<DataMigration::MessageToUserAboutDataMigration_UI>();
  notice.messagePanelTemplate = kMigrationNoticeTemplate;
}

}  // namespace Scenes
