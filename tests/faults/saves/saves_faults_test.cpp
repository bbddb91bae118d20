// Damaged save folders and games killed at every write of a purchase. Each start runs in a child process with a
// time limit, so a hang or a crash is counted instead of stopping the test; what the start read is compared with
// what the folder held before the damage. Under ctest a short sample runs; ZARVO_FAULTS_FULL=1 runs every variant.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_profile_initialization_stage.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "cars/model/tuning_components_holder.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/storage/durable_file.h"
#include "support/cloud_helpers.h"
#include "support/test_app.h"

namespace {

namespace fs = std::filesystem;
using Car::Management::CarEntitiesHolder;
using Car::Management::CarEntityProcessor;
using StorageServices::AvailableStorageResolver;
using StorageServices::AvailableStorages;

// Only the exact text "1" asks for the full set; an unset or empty variable, or one such as
// "true", leaves the short sample.
bool Full() {
  const char* full = std::getenv("ZARVO_FAULTS_FULL");
  return full && std::string(full) == "1";
}

// The limit covers one child, not one start. TwoStarts builds three applications one after the
// other, and all three share these 20 seconds.
constexpr int kStartTimeLimitSeconds = 20;
// MakeSavedFolder buys and tunes this car, and ReadProgress reads parts, paint and engine for it
// alone, so a change of car here moves both sides together.
constexpr const char* kBoughtCar = "aurelle-gt";

// One object gathers the counts of all tests here and prints them from its destructor, when the
// test process ends normally.
struct Figures {
  int variants = 0, crashes = 0, hangs = 0, progressLost = 0;
  // Taken in the process that first uses the figures. A forked child inherits the value, so its
  // own pid differs and its copy prints nothing.
  pid_t owner = ::getpid();  // a child that exits early must not print them too
  ~Figures() {
    if (::getpid() != owner) return;
    std::printf(
        "figure faults.saves.variants %d\nfigure faults.saves.crashes %d\nfigure faults.saves.hangs %d\n"
        "figure faults.saves.progress_lost %d\n",
        variants, crashes, hangs, progressLost);
  }
};

// --- one start of the game, as far as its saves go ---

enum class Store { Guest, Cloud };
const char* Name(Store s) { return s == Store::Guest ? "guest" : "cloud"; }

engine::ApplicationOptions Options(const fs::path& data) {
  auto options = testing_support::TestOptions(data);
  // The cloud store sits inside the data folder, so CopyFolder carries both stores along and
  // SaveFiles lists the files of both.
  options.config.Set("cloudDir", (data / "cloud").string());
  return options;
}

/// Chooses the main store as the authentication stage does with working game services; false when the start-up
/// would stop at the quit-only dialog (cloud history, and a cloud store that does not synchronise).
bool ChooseMainStore(engine::Application& app, Store firstChoice) {
  // The order of these checks is the rule: guest history wins over everything, even over a first
  // choice of Cloud. `firstChoice` decides only for a folder in which neither store was used.
  if (AvailableStorageResolver::GuestStorageWasUsed()) {
    AvailableStorageResolver::SetGuestStorageAsMain();
    return true;
  }
  if (firstChoice == Store::Guest && !AvailableStorageResolver::CloudStorageWasUsed()) {
    AvailableStorageResolver::SetGuestStorageAsMain();
    return true;
  }
  // An empty answer from the synchronisation counts as a failure, just like false.
  if (testing_support::SynchronizeCloud(app).value_or(false)) {
    AvailableStorageResolver::SetPlatformSpecificCloudStorageAsMain();
    return true;
  }
  // Falling through to the guest store is allowed only without cloud history; with it, the player
  // would be shown a store that lacks their progress.
  if (AvailableStorageResolver::CloudStorageWasUsed()) return false;
  AvailableStorageResolver::SetGuestStorageAsMain();
  return true;
}

void RunProfileStage(engine::Application& app) {
  // The main store must be chosen before this runs, as each caller here does. The frames after
  // Initialize let the stage do work that is spread over updates.
  auto& stage = engine::CreateGameObject("Profile").AddComponent<UserProfile::LocalUserProfileInitializationStage>();
  stage.Initialize();
  testing_support::RunFrames(app, 20, 0.05);
}

/// What a start tells of the player's progress, as one line of text.
std::string ReadProgress() {
  // Tests compare this text as a whole, so a field added here is checked everywhere at once.
  // PlusCredits relies on "credits=" being followed by a number and a space, and the first test
  // searches for "cars=pipit,aurelle-gt".
  std::ostringstream out;
  auto& main = AvailableStorages::MainStorageService();
  out << "credits=" << UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits();
  out << " firstStart=" << main.GetBool("FirstStartKey");
  // A missing value prints as "-", so that it reads differently from a stored empty string.
  out << " selected=" << main.GetString("LastSelectedCarEntityID").value_or("-");
  out << " cars=";
  for (const auto* car : CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    // A comma follows each ID, the last one too: two bought cars read "cars=pipit,aurelle-gt,".
    if (CarEntityProcessor::GetCarBoughtState(*car)) out << car->ID() << ",";
  }
  const auto& gt = CarEntitiesHolder::Instance().GetCarEntity(kBoughtCar);
  out << " parts=";
  for (const auto* part : Car::Management::TuningComponentsHolder::Instance().GetAllEngineTuningComponents()) {
    if (CarEntityProcessor::GetTuningComponentBoughtState(gt, *part)) out << part->ID() << ",";
  }
  // Without a saved tuning the dataset is empty, and both paint and engine print as "-".
  const auto dataset = CarEntityProcessor::LoadSavedCarTuningDataset(gt);
  out << " paint=" << (dataset ? dataset->savableCarVisualConfig.bodyPaintID : "-");
  out << " engine=" << (dataset ? dataset->savableTuningComponents.engineID : "-");
  std::optional<engine::Bytes> booster;
  // The booster is read from the local store, not the main one, and only its size is told: 24 for
  // the folder MakeSavedFolder leaves, 31 after the "booster" action, 0 when it is missing.
  out << " booster="
      << (AvailableStorages::LocalStorageService().TryGetBytes("MoneyBooster", booster) ? booster->size() : 0);
  return out.str();
}

/// A start on the folder: the store choice, the profile stage, then what it reads ("blocked" when the start-up
/// stops at a dialog).
std::string Start(const fs::path& data, Store firstChoice) {
  // The application lives until this function returns, so the text is complete before it is torn
  // down and a later Start in the same child opens the folder anew.
  auto app = std::make_unique<engine::Application>(Options(data));
  if (!ChooseMainStore(*app, firstChoice)) return "blocked";
  RunProfileStage(*app);
  return ReadProgress();
}

// --- child processes ---

struct Outcome {
  // Finished only means that the child ended by itself within the limit. Its exit code still has
  // to be 0 for success, which Count checks.
  enum Kind { Finished, Crashed, Hung } kind = Finished;
  int exitCode = 0;
  std::string output;
};

/// Runs `body` in a child process that writes its answer to `out`; the child is killed after the time limit.
Outcome InChild(const std::function<void(int out)>& body, int seconds = kStartTimeLimitSeconds) {
  // The child holds the write end until it dies, and the parent closes its own copy after the
  // fork. Therefore the end of the pipe's data tells the parent that the child is gone, whether it
  // exited or was killed by a signal.
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {Outcome::Crashed, -1, "no pipe"};
  // Text still waiting in stdio buffers would be copied by the fork and could be printed twice, so
  // it is flushed first.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    // Keeps the engine's log out of the test's output. A body that wants the log sets a sink of
    // its own afterwards, as the store folder test does.
    engine::Log::SetSink([](engine::LogLevel, std::string_view, void*) {}, nullptr);
    // Nothing of the child may reach the test's own code: an exception ends it like a crash.
    try {
      // Exit codes tell how a body ended: 0 after a normal return, 1 when Send cannot write, 2
      // when no main store could be chosen, 3 after an exception.
      body(pipeFds[1]);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  Outcome outcome;
  // One deadline for the whole run. The time left is worked out anew on each pass, so a child that
  // keeps writing a little at a time cannot stretch its limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      outcome.kind = Outcome::Hung;
      ::kill(child, SIGKILL);
      break;
    }
    pollfd p{pipeFds[0], POLLIN, 0};
    // A timeout or an interrupted poll only goes round again; the deadline check at the top
    // decides whether the child is hung.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    // Zero bytes means that the last write end is closed, which is the normal way out of the loop.
    if (n <= 0) break;
    outcome.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  // Reaps the child in every case, also after the kill above, so that no zombie is left behind by
  // the many variants.
  int status = 0;
  ::waitpid(child, &status, 0);
  // A hung child was ended by our own SIGKILL; without this condition it would be recorded as a
  // crash.
  if (outcome.kind != Outcome::Hung) {
    if (WIFSIGNALED(status)) outcome.kind = Outcome::Crashed;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return outcome;
}

void Send(int out, const std::string& text) {
  // Written straight to the pipe, because the child leaves through _exit, which does not flush
  // stdio. The newline is what lets Line pick the answers apart.
  const std::string line = text + "\n";
  if (::write(out, line.data(), line.size()) < 0) ::_exit(1);
}

/// Two starts one after the other, with a ride paid between them: what each read, one line each.
Outcome TwoStarts(const fs::path& data, Store store) {
  // The three steps run in one child, each with its own application. The payment shows that a
  // folder recovered from damage also takes new writes and keeps them for the next start.
  return InChild([&](int out) {
    Send(out, Start(data, store));
    {
      // The inner scope ends this application before the second Start opens the same folder. When
      // no store can be chosen nothing is paid, and the second line then shows it.
      auto app = std::make_unique<engine::Application>(Options(data));
      if (ChooseMainStore(*app, store)) UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(10);
    }
    Send(out, Start(data, store));
  });
}

std::string Line(const std::string& text, int index) {
  // `index` counts from 0. A line that was not sent comes back empty, since each Send ends in a
  // newline: "a\n" gives "a" for 0 and "" for 1.
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i <= index && std::getline(in, line);) ++i;
  return line;
}

/// The progress line with the credits raised by `by`.
std::string PlusCredits(const std::string& progress, int by) {
  // The 8 is the length of "credits=". With `by` 10, "credits=1250 firstStart=1" becomes
  // "credits=1260 firstStart=1". The text must be a real progress line; "blocked" has no number to
  // parse.
  const std::size_t start = progress.find("credits=") + 8;
  const std::size_t end = progress.find(' ', start);
  return progress.substr(0, start) + std::to_string(std::stoi(progress.substr(start, end - start)) + by) +
         progress.substr(end);
}

// --- the saved folders ---

/// A folder as a few plays leave it: first start, a car bought, a part bought and equipped, a paint, a booster.
void MakeSavedFolder(const fs::path& data, Store store) {
  // The folder is made in a child as well, so no engine state from it stays in the test process
  // and the later children fork from a clean one.
  const Outcome made = InChild([&](int) {
    auto app = std::make_unique<engine::Application>(Options(data));
    if (!ChooseMainStore(*app, store)) ::_exit(2);
    RunProfileStage(*app);
    const auto& gt = CarEntitiesHolder::Instance().GetCarEntity(kBoughtCar);
    // This has to cover the car and the part. A purchase that cannot be paid is skipped without an
    // error, and the first test notices a missing car through its check of "cars=".
    UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(400000);
    {
      // The purchase object spans the payment and the bought state, so that both belong to one
      // purchase; the end of the scope ends it.
      auto purchase = CarEntityProcessor::BeginPurchase();
      if (UserProfile::CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(gt.price)) {
        CarEntityProcessor::SetCarBoughtState(gt, true);
      }
    }
    const auto parts = Car::Management::TuningComponentsHolder::Instance().GetAllEngineTuningComponents();
    Car::Management::SavableCarTuningDataset dataset;
    dataset.savableCarVisualConfig.bodyPaintID = "Ivory";
    {
      auto purchase = CarEntityProcessor::BeginPurchase();
      // The last part of the list is bought here, while the "part purchase" action buys index 1.
      // The list must hold more than two parts for that action to add one the folder does not own
      // yet.
      if (UserProfile::CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(parts.back()->Price())) {
        CarEntityProcessor::SetTuningComponentBoughtState(gt, *parts.back(), true);
        dataset.savableTuningComponents.engineID = parts.back()->ID();
        CarEntityProcessor::SaveCarEntityDataToCloud(gt, dataset);
      }
    }
    // Saving the tuning a second time gives the file an older version with "Ivory". A start that
    // falls back to that older state reads the wrong paint and is counted as progress lost.
    dataset.savableCarVisualConfig.bodyPaintID = "Scarlet";
    CarEntityProcessor::SaveCarEntityDataToCloud(gt, dataset);
    AvailableStorages::LocalStorageService().SetBytes("MoneyBooster", engine::Bytes(24, 7));
    UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(1234);
  });
  // The ASSERT macros return from the function they stand in, so this helper has to return void.
  ASSERT_EQ(made.kind, Outcome::Finished);
  ASSERT_EQ(made.exitCode, 0);
}

/// Every file of a folder that holds saves, relative to it.
std::vector<fs::path> SaveFiles(const fs::path& data) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    // The lock file and the .json and .jsonl files are left out, as they are not counted as
    // progress and damage to them would prove nothing here.
    if (!entry.is_regular_file() || name == "zarvo.lock" || name.ends_with(".json") || name.ends_with(".jsonl")) {
      continue;
    }
    files.push_back(fs::relative(entry.path(), data));
  }
  // The order of a directory walk is unspecified. Sorting makes the short sample hit the same
  // pairs of file and damage on each run.
  std::sort(files.begin(), files.end());
  return files;
}

