/*
 * Converts a map of typed values to bytes and back by way of flat records. EncodeValues passes
 * each value through ToEntry, and DecodeValues passes each record through FromEntry, where one bad
 * record rejects the whole table. The stored kind is the variant's index, so reordering the
 * alternatives of SaveValue would change the meaning of existing files.
 */
#include "platform/storage/save_value.h"

namespace platform {
namespace {

/// One stored value; only the members of its kind are filled.
struct StoredEntry {
  std::string key;
  std::uint8_t kind = 0;  // index of the SaveValue alternative
  std::int64_t number = 0;
  std::string text;
  Bytes bytes;
  std::vector<std::string> names;
  std::vector<std::uint8_t> flags;

  template <class A>
  void serialize(A& a) {
    a(key, kind, number, text, bytes, names, flags);
  }
};

StoredEntry ToEntry(const std::string& key, const SaveValue& value) {
  StoredEntry e;
  e.key = key;
  e.kind = static_cast<std::uint8_t>(value.index());
  std::visit(
      [&e](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          e.text = v;
        } else if constexpr (std::is_same_v<T, Bytes>) {
          e.bytes = v;
        } else if constexpr (std::is_same_v<T, BoolMap>) {
          // The map is split into two parallel lists: {a: true, b: false} becomes names a, b and
          // flags 1, 0.
          for (const auto& [name, flag] : v) {
            e.names.push_back(name);
            e.flags.push_back(flag ? 1 : 0);
          }
        } else {
          // Both integer types and bool land here; true is stored as 1.
          e.number = static_cast<std::int64_t>(v);
        }
      },
      value);
  return e;
}

/// False when the entry is not a value of a known kind.
bool FromEntry(const StoredEntry& e, SaveValue& out) {
  switch (e.kind) {
    case 0:
      // The stored number has 64 bits, so 2147483648 under kind 0 is refused instead of being cut
      // to fit.
      if (e.number < INT32_MIN || e.number > INT32_MAX) return false;
      out.emplace<std::int32_t>(static_cast<std::int32_t>(e.number));
      return true;
    case 1:
      out.emplace<std::int64_t>(e.number);
      return true;
    case 2:
      out.emplace<std::string>(e.text);
      return true;
    case 3:
      out.emplace<bool>(e.number != 0);
      return true;
    case 4:
      out.emplace<Bytes>(e.bytes);
      return true;
    case 5: {
      // Equal lengths keep the index into the flags within range.
      if (e.names.size() != e.flags.size()) return false;
      BoolMap& map = out.emplace<BoolMap>();
      for (std::size_t i = 0; i < e.names.size(); ++i) map[e.names[i]] = e.flags[i] != 0;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

Bytes EncodeValues(const std::map<std::string, SaveValue>& values) {
  std::vector<StoredEntry> entries;
  entries.reserve(values.size());
  for (const auto& [key, value] : values) entries.push_back(ToEntry(key, value));
  return engine::ToBytes(entries);
}

std::optional<std::map<std::string, SaveValue>> DecodeValues(const Bytes& bytes) {
  auto entries = engine::FromBytes<std::vector<StoredEntry>>(bytes);
  if (!entries) return std::nullopt;
  std::map<std::string, SaveValue> values;
  for (const StoredEntry& e : *entries) {
    // Indexing creates the slot that FromEntry fills, so with a repeated key the last record wins.
    if (!FromEntry(e, values[e.key])) return std::nullopt;
  }
  return values;
}

}  // namespace platform
