/*
 * Exercises SaveFile against real files in a temporary folder: typed values, encryption, recovery
 * from damage, held writes, failed writes and deletion, plus the integers of DevicePreferences.
 * The fixture tests share one Application that works in that folder, and Restart() rebuilds it so
 * that the next Open has to go back to the disk. Results are checked through the open SaveFile,
 * through a separate OpenExisting read, or on the raw bytes. The crash test stands apart: it
 * spawns a writer process, kills it and reads what is left.
 */
#include "platform/storage/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/storage/device_preferences.h"
#include "platform/storage/durable_file.h"
#include "support/test_app.h"

// POSIX leaves this for the program to declare; the crash test passes it on so that the writer
// inherits this process's environment.
extern char** environ;

namespace {

using platform::SaveFile;

/// Everything logged while it lives.
struct LogCapture {
  std::vector<std::string> lines;
  // The lambda captures nothing and finds the object through the self pointer, so a LogCapture
  // must stay at its address while it is the sink.
  LogCapture() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view line,
                            void* self) { static_cast<LogCapture*>(self)->lines.emplace_back(line); },
                         this);
  }
  // Runs before lines is destroyed, so no later message is appended to a dead vector.
  ~LogCapture() { engine::Log::SetSink(nullptr, nullptr); }
  bool Contains(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

class SaveFileTest : public ::testing::Test {
 protected:
  // Destroys the old application before building the next; assigning alone would construct the
  // second while the first still lived. The save tests open their file anew afterwards instead of
  // using an earlier handle.
  void Restart() {
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  }
  void SetUp() override { Restart(); }
  std::filesystem::path PathOf(const char* name) const { return dir.path() / name; }

  // Declared before app and so destroyed after it: the application shuts down while its folder
  // still exists.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
};

TEST_F(SaveFileTest, TypedValuesSurviveARestart) {
  {
    auto file = SaveFile::Open("Data.es3", "secret");
    file->Save("int", std::int32_t{-7});
    // 2^40 needs more than 32 bits; cut down to an int32 it would come back as 0.
    file->Save("long", std::int64_t{1} << 40);
    file->Save("text", std::string("héllo"));
    file->Save("empty", std::string());
    file->Save("flag", true);
    // The leading zero byte would end the value at once if it were handled as a C string.
    file->Save("bytes", platform::Bytes{0, 1, 255});
    file->Save("map", platform::BoolMap{{"a", true}, {"b", false}});
  }
  Restart();
  auto file = SaveFile::Open("Data.es3", "secret");
  EXPECT_EQ(file->Load<std::int32_t>("int"), -7);
  EXPECT_EQ(file->Load<std::int64_t>("long"), std::int64_t{1} << 40);
  EXPECT_EQ(file->Load<std::string>("text"), "héllo");
  // Load returns an optional, and an empty optional does not equal "", so this tells a stored
  // empty string from an absent key.
  EXPECT_EQ(file->Load<std::string>("empty"), "");
  EXPECT_EQ(file->Load<bool>("flag"), true);
  EXPECT_EQ(file->Load<platform::Bytes>("bytes"), (platform::Bytes{0, 1, 255}));
  EXPECT_EQ(file->Load<platform::BoolMap>("map"), (platform::BoolMap{{"a", true}, {"b", false}}));
  // A value of another type, and an absent key, read as nothing.
  EXPECT_FALSE(file->Load<bool>("int"));
  EXPECT_FALSE(file->HasKey("missing"));
  // Two openers of one file share it.
  SaveFile::Open("Data.es3", "secret")->Save("int", std::int32_t{3});
  EXPECT_EQ(file->Load<std::int32_t>("int"), 3);
}

TEST_F(SaveFileTest, FileIsEncryptedAndBoundToItsPassword) {
  SaveFile::Open("Data.es3", "secret")->Save("nickname", std::string("DriftKing"));
  const auto raw = platform::durable::ReadFile(PathOf("Data.es3"));
  ASSERT_TRUE(raw);
  // The nickname was saved as plain ASCII, so finding it in the raw bytes would mean that values
  // are stored readable.
  EXPECT_EQ(std::string(raw->begin(), raw->end()).find("DriftKing"), std::string::npos);

  std::string error;
  EXPECT_EQ(SaveFile::OpenExisting("Data.es3", "other", error), nullptr);
  EXPECT_NE(error.find("cannot be decrypted"), std::string::npos);
  EXPECT_TRUE(SaveFile::Exists("Data.es3"));  // reading never repairs
  auto read = SaveFile::OpenExisting("Data.es3", "secret", error);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Load<std::string>("nickname"), "DriftKing");
  EXPECT_EQ(SaveFile::OpenExisting("Nothing.es3", "secret", error), nullptr);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndItsCopyServesEveryStartUntilTheNextWrite) {
  {
    auto file = SaveFile::Open("Data.es3", "secret");
    // Two different values show how fresh the copy is: recovery must give 250, and 100 would mean
    // that it lags one write behind.
    file->Save("credits", std::int32_t{100});
    file->Save("credits", std::int32_t{250});
  }
  Restart();
  // One flipped bit in the last byte (the tag) is enough.
  auto bytes = *platform::durable::ReadFile(PathOf("Data.es3"));
  bytes.back() ^= 1;
  { std::ofstream(PathOf("Data.es3"), std::ios::binary).write(reinterpret_cast<char*>(bytes.data()), bytes.size()); }

  {
    LogCapture log;
    EXPECT_EQ(SaveFile::Open("Data.es3", "secret")->Load<std::int32_t>("credits"), 250);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(log.Contains("last good copy"));
    // The file set aside must hold the damaged bytes exactly, flipped bit included.
    EXPECT_EQ(*platform::durable::ReadFile(PathOf("Data.es3.damaged-1")), bytes);
  }
  // The copy is read again on the next start, not only on the first one after the damage.
  Restart();
  auto file = SaveFile::Open("Data.es3", "secret");
  EXPECT_EQ(file->Load<std::int32_t>("credits"), 250);

  file->Save("credits", std::int32_t{120});
  EXPECT_EQ(*platform::durable::ReadFile(PathOf("Data.es3.damaged-1")), bytes);  // never overwritten
  Restart();
  EXPECT_EQ(SaveFile::Open("Data.es3", "secret")->Load<std::int32_t>("credits"), 120);
  // Either copy alone holds the latest value.
  std::filesystem::remove(PathOf("Data.es3"));
  Restart();
  // With the main file gone, 120 instead of 250 shows that the Save above refreshed the spare copy
  // too.
  EXPECT_EQ(SaveFile::Open("Data.es3", "secret")->Load<std::int32_t>("credits"), 120);
}

