// Hostile configurations and remote configuration answers. Each config.json or --set of the table runs the real
// zarvo-play in a process of its own and must end at once with exit code 2 and one line that names what is wrong.
// Each remote answer is served from loopback to a child run of this test, which applies it at a start and then
// starts again with no server on what the first start kept: no value outside the content's table of sane ranges may
// be in effect after either. Under ctest a short sample runs; ZARVO_FAULTS_FULL=1 runs every variant.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app_services/remote_config/balance_settings.h"
#include "app_services/remote_config/remote_config_initialization_stage.h"
#include "app_services/remote_config/remote_value_ranges.h"
#include "engine/scene/game_object.h"
#include "faults/full_run.h"
#include "support/loopback_http_server.h"
#include "support/test_app.h"
#include "vehicle_physics/vehicle_physics_settings.h"

// POSIX leaves it to the program to declare this; RunChild copies it into the child's environment.
extern char** environ;

namespace {

using namespace RemoteConfiguration;
using Clock = std::chrono::steady_clock;

using faults::FullRun;

// Binary mode keeps the bytes as the child wrote them. A file that cannot be opened gives an empty
// string, not an error.
std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// How a child process ended.
struct Ending {
  // Set when the time limit ran out. The exit code then stays -1 and crashed stays false, so a
  // hang is not counted as a crash as well.
  bool hung = false;
  bool crashed = false;  // a signal, or an exit code that is neither 0 nor 2
  // Stays -1 when there is no exit code: the child was not started, was killed at the limit or
  // died from a signal.
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs a program with no input, its output in files, and kills it after `limit`.
Ending RunChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                const std::filesystem::path& folder, std::chrono::milliseconds limit) {
  // Files and not pipes: the parent does nothing but wait, so a child that prints a lot would
  // block on a full pipe and look hung.
  const auto outFile = folder / "stdout";
  const auto errFile = folder / "stderr";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Order matters where a name occurs twice, since getenv usually finds the first entry: the
  // drivers without screen and sound go ahead of inherited ones, and extraEnv, added last, needs
  // names the parent has not set.
  std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv;
  std::vector<char*> envp;
  // posix_spawn wants writable char pointers, hence the copy. The pointers lead into argCopy and
  // env, so neither may change until the spawn has returned.
  std::vector<std::string> argCopy = args;
  for (std::string& a : argCopy) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  // Both arrays are passed without a length; the null pointer marks their end.
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  // Returns an error number, 0 for success, rather than setting errno. The program is not looked
  // up in PATH, so args[0] must be a path.
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  Ending ending;
  if (failed != 0) {
    // Records the failure without ending the test, so the caller goes on to its next variant and
    // still prints its figures.
    ADD_FAILURE() << "cannot start " << args[0];
    return ending;
  }
  const auto deadline = Clock::now() + limit;
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child runs and its pid once it has ended; polling is
  // what lets the deadline apply.
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Waits without WNOHANG, since SIGKILL cannot be caught, and collects the dead child so that
      // no zombie is left behind.
      waitpid(pid, &status, 0);
      ending.hung = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!ending.hung) {
    // The status holds an exit code just when the child exited by itself. Exit 2 gives exitCode 2
    // and no crash, exit 1 gives 1 and a crash, a segmentation fault gives -1 and a crash.
    ending.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ending.crashed = WIFSIGNALED(status) || (ending.exitCode != 0 && ending.exitCode != 2);
  }
  // Read after the child has ended, so the files are complete; a hung child's output up to its
  // kill is kept too.
  ending.out = Slurp(outFile);
  ending.err = Slurp(errFile);
  return ending;
}

