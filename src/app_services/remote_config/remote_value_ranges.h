#pragma once
/// The sane range of every number that remote configuration may set, in one table of the content. A remote member
/// holding a number outside its range, or a number the table has no range for, is not applied: the authored value
/// stays. Sections are named after the remote keys; both car-physics presets share the section
/// "vehicle-physics-config".
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace RemoteConfiguration {

struct ValueRange {
  double min = 0;
  double max = 0;
};

class RemoteValueRanges {
 public:
  static constexpr const char* kResourcePath = "RemoteValueRanges";
  static constexpr const char* kVehiclePhysicsConfigSection = "vehicle-physics-config";
  static const RemoteValueRanges& Instance();

  /// Why `value`, the remote member `member` of an object of `section`, may not be applied; empty when every number
  /// in it lies in its range. A number is found by its path of member names ("promoCodes.moneyAmount": array entries
  /// add nothing to the path), and a path without a range of its own takes its parent's (a vector's x and y).
  std::string Refusal(const std::string& section, const std::string& member, const nlohmann::json& value) const;
  /// The range of a path, or null when the table has none.
  const ValueRange* Find(const std::string& section, const std::string& path) const;

  friend void from_json(const nlohmann::json& j, RemoteValueRanges& self);

 private:
  std::map<std::string, std::map<std::string, ValueRange>> _sections;
};

}  // namespace RemoteConfiguration
