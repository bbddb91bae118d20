#pragma once
/// What the game may tell about where it runs: the platform whose rules apply, the application's version, and the
/// device model and operating system as a bug report names them. The texts are one line each, read once per run.
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

class DeviceInfo {
 public:
  /// The platform whose rules apply, from the "platform" setting ("desktop", "android", "iphone"); Desktop when the
  /// setting is absent or names none of these.
  static RuntimePlatform platform();
  /// The application's version ("0.1.0").
  static const std::string& applicationVersion();
  /// The device's maker and model as its firmware names them; the kind of machine ("x86_64 computer") when the
  /// system does not say.
  static const std::string& deviceModel();
  /// The operating system's name and version ("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64").
  static const std::string& operatingSystem();
};

}  // namespace engine
