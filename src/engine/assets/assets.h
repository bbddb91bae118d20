#pragma once
/// Authored data assets, loaded once by resource path from the content folder and kept for the run.
/// "ContentHolders/Cars" reads <content>/ContentHolders/Cars.json into a T through its JSON field list.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/json_record.h"
#include "engine/core/globals.h"

namespace engine {

class Assets {
 public:
  /// Where resource paths start. Set by the application before the first load.
  static void SetContentRoot(std::filesystem::path root);
  static const std::filesystem::path& ContentRoot();

  /// The file's JSON. Throws ContentError naming the file when it is missing or malformed.
  static nlohmann::json ReadJson(const std::string& resourcePath);
  static bool Exists(const std::string& resourcePath);
  static std::filesystem::path PathOf(const std::string& resourcePath);

  /// The asset at this path, read on first use and then shared by every caller for the run.
  template <class T>
  static T& Load(const std::string& resourcePath) {
    Cache& cache = Globals::Get<Cache>();
    const Key key{typeid(T), resourcePath};
    if (auto it = cache.items.find(key); it != cache.items.end()) return *static_cast<T*>(it->second.get());
    auto item = std::make_shared<T>();
    const nlohmann::json j = ReadJson(resourcePath);
    try {
      OverwriteFromJson(j, *item);
    } catch (const ContentError& e) {
      throw ContentError(PathOf(resourcePath).string() + ": " + e.field(),
                         std::string(e.what()).substr(e.field().size() + 2));
    }
    T& ref = *item;
    cache.items.emplace(key, std::move(item));
    return ref;
  }

  /// Puts an asset made in code under a path, as if it had been read from there.
  template <class T>
  static T& Put(const std::string& resourcePath, std::shared_ptr<T> item) {
    Cache& cache = Globals::Get<Cache>();
    T& ref = *item;
    cache.items[Key{typeid(T), resourcePath}] = std::move(item);
    return ref;
  }

 private:
  struct Key {
    std::type_index type;
    std::string path;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : path < o.path; }
  };
  struct Cache {
    std::map<Key, std::shared_ptr<void>> items;
  };
};

}  // namespace engine
