/*
 * Builds the settings panel in code and wires its controls to the components that read and write
 * the settings. BuildSettingsScreen creates the root, switches it off, and runs one build function
 * per page; each of these fills a two-column grid through the cell helpers and attaches the
 * components. SettingsPages then leaves one page active, and the root gets its former state back
 * as the last step, so that components first wake with their references in place. The
 * personal-data panel is the exception: it is built on a press, over the whole screen, with the
 * same order of switching off, wiring and switching on. Vertical positions count downwards, so
 * anchor y 0 is the top edge and 1 the bottom.
 */
#include <array>
#include <string>
#include <vector>

#include "app_services/consent/ad_consent_agreement.h"
#include "app_services/consent/user_gdrp.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "platform/storage/device_preferences.h"
#include "ui/links/emails.h"
#include "ui/settings/change_input_type.h"
#include "ui/settings/game_settings_ui.h"
#include "ui/settings/settings_controls.h"
#include "ui/settings/settings_screen.h"
#include "ui/widgets/color_follower.h"

namespace UserInterfaceInteraction::SettingsScreen {
namespace {

namespace kit = engine::WidgetKit;

constexpr float kPanelWidth = 1040;
constexpr float kPadding = 48;
// Two columns and the 24 gap between them fill the padded width: (1040 - 96 - 24) / 2 = 460. The
// 24 is repeated as the grid's horizontal spacing in Page, and the two must change together.
constexpr float kCellWidth = (kPanelWidth - 2 * kPadding - 24) / 2;
// Holds a 36 high caption and a 96 high control with 8 to spare.
constexpr float kCellHeight = 140;
constexpr float kControlHeight = 96;
// The tab row starts at 120 and is 96 high, so it ends at 216; pages begin 20 below it.
constexpr float kPagesTop = 236;
// The save button ends 40 above the panel's bottom edge and is 104 high, so it takes 144 of these
// 150.
constexpr float kSaveRowHeight = 150;

/// A Ref to a widget whose own `handle` member hides Object's.
template <class T>
engine::Ref<T> RefTo(T& widget) {
  // The second argument views the widget as its Object base, where the base's own `handle` is
  // visible again. The sliders are wired through this helper; the other widgets are assigned by
  // plain address.
  return engine::Ref<T>(&widget, static_cast<const engine::Object&>(widget));
}

/// The tabs of the panel: one page shows at a time and its tab is lit.
class SettingsPages : public engine::Component {
 public:
  // Tabs and pages are matched by position alone, so both lists must grow together, here and
  // nowhere else. The index is read before the page is appended, which makes it that page's own
  // position, and the handler keeps a copy of it.
  void Add(engine::Button& tab, engine::GameObject& page) {
    const auto index = static_cast<int>(_pages.size());
    _tabs.emplace_back(&tab);
    _pages.emplace_back(&page);
    tab.onClick.Add(*this, [this, index] { Select(index); });
  }
  // Repaints every tab rather than only the old and new one, so no previous choice has to be
  // remembered. An index outside the list would hide all pages.
  void Select(int index) {
    const engine::Theme& theme = engine::Theme::Get();
    for (std::size_t i = 0; i < _pages.size(); ++i) {
      const bool chosen = static_cast<int>(i) == index;
      if (_pages[i]) _pages[i]->SetActive(chosen);
      // Checked after the page is switched, so a missing tab button does not keep its page from
      // showing or hiding.
      if (!_tabs[i]) continue;
      const engine::Color face = chosen ? theme.accent : theme.surface;
      if (auto* image = _tabs[i]->GetComponent<engine::Image>()) image->color = face;
      // A tab is chosen by a press whose look is still fading: it must fade back to the chosen face.
      _tabs[i]->normalColor = face;
      if (auto* label = _tabs[i]->GetComponentInChildren<engine::Text>(true))
        label->color = chosen ? theme.accentText : theme.text;
    }
  }

 private:
  // Parallel to _pages: entry i of one belongs to entry i of the other.
  std::vector<engine::Ref<engine::Button>> _tabs;
  std::vector<engine::Ref<engine::GameObject>> _pages;
};

/// The save note belongs to the visit in which the player saved.
class ClearOnShow : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

