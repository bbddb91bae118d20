#pragma once
/// An audio trigger that content wires to an event: plays its source once.
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace Widgets {

class PlayAudio : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;

  void PlayAudioSource() {
    if (audioSource) audioSource->Play();
  }
};

}  // namespace Widgets
