/*
 * Owns the OpenAL device and context and drives the sound once a frame. The constructor publishes
 * the module in AudioState and opens the chosen output; a failure leaves no context, which
 * hasDevice reports. OnDraw ticks the listeners, then the sources, then mixes the frame when the
 * loopback follows the game clock. Close takes things down in order: voices, buffers, context,
 * device.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_module.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_state.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frames mixed at a time on the game's clock: a long frame is mixed in slices, with the streams refilled between
// them, so that a generated sound never runs dry within one.
constexpr int kSliceFrames = 1024;

ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* AsContext(void* p) { return static_cast<ALCcontext*>(p); }

}  // namespace

AudioModule::AudioModule(AudioModuleOptions options) : _options(std::move(options)) {
  AudioState::Get().module = this;
  switch (_options.output) {
    case AudioOutput::Device:
      OpenDevice();
      break;
    case AudioOutput::Loopback:
      OpenLoopback();
      break;
    case AudioOutput::None:
      break;
  }
  if (!hasDevice() && _options.output != AudioOutput::None) Log::Warning("No sound device: the game runs silently");
}

AudioModule::~AudioModule() {
  // Runs while AudioState still points here: ReleaseVoices finds the module through Current and
  // would otherwise only forget its handles.
  Close();
  if (AudioState* state = Globals::Find<AudioState>(); state && state->module == this) state->module = nullptr;
}

AudioModule* AudioModule::Current() {
  AudioState* state = Globals::Find<AudioState>();
  return state ? state->module : nullptr;
}

bool AudioModule::hasDevice() const { return _context != nullptr; }
bool AudioModule::isLoopback() const { return hasDevice() && _options.output == AudioOutput::Loopback; }

void AudioModule::OpenDevice() {
  ALCdevice* device = alcOpenDevice(_options.deviceName.empty() ? nullptr : _options.deviceName.c_str());
  if (!device) return;
  _device = device;
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  CreateContext(attributes);
  if (hasDevice()) {
    ALCint frequency = 0;
    // The device may run at another rate than the default 48000, and streams are generated at the
    // rate it reports.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    if (frequency > 0) _sampleRate = frequency;
  }
}

void AudioModule::OpenLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return;
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return;
  _device = device;
  _sampleRate = _options.loopbackSampleRate;
  if (!alcIsRenderFormatSupportedSOFT(device, _sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    Close();
    return;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY,   _sampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
  CreateContext(attributes);
}

void AudioModule::CreateContext(const int* attributes) {
  ALCcontext* context = alcCreateContext(AsDevice(_device), attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    // Closes the device as well, so a half-opened output looks the same as none.
    Close();
    return;
  }
  _context = context;
  // Each context gets a new token, so a clip uploaded to an earlier one no longer matches and is
  // uploaded again.
  _token = std::make_shared<int>(0);
  _hasFilters = alcIsExtensionPresent(AsDevice(_device), "ALC_EXT_EFX") == ALC_TRUE;
  // Distance, panning and Doppler are worked out per source (see AudioSource), so the device does none of its own.
  alDistanceModel(AL_NONE);
  alDopplerFactor(0);
}

void AudioModule::Close() {
  if (_context) {
    if (AudioState* state = Globals::Find<AudioState>()) {
      // Voices go first, while _context is still set, because OpenAL refuses to delete a buffer
      // that a source still uses.
      for (AudioSource* source : state->sources) source->ReleaseVoices();
    }
    if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    _buffers.clear();
    // Expires the weak tokens that clips hold, so they stop using their old buffer numbers.
    _token.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(_context));
    _context = nullptr;
    _hasFilters = false;
  }
  if (_device) {
    alcCloseDevice(AsDevice(_device));
    _device = nullptr;
  }
}

std::vector<float> AudioModule::Render(int frames) {
  std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0F);
  if (isLoopback() && frames > 0 && !held()) alcRenderSamplesSOFT(AsDevice(_device), out.data(), frames);
  return out;
}

void AudioModule::FollowClock(float seconds) {
  // The fraction of a frame is carried over: 0.0167 s at 48000 Hz is about 801.6 frames, so 801
  // are mixed now and 0.6 waits for the next call.
  _owedFrames += static_cast<double>(std::max(seconds, 0.0F)) * _sampleRate;
  auto frames = static_cast<int>(_owedFrames);
  _owedFrames -= frames;
  while (frames > 0) {
    // 2500 frames go as 1024, 1024 and 452.
    const int n = std::min(frames, kSliceFrames);
    _slice.assign(static_cast<std::size_t>(n) * 2, 0.0F);
    if (!held()) alcRenderSamplesSOFT(AsDevice(_device), _slice.data(), n);
    // The tap gets zeros while held, so a recording keeps the game's length.
    if (_tap) _tap(_slice);
    frames -= n;
    if (frames > 0 && !held()) {
      for (AudioSource* source : AudioState::Get().sources) source->Refill();
    }
  }
}

void AudioModule::Hold(const void* holder, bool hold) {
  const bool was = held();
  if (hold) {
    // A holder counts once however often it asks, so one release from it is enough.
    if (std::find(_holders.begin(), _holders.end(), holder) == _holders.end()) _holders.push_back(holder);
  } else {
    std::erase(_holders, holder);
  }
  if (held() != was) ApplyHold();
}

void AudioModule::HoldCurrent(const void* holder, bool hold) {
  if (AudioModule* module = Current()) module->Hold(holder, hold);
}

/// A real device stops mixing (sources keep their place); the loopback simply mixes nothing while held.
void AudioModule::ApplyHold() {
  if (!hasDevice() || isLoopback()) return;
  ALCdevice* device = AsDevice(_device);
  if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device") == ALC_TRUE) {
    if (held() && !_devicePaused) alcDevicePauseSOFT(device);
    if (!held() && _devicePaused) alcDeviceResumeSOFT(device);
    _devicePaused = held();
  } else {
    alListenerf(AL_GAIN, held() ? 0.0F : 1.0F);
  }
}

void AudioModule::OnDraw(float /*interpolation*/) {
  AudioState& state = AudioState::Get();
  const float dt = Application::Exists() ? Time::unscaledDeltaTime() : 0.0F;
  // Listeners come before sources, whose Doppler shift reads the listener's velocity.
  for (AudioListener* listener : state.listeners) listener->Tick(dt);
  // A source may start or stop others while it ticks; walk a copy.
  const std::vector<AudioSource*> sources = state.sources;
  for (AudioSource* source : sources) {
    // A source destroyed during an earlier one's tick has left the live list, so its pointer in
    // the copy is skipped and not followed.
    if (std::find(state.sources.begin(), state.sources.end(), source) != state.sources.end()) source->Tick(dt);
  }
  // Comes last, so that the mix has this frame's gains and positions.
  if (_options.followGameClock && isLoopback()) FollowClock(dt);
}

void AudioModule::TrackBuffer(unsigned buffer) { _buffers.push_back(buffer); }

void AudioModule::ForgetBuffer(unsigned buffer) { std::erase(_buffers, buffer); }

}  // namespace engine