 protected:
  // Sits on the screen's root, so the note is wiped when the whole screen is shown again but
  // survives a change of tab.
  void OnEnable() override {
    if (text) text->SetText("");
  }
};

/// One grid cell: a small dim caption over the control's row.
engine::RectTransform& Cell(engine::Transform& page, const std::string& name, const std::string& caption) {
  const engine::Theme& theme = engine::Theme::Get();
  // The suffix leaves the plain name to the control inside, so cell and control can be told apart
  // by name.
  engine::RectTransform& cell = kit::MakeElement(page, name + "-cell", {kCellWidth, kCellHeight});
  // Sliders pass an empty caption because they draw their own, and no label is made for them.
  if (!caption.empty()) {
    engine::Text& text = kit::MakeLabel(cell.transform(), "Caption", caption, theme.fontSmall);
    text.color = theme.textDim;
    engine::RectTransform& rt = text.rectTransform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    // Anchored along the whole top edge with a width delta of 0, the caption is as wide as the
    // cell and 36 high.
    rt.pivot = {0, 0};
    rt.sizeDelta = {0, 36};
  }
  return cell;
}

/// Puts a control at the bottom of its cell, across its width.
template <class C>
C& AtCellBottom(C& control) {
  // The `template` keyword is required because the type of `control` depends on C; without it the
  // `<` would be parsed as a comparison.
  engine::RectTransform& rt = *control.template GetComponent<engine::RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5F, 1};
  // With the anchors at both sides, a delta of 0 means exactly the cell's width, so the width
  // given to the widget's maker no longer counts. The height it was made with is kept.
  rt.sizeDelta = {0, rt.sizeDelta.y};
  rt.anchoredPosition = {0, 0};
  return control;
}

engine::RectTransform& Page(engine::Transform& panel, const std::string& name) {
  engine::RectTransform& page = kit::MakeElement(panel, name, {0, 0});
  page.anchorMin = {0, 0};
  page.anchorMax = {1, 1};
  page.pivot = {0.5F, 0};
  // Stretched over the panel and then reduced by 96 in width and 386 in height; together with the
  // offset of 236 this leaves the tab area above and the save row below free.
  page.sizeDelta = {-2 * kPadding, -(kPagesTop + kSaveRowHeight)};
  page.anchoredPosition = {0, kPagesTop};
  auto& grid = page.gameObject().AddComponent<engine::GridLayout>();
  // Cells flow into the grid in the order they are created, so the build functions decide the
  // layout by their call order. The fullest page, MORE, has eight cells: four rows of 140 with
  // three gaps of 12 make 596. A fifth row would need 748.
  grid.columns = 2;
  grid.cellSize = {kCellWidth, kCellHeight};
  grid.spacing = {24, 12};
  return page;
}

engine::Selector& SelectorCell(engine::Transform& page, const std::string& name, const std::string& caption,
                               const std::vector<std::string>& items) {
  engine::RectTransform& cell = Cell(page, name, caption);
  return AtCellBottom(kit::MakeSelector(cell.transform(), name, items, {kCellWidth, kControlHeight}));
}

engine::Slider& SliderCell(engine::Transform& page, const std::string& name, const std::string& caption, float min,
                           float max, bool whole, const std::string& format) {
  engine::RectTransform& cell = Cell(page, name, "");
  // The slider is 120 high instead of 96, since its caption is part of the widget and the cell's
  // caption strip stays empty.
  engine::Slider& slider = kit::MakeSlider(cell.transform(), name, caption, min, max, whole, {kCellWidth, 120});
  slider.valueFormat = format;
  AtCellBottom(slider);
  return slider;
}

engine::Button& ButtonCell(engine::Transform& page, const std::string& name, const std::string& caption,
                           const std::string& label, const std::string& icon) {
  engine::RectTransform& cell = Cell(page, name, caption);
  return AtCellBottom(kit::MakeButton(cell.transform(), name, label, icon, false, {kCellWidth, kControlHeight}));
}

