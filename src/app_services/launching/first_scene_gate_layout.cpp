/*
 * Builds the first-launch screen as an object tree in code and hands back the gate component that
 * refers to its parts. Widgets are made first, then their addresses go into the form, and the
 * form, its animator and the ad-consent step go into the gate. Both step objects are switched off
 * when the function returns, so only the backdrop and the brand are left active for the gate to
 * start from.
 */
#include "app_services/consent/ad_consent_agreement.h"
#include "app_services/launching/first_scene_gate.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/widget_kit.h"

namespace Launching {

namespace wk = engine::WidgetKit;

namespace {

// The fields are centred in the panel, so 880 against 760 leaves 60 units free on each side.
constexpr float kFormWidth = 880;
constexpr float kFieldWidth = 760;

// Makes a state that changes alpha and position together. The slide ends at zero offset, so the
// object comes to rest where its layout put it. With alpha 0 to 1 and a start of {0, 40} it
// appears while moving 40 units into place; with a start of {0, 0} it only fades.
engine::UIAnimatorState Fade(const char* name, float from, float to, float length, engine::Vector2 slideFrom) {
  engine::UIAnimatorState s{name, length};
  s.fade = true;
  s.alphaFrom = from;
  s.alphaTo = to;
  s.slide = true;
  s.offsetFrom = slideFrom;
  s.offsetTo = {0, 0};
  return s;
}

/// A warning that nudges the field: it grows a little and settles back.
EmptyDataAnimation& Warning(engine::GameObject& field) {
  // Each call adds a new animator and a new warning component, so call it once per field. The
  // scale runs from 1.08 down to 1: a field 760 wide starts at about 821 and shrinks back.
  auto& animator = field.AddComponent<engine::UIAnimator>();
  engine::UIAnimatorState in{"In", 0.35F};
  in.scale = true;
  in.scaleFrom = 1.08F;
  in.scaleTo = 1;
  animator.AddState(in);
  auto& warning = field.AddComponent<EmptyDataAnimation>();
  warning.animator = &animator;
  return warning;
}

// Returns the label because the form keeps the age and nickname titles; the gender title is made
// and not kept.
engine::Text& FieldTitle(engine::Transform& parent, const char* name, const std::string& text) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& title = wk::MakeLabel(parent, name, text, theme.fontSmall, true);
  title.color = theme.textDim;
  title.rectTransform().sizeDelta = {kFieldWidth, theme.fontSmall * 1.4F};
  return title;
}

}  // namespace

