/*
 * Builds the garage's PLAY flow and its test drive button, and registers both together with the
 * location card's template. PLAY is three docks under one root: the modes, the locations and the
 * drift session builder, with RideLaunchPanels deciding which one shows. A tap on a mode sets the
 * target mode and brings in the locations; the content filler holds the builder's panel for the
 * step after that. The docks refer to each other, so they are built in a fixed order, locations,
 * builder, modes, under a root that stays switched off until all of them are wired.
 */
#include "scenes/garage/garage_ride_launch.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "app_services/ui_shared/simple_animation_controller.h"
#include "app_services/ui_shared/ui_resources.h"
#include "engine/scene/templates.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/widget_kit.h"
#include "rides/launcher/location_info.h"
#include "rides/launcher/ride_launcher.h"
#include "scenes/garage/garage_hooks.h"
#include "scenes/garage/garage_layout.h"
#include "scenes/garage/garage_strip.h"
#include "scenes/locations/location_description.h"
#include "ui/ride_launch/drift_session_configurator.h"
#include "ui/ride_launch/location_info_card_ui.h"
#include "ui/ride_launch/ride_mode_locations_content_filler.h"
#include "ui/ride_launch/select_ride_mode.h"
#include "ui/ride_launch/special_offer_before_ride_launch.h"
#include "ui/ride_launch/test_drive_for_watching_ad_ui.h"
#include "ui/widgets/activation_switches.h"
#include "ui/widgets/base_button_extension.h"

namespace Scenes {
namespace {

namespace kit = engine::WidgetKit;
namespace launch = UserInterfaceInteraction::RideLaunch;
using namespace GarageLayout;

// Less the 72 above the row and the 32 below it, this leaves tiles 156 tall.
constexpr float kModesDockHeight = 260;  // reference px
// Two control rows end at 72 + 96 + 12 + 96 = 276, which leaves 34 below them.
constexpr float kDockHeight = 310;
// The height is the sum 72 + 324 + 32: row top, card, inset. Three cards take 1728 of the 1776
// that a dock 1840 wide has between its insets, so 48 remains for the two gaps. A change to the
// card size or to kRowTop has to be carried over here by hand.
constexpr float kLocationsDockHeight = 428;  // a row of 16:9 cards, three across the narrowest dock
constexpr float kInset = 32;
constexpr float kCaptionTop = 26;
constexpr float kRowTop = 72;
constexpr float kControl = 96;  // the builder's controls: the touch target, so both rows fit the dock
constexpr float kGap = 12;
constexpr engine::Vector2 kCardSize{576, 324};  // the preview's own 16:9, so nothing of it is cropped
constexpr float kComboColumn = 560;
constexpr float kLengthColumn = 520;
// In a dock 1840 wide the offer begins at 1840 - 20 - 640 = 1180, while the two columns end at 32
// + 560 + 32 + 520 = 1144. Widening any of the three by more than 36 makes them overlap.
constexpr float kOfferWidth = 640;

// The element must already have a RectTransform, because the result of the lookup is dereferenced
// unchecked.
engine::RectTransform& Rect(engine::Component& c) { return *c.GetComponent<engine::RectTransform>(); }

/// Places an element by its top-left corner, `at` reference px from its parent's top left.
template <class C>
C& TopLeft(C& c, engine::Vector2 at) {
  // The element comes back as its own type, so a call can wrap the Make function that creates it.
  engine::RectTransform& rt = Rect(c);
  rt.SetAnchor({0, 0});
  rt.anchoredPosition = at;
  return c;
}

engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Vector2 box, bool bold = false) {
  engine::Text& label = kit::MakeLabel(parent, name, text, size, bold);
  label.rectTransform().sizeDelta = box;
  // Labels mostly sit on top of buttons and panels; taken out of hit testing, they leave the tap
  // to the control beneath.
  label.raycastTarget = false;
  return label;
}

/// A fade in ("Forward") and out ("Backward") of a whole panel, the two states its animation controller plays.
UIShared::SimpleAnimationController& FadeAnimation(engine::GameObject& panel) {
  // One duration serves both states and the controller, so the time the controller counts on
  // matches what the animator plays.
  const float seconds = engine::Theme::Get().transitionSeconds;
  auto& animator = panel.AddComponent<engine::UIAnimator>();
  engine::UIAnimatorState in;
  // The state names must be the controller's own keys, since those are the names it plays them by.
  in.name = UIShared::SimpleAnimationController::ForwardAnimationKey;
  in.length = seconds;
  in.fade = true;
  // Only the way in scales, growing from 97 % while it fades; the way out is a plain fade from
  // opaque to clear.
  in.scale = true;
  in.scaleFrom = 0.97F;
  animator.AddState(in);
  engine::UIAnimatorState out;
  out.name = UIShared::SimpleAnimationController::BackwardAnimationKey;
  out.length = seconds;
  out.fade = true;
  out.alphaFrom = 1;
  out.alphaTo = 0;
  animator.AddState(out);
  auto& controller = panel.AddComponent<UIShared::SimpleAnimationController>();
  controller.mainAnimator = &animator;
  controller.animationDuration = seconds;
  return controller;
}

// ---- the location card ----------------------------------------------------------------------------------------

/// Until a rendered preview is registered for the location, the card paints its place: the sky, the low sun and a
/// dark skyline in the place's own colours.
class LocationCardArt : public engine::Component {
 public:
  engine::Ref<engine::GameObject> art;
  engine::Ref<engine::Image> sky;
  engine::Ref<engine::Image> sun;
  engine::Ref<engine::Image> ground;
  // Kept from left to right. Paint walks the blocks in this order, so the order decides which
  // block gets which size.
  std::vector<engine::Ref<engine::Image>> skyline;

