/*
 * Answers questions about the machine and the platform in force. The platform and version come
 * from the running application at each call, while the model and system texts are put together
 * from system files and uname on first use and then kept in a DeviceTexts held by Globals. Each
 * source that gives nothing falls back to a plainer one.
 */
#include "engine/host/device_info.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <optional>

#include "engine/core/globals.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

struct DeviceTexts {
  std::optional<std::string> model;
  std::optional<std::string> system;
};

/// One line of printable text: control characters dropped, spaces at the ends trimmed.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The test is on bytes, not characters: bytes of 0x80 and up pass, so UTF-8 letters stay
    // whole.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// A file that cannot be opened leaves the line empty, so the result is an empty string and not an
// error.
std::string FirstLineOf(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return OneLine(line);
}

/// The PRETTY_NAME of the system's release file, without its quotes.
std::string ReleaseName() {
  std::ifstream in("/etc/os-release");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return OneLine(value);
  }
  return {};
}

std::string ReadDeviceModel() {
  const std::string vendor = FirstLineOf("/sys/devices/virtual/dmi/id/sys_vendor");
  const std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
  // The trim also removes the joining space when one half is missing; with both missing the text
  // is empty and the machine type from uname is used.
  std::string model = OneLine(vendor + " " + product);
  if (!model.empty()) return model;
  utsname names{};
  if (uname(&names) == 0 && names.machine[0] != '\0') return OneLine(std::string(names.machine) + " computer");
  return "Computer";
}

std::string ReadOperatingSystem() {
  // Stands only if uname fails.
  std::string kernel = SDL_GetPlatform();
  utsname names{};
  if (uname(&names) == 0) kernel = OneLine(std::string(names.sysname) + " " + names.release);
  const std::string release = ReleaseName();
  return release.empty() ? kernel : release + ", " + kernel;
}

}  // namespace

RuntimePlatform DeviceInfo::platform() {
  const Config& config = Application::Current().config();
  if (!config.Has("platform")) return RuntimePlatform::Desktop;
  const std::string& name = config.GetString("platform");
  if (name == "android") return RuntimePlatform::Android;
  if (name == "iphone") return RuntimePlatform::IPhone;
  return RuntimePlatform::Desktop;
}

const std::string& DeviceInfo::applicationVersion() { return Application::Current().version(); }

const std::string& DeviceInfo::deviceModel() {
  DeviceTexts& texts = Globals::Get<DeviceTexts>();
  // The optional tells "not read yet" from a text that was read, so the files are opened once.
  if (!texts.model) texts.model = ReadDeviceModel();
  return *texts.model;
}

const std::string& DeviceInfo::operatingSystem() {
  DeviceTexts& texts = Globals::Get<DeviceTexts>();
  if (!texts.system) texts.system = ReadOperatingSystem();
  return *texts.system;
}

}  // namespace engine
