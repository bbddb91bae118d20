/*
 * Switches time scale and master volume between a running and a held ride, and leads back to the
 * garage. Both settings are global, so they last until another call changes them.
 */
#include "rides/sessions/session_steps.h"

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/scene_loading/loading_screens_appearance_holder.h"
#include "app_services/settings/game_settings.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"

namespace Gameplay::Sessions {

void RunAtFullSpeed() {
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetVolume(Settings::GameSettings::GetMainVolumeValue());
}

void HoldRide(bool changeTimeScale) {
  engine::AudioListener::SetVolume(0);
  // At 0.05, one real second moves the ride on by 0.05 seconds.
  if (changeTimeScale) engine::Time::SetTimeScale(kPausedTimeScale);
}

void LoadGarage() {
  // A ride can be left while held, so the callback restores speed and sound for the garage.
  SceneLoading::SceneLoader::LoadSceneAnimated(kGarageSceneName,
                                               SceneLoading::LoadingScreensAppearanceHolder::Instance().lobbyAppearance,
                                               [] { RunAtFullSpeed(); });
}

void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace Gameplay::Sessions