 protected:
  // The choice is made once, at the start, so the card needs its location and any preview texture
  // by then. A texture wins and hides the whole painted scene; without a texture and without a
  // location, the neutral colours from BuildLocationCard stay.
  void Start() override {
    auto* card = GetComponent<launch::LocationInfoCard_UI>();
    auto* preview = GetComponent<engine::Image>();
    if (preview && preview->texture != 0) {
      if (art) art->SetActive(false);
      return;
    }
    if (!card || !card->Location()) return;
    try {
      const Locations::LocationDescription& place =
          Locations::Describe(card->Location()->SceneAssetReference().sceneName);
      Paint(place.look, card->Location()->ID());
    } catch (const std::exception&) {
      // A location without a description keeps the card's neutral colours.
    }
  }

 private:
  // Sky, sun and ground take the place's colours directly, while the skyline's sizes come from a
  // number sequence seeded by the location's id. It is meant to run once per card, because each
  // block's new width is worked out from its current one.
  void Paint(const Locations::PlaceLook& look, const std::string& id) {
    if (sky) sky->gradient = {true, look.skyTop, look.skyHorizon, true};
    if (sun) sun->color = look.sunDiscColor;
    if (ground) ground->color = look.skyGround;
    // Each place gets its own skyline, the same every time.
    std::uint32_t seed = 2166136261U;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give the same id another skyline on another platform. The multiplication may overflow:
    // unsigned arithmetic wraps, and the result stays the same everywhere.
    for (char c : id) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619U;
    for (auto& block : skyline) {
      if (!block) continue;
      seed = seed * 1664525U + 1013904223U;
      // Heights run from 18 to 63. Height and width read different bits of the seed, and both
      // leave out the lowest ones, which repeat after a few steps in a sequence of this kind.
      const float height = 18 + static_cast<float>((seed >> 16) % 46);
      // Widths vary around the slot's, so neighbours overlap into one silhouette.
      const float width = Rect(*block).sizeDelta.x * (0.8F + static_cast<float>((seed >> 8) % 64) / 100);
      // The width factor runs from 0.80 to 1.43, so a slot of 44 px gives a block between 35.2 and
      // about 62.9 px wide.
      Rect(*block).sizeDelta = {width, height};
      block->color = look.skyGround;
    }
  }
};

// Fills an empty object with everything a location card needs. The painted scene, the scrim, the
// name and the play mark all have raycastTarget off, so a tap anywhere on the card goes to the one
// button on its root.
void BuildLocationCard(engine::GameObject& root) {
  const engine::Theme& theme = engine::Theme::Get();
  auto& rt = root.AddComponent<engine::RectTransform>();
  rt.sizeDelta = kCardSize;
  auto& preview = root.AddComponent<engine::Image>();
  // A plain dark fill for as long as no preview texture is set.
  preview.color = engine::Color{0.16F, 0.16F, 0.18F, 1};
  preview.cornerRadius = theme.cornerRadius;
  auto& button = root.AddComponent<engine::Button>();
  auto& card = root.AddComponent<launch::LocationInfoCard_UI>();
  // The target location is set, and the list's switch configured, before the button's own click action runs.
  button.onClick.Add(card, [&card] { card.SetTargetLocation(); });
  auto& extension = root.AddComponent<Widgets::BaseButtonExtension>();

  auto& painter = root.AddComponent<LocationCardArt>();
  engine::RectTransform& art = kit::MakeElement(root.transform(), "Art", {0, 0});
  art.Stretch();
  painter.art = &art.gameObject();
  auto& sky = art.gameObject().AddComponent<engine::Image>();
  sky.cornerRadius = theme.cornerRadius;
  // Neutral colours, which Paint replaces once the location's description is found. They remain
  // for a location that has none.
  sky.gradient = {true, engine::Color{0.2F, 0.22F, 0.3F, 1}, engine::Color{0.45F, 0.4F, 0.42F, 1}, true};
  sky.raycastTarget = false;
  painter.sky = &sky;
  engine::RectTransform& sunRt = kit::MakeElement(art.transform(), "Sun", {70, 70});
  sunRt.anchorMin = sunRt.anchorMax = {0.7F, 0.56F};
  auto& sun = sunRt.gameObject().AddComponent<engine::Image>();
  // Half of the 70 px side, which rounds the square into a disc.
  sun.cornerRadius = 35;
  sun.edgeSoftness = 14;
  sun.color = engine::Color{1, 0.85F, 0.6F, 1};
  sun.raycastTarget = false;
  painter.sun = &sun;
  // The skyline stands on a line 42 % up from the foot, on the place's ground.
  engine::RectTransform& groundRt = kit::MakeElement(art.transform(), "Ground", {0, 0});
  // The ground spans the full width between its anchors, from 58 % down to the foot: on a card 324
  // tall that is from about 188 to 324.
  groundRt.anchorMin = {0, 0.58F};
  groundRt.anchorMax = {1, 1};
  groundRt.sizeDelta = {0, 0};
  auto& ground = groundRt.gameObject().AddComponent<engine::Image>();
  ground.cornerRadius = theme.cornerRadius;
  ground.color = engine::Color{0.1F, 0.1F, 0.12F, 1};
  ground.raycastTarget = false;
  painter.ground = &ground;
  constexpr int kBlocks = 12;
  // The slots cover the card's width between its rounded corners. With a corner radius of 24, for
  // example, each is (576 - 48) / 12 = 44 px wide.
  const float blockWidth = (kCardSize.x - 2 * theme.cornerRadius) / kBlocks;
  for (int i = 0; i < kBlocks; ++i) {
    engine::RectTransform& block = kit::MakeElement(art.transform(), "Skyline", {blockWidth, 30});
    block.anchorMin = block.anchorMax = {0, 0.58F};
    // The pivot is the block's bottom left corner, so the height Paint sets grows upwards from the
    // ground line and the foot stays in place.
    block.pivot = {0, 1};
    block.anchoredPosition = {theme.cornerRadius + static_cast<float>(i) * blockWidth, 0};
    auto& image = block.gameObject().AddComponent<engine::Image>();
    image.color = engine::Color{0.1F, 0.1F, 0.12F, 1};
    image.raycastTarget = false;
    painter.skyline.emplace_back(&image);
  }

  // The picture fills the card; a gradient over its lower half carries the name and the play button.
  engine::RectTransform& scrimRt = kit::MakeElement(root.transform(), "Scrim", {0, 0});
  scrimRt.anchorMin = {0, 0.45F};
  scrimRt.anchorMax = {1, 1};
  scrimRt.sizeDelta = {0, 0};
  auto& scrim = scrimRt.gameObject().AddComponent<engine::Image>();
  scrim.cornerRadius = theme.cornerRadius;
  scrim.gradient = {true, engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 0.78F}, true};
  scrim.raycastTarget = false;