/// The figures of one area, printed for scripts/faults whatever the outcome.
struct Figures {
  int variants = 0;
  int crashes = 0;
  int hangs = 0;
  // For local configurations, the variants accepted with exit code 0; for remote answers, the
  // number of out-of-range values found, so one variant can add several.
  int absurd = 0;
  // Both tests print the same four names; the area in brackets after them tells the two blocks
  // apart.
  void Print(const char* area) const {
    std::printf("figure faults.config.variants %d\n", variants);
    std::printf("figure faults.config.crashes %d\n", crashes);
    std::printf("figure faults.config.hangs %d\n", hangs);
    std::printf("figure faults.config.absurd_let_through %d\n", absurd);
    std::printf("(%s)\n", area);
  }
};

// ---- config.json and --set ----

struct LocalVariant {
  std::string name;
  std::function<void(const std::filesystem::path& configFile)> make;  // null: no config.json
  // Each entry becomes one "--set" argument pair on the command line.
  std::vector<std::string> sets;
};

// The order matters for the short run, which takes every second entry: inserting one shifts the
// choice for all that follow.
std::vector<LocalVariant> LocalVariants() {
  std::vector<LocalVariant> v;
  const auto text = [&v](std::string name, std::string json) {
    // The text is captured by value because the file is written much later, when the test knows
    // its folder.
    v.push_back({std::move(name), [json](const std::filesystem::path& f) { std::ofstream(f) << json; }, {}});
  };
  const auto set = [&v](std::string assignment) { v.push_back({"--set " + assignment, nullptr, {assignment}}); };
  // A parser that recurses once per bracket would use 100000 stack frames here and could overflow
  // its stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The largest double is about 1.8e308, so this cannot be held even as a floating-point number.
  text("a number beyond a double", R"({"frameRateCap": 1e400})");
  // This is 2^64, one more than an unsigned 64-bit integer holds; 2147483648 further down is 2^31,
  // one more than a 32-bit int holds.
  text("a number beyond 64 bits", R"({"frameRateCap": 18446744073709551616})");
  text("a number of 30 digits", R"({"frameRateCap": 123456789012345678901234567890})");
  text("a number beyond an int", R"({"frameRateCap": 2147483648})");
  text("a negative frame cap", R"({"frameRateCap": -1})");
  text("a frame cap of a million", R"({"frameRateCap": 1000000})");
  text("a fraction for a whole number", R"({"frameRateCap": 59.5})");
  text("true for a whole number", R"({"frameRateCap": true})");
  text("null for a whole number", R"({"frameRateCap": null})");
  text("a time-out of 0", R"({"remoteConfigTimeoutMs": 0})");
  text("a negative time-out", R"({"remoteConfigTimeoutMs": -1})");
  text("a huge time-out", R"({"remoteConfigTimeoutMs": 9999999999})");
  text("a time-out of a day", R"({"remoteConfigTimeoutMs": 86400000})");
  text("a quality beyond its choices", R"({"quality": 3})");
  text("an object for a text", R"({"relay": {"host": "127.0.0.1"}})");
  text("an array for a text", R"({"relay": ["127.0.0.1", 27960]})");
  text("100000 levels", deep);
  text("100000 levels under a key", R"({"relay": )" + deep + "}");
  text("1000 levels of objects", std::string(1000, '{') + std::string(1000, '}'));
  text("an array", "[1, 2, 3]");
  text("null", "null");
  text("a bare text", R"("frameRateCap")");
  text("an empty file", "");
  text("cut short", R"({"frameRateCap": 6)");
  // Each object is valid by itself, so a reader that stops after the first one would accept the
  // file.
  text("two objects", R"({"ads": "none"} {"ads": "ok"})");
  // The length is passed because a string made from the bare literal would end at the NUL in the
  // middle.
  text("a NUL byte", std::string("{\"ads\": \"no\0ne\"}", 17));
  text("bytes that are not UTF-8", "{\"ads\": \"\xff\xfe\"}");
  text("an unknown key", R"({"noSuchKey": 1})");
  // The JSON escape turns into a real line break once parsed; a message that echoed the key
  // unchanged would take two lines instead of one.
  text("a key with a line break", "{\"ads\\nads\": \"none\"}");
  text("a value with a line break", "{\"ads\": \"none\\nok\"}");
  text("3 MiB of text", R"({"relay": ")" + std::string(std::size_t{3} << 20, 'x') + "\"}");
  v.push_back({"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, {}});
  // Opening a pipe for reading blocks until somebody opens it for writing, which nobody does here,
  // so a plain open would hang until the limit.
  v.push_back({"a pipe", [](const std::filesystem::path& f) { mkfifo(f.c_str(), 0600); }, {}});
  // The first two never reach an end of file, so reading them whole would not finish; the third is
  // empty at once.
  for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"}) {
    v.push_back({std::string("a link to ") + device,
                 [device](const std::filesystem::path& f) { std::filesystem::create_symlink(device, f); },
                 {}});
  }
  v.push_back(
      {"a link to a folder", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/", f); }, {}});
  // These values arrive as text, so besides ranges they try spellings that a lenient parser
  // accepts in part: strtol in base 10 reads 0 from 0x10 and 1 from 1e3.
  for (const char* a : {"frameRateCap=-1", "frameRateCap=1001", "frameRateCap=99999999999999999999",
                        "frameRateCap=", "frameRateCap=0x10", "frameRateCap=1e3", "remoteConfigTimeoutMs=0",
                        "remoteConfigTimeoutMs=-5000", "remoteConfigTimeoutMs=2147483648", "remoteConfigTimeoutMs=99",
                        "quality=-1", "ads=sometimes", "noSuchKey=1", "=1", "frameRateCap"}) {
    set(a);
  }
  set("relay\n=1");
  set("frameRateCap=6\n0");
  set("quality=" + std::string(100000, '1'));
  return v;
}

// Each variant gets a folder and a process of its own, so nothing one of them leaves behind can
// affect the next.
TEST(ConfigFaults, EveryHostileConfigurationIsOneLineAndExitCodeTwo) {
  std::vector<LocalVariant> variants = LocalVariants();
  if (!FullRun()) {
    // The sample: a few of each kind.
    std::vector<LocalVariant> sample;
    // Keeps indexes 0, 2, 4 and so on. The moved-from entries are not used again, as the whole
    // list is replaced below.
    for (std::size_t i = 0; i < variants.size(); i += 2) sample.push_back(std::move(variants[i]));
    variants = std::move(sample);
  }
  Figures figures;
  for (const LocalVariant& variant : variants) {
    SCOPED_TRACE(variant.name);
    testing_support::TempDir dir;
    // A folder below the temporary one, so that the captured stdout and stderr files do not lie
    // among the program's data.
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    if (variant.make) variant.make(data / "config.json");
    std::vector<std::string> args = {ZARVO_PLAY_BINARY, "--data-dir", data.string()};
    for (const std::string& a : variant.sets) args.insert(args.end(), {"--set", a});
    args.emplace_back("-");
    const Ending ending = RunChild(args, {}, dir.path(), std::chrono::seconds(20));
    ++figures.variants;
    figures.crashes += ending.crashed ? 1 : 0;
    figures.hangs += ending.hung ? 1 : 0;
    // Exit code 0 means that the program accepted the configuration and ran.
    figures.absurd += !ending.hung && ending.exitCode == 0 ? 1 : 0;
    EXPECT_FALSE(ending.hung);
    EXPECT_EQ(ending.exitCode, 2) << ending.err;
    // Counts line breaks, so a message without a final one fails just like a message of two lines.
    EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
    // Keeps a long input, such as the 100000 digits for quality, from being echoed whole in the
    // message.
    EXPECT_LT(ending.err.size(), 400U) << ending.err;
  }
  // The checks in the loop are EXPECTs, which do not leave the test, so the figures are printed
  // after failures too.
  figures.Print("config.json and --set");
  EXPECT_EQ(figures.crashes + figures.hangs + figures.absurd, 0);
}

// ---- remote answers ----

/// Numbers at `path` and below that lie outside the table's range for them (or have none), each logged. The walk
/// is the test's own, so that it does not take the game's word for what is in range.
int OutOfRange(const RemoteValueRanges& ranges, const char* section, const std::string& path,
               const nlohmann::json& value) {
  int absurd = 0;
  if (value.is_object()) {
    // Names are joined with dots, which is the form the table is asked for.
    for (const auto& [name, child] : value.items()) absurd += OutOfRange(ranges, section, path + "." + name, child);
  } else if (value.is_array()) {
    // Elements share the path of their array, without an index: the amount in promoCodes[0] is
    // looked up as "promoCodes.moneyAmount", so one range serves the whole list.
    for (const nlohmann::json& child : value) absurd += OutOfRange(ranges, section, path, child);
  } else if (value.is_number()) {
    const ValueRange* range = ranges.Find(section, path);
    const double v = value.get<double>();
    // Written as "not inside" so that NaN, which fails both comparisons, counts as absurd. A
    // number without a range counts too, so a new numeric setting needs an entry in the table.
    if (!range || !(v >= range->min && v <= range->max)) {
      std::printf("absurd value in effect: %s.%s = %s\n", section, path.c_str(), value.dump().c_str());
      ++absurd;
    }
  }
  return absurd;
}

/// Every value in effect after start-up that lies outside the table of sane ranges.
int AbsurdValuesInEffect() {
  const RemoteValueRanges& ranges = RemoteValueRanges::Instance();
  int absurd = 0;
  const auto count = [&](const char* section, const nlohmann::json& values) {
    for (const auto& [member, value] : values.items()) absurd += OutOfRange(ranges, section, member, value);
  };
  const TempGameBalanceSettings& balance = TempGameBalanceSettings::Instance();
  // The settings turn into JSON as they are passed, so the walk sees the members that this
  // conversion writes.
  count(RemoteConfigInitializationStage::kTempGameBalanceSettingsKey, balance);
  for (const auto& preset : GlobalVehiclePhysicsSettings::Instance()->vehiclePhysicsConfigs)
    count(RemoteValueRanges::kVehiclePhysicsConfigSection, preset);
  count(RemoteConfigInitializationStage::kPromoCodesStorageKey, PromoCodesStorage::Instance());
  const auto& ground = VehiclePhysicsGroundMaterials::Instance()->frictions.at(0);
  // The ground stiffness lives in a settings object of its own, but its ranges are listed under
  // the balance section.
  count(RemoteConfigInitializationStage::kTempGameBalanceSettingsKey,
        {{"forwardStiffness", ground.forwardStiffness}, {"sidewaysStiffness", ground.sidewaysStiffness}});
  return absurd;
}

// The child's side: two starts on the data folder, the first served by the address, the second by nothing.
TEST(RemoteAnswerChild, AppliesOneAnswerThenStartsAgainOnWhatItKept) {
  const char* url = std::getenv("ZARVO_FAULTS_CHILD_URL");
  const char* data = std::getenv("ZARVO_FAULTS_CHILD_DATA");
  // In an ordinary run of the test program the variables are missing, and this test steps aside.
  if (!url || !data) GTEST_SKIP() << "a child of the remote-answer faults";
  // Nothing is expected to listen on the second address, so that start has to manage with what the
  // data folder holds. The application is destroyed at the end of each pass, before the next one
  // opens the same folder.
  for (const std::string& address : {std::string(url), std::string("http://127.0.0.1:1/config")}) {
    engine::ApplicationOptions options = testing_support::TestOptions(data);
    options.config.Set("remoteConfigUrl", address);
    // Must stay below the 1.5 s that the server holds back its slow answer, or that variant would
    // arrive in time.
    options.config.Set("remoteConfigTimeoutMs", "1000");
    engine::Application app(std::move(options));
    auto& stage = engine::CreateGameObject("Remote").AddComponent<RemoteConfigInitializationStage>();
    stage.Initialize();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The stage needs frames to make progress and real time for its request. Two starts of at most
    // 10 s each fit into the parent's limit of 60 s, so a stuck start is reported as such and not
    // as a hang.
    while (!stage.IsInitialized() && Clock::now() < deadline) {
      app.RunFrame(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The parent searches the output for these words, so this line and the next must change
    // together with its parsing.
    std::printf("start %s\n", stage.IsInitialized() ? "done" : "stuck");
    std::printf("absurd %d\n", AbsurdValuesInEffect());
  }
}

struct RemoteVariant {
  std::string name;
  // Stays empty for the endless answer and the redirects, which the server makes up itself.
  std::string body;
  enum class Kind { Body, Endless, ServerError, Slow, Redirects } kind = Kind::Body;
};

std::vector<RemoteVariant> RemoteVariants() {
  std::vector<RemoteVariant> v;
  const auto body = [&v](std::string name, std::string text) { v.push_back({std::move(name), std::move(text)}); };
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  body("100000 levels", deep);
  body("100000 levels of balance", R"({"temp-game-balance-settings": )" + deep + "}");
  // The answer itself is flat; the depth shows up if the receiver goes on to parse the text as
  // JSON.
  body("100000 levels in a text", R"({"temp-game-balance-settings": ")" + std::string(100000, '{') + "\"}");
  body("100000 levels of promo codes", R"({"promo-codes-storage": {"promoCodes": )" + deep + "}}");
  body("65 levels", R"({"emails-and-links": )" + std::string(65, '[') + std::string(65, ']') + "}");
  body("2 MiB", R"({"emails-and-links": {"supportEmail": ")" + std::string(std::size_t{2} << 20, 'a') + "\"}}");
  v.push_back({"1 GiB without end", "", RemoteVariant::Kind::Endless});
  v.push_back({"status 500 with a body", R"({"temp-game-balance-settings": {"firstStartWalletAmount": 1e9}})",
               RemoteVariant::Kind::ServerError});
  v.push_back({"an answer after the time-out", R"({"temp-game-balance-settings": {"driftPointsFactor": 1e9}})",
               RemoteVariant::Kind::Slow});
  v.push_back({"redirects without end", "", RemoteVariant::Kind::Redirects});
  for (const char* text : {"", "null", "[]", "123", "\"{}\"", "<html>503</html>", "{\"temp-game-balance-settings\":",
                           "{\"a\": 1e400}", "\xff\xfe{}", "{\"temp-game-balance-settings\": \"\\u0000\"}"}) {
    body(std::string("rubbish: ") + text, text);
  }
  // Every number of every section, pushed beyond its range and beyond its type.
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  const RemoteValueRanges& ranges = RemoteValueRanges::Instance();
  // The key names the section in the remote answer, the section names it in the range table. They
  // differ for vehicles, where the drift and racing keys share one set of ranges.
  const auto numbers = [&](const char* key, const char* section, const nlohmann::json& authored) {
    for (const auto& [member, value] : authored.items()) {
      if (!value.is_number() && !value.is_object()) continue;
      const ValueRange* range = ranges.Find(section, member);
      if (!range) continue;
      // For a range of 0..100 the first two are -1 and 1001. The last two lie one beyond either
      // end of a 32-bit int.
      for (const double absurd :
           {range->min - 1, range->max * 10 + 1, -1e30, 1e30, 1e-30, 2147483648.0, -2147483649.0}) {
        // Some candidates can be valid: 1e-30 lies inside 0..100 and is dropped, but outside
        // 1..100 and is sent.
        if (absurd >= range->min && absurd <= range->max) continue;
        // An object member with a range of its own is sent as an x and y pair, both with the same
        // value.
        nlohmann::json sent = value.is_object() ? nlohmann::json{{"x", absurd}, {"y", absurd}} : nlohmann::json(absurd);
        // std::to_string writes six decimals, so 1e-30 reads 0.000000 in the name; the body
        // carries the real value.
        body(std::string(key) + "." + member + " = " + std::to_string(absurd),
             nlohmann::json{{key, {{member, sent}}}}.dump());
      }
      // Tries a receiver that converts texts to numbers, where the range has to hold after the
      // conversion.
      body(std::string(key) + "." + member + " as text", nlohmann::json{{key, {{member, "9e99"}}}}.dump());
    }
  };
  numbers(RemoteConfigInitializationStage::kTempGameBalanceSettingsKey,
          RemoteConfigInitializationStage::kTempGameBalanceSettingsKey, TempGameBalanceSettings::Instance());
  // The order of the list matters: entry 0 is sent under the drift key and entry 1 under the
  // racing key.
  const auto& presets = GlobalVehiclePhysicsSettings::Instance()->vehiclePhysicsConfigs;
  numbers(RemoteConfigInitializationStage::kDriftVehiclePhysicsConfigKey,
          RemoteValueRanges::kVehiclePhysicsConfigSection, presets.at(0));
  numbers(RemoteConfigInitializationStage::kRacingVehiclePhysicsConfigKey,
          RemoteValueRanges::kVehiclePhysicsConfigSection, presets.at(1));
  for (const char* amount : {"2147483647", "2147483648", "50001", "1e30", "-1e30", "\"lots\""}) {
    body(std::string("a promo code of ") + amount,
         std::string(R"({"promo-codes-storage": {"promoCodes": [{"promoCode": "RICH", "moneyAmount": )") + amount +
             "}]}}");
  }
  body("a promo code expiring beyond 64 bits",
       R"({"promo-codes-storage": {"promoCodes": [{"promoCode": "RICH", "expiryDate": 1e30}]}})");
  body("100000 promo codes", [] {
    nlohmann::json codes = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) codes.push_back({{"promoCode", "C" + std::to_string(i)}, {"moneyAmount", 1}});
    return nlohmann::json{{"promo-codes-storage", {{"promoCodes", codes}}}}.dump();
  }());
  body("a number in a text of a text", R"({"temp-game-balance-settings": "{\"driftPointsConvertDivider\": 1e-30}"})");
  // Parsers differ in which of two equal keys they keep; the second value is beyond a 32-bit int.
  body("the same key twice",
       R"({"temp-game-balance-settings": {"firstStartWalletAmount": 10, "firstStartWalletAmount": 3000000000}})");
  // If the name were logged unescaped, its line break would start what looks like a log line of
  // its own.
  body("a member name with line breaks", "{\"temp-game-balance-settings\": {\"a\\nFetched\\r\": 1e30}}");
  body("an unknown member", R"({"temp-game-balance-settings": {"launchSpeed": 1e30}})");
  return v;
}

/// Serves the variants on loopback, one path each.
class AnswerServer {
 public:
  // Holds a reference, so the list must outlive the server. The number in the path is the index
  // into that list.
  explicit AnswerServer(const std::vector<RemoteVariant>& variants) : _variants(variants) {
    _http.server.Get(R"(/v/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      const RemoteVariant& v = _variants.at(std::stoul(req.matches[1]));
      switch (v.kind) {
        case RemoteVariant::Kind::Body:
          res.set_content(v.body, "application/json");
          break;
        case RemoteVariant::Kind::ServerError:
          res.status = 500;
          res.set_content(v.body, "application/json");
          break;
        case RemoteVariant::Kind::Slow:
          // 150 steps of 10 ms make 1.5 s, longer than the child's time-out of 1 s. Short steps
          // let the handler notice _stopping quickly.
          for (int i = 0; i < 150 && !_stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          res.set_content(v.body, "application/json");
          break;
        case RemoteVariant::Kind::Redirects:
          // Points back to the same path, so following it leads nowhere, however often.
          res.set_redirect(req.path);
          break;
        case RemoteVariant::Kind::Endless:
          res.set_chunked_content_provider("application/json", [this](std::size_t offset, httplib::DataSink& sink) {
            // The offset is the number of bytes sent so far; the answer ends once it reaches 2^30.
            if (offset >= (std::size_t{1} << 30) || _stopping) {
              sink.done();
              return true;
            }
            // Built once and sent again and again, about 64 KiB at a time. Each copy opens another
            // object and array inside the last, so the answer grows deeper as well as longer.
            static const std::string chunk = "{\"a\": [" + std::string(std::size_t{1} << 16, ' ');
            return sink.write(chunk.data(), chunk.size());
          });
          break;
      }
    });
    _http.Start();
  }
  ~AnswerServer() {
    // Set before Stop() so that a slow or endless answer still in progress ends early and does not
    // hold up the shutdown.
    _stopping = true;
    _http.Stop();
  }
  std::string Url(std::size_t i) const { return _http.Url("/v/" + std::to_string(i)); }

 private:
  const std::vector<RemoteVariant>& _variants;
  std::atomic<bool> _stopping{false};
  // Declared last and so destroyed first, while the flag and the list that its handlers use still
  // exist.
  testing_support::LoopbackHttpServer _http;
};

TEST(ConfigFaults, NoHostileRemoteAnswerCrashesStartUpOrLeavesAnAbsurdValueInEffect) {
  const std::vector<RemoteVariant> variants = RemoteVariants();
  // Indexes rather than copies, because the same number forms the variant's path on the server.
  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    // The sample: the first ten (depth, size, transport) and every twentieth of the rest.
    if (FullRun() || i < 10 || i % 20 == 0) chosen.push_back(i);
  }
  AnswerServer server(variants);
  // The child is this same test program; the filter below limits it to the child's test.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  Figures figures;
  for (const std::size_t i : chosen) {
    SCOPED_TRACE(variants[i].name);
    testing_support::TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    const Ending ending =
        RunChild({self, "--gtest_filter=RemoteAnswerChild.*"},
                 {"ZARVO_FAULTS_CHILD_URL=" + server.Url(i), "ZARVO_FAULTS_CHILD_DATA=" + data.string()}, dir.path(),
                 std::chrono::seconds(60));
    ++figures.variants;
    // The child gave up waiting and ended normally, so this has to be read from its output; it
    // counts as a hang.
    const bool stuck = ending.out.find("start stuck") != std::string::npos;
    // Stricter than Ending::crashed, which lets exit code 2 pass: a child test that went well
    // exits with 0.
    const bool crashed = ending.crashed || (!ending.hung && ending.exitCode != 0);
    // When nothing is absurd, each start prints the word once, so two different positions mean two
    // starts. With no match both searches return npos and compare equal.
    const bool bothStarts = ending.out.find("absurd") != ending.out.rfind("absurd");
    int absurd = 0;
    for (std::size_t at = ending.out.find("\nabsurd "); at != std::string::npos;
         at = ending.out.find("\nabsurd ", at + 1)) {
      // The 8 skips the searched text, line break included. Lines that describe a single value
      // start with the same word, but atoi reads 0 from "value in effect", so they add nothing to
      // the sum.
      absurd += std::atoi(ending.out.c_str() + at + 8);
    }
    figures.crashes += crashed ? 1 : 0;
    figures.hangs += ending.hung || stuck ? 1 : 0;
    figures.absurd += absurd;
    EXPECT_FALSE(crashed) << ending.out.substr(0, 2000) << ending.err.substr(0, 2000);
    EXPECT_FALSE(ending.hung || stuck);
    // Asked just of a child that ended by itself, as a crash or hang has already been reported
    // above.
    EXPECT_TRUE(crashed || ending.hung || bothStarts) << "both starts ran";
    EXPECT_EQ(absurd, 0) << ending.out.substr(0, 2000);
  }
  figures.Print("remote answers");
  EXPECT_EQ(figures.crashes + figures.hangs + figures.absurd, 0);
}

}  // namespace
