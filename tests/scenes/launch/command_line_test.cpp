/*
 * Runs the launch command line parser on made-up arguments and checks both outcomes: options built
 * up from layered sources, or a refusal with exit code 2 and a message on stderr. Each test points
 * --data-dir at a temporary folder, so the config.json found there is the one the test wrote, if
 * any. Bad cases capture stderr around the parse and read it back before checking.
 */
#include "scenes/launch/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/test_app.h"

namespace {

// Takes the strings by value because argv needs writable characters. The program name goes in
// before the pointers are collected, since an insert afterwards could move the strings and leave
// the pointers dangling.
Launch::ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zarvo");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return Launch::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "zarvo", false);
}

TEST(CommandLine, LayersDefaultsConfigFileAndSet) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "config.json") << R"({"ads": "none", "relay": "127.0.0.1:4000"})";
  // The relay is given in both the file and --set, ads in the file alone and platform in neither,
  // so each layer shows through once.
  auto r = Parse({"--data-dir", dir.path().string(), "--size", "1024x768", "--set", "relay=127.0.0.1:5000"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->width, 1024);
  EXPECT_EQ(r.options->height, 768);
  EXPECT_EQ(r.options->config.GetString("platform"), "desktop") << "the key file's default";
  EXPECT_EQ(r.options->config.GetString("ads"), "none") << "config.json overrides the default";
  EXPECT_EQ(r.options->config.GetString("relay"), "127.0.0.1:5000") << "--set overrides config.json";
}

TEST(CommandLine, BadInputExitsWithTwo) {
  testing_support::TempDir dir;
  const std::string d = dir.path().string();
  // The faulty argument comes last in each row, because args.back() labels a failure. 4294967296
  // is 2^32, which would turn into 0 if cut to 32 bits.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--data-dir", d, "--set", "noSuchKey=1"},
           {"--data-dir", d, "--set", "ads=sometimes"},
           {"--data-dir", d, "--set", "quality=7"},
           {"--data-dir", d, "--set", "frameRateCap=-1"},
           {"--data-dir", d, "--set", "remoteConfigTimeoutMs=0"},
           {"--data-dir", d, "--set", "remoteConfigTimeoutMs=-5000"},
           {"--data-dir", d, "--set", "remoteConfigTimeoutMs=4294967296"},
           {"--data-dir", d, "--size", "huge"},
           {"--data-dir", d, "--no-such-flag"},
       }) {
    testing::internal::CaptureStderr();
    const auto r = Parse(args);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2) << args.back();
    EXPECT_FALSE(err.empty());
  }
  // Written only after the loop, so that the cases above fail for their arguments and not for this
  // file. The temporary stream closes at the end of the statement, which puts the text on disk
  // before the parse.
  std::ofstream(dir.path() / "config.json") << "{broken";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Parse({"--data-dir", d}).exitCode, 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("config.json"), std::string::npos) << "the message names the file";
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
}

TEST(CommandLine, AConfigFileThatIsNotASmallJsonObjectIsOneLineAndExitTwo) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* says;
  };
  // The returned closure holds its own copy of the text, as it runs long after this call has
  // ended.
  const auto write = [](std::string text) {
    return [text](const std::filesystem::path& file) { std::ofstream(file) << text; };
  };
  // 1e400 is past a double's limit of about 1.8e308, and 18446744073709551615 is 2^64 - 1, which
  // would narrow to -1. Opening a pipe with no writer blocks and /dev/zero never ends, so reading
  // either one would hang the test.
  const Case cases[] = {
      {"a number beyond a double", write(R"({"frameRateCap": 1e400})"), "number overflow"},
      {"a number beyond an int", write(R"({"frameRateCap": 18446744073709551615})"), "from 0 to 1000"},
      {"a negative frame cap", write(R"({"frameRateCap": -30})"), "from 0 to 1000"},
      {"an object for a text", write(R"({"relay": {"host": "a"}})"), "not object"},
      {"100000 levels", write("{\"relay\": " + std::string(100000, '[') + std::string(100000, ']') + "}"),
       "nested deeper"},
      {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, "not a file"},
      {"a pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a file"},
      {"an endless device",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }, "not a file"},
      {"too large", write("{\"relay\": \"" + std::string(std::size_t{2} << 20, 'x') + "\"}"), "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case: making a directory, pipe or link fails where a config.json
    // already exists.
    testing_support::TempDir dir;
    c.make(dir.path() / "config.json");
    testing::internal::CaptureStderr();
    const auto r = Parse({"--data-dir", dir.path().string()});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(err.find("config.json: "), std::string::npos) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_LT(err.size(), 400U) << "the line stays readable";
  }
}

}  // namespace