  constexpr float kGo = 80;
  constexpr float kEdge = 24;
  engine::Text& name = kit::MakeLabel(root.transform(), "location-name", "", theme.fontTitle * 0.75F, true);
  name.upperCase = true;
  name.raycastTarget = false;
  engine::RectTransform& nameRt = name.rectTransform();
  nameRt.anchorMin = nameRt.anchorMax = nameRt.pivot = {0, 1};
  nameRt.anchoredPosition = {kEdge + 4, -kEdge};
  // The name ends before the play mark: it starts at 28 and is 576 - 72 - 80 = 424 wide, so it
  // stops at 452, and the mark starts at 576 - 24 - 80 = 472.
  nameRt.sizeDelta = {kCardSize.x - 3 * kEdge - kGo, kGo};

  engine::Image& go = kit::MakePanel(root.transform(), "Go", {kGo, kGo});
  go.color = theme.accent;
  go.cornerRadius = kGo / 2;
  // The mark is only a picture; the button is the whole card.
  go.raycastTarget = false;
  go.rectTransform().anchorMin = go.rectTransform().anchorMax = go.rectTransform().pivot = {1, 1};
  go.rectTransform().anchoredPosition = {-kEdge, -kEdge};
  engine::Icon& arrow = kit::MakeIcon(go.transform(), "GoIcon", "play", 46);
  arrow.color = theme.accentText;
  arrow.raycastTarget = false;

