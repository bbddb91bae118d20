#pragma once
/// A sound held in memory: mono or stereo samples at a sample rate, made from a sample array. Clips are shared
/// (`std::shared_ptr<AudioClip>`); the sound device receives a copy of the samples on first play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Interleaved float samples in -1..1 (left, right for stereo). Throws std::invalid_argument for channels other
  /// than 1 or 2, a sample rate of 0 or less, or a sample count that is not a whole number of frames.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);
  /// Interleaved 16-bit samples; kept as 16-bit for the device.
  static std::shared_ptr<AudioClip> Create16(std::string name, std::vector<std::int16_t> samples, int channels,
                                             int frequency);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return _name; }
  int channels() const { return _channels; }
  /// Sample rate, Hz.
  int frequency() const { return _frequency; }
  /// Length in sample frames (one frame is one sample per channel).
  int samples() const { return _frames; }
  /// Length, seconds.
  float length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }
  bool is16Bit() const { return !_pcm16.empty(); }
  /// The samples as floats in -1..1, interleaved.
  std::vector<float> GetData() const;

  /// The device buffer holding this clip, uploaded on first use by the running sound device. Engine use.
  unsigned DeviceBuffer() const;

 private:
  AudioClip() = default;
  /// A clip of this shape with no samples yet; throws std::invalid_argument for a shape it cannot hold.
  static std::shared_ptr<AudioClip> Shaped(std::string name, std::size_t count, int channels, int frequency);

  std::string _name;
  int _channels = 1;
  int _frequency = 44100;
  int _frames = 0;
  std::vector<float> _float;
  std::vector<std::int16_t> _pcm16;
  // The uploaded copy, valid while the device that holds it lives.
  mutable unsigned _buffer = 0;
  mutable std::weak_ptr<void> _bufferOwner;
};

}  // namespace engine
