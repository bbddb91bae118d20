#pragma once
/// Plays a clip, or streams a generator, at its object's position. Flat (spatialBlend 0) sounds play the same in
/// both ears at any distance; positional ones (spatialBlend 1) pan and fade with distance from the listener. With no
/// sound device every operation still works and time runs as if the sound played.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_generator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How a positional source fades between minDistance and maxDistance.
enum class AudioRolloffMode {
  Logarithmic,  // gain = minDistance / distance, held from maxDistance on
  Linear,       // from 1 at minDistance down to 0 at maxDistance
};

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // What plays and how. Changes take effect at once on Play and otherwise at the end of the frame.
  std::shared_ptr<AudioClip> clip;            // replacing it stops the source
  std::shared_ptr<AudioGenerator> generator;  // when set, streamed instead of the clip
  float volume = 1;                           // 0..1
  float pitch = 1;                            // playback rate, 1 = as recorded; also scales a clip's duration
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays whenever the component is enabled
  AudioMixerGroup mixerGroup = AudioMixerGroup::Master;

  // Position.
  float spatialBlend = 0;   // 0 flat .. 1 positional
  float minDistance = 1;    // metres: full volume within this distance
  float maxDistance = 500;  // metres: where the fade ends
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float dopplerLevel = 1;  // 0 none .. 1 natural pitch shift from relative speed

  // Filters, each on when its switch is set.
  bool lowPassEnabled = false;
  float lowPassCutoff = 5000;  // Hz: above this the sound is damped
  bool highPassEnabled = false;
  float highPassCutoff = 10;  // Hz: below this the sound is damped
  // The resonance of the high-pass corner. The device's filters have none, so it is kept but not heard.
  float highPassResonanceQ = 1;

  // Exemptions from the listener.
  bool ignoreListenerVolume = false;  // AudioListener::SetVolume does not scale this source
  bool ignoreListenerPause = false;   // AudioListener::SetPause does not pause this source

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Playing (also while the listener pause holds it); false when stopped, paused or finished.
  bool isPlaying() const;
  /// Plays `clip` once at volume × volumeScale alongside whatever this source plays; earlier one-shots go on.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1);
  /// Playback position within the clip, seconds.
  float time() const;
  void SetTime(float seconds);

  /// The gain this source would get now: volume, mute, mixer group, listener volume and distance. For the mixer
  /// and for tests.
  float EffectiveGain() const;

  /// Pushes the current settings and position to the device and advances the silent clock; called by the
  /// sound module once a frame with the frame's real length in seconds.
  void Tick(float unscaledDeltaTime);
  /// Tops up a streamed sound's queue between the frame's turns (a long frame mixed in slices).
  void Refill();
  /// Drops the device's resources (the device is closing).
  void ReleaseVoices();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Without a sound module nothing else keeps the silent clock running.
  void LateUpdate() override;

 private:
  struct OneShot {
    unsigned voice = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    double remaining = 0;  // seconds left, when there is no device
  };
  enum class State { Stopped, Playing, Paused };

  bool HasDevice() const;
  unsigned EnsureVoice();
  void BindClip();
  void Apply(unsigned voice, float gainScale);
  void ApplyAll();
  void StartStream();
  void FeedStream();
  void SyncStopped();
  void ResumeOneShots();
  void TickOnDevice(bool held);
  void TickSilently(float dt, bool held);
  Vector3 ListenerRelativePosition() const;
  float DistanceGain() const;
  float DopplerPitch() const;

  State _state = State::Stopped;
  unsigned _voice = 0;
  unsigned _filter = 0;
  std::shared_ptr<AudioClip> _boundClip;    // the clip on the device voice
  std::shared_ptr<AudioClip> _playingClip;  // the clip Play started
  bool _heldByListener = false;
  std::vector<unsigned> _streamBuffers;
  std::vector<float> _streamScratch;
  std::vector<OneShot> _oneShots;
  double _simulatedTime = 0;  // seconds into the clip, when there is no device
  Vector3 _lastPosition{0};
  Vector3 _velocity{0};
  bool _hasLastPosition = false;
};

}  // namespace engine
