#pragma once
/// A dictionary whose pairs are authored with the content: written as a list of {"key": ..., "value": ...} pairs,
/// read at run time as an ordinary dictionary (look-up by key) that also remembers the authored order, which is the
/// order it lists its pairs in. A key authored twice is a content error, so a typo cannot hide an entry.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/json_record.h"

namespace engine {

template <class K, class V>
class AuthoredDictionary {
 public:
  using Pair = std::pair<K, V>;

  AuthoredDictionary() = default;
  AuthoredDictionary(std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs) Add(p.first, p.second);
  }

  std::size_t size() const { return _pairs.size(); }
  bool empty() const { return _pairs.empty(); }
  bool ContainsKey(const K& key) const { return _index.count(key) != 0; }

  /// The value under `key`, or nullptr.
  const V* Find(const K& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_pairs[it->second].second;
  }
  V* Find(const K& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_pairs[it->second].second;
  }
  /// Copies the value under `key` into `value`; false, leaving it alone, when there is none.
  bool TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  /// The value under `key`; throws std::out_of_range when there is none.
  const V& at(const K& key) const {
    const V* found = Find(key);
    if (!found) throw std::out_of_range("no such key in the dictionary");
    return *found;
  }
  /// The value under `key`, added at the end with a default value when there is none.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    Add(key, V{});
    return _pairs.back().second;
  }

  /// Adds a pair at the end; false, changing nothing, when the key is there already.
  bool Add(K key, V value) {
    if (ContainsKey(key)) return false;
    _index.emplace(key, _pairs.size());
    _pairs.emplace_back(std::move(key), std::move(value));
    return true;
  }
  /// Removes the pair of `key`; the others keep their order. False when there was none.
  bool Remove(const K& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
  }
  void Clear() {
    _pairs.clear();
    _index.clear();
  }

  /// The pairs in authored order.
  auto begin() const { return _pairs.cbegin(); }
  auto end() const { return _pairs.cend(); }
  auto begin() { return _pairs.begin(); }
  auto end() { return _pairs.end(); }
  const std::vector<Pair>& pairs() const { return _pairs; }

  friend void to_json(nlohmann::json& j, const AuthoredDictionary& self) {
    j = nlohmann::json::array();
    for (const Pair& p : self._pairs) j.push_back({{"key", p.first}, {"value", p.second}});
  }
  /// Replaces the whole dictionary with the authored pairs.
  friend void from_json(const nlohmann::json& j, AuthoredDictionary& self) {
    if (!j.is_array()) throw ContentError("(dictionary)", "expected a list of {\"key\", \"value\"} pairs");
    AuthoredDictionary read;
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::string where = "[" + std::to_string(i) + "]";
      const nlohmann::json& pair = j[i];
      if (!pair.is_object() || !pair.contains("key") || !pair.contains("value")) {
        throw ContentError(where, "expected {\"key\": ..., \"value\": ...}");
      }
      K key{};
      V value{};
      ReadPart(pair["key"], where + ".key", key);
      ReadPart(pair["value"], where + ".value", value);
      if (!read.Add(std::move(key), std::move(value))) throw ContentError(where, "this key is authored twice");
    }
    self = std::move(read);
  }

 private:
  template <class T>
  static void ReadPart(const nlohmann::json& j, const std::string& where, T& out) {
    try {
      j.get_to(out);
    } catch (const ContentError& e) {
      throw ContentError(where + "." + e.field(), std::string(e.what()).substr(e.field().size() + 2));
    } catch (const nlohmann::json::exception& e) {
      throw ContentError(where, e.what());
    }
  }
  void Reindex() {
    _index.clear();
    for (std::size_t i = 0; i < _pairs.size(); ++i) _index.emplace(_pairs[i].first, i);
  }

  std::vector<Pair> _pairs;
  std::map<K, std::size_t> _index;
};

}  // namespace engine
