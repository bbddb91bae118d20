/*
 * Builds the car list, the promo and social screens, and the screens that other parts of the game
 * supply through registered builders. Each gets a root under the garage's screen area, a back
 * button and its content, and is then handed to the navigator as an entry whose hooks run on
 * opening, closing or stepping back. A supplied screen talks to the garage through a GarageDock,
 * which is kept in a component on the screen so that handlers can refer to it after the building
 * is done.
 */
#include "scenes/garage/garage_screens.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/promo_codes/promo_code_ui.h"
#include "app_services/rewards/give_reward_for_subscription.h"
#include "app_services/rewards/reward_buttons.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/garage_framing.h"
#include "scenes/garage/garage_layout.h"
#include "scenes/garage/garage_strip.h"
#include "ui/garage/available_cars_entities_to_selection_content_filler.h"
#include "ui/garage/car_info_panel.h"
#include "ui/garage/change_to_selected_car_entity_ui.h"
#include "ui/garage/choose_car.h"
#include "ui/garage/save_car_entity_data_to_cloud_ui.h"

namespace Scenes {

namespace kit = engine::WidgetKit;
using namespace GarageLayout;

namespace {

constexpr float kCarsDockHeight = 290;  // reference px
// Shared by the strip and the buy column so that they cannot overlap. The column is 356 wide and
// stands 24 from the dock's right end, so it reaches 380 in; the strip stops at 404, which leaves
// a gap of 24.
constexpr float kBuyColumnWidth = 380;
constexpr engine::Vector2 kTestDriveSlot{320, 104};  // reference px

/// A screen with its back button; `dock` is filled in by the caller.
engine::GameObject& ScreenWithBack(GarageContext& garage, const std::string& name) {
  engine::GameObject& screen = MakeScreen(garage.screens, name + "-screen");
  MakeBackButton(screen.transform(), [&nav = garage.navigator] { nav.Back(); });
  return screen;
}

/// Keeps a docked screen's own fields alive as long as its screen.
class GarageDockHost : public engine::Component {
 public:
  // Only the area is known at this point. The caller sets `close` next, and the builder may then
  // fill in its hooks.
  explicit GarageDockHost(engine::Transform& area) : dock{area, nullptr, nullptr, nullptr} {}
  GarageDock dock;
};

}  // namespace

// For a change of set-up on a car that stays the same: nothing is swapped on the stage, so the
// panel is told by hand to read the driven car again, after the save.
void SaveAndRefresh(GarageContext& garage) {
  garage.saver.SaveCarEntityDataToCloud();
  garage.carInfo.OnCarEntityChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar());
}

void BuildCarsScreen(GarageContext& garage) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& screen = ScreenWithBack(garage, "cars");
  engine::Image& dock = MakeBottomDock(screen.transform(), "cars-dock", kCarsDockHeight);

  engine::Transform& cards = MakeCardStrip(dock.transform(), "car-list", {24, 24, kBuyColumnWidth + 24, 24});
  auto& filler =
      dock.gameObject().AddComponent<UserInterfaceInteraction::AvailableCarsEntitiesToSelectionContentFiller>();
  // The cards must go under the strip's content, which is what scrolls, and not under the viewport
  // around it.
  filler.contentHolderTransform = &cards.gameObject();
  filler.lobbyCarEntityInstancing = &garage.lobby;

  // The price tag above the buy-or-select button, at the dock's right end.
  engine::RectTransform& column = kit::MakeElement(dock.transform(), "buy-column", {kBuyColumnWidth - 24, 0});
  column.anchorMin = {1, 0};
  column.anchorMax = {1, 1};
  column.pivot = {1, 0};
  // The column is stretched over the dock's height less 24 at each end: in a dock of 290 it is 242
  // high. The tag takes the top 72 and the button the bottom 120, so 50 stays free between them.
  column.sizeDelta = {kBuyColumnWidth - 24, -48};
  column.anchoredPosition = {-24, 24};
  engine::RectTransform& tag = kit::MakeElement(column.transform(), "price-tag", {0, 72});
  tag.anchorMin = {0, 0};
  tag.anchorMax = {1, 0};
  tag.pivot = {0.5F, 0};
  tag.sizeDelta = {0, 72};
  auto& tagImage = tag.gameObject().AddComponent<engine::Image>();
  tagImage.cornerRadius = theme.cornerRadius;
  engine::Text& price =
      kit::MakeLabel(tag.transform(), "price", "", theme.fontBody, true, engine::HorizontalAlign::Center);
  price.color = theme.accentText;
  price.rectTransform().Stretch(8);
  engine::Button& buy = kit::MakeButton(column.transform(), "buy", "BUY", "", true, {0, 120});
  engine::RectTransform& buyRt = *buy.GetComponent<engine::RectTransform>();
  buyRt.anchorMin = {0, 1};
  buyRt.anchorMax = {1, 1};
  buyRt.pivot = {0.5F, 1};
  buyRt.sizeDelta = {0, 120};
  auto& choose = buy.gameObject().AddComponent<UserInterfaceInteraction::ChooseCar>();
  // The component gets the button's own label, the price text and the tag's image, so it can
  // change all three as another car is looked at.
  choose.selectOrBuyCar = buy.GetComponentInChildren<engine::Text>(true);
  choose.price = &price;
  choose.priceTagImage = &tagImage;
  buy.onClick.Add(choose, [&choose] { choose.ChooseOrBuyCar(); });
  buy.gameObject().AddComponent<NameFollowsLabel>().label = choose.selectOrBuyCar;

  // A test drive of a car not owned, offered by the ride screens, stands under the car's name and figures, at the
  // left, where it covers nothing of the car.
  if (const GarageScreenBuilder* testDrive = FindGarageScreen(GarageScreen::TestDrive)) {
    engine::RectTransform& slot = kit::MakeElement(screen.transform(), "test-drive-slot", kTestDriveSlot);
    slot.SetAnchor({0, 1});
    slot.pivot = {0, 1};
    // Measured up from the bottom left corner: the margin, the dock's height and one more gap, so
    // the slot clears the dock. It uses the same height constant as the dock and moves with it.
    slot.anchoredPosition = {kMargin + 8, -(kMargin + kCarsDockHeight + theme.Space(3))};
    slot.gameObject().AddComponent<GarageFramingCover>();
    auto& host = slot.gameObject().AddComponent<GarageDockHost>(slot.transform());
    host.dock.close = [&nav = garage.navigator] { nav.Close(); };
    (*testDrive)(host.dock);
  }

  GarageNavigator::Screen entry;
  entry.root = &screen;
  entry.showsCarInfo = true;
  // The controller and the view are copied, since the context and the camera struct are gone by
  // the time the list is opened. A garage without a controller just keeps its view.
  entry.onOpen = [controller = garage.camera.controller, view = garage.camera.carList] {
    if (controller) controller->SetView(view, true);
  };
  // Leaving the list brings the selected car back: only owned cars are upgraded, tuned and taken on rides.
  entry.onClose = [&back = garage.backToSelectedCar] { back.ChangeToSelectedCarEntity(); };
  garage.navigator.AddScreen("cars", std::move(entry));
}

