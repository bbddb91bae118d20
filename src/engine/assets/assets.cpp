/*
 * Maps resource paths to files under one content root and parses them as JSON, reporting
 * unreadable or malformed files as ContentError with the path.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = "content";
  return root;
}
}  // namespace

// Affects later path look-ups only; assets already cached stay as loaded.
void Assets::SetContentRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& Assets::ContentRoot() { return Root(); }

std::filesystem::path Assets::PathOf(const std::string& resourcePath) {
  std::filesystem::path p = Root() / resourcePath;
  // Appends instead of replacing an extension: "Cars" becomes "Cars.json", "Cars.v2" becomes
  // "Cars.v2.json", and "Cars.json" stays.
  if (p.extension() != ".json") p += ".json";
  return p;
}

bool Assets::Exists(const std::string& resourcePath) { return std::filesystem::exists(PathOf(resourcePath)); }

nlohmann::json Assets::ReadJson(const std::string& resourcePath) {
  const std::filesystem::path path = PathOf(resourcePath);
  std::ifstream in(path);
  if (!in) throw ContentError(path.string(), "cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(path.string(), e.what());
  }
}

}  // namespace engine
