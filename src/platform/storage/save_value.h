#pragma once
/// The typed values that save files and the cloud store keep under string keys, and their byte form.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/binary_record.h"

namespace platform {

using Bytes = engine::Bytes;
/// A dictionary from name to flag, as older saves keep their owned items.
using BoolMap = std::map<std::string, bool>;
using SaveValue = std::variant<std::int32_t, std::int64_t, std::string, bool, Bytes, BoolMap>;

/// Every value of a file or a cloud key, as bytes: the plain text that gets encrypted.
Bytes EncodeValues(const std::map<std::string, SaveValue>& values);
/// None when the bytes are not a whole table of values.
std::optional<std::map<std::string, SaveValue>> DecodeValues(const Bytes& bytes);

/// The value under a key when it is there and of type T.
template <class T>
std::optional<T> ValueAs(const std::map<std::string, SaveValue>& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const T* typed = std::get_if<T>(&it->second)) return *typed;
  return std::nullopt;
}

}  // namespace platform