// The returned gate belongs to the canvas object created here, so the caller gets a reference and
// not ownership.
AppLauncherResolver& BuildFirstSceneGate() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Canvas& canvas = wk::MakeCanvas("LaunchScreen", 100);
  engine::Transform& root = canvas.transform();

  engine::RectTransform& backdrop = wk::MakeElement(root, "Backdrop", {0, 0});
  backdrop.Stretch();
  auto& backdropImage = backdrop.gameObject().AddComponent<engine::Image>();
  backdropImage.gradient = {true, engine::Color::FromHex("#1B1D24"), engine::Color::FromHex("#050507"), true};

  engine::Text& brand =
      wk::MakeLabel(root, "Brand", "ZARVO", theme.fontHero * 1.4F, true, engine::HorizontalAlign::Center);
  brand.color = theme.accent;
  brand.letterSpacing = 24;
  engine::RectTransform& brandRt = brand.rectTransform();
  // Anchors and pivot share the top centre, so the position below is measured from the top edge:
  // the brand starts 36 units under it.
  brandRt.anchorMin = brandRt.anchorMax = brandRt.pivot = {0.5F, 0};
  brandRt.anchoredPosition = {0, 36};
  brandRt.sizeDelta = {900, theme.fontHero * 1.4F};

  // The form: a panel of one column.
  engine::Image& panel = wk::MakePanel(root, "RequiredUserData", {kFormWidth, 850});
  engine::RectTransform& panelRt = panel.rectTransform();
  panelRt.anchorMin = panelRt.anchorMax = {0.5F, 0.5F};
  panelRt.anchoredPosition = {0, 60};
  // The column stacks the panel's children, so the order of the Make calls below is the order of
  // the fields on screen.
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.padding = engine::Padding::All(theme.Space(4));
  column.spacing = theme.Space(1);
  column.childAlignment = {0.5F, 0};
  auto& form = panel.gameObject().AddComponent<RequiredUserDataCollection>();
  auto& launchAnimator = panel.gameObject().AddComponent<engine::UIAnimator>();
  // The states carry the gate's own name constants, since the gate is given this animator and
  // states are addressed by name. The animator sits on the panel, so the form moves and fades as
  // one piece.
  launchAnimator.AddState(Fade(AppLauncherResolver::FrowardAnimationName, 0, 1, 0.35F, {0, 40}));
  launchAnimator.AddState(Fade(AppLauncherResolver::BackwardAnimationName, 1, 0, 0.3F, {0, 0}));

  engine::Text& heading = wk::MakeLabel(panel.transform(), "Heading", "WELCOME, DRIVER", theme.fontTitle, true,
                                        engine::HorizontalAlign::Center);
  heading.rectTransform().sizeDelta = {kFieldWidth, theme.fontTitle * 1.4F};

  FieldTitle(panel.transform(), "GenderTitle", "GENDER");
  engine::Selector& gender = wk::MakeSelector(panel.transform(), "gender",
                                              {"DO NOT INDICATE", "MALE", "FEMALE", "NON-BINARY"}, {kFieldWidth, 104});

  engine::Text& ageTitle = FieldTitle(panel.transform(), "AgeTitle", "AGE");
  engine::InputField& age = wk::MakeInputField(panel.transform(), "age", "YOUR AGE", 3, {kFieldWidth, 104});

  engine::Text& nicknameTitle = FieldTitle(panel.transform(), "NicknameTitle", "NICKNAME");
  engine::InputField& nickname =
      wk::MakeInputField(panel.transform(), "nickname", "HOW OTHERS SEE YOU", 24, {kFieldWidth, 104});

  engine::Toggle& consent =
      wk::MakeToggle(panel.transform(), "consent", "I ACCEPT THE PRIVACY POLICY AND THE TERMS", {kFieldWidth, 96});

  engine::Button& confirm = wk::MakeButton(panel.transform(), "confirm", "CONFIRM", "check", true, {kFieldWidth, 112});
  // The lambda holds a plain reference to the form. The button is a child of the panel that
  // carries the form, so both belong to the same tree.
  confirm.onClick.Add(form, [&form] { form.TryAccept(); });

  form.genderSelector = &gender;
  form.ageInputField = &age;
  form.ageInputFieldTitleText = &ageTitle;
  form.nicknameInputField = &nickname;
  form.nicknameInputFieldTitleText = &nicknameTitle;
  form.userConsentToggle = &consent;
  // Age, nickname and consent get a warning; gender has none, and its selector offers "DO NOT
  // INDICATE" as a choice.
  form.ageEmptyDataAnimation = &Warning(age.gameObject());
  form.nicknameEmptyDataAnimation = &Warning(nickname.gameObject());
  form.userConsentEmptyDataAnimation = &Warning(consent.gameObject());
  panel.gameObject().SetActive(false);

  engine::GameObject& adConsent = engine::CreateGameObject("AdConsentAgreement", &root);
  // Switched off before the component is added, so the consent step is never put on an active
  // object.
  adConsent.SetActive(false);
  auto& adConsentStep = adConsent.AddComponent<PersonalData::AdConsentAgreement>();

  // The gate sits on the canvas and not on the panel or the consent object, because those two are
  // inactive and it has to be able to run while they are.
  auto& gate = canvas.gameObject().AddComponent<AppLauncherResolver>();
  gate.animator = &launchAnimator;
  gate.requiredUserDataCollectionObject = &panel.gameObject();
  gate.adConsentAgreementObject = &adConsent;
  gate.requiredUserDataCollection = &form;
  gate.adConsentAgreement = &adConsentStep;
  return gate;
}

}  // namespace Launching
