#pragma once
// Measures of a recording, as a sound editor shows them: levels in dBFS, the strongest tone in a band, and the level
// over time.
#include <cmath>
#include <cstddef>
#include <vector>

#include "play/wav_file.h"

namespace sound_testing {

/// One channel's share of a stretch of the recording, from `from` to `to` seconds (mono: the channels averaged).
inline std::vector<float> Mono(const play::WavSound& wav, double from = 0, double to = 1e9) {
  const auto rate = static_cast<double>(wav.sampleRate);
  const std::size_t first = std::min(wav.frames(), static_cast<std::size_t>(std::max(from, 0.0) * rate));
  const std::size_t last = std::min(wav.frames(), static_cast<std::size_t>(std::max(to, 0.0) * rate));
  std::vector<float> out;
  const auto ch = static_cast<std::size_t>(wav.channels);
  for (std::size_t i = first; i < last; ++i) {
    float sum = 0;
    for (std::size_t c = 0; c < ch; ++c) sum += wav.samples[i * ch + c];
    out.push_back(sum / static_cast<float>(ch));
  }
  return out;
}

inline double Db(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-10)); }

/// RMS level of every sample of every channel, dBFS (a full-scale square is 0).
inline double RmsDb(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return Db(samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size())));
}

inline double PeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return Db(peak);
}

/// The amplitude of the tone at `frequency` Hz (a full-scale sine is 1), Hann-windowed (Goertzel).
inline double ToneMagnitude(const std::vector<float>& mono, int rate, double frequency) {
  const double w = 2.0 * M_PI * frequency / rate;
  const double k = 2.0 * std::cos(w);
  double s1 = 0;
  double s2 = 0;
  const auto n = static_cast<double>(mono.size());
  for (std::size_t i = 0; i < mono.size(); ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / n);
    const double s0 = hann * mono[i] + k * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The window passes half of a tone, and one side of its spectrum holds half of that.
  return 4.0 * std::sqrt(std::max(s1 * s1 + s2 * s2 - k * s1 * s2, 0.0)) / n;
}

/// The frequency of the strongest tone between `low` and `high` Hz, in steps of `step` Hz.
inline double StrongestTone(const std::vector<float>& mono, int rate, double low, double high, double step = 2) {
  double best = low;
  double bestMagnitude = -1;
  for (double f = low; f <= high; f += step) {
    const double m = ToneMagnitude(mono, rate, f);
    if (m > bestMagnitude) {
      bestMagnitude = m;
      best = f;
    }
  }
  return best;
}

/// The RMS level, dBFS, of the part of the sound between `low` and `high` Hz: the tones summed in steps of `step`.
inline double BandDb(const std::vector<float>& mono, int rate, double low, double high, double step = 5) {
  double power = 0;
  for (double f = low; f <= high; f += step) {
    const double m = ToneMagnitude(mono, rate, f);
    power += m * m;
  }
  return Db(std::sqrt(power));
}

/// The level in windows of `window` seconds, dBFS.
inline std::vector<double> Envelope(const std::vector<float>& mono, int rate, double window) {
  const auto n = static_cast<std::size_t>(window * rate);
  std::vector<double> out;
  for (std::size_t at = 0; at + n <= mono.size(); at += n) {
    out.push_back(RmsDb(std::vector<float>(mono.begin() + static_cast<std::ptrdiff_t>(at),
                                           mono.begin() + static_cast<std::ptrdiff_t>(at + n))));
  }
  return out;
}

}  // namespace sound_testing