void WriteBytes(const fs::path& path, const engine::Bytes& bytes) {
  std::string error;
  // Clears whatever stands at the path, a folder with its contents or a link itself rather than
  // its target, so that the open below creates a plain file.
  fs::remove_all(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  if (!bytes.empty() && ::write(fd, bytes.data(), bytes.size()) < 0) std::perror("write");
  ::close(fd);
}

struct Damage {
  // `apply` gets the file to damage and a second, unrelated file; only the swap uses the second.
  const char* name;
  std::function<void(const fs::path& file, const fs::path& other)> apply;
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"truncated",
       [](const fs::path& f, const fs::path&) {
         // The damages that edit content read the intact copy first, so they must run on a fresh
         // CopyFolder result, where the file exists and can be read.
         auto b = *platform::durable::ReadFile(f);
         b.resize(b.size() / 2);
         WriteBytes(f, b);
       }},
      {"zeroed", [](const fs::path& f,
                    const fs::path&) { WriteBytes(f, engine::Bytes(platform::durable::ReadFile(f)->size())); }},
      {"flipped byte",
       [](const fs::path& f, const fs::path&) {
         auto b = *platform::durable::ReadFile(f);
         // Inverts all eight bits of one byte a third of the way in: in a file of 90 bytes that is
         // index 30. The file must not be empty.
         b[b.size() / 3] ^= 0xff;
         WriteBytes(f, b);
       }},
      {"flipped bit in the tag",
       [](const fs::path& f, const fs::path&) {
         auto b = *platform::durable::ReadFile(f);
         b.back() ^= 1;
         WriteBytes(f, b);
       }},
      {"flipped bit in the header",
       [](const fs::path& f, const fs::path&) {
         auto b = *platform::durable::ReadFile(f);
         b[1] ^= 4;
         WriteBytes(f, b);
       }},
      {"empty", [](const fs::path& f, const fs::path&) { WriteBytes(f, {}); }},
      {"swapped with another file",
       [](const fs::path& f, const fs::path& other) { WriteBytes(f, *platform::durable::ReadFile(other)); }},
      {"a folder",
       [](const fs::path& f, const fs::path&) {
         // The folder gets an entry, because an empty one could be removed by a plain rmdir, and a
         // file cannot be renamed over either.
         fs::remove(f);
         fs::create_directories(f / "inside");
       }},
      {"a pipe",
       [](const fs::path& f, const fs::path&) {
         // Opening a pipe for reading normally blocks until a writer comes, so a start that opens
         // it like a file would hang.
         fs::remove(f);
         ::mkfifo(f.c_str(), 0600);
       }},
      {"unreadable", [](const fs::path& f, const fs::path&) { ::chmod(f.c_str(), 0); }},
      {"a link to /dev/zero",
       [](const fs::path& f, const fs::path&) {
         // The device never reports an end, so reading "the whole file" would go on without limit.
         // The urandom variant does the same with changing bytes in place of zeros.
         fs::remove(f);
         fs::create_symlink("/dev/zero", f);
       }},
      {"a link to /dev/urandom",
       [](const fs::path& f, const fs::path&) {
         fs::remove(f);
         fs::create_symlink("/dev/urandom", f);
       }},
      {"grown to 64 MiB", [](const fs::path& f, const fs::path&) { fs::resize_file(f, std::uintmax_t{64} << 20); }},
      {"removed", [](const fs::path& f, const fs::path&) { fs::remove(f); }},
  };
  return damages;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  // The old copy goes first; otherwise a pipe, link or folder left by the previous variant would
  // mix with the new one.
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