  // The label was made with an empty text and the image without a texture; here the card receives
  // both, along with the extension on its button. LocationCardArt later looks at the same image to
  // decide whether to paint.
  card.Bind(name, preview, extension);
}

// ---- PLAY's panels --------------------------------------------------------------------------------------------

/// Which of PLAY's three panels shows; each comes in with its fade.
class RideLaunchPanels : public engine::Component {
 public:
  // Root and fade belong to the same dock and are set together by the function that builds it.
  struct Panel {
    engine::Ref<engine::GameObject> root;
    engine::Ref<UIShared::SimpleAnimationController> fade;
  };
  Panel modes, locations, builder;

  // The other panels are switched off at once, without a fade out, which also cuts short a change
  // between panels that is still playing. The shown panel is activated before its fade starts, so
  // the animation runs on an active object. With no root to show, the call just leaves the others
  // off.
  void ShowOnly(Panel& shown) {
    for (Panel* panel : {&modes, &locations, &builder}) {
      if (panel != &shown && panel->root) panel->root->SetActive(false);
    }
    if (!shown.root) return;
    shown.root->SetActive(true);
    if (shown.fade) shown.fade->PlayForward(nullptr);
  }
  /// A step back of its own: builder to locations, locations to modes. False on the modes.
  bool Back() {
    // The deepest panel is tested first. Two panels can be active together while one fades out and
    // the next comes in, and the step back must then start from the later one.
    if (builder.root && builder.root->activeSelf()) {
      ShowOnly(locations);
      return true;
    }
    if (locations.root && locations.root->activeSelf()) {
      ShowOnly(modes);
      return true;
    }
    return false;
  }
};

/// The locations' caption names the mode they were listed for.
class LocationsCaption : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

 protected:
  // The text is set again on each enabling, because the player may have gone back and picked the
  // other mode. The target mode must therefore be chosen before the panel is activated. No mode at
  // all reads as drift.
  void OnEnable() override {
    if (!text) return;
    const auto* mode = Gameplay::RideModes::RideLauncher::targetRideMode();
    const bool racing = mode && mode->SameModeAs(Gameplay::RideModes::RideLauncher::RacingRideMode());
    text->SetText(racing ? "RACING · CHOOSE A LOCATION" : "DRIFT · CHOOSE A LOCATION");
  }
};

/// A wide mode tile: the icon, the mode's name and a line on what it pays for.
engine::Button& ModeTile(engine::Transform& parent, const std::string& name, const std::string& title,
                         const std::string& line, const std::string& icon, engine::Vector2 size) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Button& tile = kit::MakeButton(parent, name, title, "", false, size);
  // The kit's own label stays as the control's label; the tile shows its own texts.
  if (auto* own = tile.GetComponentInChildren<engine::Text>(true)) own->color = engine::Color{0, 0, 0, 0};
  // The tile's own icon and texts are made after the lookup above, so it cannot pick one of them
  // and make it invisible. Their names start with the tile's name, and BuildModes finds them again
  // by those names.
  engine::Icon& mark = kit::MakeIcon(tile.transform(), name + "-icon", icon, 84);
  mark.color = theme.accent;
  mark.raycastTarget = false;
  mark.rectTransform().SetAnchor({0, 0.5F});
  mark.rectTransform().anchoredPosition = {40, 0};
  engine::Text& heading =
      Label(tile.transform(), name + "-title", title, theme.fontHero * 0.8F, {size.x - 200, 70}, true);
  heading.rectTransform().SetAnchor({0, 0.5F});
  heading.rectTransform().pivot = {0, 1};
  heading.rectTransform().anchoredPosition = {160, 4};
  engine::Text& sub = Label(tile.transform(), name + "-line", line, theme.fontSmall, {size.x - 200, 40});
  sub.color = theme.textDim;
  sub.rectTransform().SetAnchor({0, 0.5F});
  sub.rectTransform().pivot = {0, 0};
  sub.rectTransform().anchoredPosition = {162, 12};
  return tile;
}

/// The mode button's click: the mode first, then the list comes in while the modes fade out.
void SwitchToLocations(engine::Button& tile, RideLaunchPanels& panels) {
  // The locations panel and the modes panel must both have their root and fade by now, as all four
  // are dereferenced here. That is why BuildModes fills in `panels.modes` first and runs after
  // BuildLocations.
  auto& extension = tile.gameObject().AddComponent<Widgets::BaseButtonExtension>();
  extension.AddObjToActivate(*panels.locations.root);
  extension.AddObjToDeactivate(*panels.modes.root);
  extension.useAnimations = true;
  extension.AddToBackwardAnimations(*panels.modes.fade);
  extension.AddToForwardAnimations(*panels.locations.fade);
}

