#pragma once
/// The sound device as an engine module. It opens the default output device; when there is none the game runs
/// silently and every audio call still works. The loopback output mixes nothing on its own: `Render` pulls a given
/// number of samples into memory, which is how tests listen, or, on the game's clock, mixes each frame's length of
/// sound by itself and hands it to a tap (a recording). Once a frame (after LateUpdate) it moves every source to
/// where its object and the listener are and refills streamed sources.
///
/// The output never clips: every source is mixed with a fixed headroom and the device's limiter catches the rest.
#include <functional>
#include <memory>
#include <span>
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
  /// Loopback only: every frame mixes as much sound as the frame lasted (its real length), so that the output runs
  /// in the game's own time, also on a simulated clock. What it mixes goes to the tap.
  bool followGameClock = false;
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

  /// Receives each stretch of sound mixed on the game's clock: interleaved stereo floats at `sampleRate()`.
  using Tap = std::function<void(std::span<const float> frames)>;
  void SetTap(Tap tap) { _tap = std::move(tap); }

  /// Holds every sound where it is while any holder holds it: nothing is heard, nothing moves on, and releasing
  /// the last hold lets it all go on (the app in the background, a full-screen ad).
  void Hold(const void* holder, bool held);
  bool held() const { return !_holders.empty(); }
  /// The same on the running application's sound module, when there is one.
  static void HoldCurrent(const void* holder, bool held);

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
  /// Mixes `seconds` of sound in short slices, refilling streamed sources between them, into the tap.
  void FollowClock(float seconds);
  void ApplyHold();

  AudioModuleOptions _options;
  void* _device = nullptr;   // ALCdevice
  void* _context = nullptr;  // ALCcontext
  int _sampleRate = 48000;
  bool _hasFilters = false;
  std::shared_ptr<int> _token;
  std::vector<unsigned> _buffers;
  Tap _tap;
  double _owedFrames = 0;  // of the game's clock, not yet mixed
  std::vector<float> _slice;
  std::vector<const void*> _holders;
  bool _devicePaused = false;
};

}  // namespace engine
