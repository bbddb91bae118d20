/*
 * Encodes fields low byte first and decodes them in the same order; wider numbers are built from
 * narrower ones, and texts and blobs carry a U16 length before their bytes. Reads go through Take,
 * which alone advances the read position, so its one bounds check covers them all. Since the first
 * failure sticks, a caller can read a whole message and test ok() once at the end.
 */
#include "engine/net/wire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace engine::net {

void WireWriter::U16(std::uint16_t v) {
  _out.push_back(static_cast<std::uint8_t>(v));
  _out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void WireWriter::U32(std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) _out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The low half goes first, as WireReader::F64 expects, so the eight bytes form one little-endian
// 64-bit pattern.
void WireWriter::F64(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  U32(static_cast<std::uint32_t>(bits));
  U32(static_cast<std::uint32_t>(bits >> 32));
}

// Longer input is cut, not refused. maxBytes must not exceed 65535, or the u16 length could
// disagree with the bytes that follow.
void WireWriter::Text(const std::string& v, std::size_t maxBytes) {
  const std::size_t n = v.size() < maxBytes ? v.size() : maxBytes;
  U16(static_cast<std::uint16_t>(n));
  _out.insert(_out.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
}

void WireWriter::Blob(const Bytes& v, std::size_t maxBytes) {
  const std::size_t n = v.size() < maxBytes ? v.size() : maxBytes;
  U16(static_cast<std::uint16_t>(n));
  _out.insert(_out.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
}

bool WireReader::Take(std::size_t n, const std::uint8_t*& at) {
  if (!_ok) return false;
  // _pos never passes the end, so this subtraction cannot wrap. With 10 bytes and _pos at 8, a U16
  // fits but a U32 fails and leaves _pos at 8.
  if (_in.size() - _pos < n) {
    Fail("packet ends inside a field");
    return false;
  }
  at = _in.data() + _pos;
  _pos += n;
  return true;
}

void WireReader::U8(std::uint8_t& v) {
  const std::uint8_t* at = nullptr;
  v = Take(1, at) ? at[0] : 0;
}

void WireReader::U16(std::uint16_t& v) {
  const std::uint8_t* at = nullptr;
  v = Take(2, at) ? static_cast<std::uint16_t>(at[0] | (at[1] << 8)) : 0;
}

void WireReader::U32(std::uint32_t& v) {
  const std::uint8_t* at = nullptr;
  v = 0;
  if (!Take(4, at)) return;
  // Bytes 78 56 34 12 fold from the last one down: 0x12, 0x1234, 0x123456, 0x12345678.
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
}

void WireReader::I16(std::int16_t& v) {
  std::uint16_t u = 0;
  U16(u);
  v = static_cast<std::int16_t>(u);
}

void WireReader::I32(std::int32_t& v) {
  std::uint32_t u = 0;
  U32(u);
  v = static_cast<std::int32_t>(u);
}

void WireReader::F64(double& v) {
  std::uint32_t lo = 0;
  std::uint32_t hi = 0;
  U32(lo);
  U32(hi);
  v = std::bit_cast<double>((static_cast<std::uint64_t>(hi) << 32) | lo);
  // Times and clocks are the only doubles on the wire; a NaN or infinity there is never honest.
  if (_ok && !std::isfinite(v)) {
    v = 0;
    Fail("number is not finite");
  }
}

void WireReader::Bool(bool& v) {
  std::uint8_t b = 0;
  U8(b);
  if (b > 1) Fail("flag is neither 0 nor 1");
  v = b == 1;
}

void WireReader::Text(std::string& v, std::size_t maxBytes) {
  std::uint16_t n = 0;
  U16(n);
  if (!_ok) return;
  // Checked before anything is allocated; on any failure v keeps what it held.
  if (n > maxBytes) return Fail("text longer than allowed");
  const std::uint8_t* at = nullptr;
  if (!Take(n, at)) return;
  v.assign(reinterpret_cast<const char*>(at), n);
}

void WireReader::Blob(Bytes& v, std::size_t maxBytes) {
  std::uint16_t n = 0;
  U16(n);
  if (!_ok) return;
  if (n > maxBytes) return Fail("block larger than allowed");
  const std::uint8_t* at = nullptr;
  if (!Take(n, at)) return;
  v.assign(at, at + n);
}

}  // namespace engine::net
