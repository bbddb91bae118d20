#pragma once
/// Mixer groups: every source plays through one group, whose volume scales it; the Master group scales them all.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

enum class AudioMixerGroup { Master, Music, Effects, Engine, Ui };

NLOHMANN_JSON_SERIALIZE_ENUM(AudioMixerGroup, {{AudioMixerGroup::Master, "Master"},
                                               {AudioMixerGroup::Music, "Music"},
                                               {AudioMixerGroup::Effects, "Effects"},
                                               {AudioMixerGroup::Engine, "Engine"},
                                               {AudioMixerGroup::Ui, "Ui"}})

class AudioMixer {
 public:
  /// Volume of one group, 0..1 (values outside are clamped). Starts at 1 for every group.
  static void SetVolume(AudioMixerGroup group, float volume);
  static float GetVolume(AudioMixerGroup group);
  /// The factor a source routed to `group` gets: its group's volume times Master's.
  static float Gain(AudioMixerGroup group);
};

}  // namespace engine