/// A locked mode tile reads as locked: its own texts and icon fade while the button is not interactable.
class LockedLook : public engine::Component {
 public:
  engine::Ref<engine::Selectable> control;
  std::vector<engine::Ref<engine::Graphic>> parts;

 protected:
  // The control's state is read every frame, so whatever locks or unlocks the button needs no link
  // to this component. The alpha is set outright and not multiplied, so repeated frames do not
  // fade the parts further.
  void LateUpdate() override {
    if (!control) return;
    const float alpha = control->interactable ? 1.0F : 0.35F;
    for (auto& part : parts) {
      if (part) part->color.a = alpha;
    }
  }
};

/// One of two tiles that share a row's width, a gap between them.
void Halve(engine::Button& tile, int half) {
  // `half` is 0 for the left tile and 1 for the right, and the pivot keeps each against its outer
  // edge. In a row 1776 wide a half is 888; less 16 it is 872, so the tiles cover 0 to 872 and 904
  // to 1776 with a gap of 32.
  engine::RectTransform& rt = Rect(tile);
  rt.anchorMin = {0.5F * static_cast<float>(half), 0};
  rt.anchorMax = {0.5F * static_cast<float>(half + 1), 1};
  rt.pivot = {static_cast<float>(half), 0};
  rt.anchoredPosition = {0, 0};
  rt.sizeDelta = {-kInset / 2, 0};
}

void BuildModes(engine::Transform& root, RideLaunchPanels& panels) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& dock = MakeBottomDock(root, "ride-modes", kModesDockHeight);
  // Set before the tiles are made, since SwitchToLocations reads this panel's root and fade.
  panels.modes = {&dock.gameObject(), &FadeAnimation(dock.gameObject())};
  TopLeft(MakeCaption(dock.transform(), "modes-caption", "CHOOSE A MODE", {600, 36}), {kInset + 8, kCaptionTop});

  engine::RectTransform& row = kit::MakeElement(dock.transform(), "mode-row", {0, 0});
  row.anchorMin = {0, 0};
  row.anchorMax = {1, 1};
  row.pivot = {0, 0};
  row.anchoredPosition = {kInset, kRowTop};
  // The anchors span the whole dock, so the size is what to take off: 64 from the width, and 104
  // from the height, which leaves 156 of 260.
  row.sizeDelta = {-2 * kInset, -(kRowTop + kInset)};
  // The texts are laid out for the narrowest dock (1920 reference px less the margins); wider screens add room.
  const engine::Vector2 tileSize{(1840 - 3 * kInset) / 2, kModesDockHeight - kRowTop - kInset};

  engine::Button& drift =
      ModeTile(row.transform(), "mode-drift", "DRIFT", "SLIDE, CHAIN COMBOS, BANK CREDITS", "fire", tileSize);
  // From here the anchors give the tile its real size; tileSize has only served to lay out the
  // texts inside it.
  Halve(drift, 0);
  auto& chooseDrift = drift.gameObject().AddComponent<launch::SelectDriftRideMode>();
  // LocationsCaption reads the target mode when the locations panel is enabled, so the mode is
  // picked by this same click and not later.
  drift.onClick.Add(chooseDrift, [&chooseDrift] { chooseDrift.ChooseDriftRideMode(); });
  SwitchToLocations(drift, panels);

  engine::Button& racing = ModeTile(row.transform(), "mode-racing", "RACING", "FLAT OUT ON OPEN ROADS, PAID BY SPEED",
                                    "flag-checkered", tileSize);
  Halve(racing, 1);
  auto& chooseRacing = racing.gameObject().AddComponent<launch::SelectRacingRideMode>();
  racing.onClick.Add(chooseRacing, [&chooseRacing] { chooseRacing.ChooseRacingRideMode(); });
  SwitchToLocations(racing, panels);
  engine::Image& soon = kit::MakePanel(racing.transform(), "racing-in-development", {300, 52});
  soon.color = theme.accent;
  soon.cornerRadius = 26;
  soon.raycastTarget = false;
  soon.rectTransform().SetAnchor({1, 0});
  soon.rectTransform().anchoredPosition = {-20, 20};
  engine::Text& soonText = kit::MakeLabel(soon.transform(), "racing-in-development-text", "IN DEVELOPMENT",
                                          theme.fontSmall, true, engine::HorizontalAlign::Center);
  soonText.color = theme.accentText;
  soonText.raycastTarget = false;
  soonText.rectTransform().Stretch();

  auto& locked = racing.gameObject().AddComponent<LockedLook>();
  locked.control = &racing;
  // These names are the ones ModeTile builds from "mode-racing". A name that no longer matches is
  // skipped silently, and that part would then stay bright on a locked tile. The badge is left out
  // on purpose of the fade list, so it keeps its full strength.
  for (const char* part : {"mode-racing-icon", "mode-racing-title", "mode-racing-line"}) {
    if (engine::Transform* child = racing.transform().Find(part)) {
      locked.parts.emplace_back(child->gameObject().GetComponent<engine::Graphic>());
    }
  }

  auto& racingState = dock.gameObject().AddComponent<launch::RacingModeActivityStateProcessor>();
  racingState.racingModeSelectionButtonGO = &racing.gameObject();
  racingState.racingModeInDevelopmentLabel = &soon.gameObject();
  racingState.racingModeSelectionButton = &racing;
}

