#pragma once
/// The game's configuration keys. Each key has a default in the repository's key file; config.json in the data folder
/// and then --set KEY=VALUE override it. An unknown key, a value outside a key's choices or range, or a config.json
/// that is not one small regular file holding a JSON object is a ConfigError of one line.
#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Config {
 public:
  enum class Type { String, Int, Bool };
  struct Key {
    Type type = Type::String;
    std::string value;                 // current value as text
    std::vector<std::string> choices;  // empty: any value of the type
    long long min = kIntMin;           // whole-number keys: the range a value must lie in
    long long max = kIntMax;
    std::string help;
  };
  static constexpr long long kIntMin = -2147483648LL;
  static constexpr long long kIntMax = 2147483647LL;
  /// config.json is read only up to this size.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  /// Reads the key file: {"key": {"default": ..., "choices": [...], "min": ..., "max": ..., "help": "..."}, ...}.
  static Config FromSchema(const nlohmann::json& schema);

  /// Applies {"key": value, ...}; `origin` names the source in errors.
  void Apply(const nlohmann::json& values, const std::string& origin);
  /// A missing file changes nothing; a directory, pipe, device, a larger file or one nested too deep is an error.
  void ApplyFile(const std::filesystem::path& file);
  /// Applies "KEY=VALUE".
  void ApplyAssignment(const std::string& assignment);
  void Set(const std::string& key, const std::string& value);

  bool Has(const std::string& key) const { return _keys.count(key) != 0; }
  const std::string& GetString(const std::string& key) const;
  int GetInt(const std::string& key) const;
  bool GetBool(const std::string& key) const;
  const std::map<std::string, Key>& keys() const { return _keys; }

 private:
  const Key& Find(const std::string& key) const;
  std::map<std::string, Key> _keys;
};

}  // namespace engine
