#include "scenes/launch/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/test_app.h"

namespace {

Launch::ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zarvo");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return Launch::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "zarvo", false);
}

TEST(CommandLine, LayersDefaultsConfigFileAndSet) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "config.json") << R"({"ads": "none", "relay": "127.0.0.1:4000"})";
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
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--data-dir", d, "--set", "noSuchKey=1"},
           {"--data-dir", d, "--set", "ads=sometimes"},
           {"--data-dir", d, "--set", "quality=7"},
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
  std::ofstream(dir.path() / "config.json") << "{broken";
  testing::internal::CaptureStderr();
  EXPECT_EQ(Parse({"--data-dir", d}).exitCode, 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("config.json"), std::string::npos) << "the message names the file";
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
}

}  // namespace