void BuildLocations(engine::Transform& root, RideLaunchPanels& panels) {
  engine::Image& dock = MakeBottomDock(root, "ride-locations", kLocationsDockHeight);
  // Switched off in its own right and not just through the root: when BuildRideLaunch turns the
  // root on, the locations must stay hidden until a mode is picked. It also lets the caption's
  // text be assigned before OnEnable first needs it.
  dock.gameObject().SetActive(false);
  panels.locations = {&dock.gameObject(), &FadeAnimation(dock.gameObject())};
  engine::Text& caption = MakeCaption(dock.transform(), "locations-caption", "", {900, 36});
  TopLeft(caption, {kInset + 8, kCaptionTop});
  dock.gameObject().AddComponent<LocationsCaption>().text = &caption;
  engine::Transform& cards = MakeCardStrip(dock.transform(), "location-list", {kInset, kRowTop, kInset, kInset}, 24);
  // Only half wired here. BuildBuilder adds the session builder's panel and its fade to this same
  // filler.
  auto& filler = dock.gameObject().AddComponent<launch::RideModeLocationsContentFiller>();
  filler.dynamicUIContentZone = &cards.gameObject();
  filler.locationsPanel = &dock.gameObject();
  filler.locationsPanelAnimationController = panels.locations.fade;
}

/// Minimum and maximum of the combo multiplier, each with its mark once raised, and the rewarded raise below.
void BuildComboColumn(engine::Transform& dock, launch::DriftSessionConfigurator& builder) {
  const engine::Theme& theme = engine::Theme::Get();
  TopLeft(MakeCaption(dock, "combo-caption", "COMBO MULTIPLIER", {kComboColumn, 36}), {kInset + 8, kCaptionTop});
  const std::array<const char*, 2> names{"multiplier-min", "multiplier-max"};
  const std::array<const char*, 2> captions{"FROM", "UP TO"};
  for (int i = 0; i < 2; ++i) {
    // Each box is (560 - 16) / 2 = 272 wide and the second starts 288 after the first, so the pair
    // covers 32 to 592, exactly the width of the button below.
    engine::Image& box = kit::MakePanel(dock, std::string(names[i]) + "-box", {(kComboColumn - 16) / 2, kControl});
    box.color = theme.surface;
    box.raycastTarget = false;
    TopLeft(box, {kInset + static_cast<float>(i) * (kComboColumn + 16) / 2, kRowTop});
    engine::Text& caption = MakeCaption(box.transform(), std::string(names[i]) + "-caption", captions[i], {120, 30});
    TopLeft(caption, {24, 14});
    engine::Text& x = Label(box.transform(), std::string(names[i]) + "-x", "X", theme.fontBody, {30, 50}, true);
    x.color = theme.accent;
    TopLeft(x, {24, 44});
    engine::Text& value = Label(box.transform(), names[i], "", theme.fontTitle, {150, 60}, true);
    TopLeft(value, {52, 36});
    engine::Icon& raised = kit::MakeIcon(box.transform(), std::string(names[i]) + "-raised", "arrow-up-bold", 44);
    raised.color = theme.accent;
    raised.raycastTarget = false;
    raised.rectTransform().SetAnchor({1, 0.5F});
    raised.rectTransform().anchoredPosition = {-24, 0};
    // The first box shows the minimum and the second the maximum; the configurator gets each
    // value's text and its raised mark as a pair.
    if (i == 0) {
      builder.minPointsMultiplierText = &value;
      builder.increasedMinPointsMultiplierIndicator = &raised.gameObject();
    } else {
      builder.maxPointsMultiplierText = &value;
      builder.increasedMaxPointsMultiplierIndicator = &raised.gameObject();
    }
  }
  engine::Button& raise =
      kit::MakeButton(dock, "raise-session", "X10 AND UP TO 10 MIN", "play-circle", false, {kComboColumn, kControl});
  // The second row starts at 72 + 96 + 12 = 180.
  TopLeft(raise, {kInset, kRowTop + kControl + kGap});
  raise.onClick.Add(builder, [&builder] { builder.TryIncreaseSessionTimeAndMaxPtsMultiplier(); });
  builder.increaseSessionTimeAndMaxPtsMultiplierGO = &raise.gameObject();
}