TEST_F(SaveFileTest, AnythingButASaveUnderItsNameIsSetAsideAtOnceWithOneLineThatSaysWhatToDo) {
  // One thing that can stand where the save should be: make creates it at the given path, said is
  // the phrase the log must put right after the file name, and kind labels a failed check.
  struct Case {
    const char* kind;
    std::function<void(const std::filesystem::path&)> make;
    const char* said;
  };
  const Case cases[] = {
      {"folder", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }, "is a folder"},
      {"pipe", [](const auto& p) { ::mkfifo(p.c_str(), 0600); }, "is a pipe"},
      {"endless device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "is a device"},
      {"random device", [](const auto& p) { std::filesystem::create_symlink("/dev/urandom", p); }, "is a device"},
      {"huge file",
       [](const auto& p) {
         // One byte is written, then the size is raised to 1 GiB (1 << 30 bytes) without writing
         // the rest.
         std::ofstream(p).put('x');
         std::filesystem::resize_file(p, std::uintmax_t{1} << 30);
       },
       "is larger than"},
  };
  for (const Case& c : cases) {
    // Each case starts from a good save, so a copy holding 70 remains once the main file is
    // replaced.
    SaveFile::Open("GuestData.es3", "secret")->Save("credits", std::int32_t{70});
    Restart();
    std::filesystem::remove(PathOf("GuestData.es3"));
    c.make(PathOf("GuestData.es3"));

    LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    auto file = SaveFile::Open("GuestData.es3", "secret");
    // Opening a pipe that has no writer can block, and /dev/zero never ends, so a quick return
    // shows that neither was read like an ordinary file.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.kind;
    EXPECT_EQ(file->Load<std::int32_t>("credits"), 70) << c.kind;
    // An ASSERT, because the checks below index into lines.
    ASSERT_EQ(log.lines.size(), 2U) << c.kind;  // what is wrong, and that the copy is used
    EXPECT_NE(log.lines[0].find("GuestData.es3 " + std::string(c.said)), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("kept aside as"), std::string::npos) << log.lines[0];
    // symlink_status looks at the link itself, so in the device cases this checks what was set
    // aside, not the device behind it.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(PathOf("GuestData.es3.damaged-1"))));

    EXPECT_TRUE(file->Save("credits", std::int32_t{71})) << c.kind;
    Restart();
    EXPECT_EQ(SaveFile::Open("GuestData.es3", "secret")->Load<std::int32_t>("credits"), 71) << c.kind;
    // An existing damaged-1 is never overwritten, so it must go before the next case can expect
    // that name again. remove_all is needed for the folder, which is not empty, and it removes a
    // link without touching its target.
    for (const char* name : {"GuestData.es3", "GuestData.es3.previous", "GuestData.es3.damaged-1"}) {
      std::filesystem::remove_all(PathOf(name));
    }
    Restart();
  }
}