class SavesFaults : public ::testing::Test {
 protected:
  static Figures& figures() {
    // A static inside a function is shared by all tests of the fixture, so the totals are printed
    // once rather than per test.
    static Figures f;
    return f;
  }
  /// Counts the outcome (as a variant tried unless it only prepares one); true when the child finished.
  static bool Count(const Outcome& o, const std::string& what, bool variant = true) {
    if (variant) ++figures().variants;
    if (o.kind == Outcome::Hung) {
      ++figures().hangs;
      ADD_FAILURE() << what << ": hangs";
    } else if (o.kind == Outcome::Crashed || o.exitCode != 0) {
      // A child that finished with a nonzero code, such as 3 after an exception, counts as a crash
      // too. Callers must not compare its output, which may be cut short.
      ++figures().crashes;
      ADD_FAILURE() << what << ": crashes (exit " << o.exitCode << ")";
    }
    return o.kind == Outcome::Finished && o.exitCode == 0;
  }
  static void ProgressLost(const std::string& what, const std::string& expected, const std::string& got) {
    ++figures().progressLost;
    ADD_FAILURE() << what << ": progress lost\n  expected " << expected << "\n  read     " << got;
  }
};

TEST_F(SavesFaults, EveryFileOfASavedFolderDamagedInEveryWayKeepsTheProgress) {
  for (const Store store : {Store::Guest, Store::Cloud}) {
    testing_support::TempDir work;
    const fs::path pristine = work.path() / "pristine";
    MakeSavedFolder(pristine, store);
    const Outcome clean = TwoStarts(work.path() / "clean", store);  // an empty folder's first starts, discarded
    // The baseline start runs on a copy, because a start may write; `pristine` stays as
    // MakeSavedFolder left it for all variants.
    const fs::path baselineDir = work.path() / "baseline";
    CopyFolder(pristine, baselineDir);
    const Outcome baseline = InChild([&](int out) { Send(out, Start(baselineDir, store)); });
    ASSERT_TRUE(Count(baseline, "baseline", false) && Count(clean, "empty folder", false));
    const std::string expected = Line(baseline.output, 0);
    // Guards the yardstick itself: had the purchase not reached the folder, damaged starts would
    // be compared with a state that has nothing to lose.
    ASSERT_NE(expected.find(std::string("cars=pipit,") + kBoughtCar), std::string::npos) << expected;

    std::vector<fs::path> files = SaveFiles(pristine);
    const std::vector<Damage>& damages = Damages();
    // Counts pairs of file and damage, taking one in 11. With 14 kinds of damage, pairs 0 and 11
    // are kinds 0 and 11 of the first file, pair 22 is kind 8 of the second, and pair 33 is kind 5
    // of the third.
    int sample = 0;
    for (const fs::path& file : files) {
      for (const Damage& damage : damages) {
        // The sample: a few files and kinds, a different kind for each file.
        if (!Full() && (sample++ % 11 != 0)) continue;
        const std::string what = std::string(Name(store)) + " folder, " + file.string() + " " + damage.name;
        const fs::path data = work.path() / "variant";
        CopyFolder(pristine, data);
        // Another key's or file's content, never the file's own copy.
        const auto other = std::find_if(files.begin(), files.end(), [&file](const fs::path& f) {
          // Checked in both directions, since `file` may itself be the backup. A main file and its
          // backup hold the same key, so swapping them would not be foreign content.
          return f != file && f != platform::durable::BackupOf(file) && file != platform::durable::BackupOf(f);
        });
        damage.apply(data / file, data / *other);
        const Outcome o = TwoStarts(data, store);
        ::chmod((data / file).c_str(), 0600);
        if (!Count(o, what)) continue;
        const std::string first = Line(o.output, 0), second = Line(o.output, 1);
        // The second start is judged only when the first read the right state; it must then show
        // the same progress with the 10 credits of the ride on top.
        if (first != expected) {
          ProgressLost(what + " (first start)", expected, first);
        } else if (second != PlusCredits(expected, 10)) {
          ProgressLost(what + " (second start)", PlusCredits(expected, 10), second);
        }
      }
    }
  }
}

