/*
 * Builds the four booster cards in a dock at the bottom of the garage, and the count badge for the
 * button that opens them. BuildBoostersScreen keeps its root inactive while BuildCards lays out
 * the dock, gives each card an offer and a countdown that share one band, and ties the two to a
 * BoosterInfo_UI. A single AvailableBoostersDisplay_UI on the dock holds the four infos and takes
 * the presses of their offer buttons. The badge is built apart from the cards, through a callback
 * left in the dock for its opener.
 */
#include "scenes/garage/garage_boosters.h"

#include <array>
#include <string>

#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/garage_layout.h"
#include "ui/boosters/available_boosters_display_ui.h"
#include "ui/boosters/boosters_notification_tag_ui.h"

namespace Scenes {
namespace {

namespace kit = engine::WidgetKit;
using namespace GarageLayout;
using namespace UserInterfaceInteraction::BoostersScreen;

// The card row gets this height less both paddings, the header and theme.Space(2): 352 - 64 - 48 =
// 240, less that space. A card's contents need 216 of it: icon and text down to 92, the 104 band
// and the 20 inset.
constexpr float kDockHeight = 352;  // reference px
constexpr float kPadding = 32;
constexpr float kHeaderHeight = 48;
constexpr float kCardSpacing = 24;
constexpr float kCardInset = 20;
constexpr float kRingSize = 104;

/// What a card shows and the names its controls are found by.
struct CardText {
  // The stem of the object names: "money" gives "money-card", "money-offer", "get-money",
  // "money-timer" and "money-time", so it has to differ from card to card.
  const char* name;
  const char* title;
  const char* effect;
  const char* icon;
};

/// Places an element by its top-left corner inside its parent.
engine::RectTransform& AtTopLeft(engine::RectTransform& rt, engine::Vector2 at, engine::Vector2 size) {
  // {0, 0} is the top left and y grows downwards, so `at` is the plain distance from the parent's
  // corner.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = at;
  rt.sizeDelta = size;
  return rt;
}

/// The bottom band of a card, across its width: the offer and the countdown take turns in it.
engine::RectTransform& BottomBand(engine::Transform& card, const std::string& name) {
  engine::RectTransform& band = kit::MakeElement(card, name, {0, 0});
  band.anchorMin = {0, 1};
  band.anchorMax = {1, 1};
  band.pivot = {0.5F, 1};
  // The anchors span the card, so the width is the card's less 40, an inset of 20 at either side.
  // The bottom edge sits 20 above the card's.
  band.sizeDelta = {-2 * kCardInset, kRingSize};
  band.anchoredPosition = {0, -kCardInset};
  return band;
}

/// The offer: one video for ten minutes of the booster.
engine::GameObject& BuildOffer(engine::Transform& card, const CardText& text) {
  engine::RectTransform& band = BottomBand(card, std::string(text.name) + "-offer");
  engine::Button& get = kit::MakeButton(band.transform(), std::string("get-") + text.name, "GET 10 MIN",
                                        "play-box-outline", true, {0, 104});
  // The zero width given to MakeButton is settled here: with stretched anchors a sizeDelta of 0
  // means the full width of the band, however wide the row makes the card.
  engine::RectTransform& rt = *get.GetComponent<engine::RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5F, 1};
  rt.sizeDelta = {0, 104};
  return band.gameObject();
}

/// The countdown: a ring that empties and changes colour, the time left beside it.
BoosterRemainingTime_UI& BuildCountdown(engine::Transform& card, const CardText& text, engine::GameObject*& shown) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& band = BottomBand(card, std::string(text.name) + "-timer");
  // The band's object goes out through `shown` because the return value is the component;
  // BuildCard stores them in separate fields.
  shown = &band.gameObject();
  engine::RectTransform& track =
      AtTopLeft(kit::MakeElement(band.transform(), "RingTrack", {}), {0, 0}, {kRingSize, kRingSize});
  auto& trackImage = track.gameObject().AddComponent<engine::Image>();
  trackImage.color = theme.surface;
  // Half the side as radius makes the square a circle. The fill below repeats this radius and the
  // border width, so that it lies exactly on the track.
  trackImage.cornerRadius = kRingSize / 2;
  trackImage.borderWidth = 14;
  engine::RectTransform& ring = kit::MakeElement(track.transform(), "Ring", {0, 0});
  ring.Stretch();
  auto& fill = ring.gameObject().AddComponent<engine::Image>();
  fill.cornerRadius = kRingSize / 2;
  fill.borderWidth = 14;
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Radial360;
  engine::Icon& icon = kit::MakeIcon(track.transform(), "RingIcon", "timer-sand", 44);
  icon.rectTransform().SetAnchor({0.5F, 0.5F});
  icon.color = theme.textDim;

