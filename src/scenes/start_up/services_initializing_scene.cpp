#include "scenes/start_up/services_initializing_scene.h"

#include "app_services/ads/ad_services_initialization_stage.h"
#include "app_services/analytics/analytics_management.h"
#include "app_services/consent/privacy_policy_initialization_stage.h"
#include "app_services/launching/authentication_stages.h"
#include "app_services/launching/services_initializer.h"
#include "app_services/migration/old_local_data_migration.h"
#include "app_services/notifications/notifications_management.h"
#include "app_services/profile/local_user_profile_initialization_stage.h"
#include "app_services/remote_config/remote_config_initialization_stage.h"
#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/scene_loading/loading_screens_appearance_holder.h"
#include "app_services/settings/game_settings_initialization_stage.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/start_up/brand.h"
#include "scenes/studio/studio.h"

namespace Scenes {
namespace {

namespace kit = engine::WidgetKit;
using engine::Vector2;

constexpr float kBackgroundOpacity = 0.6F;

/// The window that asks a player whose accepted policy is out of date to accept the current one.
engine::GameObject& BuildPrivacyWindow(engine::Transform& screen,
                                       PersonalData::PrivacyPolicyInitializationStage& stage) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& layer = kit::MakeElement(screen, "privacy-window", {0, 0});
  layer.Stretch();
  layer.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.55F};

  engine::Image& panel = kit::MakePanel(layer.transform(), "privacy-panel", {1000, 0});
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.fitContent = true;
  column.padding = {56, 56, 48, 48};
  column.spacing = theme.Space(4);
  column.controlChildCrossSize = true;
  kit::MakeLabel(panel.transform(), "privacy-title", "Privacy policy updated", theme.fontTitle, true)
      .rectTransform()
      .sizeDelta = {0, theme.fontTitle * 1.3F};
  engine::Text& message = kit::MakeLabel(
      panel.transform(), "privacy-message",
      "We have updated our privacy policy and terms of use. Please accept them to keep playing.", theme.fontBody);
  message.upperCase = false;
  message.letterSpacing = 0;
  message.wrap = true;
  message.rectTransform().sizeDelta = {0, 150};
  engine::Button& accept = kit::MakeButton(panel.transform(), "accept-privacy", "Accept", "check", true, {0, 112});
  engine::Ref<PersonalData::PrivacyPolicyInitializationStage> target(&stage);
  accept.onClick.Add(stage, [target] {
    if (auto* s = target.get()) s->Accept();
  });
  layer.gameObject().SetActive(false);
  return layer.gameObject();
}

}  // namespace

void BuildServicesInitializing(engine::Scene& scene) {
  BuildStudio(scene);

  // The stages, in run order. The authentication stage comes before everything that reads or writes the main store
  // (migration, local profile); remote configuration comes before the local profile, whose first start reads the
  // starting credits from the balance settings.
  engine::GameObject& stages = scene.CreateGameObject("Start-up Stages");
  auto& privacy = stages.AddComponent<PersonalData::PrivacyPolicyInitializationStage>();
  auto& ads = stages.AddComponent<AdvertisingServices::AdServicesInitializationStage>();
  auto& signIn = stages.AddComponent<Initialization::UserAuthenticationInitializationStage>();
  auto& sync = stages.AddComponent<Initialization::CloudSavingInitializationStage>();
  auto& authentication = stages.AddComponent<Initialization::AuthenticationsInitializationStage>();
  authentication.userAuthenticationInitializationStage = &signIn;
  authentication.cloudSavingInitializationStage = &sync;
  auto& settings = stages.AddComponent<Settings::GameSettingsInitializationStage>();
  auto& remoteConfig = stages.AddComponent<RemoteConfiguration::RemoteConfigInitializationStage>();
  auto& migration = stages.AddComponent<DataMigration::OldLocalDataMigrationInitializationStage>();
  auto& profile = stages.AddComponent<UserProfile::LocalUserProfileInitializationStage>();
  // The notification service outlives start-up: boosters and free credits schedule through it later.
  engine::GameObject& notificationsObject = scene.CreateGameObject("NotificationsManagement");
  engine::DontDestroyOnLoad(notificationsObject);
  auto& notifications = notificationsObject.AddComponent<Notifications::NotificationsManagement>();
  // Analytics too: it keeps itself across scene loads, and rides record their starts and ends through it.
  scene.CreateGameObject("AnalyticsManagement").AddComponent<Analytics::AnalyticsManagement>();

  // The runner and its screen are one object tree, so the screen stays up over the garage for its closing fade.
  engine::GameObject& root = scene.CreateGameObject("ServicesInitializer");
  engine::RectTransform& backdrop = kit::MakeElement(root.transform(), "start-up-background", {0, 0});
  backdrop.Stretch();
  // Wired before it wakes: the background takes its picture when it becomes active.
  backdrop.gameObject().SetActive(false);
  auto& picture = backdrop.gameObject().AddComponent<engine::Image>();
  picture.raycastTarget = false;
  // A wash over the studio rather than a wall in front of it: the garage is where the start-up leads.
  backdrop.gameObject().AddComponent<engine::CanvasGroup>().alpha = kBackgroundOpacity;
  auto& background = backdrop.gameObject().AddComponent<SceneLoading::ServicesInitializationDynamicBackground>();
  background.backgroundImage = &picture;
  background.loadingScreenAppearance = SceneLoading::LoadingScreensAppearanceHolder::Instance().lobbyAppearance;
  backdrop.gameObject().SetActive(true);

  Initialization::ServicesInitializer& runner = Initialization::ServicesInitializer::BuildScreen(root);
  BuildBrand(root.transform(), {0, 120});
  privacy.consentWindow = &BuildPrivacyWindow(root.transform(), privacy);
  runner.initializationStages = {&privacy,      &ads,       &authentication, &settings,
                                 &remoteConfig, &migration, &profile,        &notifications};
}

}  // namespace Scenes
