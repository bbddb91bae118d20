/*
 * Turns the command line into GameOptions, or into an exit code when the game should not start.
 * The data and content folders are settled first, because the configuration is then read from both
 * of them. Bad input ends in a message and code 2.
 */
#include "scenes/launch/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/json_record.h"

namespace Launch {

// An empty variable counts as unset. With only HOME set, to /home/player, the result is
// /home/player/.local/share/zarvo.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zarvo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "zarvo";
  return std::filesystem::current_path() / "zarvo-data";
}

std::filesystem::path FindContentDir(const char* argv0) {
  // The link to the running program gives its real place, however it was started; argv0 is used
  // only if that link cannot be read. A folder counts as content only if it holds
  // config/keys.json. The built-in path at the end is returned unchecked, and LoadConfig reports a
  // missing file there.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  const std::filesystem::path base = ec ? std::filesystem::path(argv0 ? argv0 : "").parent_path() : exe.parent_path();
  for (const auto& candidate : {base / "content", base / ".." / "share" / "zarvo" / "content"}) {
    if (std::filesystem::exists(candidate / "config" / "keys.json")) return candidate;
  }
  return ZARVO_SOURCE_CONTENT_DIR;
}

namespace {

bool ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t usedW = 0;
    std::size_t usedH = 0;
    w = std::stoi(text.substr(0, x), &usedW);
    h = std::stoi(text.substr(x + 1), &usedH);
    // The counts reject leftovers: for "1280x720p" stoi uses 3 characters of the 4 after the x.
    // Empty or overflowing numbers throw and end as false. w and h may have been written even
    // then.
    return usedW == x && usedH == text.size() - x - 1 && w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
  } catch (const std::exception&) {
    return false;
  }
}

engine::Config LoadConfig(const GameOptions& o) {
  const std::filesystem::path keyFile = o.contentDir / "config" / "keys.json";
  std::ifstream in(keyFile);
  if (!in) throw engine::ConfigError(keyFile.string() + ": cannot be opened");
  nlohmann::json schema;
  try {
    schema = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw engine::ConfigError(keyFile.string() + ": " + e.what());
  }
  // The schema comes first, then the player's file, then the --set values in the order given, so
  // the command line has the last word.
  engine::Config config = engine::Config::FromSchema(schema);
  config.ApplyFile(o.dataDir / "config.json");
  for (const std::string& a : o.assignments) config.ApplyAssignment(a);
  return config;
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv, const std::string& programName, bool withPlayerOptions) {
  CLI::App cli{programName == "zarvo" ? "Zarvo, a drift game" : "Zarvo without a window, played from commands",
               programName};
  GameOptions o;
  std::string dataDir;
  std::string size = "1280x720";
  cli.add_option("--data-dir", dataDir, "folder for saves, photos and logs (default: the XDG data folder)");
  cli.add_option("--size", size, "window size WxH")->capture_default_str();
  cli.add_flag("--fullscreen", o.fullscreen, "fill the screen");
  cli.add_option("--set", o.assignments, "KEY=VALUE configuration, may repeat");
  if (withPlayerOptions) {
    cli.add_option("script", o.script, "command file, or - for standard input")->required();
    cli.add_flag("--realtime", o.realtime,
                 "run the clock in real time, and keep the frames going while waiting for the next command on "
                 "standard input");
    cli.footer(
        "Frames run only inside a command (wait, until, tap...), on a clock simulated at 60 frames a second. With "
        "--realtime the clock is real and, reading -, the game goes on between commands as it does on screen: "
        "needed for online play, where a copy that stops between commands drops out of the session.");
  }
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the help or the error. Asking for help gives 0, and the library's other codes all
    // become 2.
    const int code = cli.exit(e);
    return {std::nullopt, code == 0 ? 0 : 2};
  }
  if (!ParseSize(size, o.width, o.height)) {
    std::fprintf(stderr, "%s: bad --size '%s' (expected WxH, e.g. 1280x720)\n", programName.c_str(), size.c_str());
    return {std::nullopt, 2};
  }
  // Both folders must be set before LoadConfig, which reads them from the options.
  o.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  o.contentDir = FindContentDir(argc > 0 ? argv[0] : nullptr);
  try {
    o.config = LoadConfig(o);
  } catch (const engine::ConfigError& e) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), e.what());
    return {std::nullopt, 2};
  }
  return {std::move(o), 0};
}

}  // namespace Launch