TEST_F(SaveFileTest, HeldWritesReachTheDiskTogetherWhenTheLastHoldEnds) {
  auto file = SaveFile::Open("GuestData.es3", "secret");
  file->Save("credits", std::int32_t{500});
  file->HoldWrites();
  file->HoldWrites();
  file->Save("credits", std::int32_t{100});
  file->Save("carIsBought", true);
  EXPECT_EQ(file->Load<std::int32_t>("credits"), 100);  // read inside the hold
  // Two holds were taken, so this release leaves one in force and the disk still shows 500 without
  // carIsBought.
  file->ReleaseWrites();
  std::string error;
  auto onDisk = [&] { return SaveFile::OpenExisting("GuestData.es3", "secret", error); };
  EXPECT_EQ(onDisk()->Load<std::int32_t>("credits"), 500);
  EXPECT_FALSE(onDisk()->HasKey("carIsBought"));
  // The last release does the write and returns its result; both changes then appear together.
  EXPECT_TRUE(file->ReleaseWrites());
  EXPECT_EQ(onDisk()->Load<std::int32_t>("credits"), 100);
  EXPECT_EQ(onDisk()->Load<bool>("carIsBought"), true);
}

TEST_F(SaveFileTest, FailedWriteLeavesTheOldFileWholeAndIsLogged) {
  auto file = SaveFile::Open("Data.es3", "secret");
  ASSERT_TRUE(file->Save("credits", std::int32_t{10}));
  const auto before = *platform::durable::ReadFile(PathOf("Data.es3"));
  std::filesystem::create_directory(PathOf("Data.es3.writing"));  // the new version cannot be created

  LogCapture log;
  EXPECT_FALSE(file->Save("credits", std::int32_t{20}));
  EXPECT_TRUE(log.Contains("Saving failed"));
  EXPECT_EQ(*platform::durable::ReadFile(PathOf("Data.es3")), before);
  EXPECT_EQ(file->Load<std::int32_t>("credits"), 20);  // the run goes on with its value

  std::filesystem::remove(PathOf("Data.es3.writing"));
  // Saving another key writes the whole state, so the 20 that failed earlier reaches the disk as
  // well.
  EXPECT_TRUE(file->Save("other", true));
  Restart();
  EXPECT_EQ(SaveFile::Open("Data.es3", "secret")->Load<std::int32_t>("credits"), 20);
}