TEST_F(SavesFaults, AStoreFolderThatIsNoFolderNeverHangsAndSaysWhatToDo) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> kinds = {
      {"a file", [](const fs::path& f) { WriteBytes(f, engine::Bytes(10, 1)); }},
      {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"unreadable",
       [](const fs::path& f) {
         fs::create_directories(f);
         ::chmod(f.c_str(), 0);
       }},
  };
  for (const auto& [name, make] : kinds) {
    testing_support::TempDir work;
    const fs::path data = work.path() / "data";
    MakeSavedFolder(data, Store::Cloud);
    // Only the cloud folder is replaced. The rest of the data folder stays, and the start is
    // expected to know from it that the cloud was used.
    fs::remove_all(data / "cloud");
    make(data / "cloud");
    const Outcome o = InChild([&](int out) {
      std::string logged;
      // Replaces the silent sink that InChild set, and must come before Start so that messages
      // from the start-up are caught.
      engine::Log::SetSink([](engine::LogLevel, std::string_view line,
                              void* self) { *static_cast<std::string*>(self) += std::string(line) + "\n"; },
                           &logged);
      Send(out, Start(data, Store::Cloud));
      Send(out, logged.find("cloud folder") != std::string::npos ? "said" : "silent");
    });
    ::chmod((data / "cloud").c_str(), 0700);
    if (!Count(o, std::string("cloud folder ") + name)) continue;
    // A player with cloud history is never moved to a fresh store: the start-up waits at the quit-only dialog.
    const bool unreadableToRoot = std::string(name) == "unreadable" && ::geteuid() == 0;
    if (!unreadableToRoot) {
      EXPECT_EQ(Line(o.output, 0), "blocked") << name;
      EXPECT_EQ(Line(o.output, 1), "said") << name;
    }
  }
}