// Returns null and registers nothing when no builder is found, so callers can leave out the
// opening button. Otherwise the pointer leads into the host component and holds only as long as
// the screen does.
GarageDock* BuildDockedScreen(GarageContext& garage, const std::string& name, GarageScreen kind) {
  const GarageScreenBuilder* builder = FindGarageScreen(kind);
  if (!builder) return nullptr;
  engine::GameObject& screen = MakeScreen(garage.screens, name + "-screen");
  engine::RectTransform& area = kit::MakeElement(screen.transform(), name + "-area", {0, 0});
  area.Stretch();
  auto& host = screen.AddComponent<GarageDockHost>(area.transform());
  // Set before the builder runs, so that the builder can already hand it to its own buttons.
  host.dock.close = [&nav = garage.navigator] { nav.Close(); };
  (*builder)(host.dock);
  // The back button goes in last, so it is drawn over whatever the screen put at the top left.
  MakeBackButton(screen.transform(), [&nav = garage.navigator] { nav.Back(); });

  GarageNavigator::Screen entry;
  entry.root = &screen;
  // Copied once, after the builder has run; a later change to the dock's flag has no effect. The
  // hooks below are instead looked up in the dock at each call, so they may be set or replaced
  // later.
  entry.hidesTopBar = host.dock.hidesTopBar;
  entry.onOpen = [&host] {
    if (host.dock.onOpen) host.dock.onOpen();
  };
  // Without an onBack hook the answer is false; otherwise the screen's own answer is passed on.
  // PLAY's screens need this to step back from one panel to another.
  entry.onBack = [&host] { return host.dock.onBack && host.dock.onBack(); };
  garage.navigator.AddScreen(name, std::move(entry));
  return &host.dock;
}

void BuildRewardScreens(GarageContext& garage, engine::Transform& socialButton) {
  const engine::Theme& theme = engine::Theme::Get();
  {
    engine::GameObject& screen = ScreenWithBack(garage, "promo");
    engine::Image& dock = MakeRightDock(screen.transform(), "promo-dock");
    PromoCodes::PromoCodeUI& panel = PromoCodes::BuildPromoCodePanel(dock.transform());
    engine::RectTransform& rt = *panel.GetComponent<engine::RectTransform>();
    rt.SetAnchor({0.5F, 0});
    rt.anchoredPosition = {0, theme.Space(5)};
    GarageNavigator::Screen entry;
    entry.root = &screen;
    garage.navigator.AddScreen("promo", std::move(entry));
  }
  {
    engine::GameObject& screen = ScreenWithBack(garage, "social");
    engine::Image& dock = MakeRightDock(screen.transform(), "social-dock");
    // The returned component also holds the badge, which moves to the top bar below. Its parent is
    // changed with false, so it keeps its local offsets and takes its place relative to the
    // button.
    Rewards::AvailableSubscribingNotificationTag_UI& rewards = Rewards::BuildSocialButtons(dock.transform());
    engine::RectTransform& rt = *rewards.GetComponent<engine::RectTransform>();
    rt.SetAnchor({0.5F, 0});
    rt.anchoredPosition = {0, theme.Space(5)};
    // The count of rewards left is shown on the top bar's button, where it draws the eye.
    if (engine::GameObject* badge = rewards.notificationTagGO.get()) badge->transform().SetParent(&socialButton, false);
    GarageNavigator::Screen entry;
    entry.root = &screen;
    garage.navigator.AddScreen("social", std::move(entry));
  }
}

}  // namespace Scenes
