/*
 * Keeps one clamped volume per group in the shared AudioState, indexed by the enum's value.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_state.h"
#include "engine/math/math.h"

namespace engine {

void AudioMixer::SetVolume(AudioMixerGroup group, float volume) {
  AudioState::Get().groupVolumes[static_cast<std::size_t>(group)] = Clamp01(volume);
}

float AudioMixer::GetVolume(AudioMixerGroup group) {
  return AudioState::Get().groupVolumes[static_cast<std::size_t>(group)];
}

float AudioMixer::Gain(AudioMixerGroup group) {
  const float own = GetVolume(group);
  // Master is not applied to itself: at 0.5 it gives 0.5, while Music at 0.5 then gives 0.25.
  return group == AudioMixerGroup::Master ? own : own * GetVolume(AudioMixerGroup::Master);
}

}  // namespace engine