void BuildGraphicsPage(engine::Transform& page) {
  std::vector<std::string> qualities;
  // The item index is used directly as the engine's quality level, so the names must keep the
  // engine's order and none may be left out.
  for (const std::string& level : engine::QualitySettings::names()) qualities.push_back(level);
  // The component is added before its selectors exist. That works because the screen's root is
  // inactive during the build, so it does not subscribe or read settings until all the references
  // below are set.
  auto& ui = page.gameObject().AddComponent<GameSettingsUI>();
  ui.graphicsQualitySelector = &SelectorCell(page, "graphics-quality", "QUALITY", qualities);
  // Item i must read 50 + 10 * i percent, the formula GameSettingsUI applies to the index; a new
  // label alone would not change the range.
  ui.screenResolutionPercentageQualitySelector =
      &SelectorCell(page, "resolution", "RESOLUTION", {"50 %", "60 %", "70 %", "80 %", "90 %", "100 %"});
  // These labels, the cases in FitFrameRate and the presets returned by FrameRateAt must follow
  // the same order.
  ui.frameRateSelector = &SelectorCell(page, "frame-rate", "FRAME RATE", {"30 FPS", "40 FPS", "50 FPS", "60 FPS"});
  ui.gearboxTypeSelector = &SelectorCell(page, "gearbox", "GEARBOX", {"AUTOMATIC", "MANUAL"});
  // The four caps the frame-rate items stand for.
  engine::GameObject& presets = kit::MakeElement(page, "FrameRates", {0, 0}).gameObject();
  // Without this the empty holder would take the fifth grid cell and push the volume slider into
  // the sixth.
  presets.GetComponent<engine::RectTransform>()->ignoreLayout = true;
  // The presets are components on an element of the page, so they live as long as the page whose
  // selector refers to them.
  ui.lowFrameRate = &presets.AddComponent<Settings::LowFrameRate>();
  ui.mediumFrameRate = &presets.AddComponent<Settings::MediumFrameRate>();
  ui.highFrameRate = &presets.AddComponent<Settings::HighFrameRate>();
  ui.maxFrameRate = &presets.AddComponent<Settings::MaxFrameRate>();

  auto& volume = page.gameObject().AddComponent<MainVolumeValueAdjusterUI>();
  volume.volumeSlider = RefTo(SliderCell(page, "volume", "VOLUME", 0, 1, false, "{0:1}"));
}

/// The touch-buttons and tilt halves of the two-button switch, each with its own lit background.
void BuildInputSwitch(engine::Transform& page, InputTypeSwitcherUI& switcher) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& cell = Cell(page, "input-switch", "QUICK SWITCH");
  // Each half gives up half of the gap, so the two buttons and one theme gap add up to the cell's
  // width.
  const float half = (kCellWidth - theme.Space(2)) / 2;
  const std::array<const char*, 2> names{"input-touch", "input-tilt"};
  const std::array<const char*, 2> labels{"BUTTONS", "TILT"};
  const std::array<const char*, 2> icons{"hand-pointing-right", "cellphone"};
  for (int i = 0; i < 2; ++i) {
    engine::Button& button = kit::MakeButton(cell.transform(), names[i], labels[i], icons[i], false, {half, 96});
    engine::RectTransform& rt = *button.GetComponent<engine::RectTransform>();
    // Using one point for both anchors and the pivot pins a corner: the first button sits flush at
    // the bottom left, the second at the bottom right.
    rt.anchorMin = rt.anchorMax = rt.pivot = {i == 0 ? 0.0F : 1.0F, 1};
    // The lit face under the label: shown for the kind that is chosen.
    engine::RectTransform& lit = kit::MakeElement(button.transform(), "Lit", {0, 0});
    lit.Stretch();
    lit.ignoreLayout = true;
    // As the first child, the lit face is drawn behind the icon and label; added last and left
    // there, it would cover them.
    lit.transform().SetSiblingIndex(0);
    auto& litImage = lit.gameObject().AddComponent<engine::Image>();
    litImage.color = theme.text;
    litImage.cornerRadius = theme.cornerRadius;
    // The face spans the whole button and would otherwise catch the presses meant for it.
    litImage.raycastTarget = false;
    engine::Icon* icon = button.GetComponentInChildren<engine::Icon>(true);
    engine::Text* label = button.GetComponentInChildren<engine::Text>(true);
    if (i == 0) {
      switcher.touchButtonsTypeBackgroundImage = &litImage;
      switcher.touchButtonsIcon = icon;
      // The handler refers to the switcher itself, not to a local of this function. The switcher
      // is a component of the page that holds the button, so it is still there when the press
      // comes.
      button.onClick.Add(switcher, [&switcher] { switcher.SetTouchButtonsAsInputType(); });
    } else {
      switcher.gyroTypeBackgroundImage = &litImage;
      switcher.gyroTypeIcon = icon;
      button.onClick.Add(switcher, [&switcher] { switcher.SetGyroAsInputType(); });
    }
    // The label follows the icon's colour, so it stays readable on the lit face.
    if (label && icon) Widgets::ColorFollower::Follow(*label, *icon);
  }
}

