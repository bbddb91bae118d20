/*
 * Builds clips from sample arrays and lends them to the sound device. Create and Create16 both
 * pass through Shaped, which checks the shape, and then move their samples in. DeviceBuffer
 * uploads on the first request, and again when the device has changed, and registers the buffer
 * with the AudioModule, which deletes what is left when it closes.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_module.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
  std::shared_ptr<AudioClip> clip = Shaped(std::move(name), samples.size(), channels, frequency);
  clip->_float = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create16(std::string name, std::vector<std::int16_t> samples, int channels,
                                               int frequency) {
  std::shared_ptr<AudioClip> clip = Shaped(std::move(name), samples.size(), channels, frequency);
  // A non-empty _pcm16 is what marks a clip as 16-bit, so the two sample arrays are never both
  // filled.
  clip->_pcm16 = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Shaped(std::string name, std::size_t count, int channels, int frequency) {
  if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip has 1 or 2 channels");
  if (frequency <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
  // Channels are known to be 1 or 2 here, so the remainder is defined. Five stereo samples are
  // refused; six make three frames.
  if (count % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("an audio clip's sample count must be a whole number of frames");
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->_name = std::move(name);
  clip->_channels = channels;
  clip->_frequency = frequency;
  clip->_frames = static_cast<int>(count / static_cast<std::size_t>(channels));
  return clip;
}

AudioClip::~AudioClip() {
  // Once the owner token has expired the buffer went with its device, and its number could name
  // another buffer by now.
  if (_buffer == 0 || _bufferOwner.expired()) return;
  if (AudioModule* module = AudioModule::Current()) {
    alDeleteBuffers(1, &_buffer);
    module->ForgetBuffer(_buffer);
  }
}

std::vector<float> AudioClip::GetData() const {
  if (!is16Bit()) return _float;
  std::vector<float> out(_pcm16.size());
  // -32768 becomes exactly -1, and 32767 just under 1.
  std::transform(_pcm16.begin(), _pcm16.end(), out.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0F; });
  return out;
}

unsigned AudioClip::DeviceBuffer() const {
  AudioModule* module = AudioModule::Current();
  if (!module || !module->hasDevice()) return 0;
  const std::weak_ptr<void> token = module->deviceToken();
  // Weak pointers have no equality operator; two of them share an owner when neither orders before
  // the other.
  const bool sameDevice = !_bufferOwner.owner_before(token) && !token.owner_before(_bufferOwner);
  if (_buffer != 0 && sameDevice && !_bufferOwner.expired()) return _buffer;

  ALuint buffer = 0;
  // Clears an older error, so that the check below speaks only for alGenBuffers.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  if (is16Bit()) {
    alBufferData(buffer, _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _pcm16.data(),
                 static_cast<ALsizei>(_pcm16.size() * sizeof(std::int16_t)), _frequency);
  } else {
    alBufferData(buffer, _channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, _float.data(),
                 static_cast<ALsizei>(_float.size() * sizeof(float)), _frequency);
  }
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  module->TrackBuffer(buffer);
  _buffer = buffer;
  _bufferOwner = token;
  return _buffer;
}

}  // namespace engine