TEST_F(SavesFaults, ADataFolderThatIsNoFolderIsRefusedAtOnceInOneLine) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> kinds = {
      {"a file", [](const fs::path& f) { WriteBytes(f, engine::Bytes(10, 1)); }},
      {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
  };
  for (const auto& [name, make] : kinds) {
    testing_support::TempDir work;
    const fs::path data = work.path() / "data";
    // The data folder's own path becomes the wrong thing, so there is no saved progress here and
    // only the lock is tried.
    make(data);
    const Outcome o = InChild([&](int out) {
      std::string error;
      const auto lock = platform::DataFolderLock::Acquire(data, error);
      // "used" names neither the path nor the option, so a lock that is wrongly granted fails both
      // expectations below.
      Send(out, lock ? std::string("used") : error);
    });
    if (!Count(o, std::string("data folder ") + name)) continue;
    const std::string said = Line(o.output, 0);
    EXPECT_NE(said.find(data.string()), std::string::npos) << name << ": " << said;
    EXPECT_NE(said.find("--data-dir"), std::string::npos) << name << ": " << said;
  }
}

// --- kills at every write ---

struct Action {
  // `run` expects an application with its main store chosen, on a folder from MakeSavedFolder, and
  // must change something that ReadProgress tells.
  const char* name;
  std::function<void()> run;
  /// True when what a start reads after the action was cut short is the folder before it or after it, whole.
  std::function<bool(const std::string& before, const std::string& after, const std::string& read)> whole;
};

