/*
 * Plays a clip or a generator's stream on one main voice, and each one-shot on a voice of its own.
 * Play, Pause and Stop set _state, while the listener's pause is kept apart in _heldByListener, so
 * that either can end without undoing the other. Tick measures the velocity and then either
 * applies the settings to the OpenAL voices and collects what has finished, or, without a device,
 * advances a simulated clock. A voice number of 0 stands for no voice.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_source.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_state.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float kSpeedOfSound = 343.3F;  // m/s
constexpr float kMinPitch = 0.01F;       // the device needs a rate above zero
constexpr float kMaxPitch = 10.0F;
constexpr float kMaxDopplerShift = 2.0F;  // a teleport must not scream
constexpr int kStreamBuffers = 4;
constexpr int kStreamFrames = 1024;  // per buffer: 4 x 1024 at 48 kHz is 85 ms ahead
// Reference frequencies of the device's shelving filters, Hz.
constexpr float kLowPassReference = 5000.0F;
constexpr float kHighPassReference = 250.0F;

/// The shelf gain that damps `reference` as much as a first-order filter with this cutoff would.
float ShelfGain(float reference, float cutoff, bool lowPass) {
  // A cutoff of zero or less shuts the low-pass shelf fully and leaves the high-pass one open;
  // returning here also avoids dividing by zero.
  if (cutoff <= 0) return lowPass ? 0.0F : 1.0F;
  const float ratio = lowPass ? reference / cutoff : cutoff / reference;
  // With the cutoff at the reference the ratio is 1 and the gain 0.707; a low-pass at 1250 Hz has
  // ratio 4 and gain 0.24.
  return Clamp01(1.0F / std::sqrt(1.0F + ratio * ratio));
}

ALint SourceState(unsigned voice) {
  // Voice 0 reads as stopped, so a sound that never got a voice counts as finished.
  ALint state = AL_STOPPED;
  if (voice) alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state;
}

/// Paused, or set up and never started.
bool Waiting(unsigned voice) {
  const ALint state = SourceState(voice);
  return voice && (state == AL_PAUSED || state == AL_INITIAL);
}

}  // namespace

// Listed from construction to destruction, not only while enabled, so that the module can take
// back the voices whenever it closes.
AudioSource::AudioSource() { AudioState::Get().sources.push_back(this); }

AudioSource::~AudioSource() {
  ReleaseVoices();
  if (AudioState* state = Globals::Find<AudioState>()) std::erase(state->sources, this);
}

bool AudioSource::HasDevice() const {
  AudioModule* module = AudioModule::Current();
  return module && module->hasDevice();
}

void AudioSource::OnEnable() {
  _hasLastPosition = false;
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoices(); }

void AudioSource::LateUpdate() {
  // With a module, its OnDraw does the ticking; doing it here too would measure and advance twice
  // a frame.
  if (!AudioModule::Current()) Tick(Time::unscaledDeltaTime());
}

void AudioSource::ReleaseVoices() {
  // Without a device there is nothing to delete the handles on, so they are only forgotten.
  if (!HasDevice()) {
    _voice = 0;
    _filter = 0;
    _streamBuffers.clear();
    for (OneShot& shot : _oneShots) shot.voice = 0;
    return;
  }
  for (OneShot& shot : _oneShots) {
    if (shot.voice) alDeleteSources(1, &shot.voice);
    shot.voice = 0;
  }
  if (_voice) {
    alSourceStop(_voice);
    // Detaching also empties the queue; the stream buffers below cannot be deleted while they are
    // queued.
    alSourcei(_voice, AL_BUFFER, 0);
    alDeleteSources(1, &_voice);
    _voice = 0;
  }
  if (!_streamBuffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
  _streamBuffers.clear();
  if (_filter) alDeleteFilters(1, &_filter);
  _filter = 0;
  _boundClip.reset();
}

unsigned AudioSource::EnsureVoice() {
  if (_voice || !HasDevice()) return _voice;
  alGetError();
  alGenSources(1, &_voice);
  if (alGetError() != AL_NO_ERROR) _voice = 0;
  return _voice;
}

void AudioSource::BindClip() {
  // Binding stops the voice, so an unchanged clip is left alone.
  if (!_voice || _boundClip == clip) return;
  alSourceStop(_voice);
  alSourcei(_voice, AL_BUFFER, 0);
  // Assigned after the detach above, because this may drop the last reference to the old clip,
  // whose destructor deletes its buffer. Holding the new clip keeps its buffer alive while it is
  // bound.
  _boundClip = clip;
  if (clip) alSourcei(_voice, AL_BUFFER, static_cast<ALint>(clip->DeviceBuffer()));
}

// --- Play state -----------------------------------------------------------------------------------------------

void AudioSource::Play() {
  if (!generator && !clip) return;
  _state = State::Playing;
  // Tick compares clip with this to notice that it was exchanged during play.
  _playingClip = generator ? nullptr : clip;
  _heldByListener = false;
  _simulatedTime = 0;
  if (!EnsureVoice()) return;
  if (generator) {
    StartStream();
    return;
  }
  if (!_streamBuffers.empty()) {
    // Coming back from streaming: drop the queue.
    alSourceStop(_voice);
    alSourcei(_voice, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
    _streamBuffers.clear();
    _boundClip.reset();
  }
  BindClip();
  ApplyAll();
  // Puts the voice back at the start in its initial state: Play restarts a running clip, and
  // Waiting recognises a voice that is held back below.
  alSourceRewind(_voice);
  if (!(AudioListener::pause() && !ignoreListenerPause)) {
    alSourcePlay(_voice);
    ResumeOneShots();
  } else {
    // Lets TickOnDevice see the listener's release as a change and start the voice then.
    _heldByListener = true;
  }
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _simulatedTime = 0;
  if (_voice) alSourceStop(_voice);
  for (OneShot& shot : _oneShots) {
    // Voices are deleted before clear() lets go of the clips whose buffers they use.
    if (shot.voice) alDeleteSources(1, &shot.voice);
  }
  _oneShots.clear();
}

void AudioSource::Pause() {
  if (_state != State::Playing) return;
  // A clip may have run out since the last tick; without this it would become Paused when it is
  // really finished.
  SyncStopped();
  if (_state != State::Playing) return;
  _state = State::Paused;
  if (_voice) alSourcePause(_voice);
  for (OneShot& shot : _oneShots) {
    if (shot.voice) alSourcePause(shot.voice);
  }
}

void AudioSource::UnPause() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  if (_heldByListener) return;  // the listener's release starts them
  if (Waiting(_voice)) alSourcePlay(_voice);
  ResumeOneShots();
}

/// Starts the one-shots that were held back (paused, or made while held); finished ones stay finished.
void AudioSource::ResumeOneShots() {
  for (OneShot& shot : _oneShots) {
    // Waiting leaves out finished voices, which alSourcePlay would start again from the beginning.
    if (Waiting(shot.voice)) alSourcePlay(shot.voice);
  }
}

bool AudioSource::isPlaying() const {
  const_cast<AudioSource*>(this)->SyncStopped();
  return _state == State::Playing;
}

/// A clip that has run out on the device ends the play state.
void AudioSource::SyncStopped() {
  // A generator has no end: its voice stops only when the queue runs dry or on Stop, and
  // FeedStream handles the first.
  if (_state != State::Playing || !_voice || generator) return;
  if (AudioListener::pause() && !ignoreListenerPause) return;
  if (SourceState(_voice) == AL_STOPPED) _state = State::Stopped;
}

float AudioSource::time() const {
  if (_voice && _boundClip && !generator) {
    ALfloat seconds = 0;
    alGetSourcef(_voice, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  return static_cast<float>(_simulatedTime);
}

void AudioSource::SetTime(float seconds) {
  const float length = clip ? clip->length() : 0.0F;
  seconds = Clamp(seconds, 0.0F, length);
  _simulatedTime = seconds;
  if (_voice && !generator) {
    // The offset applies to the bound buffer, so a newly assigned clip has to be bound first.
    BindClip();
    alSourcef(_voice, AL_SEC_OFFSET, seconds);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
  if (!oneShotClip) return;
  OneShot shot;
  shot.clip = std::move(oneShotClip);
  shot.volumeScale = volumeScale;
  // Only the silent clock counts this down; on a device the voice's state tells when the sound has
  // ended.
  shot.remaining = shot.clip->length();
  if (HasDevice()) {
    alGetError();
    alGenSources(1, &shot.voice);
    if (alGetError() != AL_NO_ERROR) shot.voice = 0;
    if (shot.voice) {
      alSourcei(shot.voice, AL_BUFFER, static_cast<ALint>(shot.clip->DeviceBuffer()));
      Apply(shot.voice, shot.volumeScale);
      // A voice held back here stays in its initial state, which ResumeOneShots takes as waiting.
      if (!_heldByListener && _state != State::Paused) alSourcePlay(shot.voice);
    }
  }
  _oneShots.push_back(std::move(shot));
}

// --- Streaming ------------------------------------------------------------------------------------------------

void AudioSource::StartStream() {
  alSourceStop(_voice);
  // Empties the queue, so that buffers kept from an earlier stream may be filled again.
  alSourcei(_voice, AL_BUFFER, 0);
  _boundClip.reset();
  if (_streamBuffers.empty()) {
    _streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, _streamBuffers.data());
  }
  ApplyAll();
  const int rate = AudioModule::Current()->sampleRate();
  // Any count other than 2 is treated as mono.
  const int channels = generator->channels() == 2 ? 2 : 1;
  _streamScratch.assign(static_cast<std::size_t>(kStreamFrames) * static_cast<std::size_t>(channels), 0.0F);
  for (unsigned buffer : _streamBuffers) {
    generator->Generate(_streamScratch, rate);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, _streamScratch.data(),
                 static_cast<ALsizei>(_streamScratch.size() * sizeof(float)), rate);
  }
  alSourceQueueBuffers(_voice, static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
  alSourcePlay(_voice);
}

/// Refills the buffers the device has finished with; restarts a stream that ran dry.
void AudioSource::FeedStream() {
  if (!_voice || _streamBuffers.empty() || !generator) return;
  const int rate = AudioModule::Current()->sampleRate();
  const int channels = generator->channels() == 2 ? 2 : 1;
  _streamScratch.resize(static_cast<std::size_t>(kStreamFrames) * static_cast<std::size_t>(channels));
  ALint processed = 0;
  alGetSourcei(_voice, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    // The oldest buffer comes off first and goes back on at the end, so the sound stays in order.
    alSourceUnqueueBuffers(_voice, 1, &buffer);
    generator->Generate(_streamScratch, rate);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, _streamScratch.data(),
                 static_cast<ALsizei>(_streamScratch.size() * sizeof(float)), rate);
    alSourceQueueBuffers(_voice, 1, &buffer);
  }
  const bool held = AudioListener::pause() && !ignoreListenerPause;
  // A voice whose queue ran out has stopped, and queueing new buffers does not start it again.
  if (!held && SourceState(_voice) == AL_STOPPED) alSourcePlay(_voice);
}

void AudioSource::Refill() {
  // The module calls this between slices for every listed source, so the check that the stream
  // should run is made here.
  if (generator && _state == State::Playing && !(AudioListener::pause() && !ignoreListenerPause)) FeedStream();
}

// --- Settings ---------------------------------------------------------------------------------------------------

Vector3 AudioSource::ListenerRelativePosition() const { return AudioListener::ToDeviceFrame(transform().position()); }

float AudioSource::DistanceGain() const {
  const float distance = glm::length(transform().position() - AudioListener::Position());
  const float lo = std::max(minDistance, 0.0F);
  const float hi = std::max(maxDistance, lo);
  if (rolloffMode == AudioRolloffMode::Linear) {
    // A range of no width would divide by zero, so it becomes a step.
    if (hi <= lo) return distance <= lo ? 1.0F : 0.0F;
    // With a range of 10 to 110 m, a source at 35 m gets 1 - 25 / 100 = 0.75.
    return 1.0F - (Clamp(distance, lo, hi) - lo) / (hi - lo);
  }
  if (lo <= 0) return distance <= 0 ? 1.0F : 0.0F;
  // With a minimum of 2 m, a source at 8 m gets 0.25. Past the maximum the gain stays where it was
  // and does not fall to zero.
  return lo / Clamp(distance, lo, std::max(hi, lo));
}

/// The pitch factor from the speeds of source and listener along the line between them.
float AudioSource::DopplerPitch() const {
  const float level = Clamp01(dopplerLevel) * Clamp01(spatialBlend);
  if (level <= 0) return 1.0F;
  const Vector3 toListener = AudioListener::Position() - transform().position();
  const float distance = glm::length(toListener);
  if (distance < 1e-4F) return 1.0F;
  const Vector3 direction = toListener / distance;
  const float listenerSpeed = glm::dot(AudioListener::Velocity(), direction) * level;
  const float sourceSpeed = glm::dot(_velocity, direction) * level;
  // Capping each speed at half the speed of sound keeps the denominator well above zero.
  const float limit = kSpeedOfSound * 0.5F;
  // Speeds are positive in the direction from source to listener: at full level, a source closing
  // in at 34.33 m/s on a still listener gives 343.3 / 308.97 = 1.11.
  const float shift =
      (kSpeedOfSound - Clamp(listenerSpeed, -limit, limit)) / (kSpeedOfSound - Clamp(sourceSpeed, -limit, limit));
  return Clamp(shift, 1.0F / kMaxDopplerShift, kMaxDopplerShift);
}

float AudioSource::EffectiveGain() const {
  if (mute) return 0.0F;
  float gain = Clamp01(volume) * AudioMixer::Gain(mixerGroup);
  if (!ignoreListenerVolume) gain *= AudioListener::volume();
  const float blend = Clamp01(spatialBlend);
  // The blend weakens the effect of distance: a DistanceGain of 0.5 at blend 0.5 scales by 0.75.
  if (blend > 0) gain *= Lerp(1.0F, DistanceGain(), blend);
  return gain;
}

void AudioSource::Apply(unsigned voice, float gainScale) {
  if (!voice) return;
  // Clamped before the headroom, so a volumeScale above 1 cannot lift a voice past kHeadroom.
  alSourcef(voice, AL_GAIN, Clamp01(EffectiveGain() * gainScale) * kHeadroom);
  alSourcef(voice, AL_PITCH, Clamp(pitch * DopplerPitch(), kMinPitch, kMaxPitch));
  // One-shots do not loop, and neither does a stream: OpenAL never marks the buffers of a looping
  // queue as processed, so FeedStream would get none back.
  alSourcei(voice, AL_LOOPING, voice == _voice && loop && !generator ? AL_TRUE : AL_FALSE);
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  // Panning: the direction toward the source, swung toward straight ahead as the sound gets flatter. A flat
  // sound sits at the listener and plays the same in both ears.
  Vector3 position{0};
  const float blend = Clamp01(spatialBlend);
  const Vector3 relative = ListenerRelativePosition();
  if (blend > 0 && glm::length(relative) > 1e-4F) {
    const Vector3 ahead{0, 0, -1};
    const Vector3 mixed = glm::normalize(relative) * blend + ahead * (1.0F - blend);
    // A source on the right at blend 0.5 ends up 45 degrees off straight ahead. One straight
    // behind at 0.5 cancels out to length zero, which has no direction to normalize.
    position = glm::length(mixed) > 1e-4F ? glm::normalize(mixed) : ahead;
  }
  alSource3f(voice, AL_POSITION, position.x, position.y, position.z);
  // Filter 0 means none. It is attached on each pass because changes to the filter object do not
  // reach a voice until then.
  alSourcei(voice, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void AudioSource::ApplyAll() {
  if (!HasDevice()) return;
  // One filter object, rebuilt from the switches; the device copies it into each voice.
  if ((lowPassEnabled || highPassEnabled) && AudioModule::Current()->hasFilters()) {
    if (!_filter) alGenFilters(1, &_filter);
    const float gainHf = ShelfGain(kLowPassReference, lowPassCutoff, true);
    const float gainLf = ShelfGain(kHighPassReference, highPassCutoff, false);
    if (lowPassEnabled && highPassEnabled) {
      alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
      alFilterf(_filter, AL_BANDPASS_GAINHF, gainHf);
      alFilterf(_filter, AL_BANDPASS_GAINLF, gainLf);
    } else if (lowPassEnabled) {
      alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
      alFilterf(_filter, AL_LOWPASS_GAINHF, gainHf);
    } else {
      alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
      alFilterf(_filter, AL_HIGHPASS_GAINLF, gainLf);
    }
  } else if (_filter) {
    alDeleteFilters(1, &_filter);
    _filter = 0;
  }
  Apply(_voice, 1.0F);
  for (OneShot& shot : _oneShots) Apply(shot.voice, shot.volumeScale);
}

// --- Once a frame -----------------------------------------------------------------------------------------------

void AudioSource::Tick(float dt) {
  const Vector3 position = transform().position();
  if (_hasLastPosition && dt > 0) _velocity = (position - _lastPosition) / dt;
  _lastPosition = position;
  _hasLastPosition = true;
  // Comes after the position is recorded, so a sound that starts later has a current velocity for
  // its Doppler shift.
  if (_state == State::Stopped && _oneShots.empty()) return;

  if (_state != State::Stopped && !generator && clip != _playingClip) {
    // A new clip ends what the old one was playing; the caller starts it when it wants.
    _state = State::Stopped;
    if (_voice) alSourceStop(_voice);
  }
  const bool held = AudioListener::pause() && !ignoreListenerPause;
  if (HasDevice()) {
    TickOnDevice(held);
  } else {
    TickSilently(dt, held);
  }
}

void AudioSource::TickOnDevice(bool held) {
  ApplyAll();
  // Acts only on a change. A source paused by the game just notes it, and UnPause later starts the
  // voices if the hold is over.
  if (held != _heldByListener) {
    _heldByListener = held;
    if (_state != State::Paused) {
      if (held) {
        if (_voice && _state == State::Playing) alSourcePause(_voice);
        for (OneShot& shot : _oneShots) {
          if (shot.voice) alSourcePause(shot.voice);
        }
      } else {
        if (_state == State::Playing && Waiting(_voice)) alSourcePlay(_voice);
        ResumeOneShots();
      }
    }
  }
  if (held) return;
  if (generator && _state == State::Playing) FeedStream();
  SyncStopped();
  if (_state == State::Paused) return;
  std::erase_if(_oneShots, [](OneShot& shot) {
    // Paused and unstarted voices are kept. A finished one is deleted before its entry, and with
    // it the clip, goes.
    if (shot.voice && SourceState(shot.voice) != AL_STOPPED) return false;
    if (shot.voice) alDeleteSources(1, &shot.voice);
    return true;
  });
}

/// Without a device the clock runs as the sound would, so that finishing and looping behave the same.
void AudioSource::TickSilently(float dt, bool held) {
  if (held || _state == State::Paused) return;
  // A negative pitch counts as 0, so the simulated time stands still.
  const double advance = static_cast<double>(dt) * std::max(pitch, 0.0F);
  if (_state == State::Playing && !generator && clip) {
    _simulatedTime += advance;
    const double length = clip->length();
    if (_simulatedTime >= length) {
      // A loop keeps its overshoot: 2.1 s in a 2 s clip goes on at 0.1 s. A clip of no length
      // stops, since it cannot be divided into.
      if (loop && length > 0) {
        _simulatedTime = std::fmod(_simulatedTime, length);
      } else {
        _state = State::Stopped;
        _simulatedTime = 0;
      }
    }
  }
  std::erase_if(_oneShots, [advance](OneShot& shot) {
    // Counted in seconds of the clip: at pitch 2, a frame of 0.02 s uses up 0.04 s.
    shot.remaining -= advance;
    return shot.remaining <= 0;
  });
}

}  // namespace engine
