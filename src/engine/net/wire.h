#pragma once
/// Little-endian reading and writing of the protocol's primitive fields. The writer appends; the reader never
/// reads past its input and never allocates more than a field's stated bound: the first bad field turns it failed,
/// and every later read returns a default.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::net {

using Bytes = std::vector<std::uint8_t>;

class WireWriter {
 public:
  explicit WireWriter(Bytes& out) : _out(out) {}

  void U8(std::uint8_t v) { _out.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F64(double v);
  void Bool(bool v) { U8(v ? 1 : 0); }
  /// A length (u16) and the UTF-8 bytes; the caller keeps texts within `maxBytes`.
  void Text(const std::string& v, std::size_t maxBytes);
  void Blob(const Bytes& v, std::size_t maxBytes);
  template <class E>
  void Enum(const E& v, std::uint8_t /*last*/) {
    U8(static_cast<std::uint8_t>(v));
  }
  /// A count (u16) and each element written by `each(writer, element)`; never more than `maxCount`, so what
  /// is written always reads back.
  template <class T, class F>
  void List(const std::vector<T>& items, std::size_t maxCount, F&& each) {
    const std::size_t n = items.size() < maxCount ? items.size() : maxCount;
    U16(static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) each(*this, items[i]);
  }

 private:
  Bytes& _out;
};

class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> in) : _in(in) {}

  void U8(std::uint8_t& v);
  void U16(std::uint16_t& v);
  void U32(std::uint32_t& v);
  void I16(std::int16_t& v);
  void I32(std::int32_t& v);
  void F64(double& v);
  void Bool(bool& v);
  void Text(std::string& v, std::size_t maxBytes);
  void Blob(Bytes& v, std::size_t maxBytes);
  /// A one-byte enumeration whose values run from 0 to `last`.
  template <class E>
  void Enum(E& v, std::uint8_t last) {
    std::uint8_t b = 0;
    U8(b);
    if (b > last) return Fail("unknown enumeration value");
    v = static_cast<E>(b);
  }
  template <class T, class F>
  void List(std::vector<T>& items, std::size_t maxCount, F&& each) {
    std::uint16_t count = 0;
    U16(count);
    if (!_ok) return;
    if (count > maxCount) return Fail("list longer than allowed");
    items.clear();
    items.reserve(count);
    for (std::uint16_t i = 0; i < count && _ok; ++i) each(*this, items.emplace_back());
  }

  bool ok() const { return _ok; }
  bool AtEnd() const { return _pos == _in.size(); }
  const char* error() const { return _error; }
  void Fail(const char* why) {
    if (_ok) _error = why;
    _ok = false;
  }

 private:
  bool Take(std::size_t n, const std::uint8_t*& at);

  std::span<const std::uint8_t> _in;
  std::size_t _pos = 0;
  bool _ok = true;
  const char* _error = "";
};

}  // namespace engine::net