/// The session length: a button that opens the minutes and seconds selectors in its place.
engine::Button& BuildLengthColumn(engine::Transform& dock, launch::DriftSessionConfigurator& builder) {
  // The column starts at 32 + 560 + 32 = 624, one inset after the combo column.
  const float left = kInset + kComboColumn + kInset;
  TopLeft(MakeCaption(dock, "length-caption", "SESSION LENGTH", {kLengthColumn, 36}), {left + 8, kCaptionTop});
  engine::Button& open =
      kit::MakeButton(dock, "session-length", "SET LENGTH", "timer", false, {kLengthColumn, kControl});
  TopLeft(open, {left, kRowTop});

  // The selectors share the button's top left corner, so the two are meant to be shown in turn. At
  // 2 * 96 + 12 = 204 tall, the panel ends level with the raise button in the column beside it.
  engine::RectTransform& panel = kit::MakeElement(dock, "time-configurator", {kLengthColumn, kControl * 2 + kGap});
  TopLeft(panel, {left, kRowTop});
  engine::Selector& minutes = kit::MakeSelector(panel.transform(), "session-minutes", {}, {kLengthColumn, kControl});
  TopLeft(minutes, {0, 0});
  engine::Selector& seconds = kit::MakeSelector(panel.transform(), "session-seconds", {}, {kLengthColumn, kControl});
  TopLeft(seconds, {0, kControl + kGap});
  builder.timeConfiguratorPanel = &panel.gameObject();
  builder.minutesSelector = &minutes;
  builder.secondsSelector = &seconds;
  engine::GameObject* panelObject = &panel.gameObject();
  engine::GameObject* openObject = &open.gameObject();
  open.onClick.Add(open, [panelObject, openObject] {
    panelObject->SetActive(true);
    openObject->SetActive(false);
  });
  // The caller needs the button for its reset list: the click above hides it, and it has to be
  // back at the next showing.
  return open;
}

/// The special offer at the right end: what it gives, then skip or take.
engine::GameObject& BuildOffer(engine::Transform& dock, launch::SpecialOfferBeforeRideLaunch& offer) {
  const engine::Theme& theme = engine::Theme::Get();
  // The panel is 270 tall and centred in a dock of 310, so it keeps 20 px above, below and at its
  // right.
  engine::Image& panel = kit::MakePanel(dock, "special-offer", {kOfferWidth, kDockHeight - 2 * 20});
  panel.color = engine::Color{theme.accent.r, theme.accent.g, theme.accent.b, 0.16F};
  panel.rectTransform().SetAnchor({1, 0.5F});
  panel.rectTransform().anchoredPosition = {-20, 0};
  engine::Icon& gift = kit::MakeIcon(panel.transform(), "offer-icon", "gift", 56);
  gift.color = theme.accent;
  gift.raycastTarget = false;
  TopLeft(gift, {28, 24});
  TopLeft(Label(panel.transform(), "offer-title", "SPECIAL OFFER", theme.fontTitle, {kOfferWidth - 130, 60}, true),
          {100, 22});
  engine::Text& what =
      Label(panel.transform(), "offer-text", "WATCH A VIDEO: DOUBLE CREDITS AND NO COLLISIONS FOR 10 MINUTES",
            theme.fontSmall, {kOfferWidth - 56, 60});
  what.wrap = true;
  TopLeft(what, {28, 86});
  // Each button is (640 - 56 - 16) / 2 = 284 wide: skip covers 28 to 312 and take 328 to 612. Both
  // stand 20 px above the panel's foot, so they start at 154, below the text that ends at 146.
  const float buttonWidth = (kOfferWidth - 56 - 16) / 2;
  engine::Button& skip = kit::MakeButton(panel.transform(), "skip-offer", "SKIP", "", false, {buttonWidth, kControl});
  skip.GetComponent<engine::RectTransform>()->anchorMin = {0, 1};
  skip.GetComponent<engine::RectTransform>()->anchorMax = {0, 1};
  skip.GetComponent<engine::RectTransform>()->pivot = {0, 1};
  skip.GetComponent<engine::RectTransform>()->anchoredPosition = {28, -20};
  engine::Button& take =
      kit::MakeButton(panel.transform(), "take-offer", "TAKE", "play-circle", true, {buttonWidth, kControl});
  take.GetComponent<engine::RectTransform>()->anchorMin = {1, 1};
  take.GetComponent<engine::RectTransform>()->anchorMax = {1, 1};
  take.GetComponent<engine::RectTransform>()->pivot = {1, 1};
  take.GetComponent<engine::RectTransform>()->anchoredPosition = {-28, -20};
  skip.onClick.Add(offer, [&offer] { offer.SkipOffer(); });
  take.onClick.Add(offer, [&offer] { offer.TryGetOffer(); });
  offer.specialOfferPanel = &panel.gameObject();
  return panel.gameObject();
}