bool BeforeOrAfter(const std::string& before, const std::string& after, const std::string& read) {
  // Comparing the whole text catches halves: credits spent without the car, or the car without the
  // payment, match neither side.
  return read == before || read == after;
}

// Counts down the writes left until the kill. It is set in the child just before the observer, so
// the parent's copy stays 0.
int g_killAtStep = 0;
void CountStep(const char*) {
  // With 3, the third step ends the process; an action with only two steps leaves 1 and runs to
  // its end. _exit skips destructors, so nothing is tidied up, and code 0 keeps the intended kill
  // from counting as a crash.
  if (--g_killAtStep == 0) ::_exit(0);
}

const std::vector<Action>& Actions() {
  static const std::vector<Action> actions = {
      {"car purchase",
       [] {
         // A car that MakeSavedFolder does not buy, so the "cars=" list differs before and after.
         const auto& car = CarEntitiesHolder::Instance().GetCarEntity("bruiser");
         auto purchase = CarEntityProcessor::BeginPurchase();
         if (UserProfile::CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(car.price)) {
           CarEntityProcessor::SetCarBoughtState(car, true);
         }
       },
       BeforeOrAfter},
      {"part purchase",
       [] {
         const auto& gt = CarEntitiesHolder::Instance().GetCarEntity(kBoughtCar);
         const auto* part = Car::Management::TuningComponentsHolder::Instance().GetAllEngineTuningComponents()[1];
         // The dereference relies on the tuning that MakeSavedFolder saved for this car.
         auto dataset = *CarEntityProcessor::LoadSavedCarTuningDataset(gt);
         auto purchase = CarEntityProcessor::BeginPurchase();
         if (UserProfile::CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(part->Price())) {
           // Payment, ownership and the equipped engine all fall within one purchase, so a kill
           // between them must not leave, say, an engine equipped that was never paid for.
           CarEntityProcessor::SetTuningComponentBoughtState(gt, *part, true);
           dataset.savableTuningComponents.engineID = part->ID();
           CarEntityProcessor::SaveCarEntityDataToCloud(gt, dataset);
         }
       },
       BeforeOrAfter},
      {"paint and wheels",
       [] {
         const auto& gt = CarEntitiesHolder::Instance().GetCarEntity(kBoughtCar);
         auto dataset = *CarEntityProcessor::LoadSavedCarTuningDataset(gt);
         dataset.savableCarVisualConfig.bodyPaintID = "Cobalt";
         CarEntityProcessor::SaveCarEntityDataToCloud(gt, dataset);
       },
       BeforeOrAfter},
      {"booster", [] { AvailableStorages::LocalStorageService().SetBytes("MoneyBooster", engine::Bytes(31, 9)); },
       BeforeOrAfter},
      {"ride payout", [] { UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(777); }, BeforeOrAfter},
  };
  return actions;
}

