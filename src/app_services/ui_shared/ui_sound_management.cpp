/*
 * Creates the menus' sound player on first demand and plays clips through its single audio source.
 * Instance gives the engine a factory that instantiates the named template, and Build is the
 * recipe used when nobody has registered one; Awake then keeps the object across scene loads.
 */
#include "app_services/ui_shared/ui_sound_management.h"

#include "app_services/ui_shared/ui_resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_recipes.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"

namespace UIShared {

UISoundManagement& UISoundManagement::Instance() {
  return engine::Instance<UISoundManagement>([]() -> UISoundManagement& {
    const std::string& name = UIResources::Instance().uiSoundManagement;
    // A template already registered under this name wins over the recipe here.
    if (!engine::Templates::Has(name))
      engine::Templates::Register({name, [](engine::GameObject& root) { Build(root); }});
    // The template's root must carry a UISoundManagement, since the result is dereferenced
    // directly.
    return *engine::Templates::Instantiate(name).GetComponent<UISoundManagement>();
  });
}

UISoundManagement& UISoundManagement::Build(engine::GameObject& root) {
  auto& source = root.AddComponent<engine::AudioSource>();
  source.spatialBlend = 0;
  source.mixerGroup = engine::AudioMixerGroup::Ui;
  auto& player = root.AddComponent<UISoundManagement>();
  player.mainAudioSource = &source;
  player.baseButtonClick = engine::SoundRecipes::UiClick();
  player.baseSelectorClick = engine::SoundRecipes::SelectorTick();
  player.baseCashRegister = engine::SoundRecipes::CashRegister();
  return player;
}

void UISoundManagement::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void UISoundManagement::PlaySound(const std::shared_ptr<engine::AudioClip>& targetAudioClip) {
  // A missing source or clip makes the call do nothing.
  if (mainAudioSource && targetAudioClip) mainAudioSource->PlayOneShot(targetAudioClip);
}

}  // namespace UIShared