  const float textLeft = kRingSize + kCardSpacing;
  engine::Text& caption = kit::MakeLabel(band.transform(), "Caption", "ACTIVE", theme.fontSmall, true);
  caption.color = theme.textDim;
  AtTopLeft(caption.rectTransform(), {textLeft, 6}, {240, 36});
  engine::Text& time = kit::MakeLabel(band.transform(), std::string(text.name) + "-time", "", theme.fontTitle, true);
  AtTopLeft(time.rectTransform(), {textLeft, 40}, {240, 60});

  auto& countdown = band.gameObject().AddComponent<BoosterRemainingTime_UI>();
  countdown.fillingImage = &fill;
  countdown.timerText = &time;
  // Done last, so that it reaches the graphics made above. This band takes the same place as the
  // offer button, so nothing in it may catch a press.
  for (auto* graphic : band.GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
  return countdown;
}

BoosterInfo_UI& BuildCard(engine::Transform& row, const CardText& text) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& card = kit::MakeElement(row, std::string(text.name) + "-card", {0, 0});
  auto& face = card.gameObject().AddComponent<engine::Image>();
  face.color = theme.surface;
  face.cornerRadius = theme.cornerRadius;
  face.raycastTarget = false;

  engine::Icon& icon = kit::MakeIcon(card.transform(), "Icon", text.icon, 64);
  icon.color = theme.accent;
  AtTopLeft(icon.rectTransform(), {kCardInset + 4, kCardInset + 8}, {64, 64});
  engine::Text& title = kit::MakeLabel(card.transform(), "Title", text.title, theme.fontBody, true);
  AtTopLeft(title.rectTransform(), {kCardInset + 88, kCardInset - 4}, {300, 44});
  engine::Text& effect = kit::MakeLabel(card.transform(), "Effect", text.effect, theme.fontSmall);
  effect.color = theme.textDim;
  AtTopLeft(effect.rectTransform(), {kCardInset + 88, kCardInset + 38}, {300, 34});

  // The component is added before its bands exist. That works because the screen's root is
  // inactive during the build, so the fields are filled before it first reads them.
  auto& info = card.gameObject().AddComponent<BoosterInfo_UI>();
  info.getBooster = &BuildOffer(card.transform(), text);
  engine::GameObject* timer = nullptr;
  info.boosterRemainingTimeUI = &BuildCountdown(card.transform(), text, timer);
  info.timer = timer;
  return info;
}

