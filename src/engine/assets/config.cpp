#include "engine/assets/config.h"

#include <algorithm>

#include "engine/assets/json_text.h"
#include "engine/core/small_file.h"
#include "engine/core/text_format.h"

namespace engine {
namespace {

std::string ValueText(const std::string& key, const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number_float()) return v.dump();
  throw ConfigError("bad value for " + PrintableText(key, 80) + " (expected a text, a number or true/false, not " +
                    std::string(v.type_name()) + ")");
}

bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  std::size_t used = 0;
  try {
    out = std::stoll(s, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == s.size();
}

}  // namespace

Config Config::FromSchema(const nlohmann::json& schema) {
  Config c;
  for (const auto& [name, entry] : schema.items()) {
    Key k;
    const nlohmann::json& d = entry.at("default");
    k.type = d.is_boolean() ? Type::Bool : d.is_number_integer() ? Type::Int : Type::String;
    if (entry.contains("choices")) k.choices = entry.at("choices").get<std::vector<std::string>>();
    k.min = std::max(entry.value("min", kIntMin), kIntMin);
    k.max = std::min(entry.value("max", kIntMax), kIntMax);
    k.help = entry.value("help", "");
    c._keys.emplace(name, std::move(k));
    try {
      c.Set(name, ValueText(name, d));
    } catch (const ConfigError& e) {
      throw ConfigError("the default of " + name + " is out of its own rules: " + e.what());
    }
  }
  return c;
}

void Config::Set(const std::string& key, const std::string& value) {
  auto it = _keys.find(key);
  if (it == _keys.end()) throw ConfigError("unknown configuration key '" + PrintableText(key, 80) + "'");
  Key& k = it->second;
  if (!k.choices.empty() && std::find(k.choices.begin(), k.choices.end(), value) == k.choices.end()) {
    std::string list;
    for (const auto& c : k.choices) list += (list.empty() ? "" : "|") + c;
    throw ConfigError("bad value '" + PrintableText(value, 80) + "' for " + key + " (expected " + list + ")");
  }
  long long n = 0;
  if (k.type == Type::Int && (!ParseInt(value, n) || n < k.min || n > k.max)) {
    throw ConfigError("bad value '" + PrintableText(value, 80) + "' for " + key + " (expected a whole number from " +
                      std::to_string(k.min) + " to " + std::to_string(k.max) + ")");
  }
  if (k.type == Type::Bool && value != "true" && value != "false")
    throw ConfigError("bad value '" + PrintableText(value, 80) + "' for " + key + " (expected true or false)");
  k.value = value;
}

void Config::Apply(const nlohmann::json& values, const std::string& origin) {
  if (!values.is_object()) throw ConfigError(origin + ": expected a JSON object");
  for (const auto& [name, v] : values.items()) {
    try {
      Set(name, ValueText(name, v));
    } catch (const ConfigError& e) {
      throw ConfigError(origin + ": " + e.what());
    }
  }
}

void Config::ApplyFile(const std::filesystem::path& file) {
  const SmallFile read = ReadSmallFile(file, kMaxFileBytes);
  if (read.status == SmallFile::Status::Missing) return;
  if (read.status == SmallFile::Status::NotAFile)
    throw ConfigError(file.string() + ": " + read.error + "; remove it, or write a JSON object there");
  if (read.status != SmallFile::Status::Read) throw ConfigError(file.string() + ": " + read.error);
  nlohmann::json j;
  try {
    j = ParseJsonText(read.text);
  } catch (const ContentError& e) {
    throw ConfigError(file.string() + ": " + PrintableText(std::string(e.what()).substr(e.field().size() + 2), 240));
  }
  Apply(j, file.string());
}

void Config::ApplyAssignment(const std::string& assignment) {
  const std::size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0)
    throw ConfigError("expected KEY=VALUE, got '" + PrintableText(assignment, 80) + "'");
  Set(assignment.substr(0, eq), assignment.substr(eq + 1));
}

const Config::Key& Config::Find(const std::string& key) const {
  auto it = _keys.find(key);
  if (it == _keys.end()) throw ConfigError("unknown configuration key '" + key + "'");
  return it->second;
}

const std::string& Config::GetString(const std::string& key) const { return Find(key).value; }
int Config::GetInt(const std::string& key) const {
  long long n = 0;
  ParseInt(Find(key).value, n);
  return static_cast<int>(n);
}
bool Config::GetBool(const std::string& key) const { return Find(key).value == "true"; }

}  // namespace engine