TEST_F(SavesFaults, APurchaseKilledAtEveryWriteLandsWholeOrNotAtAll) {
  for (const Store store : {Store::Guest, Store::Cloud}) {
    testing_support::TempDir work;
    const fs::path pristine = work.path() / "pristine";
    MakeSavedFolder(pristine, store);
    for (const Action& action : Actions()) {
      const fs::path data = work.path() / "variant";
      // What a start reads before and after the whole action.
      CopyFolder(pristine, data);
      // One child reads the state, acts and reads again. These two texts are the only results
      // accepted after a kill.
      const Outcome ends = InChild([&](int out) {
        Send(out, Start(data, store));
        {
          auto app = std::make_unique<engine::Application>(Options(data));
          if (!ChooseMainStore(*app, store)) ::_exit(2);
          action.run();
        }
        Send(out, Start(data, store));
      });
      ASSERT_TRUE(Count(ends, action.name, false));
      const std::string before = Line(ends.output, 0), after = Line(ends.output, 1);
      // Were both ends equal, the action would have had no visible effect and the comparison could
      // not tell whole from missing.
      ASSERT_NE(before, after) << action.name;
      // The number of writes is not known beforehand, so the loop goes on until a child reports
      // "finished", meaning that its step lies past the last write.
      for (int step = 1;; ++step) {
        // The sample takes steps 1 to 4, then 8, 12 and so on. An action with 6 writes is killed
        // at 1, 2, 3 and 4 and runs through at 8, which ends the loop.
        if (!Full() && step > 3 && step % 4 != 0) continue;
        const std::string what =
            std::string(Name(store)) + " " + action.name + " killed at step " + std::to_string(step);
        CopyFolder(pristine, data);
        const Outcome killed = InChild([&](int out) {
          auto app = std::make_unique<engine::Application>(Options(data));
          if (!ChooseMainStore(*app, store)) ::_exit(2);
          // Set after the store choice, so that step 1 is the first write of the action itself and
          // not one of the start-up.
          g_killAtStep = step;
          platform::durable::SetStepObserver(CountStep);
          action.run();
          // Taken off before the application is destroyed, so that writes during its teardown are
          // not counted as steps.
          platform::durable::SetStepObserver(nullptr);
          Send(out, "finished");
        });
        if (!Count(killed, what + " (the kill)", false)) break;
        // A second process opens the folder exactly as the kill left it, with nothing carried over
        // in memory.
        const Outcome restart = InChild([&](int out) { Send(out, Start(data, store)); });
        if (!Count(restart, what)) continue;
        const std::string read = Line(restart.output, 0);
        if (!action.whole(before, after, read))
          ProgressLost(what, std::string(before).append("\n  or       ").append(after), read);
        // Stands after the comparison, so the run that was not cut short is checked as well before
        // the loop ends.
        if (killed.output.find("finished") != std::string::npos) break;  // no step was left to kill at
      }
    }
  }
}