void BuildBuilder(engine::Transform& root, RideLaunchPanels& panels, launch::RideModeLocationsContentFiller& filler) {
  engine::Image& dock = MakeBottomDock(root, "drift-session", kDockHeight);
  dock.gameObject().SetActive(false);
  panels.builder = {&dock.gameObject(), &FadeAnimation(dock.gameObject())};
  // Completes the filler that BuildLocations made, so that function must have run first.
  filler.rideSettingsBuilderPanel = &dock.gameObject();
  filler.rideSettingsAnimationController = panels.builder.fade;

  // Each showing starts plain: the length button in place of the selectors, no offer until the builder opens it.
  auto& reset = dock.gameObject().AddComponent<Widgets::ProcessUIOnActivation_UI>();
  auto& offer = dock.gameObject().AddComponent<launch::SpecialOfferBeforeRideLaunch>();
  auto& builder = dock.gameObject().AddComponent<launch::DriftSessionConfigurator>();
  builder.specialOfferBeforeRideLaunch = &offer;
  BuildComboColumn(dock.transform(), builder);
  engine::Button& length = BuildLengthColumn(dock.transform(), builder);
  engine::GameObject& offerPanel = BuildOffer(dock.transform(), offer);
  // Off from the start, and put on the reset list below so that an offer left open does not greet
  // the next showing.
  offerPanel.SetActive(false);
  reset.objToActivate.emplace_back(&length.gameObject());
  reset.objToDeactivate.emplace_back(&offerPanel);
}

void BuildRideLaunch(GarageDock& dock) {
  engine::RectTransform& root = kit::MakeElement(dock.area, "ride-launch", {0, 0});
  root.Stretch();
  // Wired switched off: the builder launches a ride as soon as it is shown.
  root.gameObject().SetActive(false);
  auto& panels = root.gameObject().AddComponent<RideLaunchPanels>();
  BuildLocations(root.transform(), panels);
  // Used without a check because BuildLocations has just added it to that dock.
  auto* filler = panels.locations.root->GetComponent<launch::RideModeLocationsContentFiller>();
  BuildBuilder(root.transform(), panels, *filler);
  // Last, because the tiles' clicks refer to the finished locations panel.
  BuildModes(root.transform(), panels);
  // Of the three docks only the modes are active in themselves, so switching the root on shows
  // them alone and leaves the builder, which would launch a ride, asleep.
  root.gameObject().SetActive(true);

  engine::Ref<RideLaunchPanels> ref = &panels;
  // Each opening starts at the modes, whichever panel was showing when the screen was left. The
  // reference is tested on every call: without the panels, opening does nothing and back reports
  // that no step was taken.
  dock.onOpen = [ref] {
    if (ref) ref->ShowOnly(ref->modes);
  };
  dock.onBack = [ref] { return ref && ref->Back(); };
}

/// The test drive of the car on show, in the car list's slot beside the buy button.
void BuildTestDrive(GarageDock& dock) {
  engine::Button& button = kit::MakeButton(dock.area, "test-drive", "TEST DRIVE", "steering", false, {320, 104});
  Rect(button).Stretch();
  // The component sits on the slot and not on the button it is given, so it stays active even if
  // the button's object is switched off.
  auto& testDrive = dock.area.gameObject().AddComponent<launch::TestDriveForWatchingAd_UI>();
  testDrive.testDriveButton = &button.gameObject();
  button.onClick.Add(testDrive, [&testDrive] { testDrive.DoTestDrive(); });
}

}  // namespace

// Must run before the garage asks for either screen or for a location card. The card is registered
// under the key that UIResources holds, so whatever creates cards by that key gets the one built
// here.
void RegisterRideLaunchScreens() {
  engine::Templates::Register({UIShared::UIResources::Instance().locationInfoUICard, BuildLocationCard});
  RegisterGarageScreen(GarageScreen::RideLaunch, BuildRideLaunch);
  RegisterGarageScreen(GarageScreen::TestDrive, BuildTestDrive);
}

}  // namespace Scenes
