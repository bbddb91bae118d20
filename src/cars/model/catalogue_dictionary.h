#pragma once
/// The dictionary of one item kind in a content catalogue: authored as a list of {"key", "value"} pairs, looked up
/// by key, listed in authored order. The catalogue owns its items for the run.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/json_record.h"

namespace Car::Management {

template <class T>
class CatalogueDictionary {
 public:
  /// The item under this key, or nullptr.
  const T* Find(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : it->second;
  }
  /// A new list of every item in authored order; the caller owns the list.
  std::vector<const T*> All() const {
    std::vector<const T*> items;
    items.reserve(_entries.size());
    for (const auto& entry : _entries) items.push_back(entry.second.get());
    return items;
  }
  std::vector<T*> Mutable() {
    std::vector<T*> items;
    for (auto& entry : _entries) items.push_back(entry.second.get());
    return items;
  }
  std::size_t size() const { return _entries.size(); }

  friend void from_json(const nlohmann::json& j, CatalogueDictionary& self) {
    if (!j.is_array()) throw engine::ContentError("(dictionary)", "expected a list of {\"key\", \"value\"} pairs");
    self._entries.clear();
    self._index.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::string where = "[" + std::to_string(i) + "]";
      const nlohmann::json& pair = j[i];
      if (!pair.is_object() || !pair.contains("key") || !pair["key"].is_string() || !pair.contains("value")) {
        throw engine::ContentError(where, "expected {\"key\": \"...\", \"value\": {...}}");
      }
      auto item = std::make_unique<T>();
      try {
        from_json(pair["value"], *item);
      } catch (const engine::ContentError& e) {
        throw engine::ContentError(where + ".value." + e.field(), std::string(e.what()).substr(e.field().size() + 2));
      }
      const std::string key = pair["key"].get<std::string>();
      if (self._index.count(key) != 0) throw engine::ContentError(where, "the key " + key + " appears twice");
      self._index[key] = item.get();
      self._entries.emplace_back(key, std::move(item));
    }
  }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<T>>> _entries;
  std::map<std::string, T*> _index;
};

}  // namespace Car::Management