void BuildSteeringPage(engine::Transform& page) {
  auto& change = page.gameObject().AddComponent<ChangeInputType>();
  // Offers four kinds of steering, while the quick switch below covers just the first two.
  change.inputTypeSelector = &SelectorCell(page, "input-type", "STEERING", {"BUTTONS", "TILT", "JOYSTICK", "WHEEL"});
  BuildInputSwitch(page, page.gameObject().AddComponent<InputTypeSwitcherUI>());
  // The three sliders run over whole positions 1..9, the range SensitivityFor maps to 1.0..3.0.
  // Allowing fractions would store values between the quarter steps, which SliderValueFor then
  // shows one position too low.
  auto& sensitivity = page.gameObject().AddComponent<InputSensitivitySettingsUI>();
  sensitivity.touchSteeringButtonsSensitivity =
      RefTo(SliderCell(page, "sensitivity-touch", "BUTTONS SENSITIVITY", 1, 9, true, "{0}"));
  sensitivity.gyroSteeringSensitivity =
      RefTo(SliderCell(page, "sensitivity-tilt", "TILT SENSITIVITY", 1, 9, true, "{0}"));
  sensitivity.joystickSteeringSensitivity =
      RefTo(SliderCell(page, "sensitivity-joystick", "JOYSTICK SENSITIVITY", 1, 9, true, "{0}"));
}

void BuildDrivingPage(engine::Transform& page) {
  // The label "OFF" is only a starting text; Refresh replaces it with the stored state when the
  // page is first shown.
  engine::Button& gamepadButton = ButtonCell(page, "gamepad-support", "GAMEPAD", "OFF", "gamepad-variant");
  auto& gamepad = gamepadButton.gameObject().AddComponent<GamepadSupportSwitcher_UI>();
  gamepad.backgroundImage = gamepadButton.GetComponent<engine::Image>();
  if (engine::Icon* icon = gamepadButton.GetComponentInChildren<engine::Icon>(true)) {
    gamepad.gamepadImage = icon;
    // The shadow is made here because Refresh adjusts its strength: half opacity while support is
    // on, full while it is off.
    gamepad.gamepadIconShadow = &icon->gameObject().AddComponent<engine::DropShadow>();
  }
  gamepad.supportStateText = gamepadButton.GetComponentInChildren<engine::Text>(true);
  gamepadButton.onClick.Add(gamepad, [&gamepad] { gamepad.SwitchGamepadSupport(); });

  engine::RectTransform& throttleCell = Cell(page, "sensitive-throttle", "THROTTLE PEDAL");
  // The pedal components sit on the cell and only refer to the switch inside it; the cell shows
  // and hides with the page, which makes them read the setting again.
  auto& throttle = throttleCell.gameObject().AddComponent<UseSensitiveUIThrottlePedal_UI>();
  throttle.uiSwitch =
      &AtCellBottom(kit::MakeSwitch(throttleCell.transform(), "sensitive-throttle", "ANALOG", {kCellWidth, 96}));
  engine::RectTransform& brakeCell = Cell(page, "sensitive-brake", "BRAKE PEDAL");
  auto& brake = brakeCell.gameObject().AddComponent<UseSensitiveUIBrakePedal_UI>();
  brake.uiSwitch = &AtCellBottom(kit::MakeSwitch(brakeCell.transform(), "sensitive-brake", "ANALOG", {kCellWidth, 96}));
}

