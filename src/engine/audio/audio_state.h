#pragma once
/// The sound system's share of process-wide state: the live sources and listeners, the mixer and listener
/// settings, and the running module. Internal to the sound folder.
#include <array>
#include <vector>

#include "engine/core/globals.h"

namespace engine {

class AudioModule;
class AudioSource;
class AudioListener;

struct AudioState {
  AudioModule* module = nullptr;
  std::vector<AudioSource*> sources;
  std::vector<AudioListener*> listeners;  // enabled ones, most recent last
  std::array<float, 5> groupVolumes{1, 1, 1, 1, 1};
  float listenerVolume = 1;
  bool listenerPause = false;

  static AudioState& Get() { return Globals::Get<AudioState>(); }
};

/// Scale applied to every voice so that a few loud sounds together stay below full scale; the device's limiter
/// handles the rare pile-up beyond that.
inline constexpr float kHeadroom = 0.7F;

}  // namespace engine
