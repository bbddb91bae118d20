#pragma once
/// Plain records to byte arrays and back. A record lists its fields once:
///   template <class A> void serialize(A& a) { a(field1, field2); }
#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

template <class T>
Bytes ToBytes(const T& record) {
  std::ostringstream out(std::ios::binary);
  {
    cereal::PortableBinaryOutputArchive archive(out);
    archive(record);
  }
  const std::string s = out.str();
  return Bytes(s.begin(), s.end());
}

/// None when the bytes are not a whole record of this type (truncated, garbage, trailing bytes).
template <class T>
std::optional<T> FromBytes(const Bytes& bytes) {
  if (bytes.empty()) return std::nullopt;
  std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
  T record{};
  try {
    cereal::PortableBinaryInputArchive archive(in);
    archive(record);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return record;
}

}  // namespace engine