/// The yes/no panel about personal data over the whole screen: the question, then a thank-you for either answer.
/// Built when the player asks for it, since the panel moves on at once when it finds an answer already given.
void OpenPersonalDataPanel(engine::Transform& screen) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& dim = kit::MakeElement(screen, "personal-data", {0, 0});
  dim.Stretch();
  dim.gameObject().SetActive(false);  // wired before the panel looks at the stored answer
  dim.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.7F};
  auto& gdrp = dim.gameObject().AddComponent<PersonalData::UserGDRP>();
  // Here the garage follows the panel, with the answer given.
  gdrp.nextSceneName = "Garage";
  gdrp.background = &dim.gameObject();

  // Makes one of three cards of equal size, all children of the dimmed background. The message
  // spans 760 - 96 = 664 and ends at 248, while the buttons start at 276, so a text taller than
  // 200 would run towards them.
  const auto card = [&](const char* name, const char* message) -> engine::Transform& {
    engine::Image& panel = kit::MakePanel(dim.transform(), name, {760, 420});
    engine::Text& text = kit::MakeLabel(panel.transform(), "Message", message, theme.fontBody);
    text.wrap = true;
    engine::RectTransform& rt = text.rectTransform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5F, 0};
    rt.sizeDelta = {-2 * kPadding, 200};
    rt.anchoredPosition = {0, kPadding};
    return panel.transform();
  };
  // The method to call is passed as a member pointer, so one helper serves all answers. The click
  // handler copies that pointer, since the parameter is gone when the press comes, and holds the
  // component itself by reference.
  const auto button = [&](engine::Transform& parent, const char* name, const char* label, bool accent, float x,
                          float width, void (PersonalData::UserGDRP::*action)()) {
    engine::Button& b = kit::MakeButton(parent, name, label, "", accent, {width, 96});
    engine::RectTransform& rt = *b.GetComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
    // Offsets are measured from the card's bottom left corner, with x for the button's left edge.
    rt.anchoredPosition = {x, -kPadding};
    b.onClick.Add(gdrp, [&gdrp, action] { (gdrp.*action)(); });
  };
  engine::Transform& main = card("personal-data-question",
                                 "May we use data about how you play to choose the ads you see? Your answer changes "
                                 "nothing else in the game.");
  // The three buttons fill the padded width: 48 to 248, 272 to 472 and 496 to 712, which is 760 -
  // 48. A longer label needs its width taken from a neighbour.
  button(main, "personal-data-yes", "YES", true, kPadding, 200, &PersonalData::UserGDRP::yesBttn);
  button(main, "personal-data-no", "NO", false, kPadding + 224, 200, &PersonalData::UserGDRP::noBttn);
  button(main, "personal-data-learn-more", "LEARN MORE", false, kPadding + 448, 216,
         &PersonalData::UserGDRP::learMoreBttn);
  engine::Transform& yes = card("personal-data-yes-panel", "Thank you! The ads you see will suit you better.");
  button(yes, "personal-data-close-yes", "CLOSE", true, kPadding, 200, &PersonalData::UserGDRP::closeGDRP_Panel);
  engine::Transform& no = card("personal-data-no-panel", "Understood: the ads you see will not use your data.");
  button(no, "personal-data-close-no", "CLOSE", true, kPadding, 200, &PersonalData::UserGDRP::closeGDRP_Panel);
  // The cards are handed over only after all three exist, and the panel is still inactive, so it
  // cannot look for them too early.
  gdrp.MainPanel = &main.gameObject();
  gdrp.YesPanel = &yes.gameObject();
  gdrp.NoPanel = &no.gameObject();
  dim.gameObject().SetActive(true);
}

