#pragma once
/// The game's recorded sound as a WAV file: 32-bit float samples, interleaved, written as they come and finished
/// (its lengths filled in) when the recording stops. Also reads such a file back, for the tests that listen to it.
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace play {

class WavWriter {
 public:
  /// Opens `path` for `channels` channels at `sampleRate` Hz; `ok()` tells whether it could.
  WavWriter(const std::string& path, int channels, int sampleRate);
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;
  ~WavWriter();

  bool ok() const { return static_cast<bool>(_file); }
  void Write(std::span<const float> samples);
  /// Fills in the lengths and closes the file; later writes are dropped.
  void Finish();

 private:
  void WriteHeader();

  std::ofstream _file;
  int _channels;
  int _sampleRate;
  std::uint64_t _samples = 0;
  bool _finished = false;
};

struct WavSound {
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;  // interleaved
  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

/// Reads a WAV of 32-bit float or 16-bit integer samples; nullopt when the file is missing or of another kind.
std::optional<WavSound> ReadWav(const std::string& path);

}  // namespace play
