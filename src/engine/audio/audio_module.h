#pragma once
/// The sound device as an engine module. It opens the default output device; when there is none the game runs
/// silently and every audio call still works. The loopback output mixes nothing on its own: `Render` pulls a given
/// number of samples into memory, which is how tests listen. Once a frame (after LateUpdate) it moves every source
/// to where its object and the listener are and refills streamed sources.
///
/// The output never clips: every source is mixed with a fixed headroom and the device's limiter catches the rest.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"

namespace engine {

enum class AudioOutput {
  Device,    // the default output device (or `deviceName`)
  Loopback,  // mixed into memory on request
  None,      // silent
};

struct AudioModuleOptions {
  AudioOutput output = AudioOutput::Device;
  std::string deviceName;  // empty: the system's default
  int loopbackSampleRate = 48000;
};

class AudioModule : public Module {
 public:
  explicit AudioModule(AudioModuleOptions options = {});
  ~AudioModule() override;

  /// The running application's sound module, or nullptr.
  static AudioModule* Current();

  bool hasDevice() const;
  bool isLoopback() const;
  /// The device can filter (low- and high-pass); without that, sources play unfiltered.
  bool hasFilters() const { return _hasFilters; }
  /// The mixing rate, Hz (the loopback rate; the device's own otherwise; 48000 when silent).
  int sampleRate() const { return _sampleRate; }
  /// Loopback only: mixes `frames` frames of stereo sound and returns them interleaved (left, right) as floats.
  /// Silent outputs return that many frames of zeros.
  std::vector<float> Render(int frames);

  void OnDraw(float interpolation) override;

  // Device resources for clips and sources. Engine use.
  /// Lives as long as the device context; clips compare against it to know their buffer is still valid.
  std::weak_ptr<void> deviceToken() const { return _token; }
  void ForgetBuffer(unsigned buffer);
  void TrackBuffer(unsigned buffer);

 private:
  void OpenDevice();
  void OpenLoopback();
  void CreateContext(const int* attributes);
  void Close();

  AudioModuleOptions _options;
  void* _device = nullptr;   // ALCdevice
  void* _context = nullptr;  // ALCcontext
  int _sampleRate = 48000;
  bool _hasFilters = false;
  std::shared_ptr<int> _token;
  std::vector<unsigned> _buffers;
};

}  // namespace engine
