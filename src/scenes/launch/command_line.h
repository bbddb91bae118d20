#pragma once
/// The game's command line and configuration:
///   zarvo [--data-dir DIR] [--size WxH] [--fullscreen] [--set KEY=VALUE]...
/// Keys have their defaults in the content's key file, then config.json in the data folder, then --set.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/config.h"

namespace Launch {

struct GameOptions {
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::vector<std::string> assignments;  // --set KEY=VALUE, in order
  engine::Config config;

  // The headless player's own options.
  std::string script;  // a command file, or "-" for standard input
  bool realtime = false;
};

/// What a parse came to: options to run with, or an exit code with a message already printed (help, bad usage).
struct ParseResult {
  std::optional<GameOptions> options;
  int exitCode = 0;
};

/// `withPlayerOptions` adds the headless player's SCRIPT argument and --realtime.
ParseResult ParseCommandLine(int argc, char** argv, const std::string& programName, bool withPlayerOptions);

/// The XDG data folder of the game ($XDG_DATA_HOME/zarvo, else ~/.local/share/zarvo).
std::filesystem::path DefaultDataDir();
/// The content folder: next to the executable when installed, else the source tree's.
std::filesystem::path FindContentDir(const char* argv0);

}  // namespace Launch
