#pragma once
/// A sound made while it plays (an engine note, anything driven by game state). An audio source with a generator
/// streams from it: on the main thread, once a frame, the source asks for as many samples as the device has used.
#include <span>

namespace engine {

class AudioGenerator {
 public:
  virtual ~AudioGenerator() = default;
  /// 1 for mono, 2 for interleaved stereo.
  virtual int channels() const { return 1; }
  /// Fills `out` (frames × channels floats, -1..1) with the next stretch of sound at `sampleRate` Hz.
  virtual void Generate(std::span<float> out, int sampleRate) = 0;
};

}  // namespace engine
