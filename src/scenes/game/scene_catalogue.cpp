#include "scenes/game/scene_catalogue.h"

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/ui_shared/ui_resources.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/scene/templates.h"
#include "engine/ui/selector.h"
#include "engine/ui/ui_system.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/presenters/ad_consent_dialog.h"
#include "scenes/presenters/alert_dialog.h"
#include "scenes/presenters/notification_strip.h"
#include "scenes/start_up/launch_scene.h"
#include "scenes/start_up/services_initializing_scene.h"

namespace Scenes {
namespace {

void RegisterTemplates() {
  const UIShared::UIResources& resources = UIShared::UIResources::Instance();
  engine::Templates::Register({resources.animatedSceneLoader, [](engine::GameObject& root) {
                                 SceneLoading::AnimatedSceneLoader_UI::BuildScreen(root);
                               }});
  engine::Templates::Register(
      {resources.uiSoundManagement, [](engine::GameObject& root) { UIShared::UISoundManagement::Build(root); }});
}

/// Every press answers with a click; a selector's arrows tick instead.
void ConnectClickSounds(engine::Application& app) {
  engine::UiSystem* ui = app.GetModule<engine::UiSystem>();
  if (!ui) return;
  ui->controlClicked.Add(ui->lifetime(), [](engine::GameObject& control) {
    UIShared::UISoundManagement& sounds = UIShared::UISoundManagement::Instance();
    const engine::Transform* parent = control.transform().parent();
    const bool selectorArrow = parent && parent->gameObject().GetComponent<engine::Selector>();
    if (selectorArrow) {
      sounds.PlayBaseSelectorClick();
    } else {
      sounds.PlayBaseButtonClick();
    }
  });
}

}  // namespace

void RegisterScenes(engine::Application& app) {
  RegisterTemplates();
  app.scenes().Register({kFirstScene, nullptr, BuildLaunch});
  app.scenes().Register({kServicesInitializingScene, nullptr, BuildServicesInitializing});
  app.scenes().Register({kGarageScene, nullptr, BuildGarage});
  // What sits above every scene: alerts as a modal dialog, the ad-consent form, and the banner of notifications
  // that fall due.
  AlertDialog::Install();
  AdConsentDialog::Install();
  NotificationStrip::Install();
  ConnectClickSounds(app);
}

}  // namespace Scenes