/// What the personal-data cell says: the answer once given, else an offer to answer.
class PersonalDataAnswer : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Button> button;

 protected:
  void OnEnable() override {
    const char* key = PersonalData::UserGDRP::kResultKey;
    const bool answered = platform::DevicePreferences::HasKey(key);
    // Three states come from one key: absent reads "ANSWER", a stored 1 reads "YES" and any other
    // stored value reads "NO". The key's presence must be tested first, because the default of 0
    // would look like a refusal.
    if (label) label->SetText(!answered ? "ANSWER" : platform::DevicePreferences::GetInt(key, 0) == 1 ? "YES" : "NO");
    // Once an answer is stored the button stops taking presses. Both label and lock are refreshed
    // on activation, for instance when the player leaves this tab and returns.
    if (button) button->interactable = !answered;
  }
};

void BuildPrivacyCells(engine::Transform& page) {
  // The ad-consent form of the start, offered again: the choice can always be changed here.
  engine::Button& adConsent = ButtonCell(page, "ad-consent-change", "AD CONSENT", "CHANGE", "bullhorn");
  auto& tracking = adConsent.gameObject().AddComponent<PersonalData::LimitAdTracking>();
  adConsent.onClick.Add(tracking, [&tracking] { tracking.ChangeMind(); });

  engine::Button& personal = ButtonCell(page, "personal-data-ask", "PERSONALISED ADS", "ANSWER", "incognito");
  auto& answer = personal.gameObject().AddComponent<PersonalDataAnswer>();
  answer.label = personal.GetComponentInChildren<engine::Text>(true);
  answer.button = &personal;
  // Climbs from the page to the root by name, so that the question covers the whole screen instead
  // of one grid cell. The name must match the one given in BuildSettingsScreen; if it is not
  // found, the climb ends at the topmost ancestor.
  engine::Transform* screen = &page;
  while (screen->parent() && screen->gameObject().name() != "SettingsScreen") screen = screen->parent();
  // The pointer is copied into the handler and stays usable because the element it names is an
  // ancestor of this button.
  personal.onClick.Add(answer, [screen] { OpenPersonalDataPanel(*screen); });
}

void BuildMorePage(engine::Transform& page) {
  engine::Button& support = ButtonCell(page, "mail-support", "SUPPORT", "WRITE TO US", "email");
  auto& mail = support.gameObject().AddComponent<Links::EmailUs>();
  mail.mailSubject = "Zarvo support";
  mail.mailBody = "Hello! ";
  engine::Button& bug = ButtonCell(page, "mail-bug-report", "FOUND A BUG?", "REPORT IT", "bug");
  auto& report = bug.gameObject().AddComponent<Links::WriteBugReportToEmail>();
  report.mailSubject = "Zarvo bug report";
  report.mailBody = "What happened, and what did you expect? ";
  ButtonCell(page, "link-discord", "COMMUNITY", "DISCORD", "discord")
      .gameObject()
      .AddComponent<Links::OpenDiscordURL>();
  ButtonCell(page, "link-telegram", "NEWS", "TELEGRAM", "telegram")
      .gameObject()
      .AddComponent<Links::OpenTelegramChannelURL>();
  ButtonCell(page, "link-twitter", "FOLLOW", "TWITTER", "twitter").gameObject().AddComponent<Links::OpenTwitterURL>();
  engine::Button& store = ButtonCell(page, "link-store", "ENJOYING IT?", "RATE THE GAME", "store");
  auto& storeButton = store.gameObject().AddComponent<Links::PlatformStoreButton_UI>();
  storeButton.platformStoreImage = store.GetComponentInChildren<engine::Icon>(true);
  // The store button is the one on this page whose press is wired here; the mail and link buttons
  // just receive their component.
  store.onClick.Add(storeButton, [&storeButton] { storeButton.OpenPlatformStorePage(); });
  BuildPrivacyCells(page);
}

}  // namespace

