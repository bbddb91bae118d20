/*
 * Writes sound as 32-bit float WAV and reads back that format or 16-bit PCM. The writer puts down
 * a header with zero lengths, appends samples as they come, and Finish overwrites the header with
 * the real lengths, which works because its size is fixed. ReadWav loads the whole file and walks
 * its chunks up to the sample data.
 */
#include "play/wav_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace play {
namespace {

constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kPcmFormat = 1;
// 12 + 26 + 12 + 8 bytes; it must match what WriteHeader puts out.
constexpr std::uint32_t kHeaderBytes = 58;  // RIFF, fmt with its extension size, fact, data headers

void Put16(std::ofstream& f, std::uint16_t v) {
  const std::array<char, 2> b{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  f.write(b.data(), 2);
}

void Put32(std::ofstream& f, std::uint32_t v) {
  const std::array<char, 4> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                              static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
  f.write(b.data(), 4);
}

std::uint32_t Get32(const unsigned char* p) {
  // Widened before the shift, so a high top byte does not land in the sign bit of an int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

WavWriter::WavWriter(const std::string& path, int channels, int sampleRate)
    : _file(path, std::ios::binary | std::ios::trunc), _channels(channels), _sampleRate(sampleRate) {
  if (_file) WriteHeader();
}

// Does nothing after an explicit Finish.
WavWriter::~WavWriter() { Finish(); }

void WavWriter::WriteHeader() {
  // Capped so that the sizes fit in 32 bits. One second of stereo at 48000 Hz is 96000 samples,
  // 384000 bytes, and 48000 frames in the fact chunk.
  const auto bytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(_samples * 4, 0xFFFFFFFFU - kHeaderBytes));
  const auto channels = static_cast<std::uint16_t>(_channels);
  _file.seekp(0);
  _file.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes.
  Put32(_file, kHeaderBytes - 8 + bytes);
  _file.write("WAVEfmt ", 8);
  // 16 bytes of format fields plus the 2-byte extension size, written as zero below.
  Put32(_file, 18);
  Put16(_file, kFloatFormat);
  Put16(_file, channels);
  Put32(_file, static_cast<std::uint32_t>(_sampleRate));
  Put32(_file, static_cast<std::uint32_t>(_sampleRate) * channels * 4);
  Put16(_file, static_cast<std::uint16_t>(channels * 4));
  Put16(_file, 32);
  Put16(_file, 0);
  // A file of float samples says how many frames it holds.
  _file.write("fact", 4);
  Put32(_file, 4);
  Put32(_file, bytes / 4 / channels);
  _file.write("data", 4);
  Put32(_file, bytes);
}

void WavWriter::Write(std::span<const float> samples) {
  if (_finished || !_file) return;
  // The file is little-endian, as is every machine the game runs on.
  _file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
  // Counts single values: a stereo frame adds 2.
  _samples += samples.size();
}

void WavWriter::Finish() {
  if (_finished || !_file) return;
  _finished = true;
  WriteHeader();
  _file.close();
}

std::optional<WavSound> ReadWav(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WavSound sound;
  std::uint16_t format = 0;
  std::uint16_t bits = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    // A chunk that claims more than the file holds is cut at the file's end.
    const std::size_t size = std::min<std::size_t>(Get32(chunk + 4), bytes.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      format = Get16(chunk + 8);
      sound.channels = Get16(chunk + 10);
      sound.sampleRate = static_cast<int>(Get32(chunk + 12));
      bits = Get16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      const unsigned char* data = chunk + 8;
      // Needs the fmt chunk to have come first; otherwise format is still 0 and the file is
      // rejected.
      if (format == kFloatFormat && bits == 32) {
        sound.samples.resize(size / 4);
        std::memcpy(sound.samples.data(), data, sound.samples.size() * 4);
      } else if (format == kPcmFormat && bits == 16) {
        sound.samples.resize(size / 2);
        for (std::size_t i = 0; i < sound.samples.size(); ++i) {
          // Maps to -1 up to just under 1: 16384 becomes 0.5.
          sound.samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(data + 2 * i))) / 32768.0F;
        }
      } else {
        return std::nullopt;
      }
      return sound.channels > 0 ? std::optional<WavSound>(std::move(sound)) : std::nullopt;
    }
    // Chunks are padded to an even length: a size of 5 advances 14 bytes.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace play