TEST_F(SaveFileTest, DeleteRemovesTheFileAndItsOpenCopy) {
  SaveFile::Open("save.es3", "old")->Save("wallet", std::int32_t{5});
  EXPECT_TRUE(SaveFile::Exists("save.es3"));
  EXPECT_TRUE(SaveFile::Delete("save.es3"));
  EXPECT_FALSE(SaveFile::Exists("save.es3"));
  // If Delete left the open copy in memory, this Open would share it and still find wallet.
  EXPECT_FALSE(SaveFile::Open("save.es3", "old")->HasKey("wallet"));
}

TEST_F(SaveFileTest, DevicePreferencesKeepSmallIntegers) {
  EXPECT_FALSE(platform::DevicePreferences::HasKey("GDRP_User_Result"));
  EXPECT_EQ(platform::DevicePreferences::GetInt("LatestCameraOptionPosition"), 0);
  // Stores the same 0 that GetInt gives for an absent key, so only HasKey can tell the two apart
  // after the restart.
  platform::DevicePreferences::SetInt("GDRP_User_Result", 0);
  platform::DevicePreferences::SetInt("LatestCameraOptionPosition", 2);
  Restart();
  EXPECT_TRUE(platform::DevicePreferences::HasKey("GDRP_User_Result"));
  EXPECT_EQ(platform::DevicePreferences::GetInt("LatestCameraOptionPosition"), 2);
}

/// A writer process killed at a random moment, 200 times: the file always opens, with the value it last reported
/// or the one it was writing.
TEST(SaveFileCrash, KilledWriterAlwaysLeavesTheLastOrThePreviousValue) {
  testing_support::TempDir dir;
  const std::string path = (dir.path() / "Data.es3").string();
  // The fixed seed repeats the same delays in each run, though where the kill lands still depends
  // on scheduling.
  std::mt19937 random(7);
  std::int64_t reported = 0;
  // The file is kept between rounds, and the writer resumes from the stored counter plus one.
  for (int round = 0; round < 200; ++round) {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = ZARVO_SAVE_WRITER;
    std::string password = "secret";
    // argv needs mutable pointers and a closing nullptr; the writer insists on exactly these three
    // entries.
    char* args[] = {program.data(), const_cast<char*>(path.c_str()), password.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    // Wait for the first report of this round, then let it write a little longer.
    std::string text;
    char buffer[256];
    // Waits for a complete line, so that at least one value is confirmed and the newline searches
    // below succeed.
    while (text.find('\n') == std::string::npos) {
      const ssize_t n = ::read(out[0], buffer, sizeof buffer);
      ASSERT_GT(n, 0) << "the writer ended early";
      text.append(buffer, static_cast<std::size_t>(n));
    }
    ::usleep(std::uniform_int_distribution<int>(0, 15000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Collects what was reported before the kill. read returns 0 only once no write end is open,
    // which is why the parent closed its own.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    // Takes the last complete line. For "7\n8\n9" the 9 has no newline, so end is 3, start is 1
    // and the text from index 2 is "8\n9"; stoll stops at the newline and gives 8.
    const std::size_t end = text.rfind('\n');
    const std::size_t start = text.rfind('\n', end - 1);
    reported = std::stoll(text.substr(start == std::string::npos ? 0 : start + 1, end));

    std::string error;
    auto file = SaveFile::OpenExisting(path, password, error);
    ASSERT_NE(file, nullptr) << "round " << round << ": " << error;
    const std::int64_t stored = file->Load<std::int64_t>("counter").value_or(-1);
    // The kill can land after a Save took effect but before its report: with 41 reported, 42 on
    // the disk is also right.
    ASSERT_TRUE(stored == reported || stored == reported + 1)
        << "round " << round << ": reported " << reported << ", stored " << stored;
  }
}

}  // namespace