TEST_F(SavesFaults, AFirstStartKilledAtEveryWritePaysTheStartingCreditsOnce) {
  for (const Store store : {Store::Guest, Store::Cloud}) {
    testing_support::TempDir work;
    const fs::path data = work.path() / "data";
    // An uninterrupted first start gives the yardstick; `data` does not exist before it.
    const Outcome whole = InChild([&](int out) { Send(out, Start(data, store)); });
    ASSERT_TRUE(Count(whole, "first start", false));
    const std::string expected = Line(whole.output, 0);
    for (int step = 1;; ++step) {
      // The sample takes steps 1 and 2, then each fifth: 5, 10, 15.
      if (!Full() && step > 2 && step % 5 != 0) continue;
      const std::string what = std::string(Name(store)) + " first start killed at step " + std::to_string(step);
      // Every step begins without a folder, since a first start happens only where nothing was
      // saved.
      fs::remove_all(data);
      const Outcome killed = InChild([&](int out) {
        auto app = std::make_unique<engine::Application>(Options(data));
        // Unlike in the purchase test, the count starts before the store is chosen, because on a
        // new folder that choice is part of the first start and its writes must survive a kill
        // too.
        g_killAtStep = step;
        platform::durable::SetStepObserver(CountStep);
        if (!ChooseMainStore(*app, store)) ::_exit(2);
        RunProfileStage(*app);
        platform::durable::SetStepObserver(nullptr);
        Send(out, "finished");
      });
      if (!Count(killed, what + " (the kill)", false)) break;
      const Outcome restart = InChild([&](int out) { Send(out, Start(data, store)); });
      if (!Count(restart, what)) continue;
      // Starting credits paid twice or not at all show up in "credits=". After the run that
      // finished, the restart must read the same sum, so a second start adds nothing.
      if (Line(restart.output, 0) != expected) ProgressLost(what, expected, Line(restart.output, 0));
      if (killed.output.find("finished") != std::string::npos) break;
    }
  }
}

}  // namespace
