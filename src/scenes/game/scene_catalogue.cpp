#include "scenes/game/scene_catalogue.h"

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/ui_shared/alert_dialog.h"
#include "app_services/ui_shared/ui_resources.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/scene/templates.h"
#include "engine/ui/selector.h"
#include "engine/ui/ui_system.h"
#include "platform/notifications/notification_banner.h"
#include "platform/storage/device_preferences.h"
#include "scenes/cars/car_pictures.h"
#include "scenes/cars/car_templates.h"
#include "scenes/garage/garage_boosters.h"
#include "scenes/garage/garage_hooks.h"
#include "scenes/garage/garage_ride_launch.h"
#include "scenes/garage/garage_scene.h"
#include "scenes/locations/place_pictures.h"
#include "scenes/locations/places.h"
#include "scenes/online/online_game_wiring.h"
#include "scenes/online/online_screens.h"
#include "scenes/photo_mode/photo_mode.h"
#include "scenes/rides/ride_screens.h"
#include "scenes/start_up/launch_scene.h"
#include "scenes/start_up/services_initializing_scene.h"
#include "ui/settings/settings_screen.h"
#include "vehicle_physics/camera_options.h"

namespace Scenes {
namespace {

void RegisterTemplates() {
  const UIShared::UIResources& resources = UIShared::UIResources::Instance();
  engine::Templates::Register({resources.animatedSceneLoader, [](engine::GameObject& root) {
                                 SceneLoading::AnimatedSceneLoader_UI::BuildScreen(root);
                               }});
  Scenes::Online::RegisterOnlineTemplates();
  engine::Templates::Register(
      {resources.uiSoundManagement, [](engine::GameObject& root) { UIShared::UISoundManagement::Build(root); }});
  RegisterGarageTemplates();
  RegisterRideScreens();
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

/// The screens that dock in the garage, each built into the area the garage gives it.
void RegisterGarageDocks() {
  RegisterGarageScreen(GarageScreen::Settings, [](GarageDock& dock) {
    UserInterfaceInteraction::SettingsScreen::BuildSettingsScreen(dock.area);
    dock.hidesTopBar = true;  // the panel reaches the top: the bar's badges would show through its edge
  });
  PhotoMode::RegisterPhotoMode();
  RegisterRideLaunchScreens();
  RegisterGarageScreen(GarageScreen::Boosters, BuildBoostersScreen);
  RegisterGarageScreen(GarageScreen::OnlineSessions, [](GarageDock& dock) { Online::BuildOnlineSessions(dock); });
}

}  // namespace

void RegisterScenes(engine::Application& app) {
  RegisterTemplates();
  RegisterCarTemplates();
  RegisterGarageDocks();
  Online::WireOnlineGame();
  app.scenes().Register({kFirstScene, nullptr, BuildLaunch});
  app.scenes().Register({kServicesInitializingScene, nullptr, BuildServicesInitializing});
  app.scenes().Register({kGarageScene, nullptr, BuildGarage});
  Locations::RegisterPlaces(app.scenes());
  CarLook::MakeCarIconsForTheGarage(app);
  Locations::MakePlacePreviewsForTheGarage(app);
  // What sits above every scene: alerts as a modal dialog, and the banner of notifications that fall due. The
  // ad-consent form and the house ads bring their own screens when they open.
  UIShared::AlertDialog::RegisterPresenter();
  engine::GameObject& banner = engine::CreateGameObject("NotificationBanner");
  engine::DontDestroyOnLoad(banner);
  banner.AddComponent<platform::notifications::NotificationBanner>();
  ConnectClickSounds(app);
  // The chosen chase-camera preset is device-bound: it lives in the device preferences.
  CameraPreferenceStore::Set({[](const char* key) { return platform::DevicePreferences::GetInt(key); },
                              [](const char* key, int value) { platform::DevicePreferences::SetInt(key, value); }});
}

}  // namespace Scenes