engine::GameObject& BuildSettingsScreen(engine::Transform& area) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& root = kit::MakeElement(area, "SettingsScreen", {0, 0});
  root.Stretch();
  // Remembered so that the build ends in the state it began with, whether the new element starts
  // shown or hidden.
  const bool wasActive = root.gameObject().activeSelf();
  root.gameObject().SetActive(false);  // wired before its controls first read the settings

  engine::Image& panel = kit::MakePanel(root.transform(), "settings-panel", {kPanelWidth, 0});
  engine::RectTransform& prt = panel.rectTransform();
  prt.anchorMin = {1, 0};
  prt.anchorMax = {1, 1};
  prt.pivot = {1, 0.5F};
  // The anchors span the full height, so -72 leaves a margin of 36 above and below, equal to the
  // 36 kept on the right.
  prt.sizeDelta = {kPanelWidth, -72};
  prt.anchoredPosition = {-36, 0};

  engine::Text& title = kit::MakeLabel(panel.transform(), "Title", "SETTINGS", theme.fontTitle, true);
  title.rectTransform().anchorMin = title.rectTransform().anchorMax = title.rectTransform().pivot = {0, 0};
  title.rectTransform().anchoredPosition = {kPadding, 36};
  title.rectTransform().sizeDelta = {kPanelWidth - 2 * kPadding, 72};

  // Tabs: one page shows at a time, so every page fits without scrolling even at 16:9.
  engine::RectTransform& tabs = kit::MakeElement(panel.transform(), "Tabs", {kPanelWidth - 2 * kPadding, 96});
  tabs.anchorMin = tabs.anchorMax = tabs.pivot = {0.5F, 0};
  tabs.anchoredPosition = {0, 120};
  auto& row = tabs.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = theme.Space(2);
  // The row divides its width among the tabs, so the 200 given to each button below is only a
  // starting size.
  row.expandChildren = true;
  row.controlChildCrossSize = true;

  struct PageEntry {
    const char* tab;
    const char* label;
    void (*build)(engine::Transform&);
  };
  // The order here sets the order of the tabs and their indexes; the first entry is the page that
  // Select(0) opens.
  const std::array<PageEntry, 4> entries{{{"settings-tab-graphics", "GRAPHICS", BuildGraphicsPage},
                                          {"settings-tab-steering", "STEERING", BuildSteeringPage},
                                          {"settings-tab-driving", "DRIVING", BuildDrivingPage},
                                          {"settings-tab-more", "MORE", BuildMorePage}}};
  auto& pages = panel.gameObject().AddComponent<SettingsPages>();
  for (const PageEntry& entry : entries) {
    engine::RectTransform& page = Page(panel.transform(), std::string(entry.tab) + "-page");
    entry.build(page.transform());
    engine::Button& tab = kit::MakeButton(tabs.transform(), entry.tab, entry.label, "", false, {200, 96});
    pages.Add(tab, page.gameObject());
  }
  // Has to follow the loop, as it works on the tabs added so far. It also switches off the other
  // three pages before the root comes on, so their controls read the settings only when their tab
  // is chosen.
  pages.Select(0);

  engine::Text& status = kit::MakeLabel(panel.transform(), "save-status", "", theme.fontSmall);
  status.color = theme.textDim;
  engine::RectTransform& srt = status.rectTransform();
  srt.anchorMin = srt.anchorMax = srt.pivot = {0, 1};
  srt.anchoredPosition = {kPadding, -48};
  // The note is 1040 - 96 - 400 = 544 wide and ends at 592; the save button's left edge is at 632,
  // which leaves a gap of 40.
  srt.sizeDelta = {kPanelWidth - 2 * kPadding - 400, 56};
  engine::Button& save = kit::MakeButton(panel.transform(), "save", "SAVE", "content-save", true, {360, 104});
  engine::RectTransform& savert = *save.GetComponent<engine::RectTransform>();
  savert.anchorMin = savert.anchorMax = savert.pivot = {1, 1};
  savert.anchoredPosition = {-kPadding, -kPadding + 8};
  auto& saver = save.gameObject().AddComponent<SaveGameSettings_UI>();
  // Both captures refer to components inside this panel, not to locals, so they remain valid after
  // the function returns.
  save.onClick.Add(saver, [&saver, &status] {
    saver.SaveGameSettingsToCloud();
    status.SetText("SAVED FOR THE NEXT START");
  });
  root.gameObject().AddComponent<ClearOnShow>().text = &status;
  // Must stay the last step: if the root was active, this is where the controls first wake,
  // subscribe and read the settings. Anything wired after it would be missed by that first pass.
  root.gameObject().SetActive(wasActive);
  return root.gameObject();
}

}  // namespace UserInterfaceInteraction::SettingsScreen
