#pragma once
/// The persistent player of the menus' sounds: button clicks, selector ticks and the cash register. One-shots overlap.
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace UIShared {

class UISoundManagement : public engine::Component {
 public:
  /// The persistent instance: found in the loaded scenes (others destroyed) or made from its UI template.
  static UISoundManagement& Instance();

  engine::Ref<engine::AudioSource> mainAudioSource;  // flat
  std::shared_ptr<engine::AudioClip> baseButtonClick;
  std::shared_ptr<engine::AudioClip> baseSelectorClick;
  std::shared_ptr<engine::AudioClip> baseCashRegister;

  void PlayBaseButtonClick() { PlaySound(baseButtonClick); }
  void PlayBaseSelectorClick() { PlaySound(baseSelectorClick); }
  void PlayBaseCashRegister() { PlaySound(baseCashRegister); }
  /// Plays the clip once over whatever plays already.
  void PlaySound(const std::shared_ptr<engine::AudioClip>& targetAudioClip);

  /// Builds the player on `root`: a flat source and the three synthesised clips. The template's recipe.
  static UISoundManagement& Build(engine::GameObject& root);

 protected:
  void Awake() override;
};

}  // namespace UIShared