/// The panel along the bottom: a title row over the four cards.
void BuildCards(engine::Transform& area) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& dock = MakeBottomDock(area, "boosters-dock", kDockHeight);
  engine::Text& title = kit::MakeLabel(dock.transform(), "Title", "BOOSTERS", theme.fontTitle, true);
  AtTopLeft(title.rectTransform(), {kPadding + 8, kPadding - 12}, {480, kHeaderHeight + 8});
  engine::Text& note =
      kit::MakeLabel(dock.transform(), "Note", "ONE VIDEO EACH", theme.fontSmall, true, engine::HorizontalAlign::Right);
  note.color = theme.textDim;
  note.rectTransform().anchorMin = note.rectTransform().anchorMax = note.rectTransform().pivot = {1, 0};
  note.rectTransform().anchoredPosition = {-kPadding - 8, kPadding};
  note.rectTransform().sizeDelta = {600, 40};

  engine::RectTransform& row = kit::MakeElement(dock.transform(), "booster-cards", {0, 0});
  row.Stretch();
  // The size is the dock's less this much. Moving the row down by half the header's share puts
  // that whole share at the top and leaves kPadding at the bottom.
  row.sizeDelta = {-2 * kPadding, -(2 * kPadding + kHeaderHeight + theme.Space(2))};
  row.anchoredPosition = {0, (kHeaderHeight + theme.Space(2)) / 2};
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayout>();
  layout.spacing = kCardSpacing;
  layout.expandChildren = true;
  layout.controlChildCrossSize = true;

  static constexpr std::array<CardText, 4> kCards{{
      {"money", "EARNINGS", "CREDITS X2", "cash-multiple"},
      {"engine-power", "ENGINE POWER", "TORQUE X1.2", "engine"},
      {"drift-control", "DRIFT CONTROL", "FULL TRACTION HELP", "steering"},
      {"no-collision", "NO COLLISIONS", "HITS KEEP THE COMBO", "shield-outline"},
  }};
  std::array<BoosterInfo_UI*, 4> cards{};
  for (std::size_t i = 0; i < kCards.size(); ++i) cards[i] = &BuildCard(row.transform(), kCards[i]);

  auto& display = dock.gameObject().AddComponent<AvailableBoostersDisplay_UI>();
  display.moneyBoosterInfoUI = cards[0];
  display.enginePowerBoosterInfoUI = cards[1];
  display.driftControlBoosterInfoUI = cards[2];
  display.noCollisionDetectionBoosterInfoUI = cards[3];
  // Member pointers let one loop wire the four buttons. Index i has to mean the same booster in
  // kCards, in the display's fields and here, or a press would ask for another card's booster.
  const std::array<void (AvailableBoostersDisplay_UI::*)(), 4> offers{
      &AvailableBoostersDisplay_UI::TryGetMoneyBooster, &AvailableBoostersDisplay_UI::TryGetEnginePowerBooster,
      &AvailableBoostersDisplay_UI::TryGetDriftControlBooster,
      &AvailableBoostersDisplay_UI::TryGetNoCollisionDetectionBooster};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto* get = cards[i]->getBooster->GetComponentInChildren<engine::Button>(true);
    // `offer` is copied because `offers` is gone once this function returns; the display stays on
    // the dock.
    get->onClick.Add(display, [&display, offer = offers[i]] { (display.*offer)(); });
  }
}

/// The count on the boosters button, recounted each time the top bar shows.
void BuildBadge(engine::Transform& opener) {
  engine::RectTransform& holder = kit::MakeElement(opener, "boosters-badge-holder", {0, 0});
  holder.Stretch();
  // The holder covers the button as an overlay, so a layout on the opener must not give it a slot
  // of its own.
  holder.ignoreLayout = true;
  holder.gameObject().SetActive(false);  // wired before the badge first counts
  auto& tag = holder.gameObject().AddComponent<BoostersNotificationTag_UI>();
  engine::Text* count = nullptr;
  engine::Image& dot = kit::MakeBadge(holder.transform(), &count);
  dot.gameObject().SetName("boosters-badge");
  tag.notificationTagGO = &dot.gameObject();
  tag.availableBoosterQuantityText = count;
  holder.gameObject().SetActive(true);
}

}  // namespace

void BuildBoostersScreen(GarageDock& dock) {
  engine::RectTransform& root = kit::MakeElement(dock.area, "BoostersScreen", {0, 0});
  root.Stretch();
  // The state is put back as it was found instead of being forced on, so building the screen does
  // not decide whether it shows.
  const bool wasActive = root.gameObject().activeSelf();
  root.gameObject().SetActive(false);  // wired before the cards first read their boosters
  BuildCards(root.transform());
  root.gameObject().SetActive(wasActive);
  // The badge counts each time the top bar shows: hiding it here recounts it when the player comes back.
  dock.hidesTopBar = true;
  // Only stored here: BuildBadge needs the opener's transform, which it gets as its argument when
  // the callback runs.
  dock.onOpenerBuilt = BuildBadge;
}

}  // namespace Scenes
