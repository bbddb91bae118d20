/*
 * Checks how a remote configuration answer is fetched, vetted and laid over the authored settings,
 * and that start-up finishes whatever the server does. A test sets the body and delay of a
 * loopback server; the fixture's Start then builds an application with that address and drives the
 * initialization stage frame by frame until it reports itself initialized. Results are read back
 * through the shared settings instances. The temporary directory lasts for the whole test, so an
 * answer kept by one Start is there for the next, which several tests rely on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "app_services/remote_config/balance_settings.h"
#include "app_services/remote_config/remote_config_initialization_stage.h"
#include "app_services/remote_config/remote_value_ranges.h"
#include "engine/scene/game_object.h"
#include "support/loopback_http_server.h"
#include "support/test_app.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace {

using namespace RemoteConfiguration;

/// A loopback configuration server whose answer and delay the test sets.
class ConfigServer {
 public:
  // The handler reads body and delayMs when a request comes, so a test sets them before the
  // fixture's Start, and one server can give different answers to successive starts.
  ConfigServer() {
    http.server.Get("/config", [this](const httplib::Request& req, httplib::Response& res) {
      lastPlatform = req.get_param_value("platform");
      lastGender = req.get_param_value("gender");
      // Waits in steps of 10 ms, so a delay of 1500 is up to 150 steps and the stopping flag ends
      // it within about one step. A delay below 10 rounds down to none.
      for (int i = 0; i < delayMs / 10 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content(body, "application/json");
    });
    http.Start();
  }
  ~ConfigServer() {
    // Set before Stop, so that a handler still in its delay loop leaves early and the shutdown
    // need not sit through the rest of the delay.
    stopping = true;
    http.Stop();
  }
  std::string Url() const { return http.Url("/config"); }

  std::string body = "{}";
  int delayMs = 0;
  std::string lastPlatform, lastGender;
  std::atomic<bool> stopping{false};
  // Declared last and so destroyed first, while the fields its handler uses still exist.
  testing_support::LoopbackHttpServer http;
};

class RemoteConfigTest : public ::testing::Test {
 protected:
  /// One start with this address: runs the stage until it applies (or 5 s pass), checking no frame waits.
  RemoteConfigInitializationStage& Start(const std::string& url, int timeoutMs = 2000) {
    // Ends the previous application before the same directory is handed to a new one.
    app.reset();
    auto options = testing_support::TestOptions(dir.path());
    options.config.Set("remoteConfigUrl", url);
    options.config.Set("remoteConfigTimeoutMs", std::to_string(timeoutMs));
    app = std::make_unique<engine::Application>(std::move(options));
    // Content is read before the clock starts, so that a slow frame can only be the network's.
    TempGameBalanceSettings::Instance();
    RemoteEmailsAndLinks::Instance();
    PromoCodesStorage::Instance();
    GlobalVehiclePhysicsSettings::Instance();
    VehiclePhysicsGroundMaterials::Instance();
    auto& stage = engine::CreateGameObject("Remote").AddComponent<RemoteConfigInitializationStage>();
    stage.Initialize();
    // The limit is in real time because the fetch is too, while RunFrame is merely told that 1/60
    // s has passed. Five seconds is well above the longest timeout used here, 2000 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stage.IsInitialized() && std::chrono::steady_clock::now() < deadline) {
      const auto before = std::chrono::steady_clock::now();
      app->RunFrame(1.0 / 60.0);
      // 200 ms is half the shortest timeout in these tests, 400 ms, so a frame that sat through a
      // timeout is caught.
      EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200))
          << "a frame waited for the network";
      ++frames;
      // Without this pause the loop would spin through frames at full speed while the request is
      // in flight.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return stage;
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  // Start adds to this and never clears it, so a test that looks at a single start sets it to zero
  // first.
  int frames = 0;
};

TEST_F(RemoteConfigTest, ARemoteObjectChangesOnlyTheFieldsItNames) {
  ConfigServer server;
  // The drift section is JSON text inside a string while the others are plain objects; both forms
  // have to be understood.
  server.body = R"({
    "temp-game-balance-settings": {"racingPointsFactor": 2.5, "forwardStiffness": 0.8},
    "drift-vehicle-physics-config": "{\"relativeBrakeForce\": 900}",
    "promo-codes-storage": {"promoCodes": [{"promoCode": "SPRING", "moneyAmount": 300}]},
    "emails-and-links": {"supportEmail": "help@zarvo.example"}
  })";
  auto& stage = Start(server.Url());
  ASSERT_TRUE(stage.IsInitialized());
  EXPECT_FLOAT_EQ(stage.Progress(), 1.0F);
  const auto& balance = TempGameBalanceSettings::Instance();
  EXPECT_FLOAT_EQ(balance.racingPointsFactor, 2.5F);
  EXPECT_EQ(balance.firstStartWalletAmount, 5000);  // authored
  auto* physics = GlobalVehiclePhysicsSettings::Instance();
  ASSERT_NE(physics, nullptr);
  ASSERT_GE(physics->vehiclePhysicsConfigs.size(), 2U);
  EXPECT_FLOAT_EQ(physics->vehiclePhysicsConfigs[0].relativeBrakeForce, 900);
  // The stiffness is sent in the balance section, so applying that section has to carry it over to
  // the ground frictions as well.
  EXPECT_FLOAT_EQ(VehiclePhysicsGroundMaterials::Instance()->frictions.at(0).forwardStiffness, 0.8F);
  PromoCodeBase code;
  EXPECT_TRUE(PromoCodesStorage::Instance().TryGetPromoCodeData("SPRING", code));
  EXPECT_EQ(code.moneyAmount, 300);
  // A list is replaced whole, not merged: once the answer brings its own promoCodes, the authored
  // WELCOME is gone.
  EXPECT_FALSE(PromoCodesStorage::Instance().TryGetPromoCodeData("WELCOME", code));
  EXPECT_EQ(RemoteEmailsAndLinks::Instance().SupportEmail(), "help@zarvo.example");
  EXPECT_EQ(server.lastPlatform, "android");
  EXPECT_EQ(server.lastGender, "DoNotIndicate");
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeKeepsItsAuthoredValue) {
  ConfigServer server;
  // Refusal works field by field: the text in place of a wallet amount leaves 5000, while
  // driftPointsFactor beside it becomes 3. An array where a section's object belongs must not stop
  // the stage either.
  server.body = R"({"temp-game-balance-settings": {"firstStartWalletAmount": "lots", "driftPointsFactor": 3},
                    "racing-vehicle-physics-config": [1, 2]})";
  auto& stage = Start(server.Url());
  ASSERT_TRUE(stage.IsInitialized());
  EXPECT_EQ(TempGameBalanceSettings::Instance().firstStartWalletAmount, 5000);
  EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().driftPointsFactor, 3);
}

TEST_F(RemoteConfigTest, SlowDownOrRubbishStillFinishesWithTheAuthoredValues) {
  ConfigServer server;
  struct Case {
    const char* what;
    std::string url;
    std::string body;
    int delayMs;
    int timeoutMs;
  };
  // The slow case answers after 1500 ms against a timeout of 400, so its valid body arrives too
  // late to be used. The unset case has no address at all.
  const Case cases[] = {
      {"unset", "", "", 0, 2000},
      {"rubbish", server.Url(), "<html>not json</html>", 0, 2000},
      {"slow", server.Url(), R"({"temp-game-balance-settings": {"driftPointsFactor": 9}})", 1500, 400},
      {"down", "http://127.0.0.1:1/config", "", 0, 2000},
  };
  // The cases share one directory, so none may leave an answer behind: if the slow case's 9 were
  // kept, the down case after it would show 9 instead of 10.
  for (const Case& c : cases) {
    server.body = c.body;
    server.delayMs = c.delayMs;
    frames = 0;
    auto& stage = Start(c.url, c.timeoutMs);
    EXPECT_TRUE(stage.IsInitialized()) << c.what;
    EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().driftPointsFactor, 10) << c.what;  // the authored value
    EXPECT_FLOAT_EQ(VehiclePhysicsGroundMaterials::Instance()->frictions.at(0).forwardStiffness,
                    TempGameBalanceSettings::Instance().forwardStiffness)
        << c.what;
    // A loop that blocked on the fetch would get through only a few frames in the 400 ms.
    if (std::string(c.what) == "slow") {
      EXPECT_GT(frames, 5) << "frames went on while the fetch waited";
    }
  }
}

TEST_F(RemoteConfigTest, TheLastGoodAnswerStandsInWhenTheServerIsGone) {
  {
    ConfigServer server;
    server.body = R"({"temp-game-balance-settings": {"racingPointsConvertDivider": 42}})";
    Start(server.Url());
    EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().racingPointsConvertDivider, 42);
  }
  // The server ended with the block above, so 42 has to come from the kept answer and not from the
  // network.
  auto& stage = Start("http://127.0.0.1:1/config", 500);
  ASSERT_TRUE(stage.IsInitialized());
  EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().racingPointsConvertDivider, 42);
}

TEST_F(RemoteConfigTest, APendingCompletionKeepsTheStageOpen) {
  auto& stage = Start("");
  ASSERT_TRUE(stage.IsInitialized());
  // Start only supplies a running application. This second stage is never initialized; it is
  // handed results directly, and Failed completes it just as a success would.
  auto& second = engine::CreateGameObject("Remote").AddComponent<RemoteConfigInitializationStage>();
  second.ApplyRemoteSettings({ConfigRequestStatus::Pending, ConfigOrigin::Remote});
  EXPECT_FALSE(second.IsInitialized());
  second.ApplyRemoteSettings({ConfigRequestStatus::Failed, ConfigOrigin::Default});
  EXPECT_TRUE(second.IsInitialized());
}

TEST_F(RemoteConfigTest, AbsurdNumbersKeepTheirAuthoredValuesAndTheAnswerIsNotKept) {
  {
    ConfigServer server;
    server.body = R"({"temp-game-balance-settings": {"racingPointsConvertDivider": 42}})";
    Start(server.Url());
    // Sane and absurd values are mixed on purpose. 3000000000 is beyond a 32-bit int, and in
    // maxSteerAngleRange only y is out of bounds, so limits have to reach inside nested objects.
    // RICH's amount is the largest 32-bit int: it fits the type, so only a range can refuse it.
    server.body = R"({
      "temp-game-balance-settings": {"driftPointsConvertDivider": 1e-30, "firstStartWalletAmount": 3000000000,
                                     "racingPointsFactor": 2, "multiplayerRodeZuzovDurationTime": -1},
      "drift-vehicle-physics-config": {"wheelTorqueFactor": 1e6, "maxSteerAngleRange": {"x": 10, "y": 1e9},
                                       "ESPStrength": 0.5},
      "promo-codes-storage": {"promoCodes": [{"promoCode": "RICH", "moneyAmount": 2147483647}]}
    })";
    auto& stage = Start(server.Url());
    ASSERT_TRUE(stage.IsInitialized());
  }
  const auto& balance = TempGameBalanceSettings::Instance();
  EXPECT_FLOAT_EQ(balance.driftPointsConvertDivider, 4);
  EXPECT_EQ(balance.firstStartWalletAmount, 5000);
  EXPECT_FLOAT_EQ(balance.multiplayerRodeZuzovDurationTime, 600);
  EXPECT_FLOAT_EQ(balance.racingPointsFactor, 2) << "a sane value beside absurd ones applies";
  const auto& drift = GlobalVehiclePhysicsSettings::Instance()->vehiclePhysicsConfigs.at(0);
  EXPECT_FLOAT_EQ(drift.wheelTorqueFactor, 0.5F);
  EXPECT_FLOAT_EQ(drift.maxSteerAngleRange.y, 90);
  EXPECT_FLOAT_EQ(drift.ESPStrength, 0.5F);
  PromoCodeBase code;
  EXPECT_FALSE(PromoCodesStorage::Instance().TryGetPromoCodeData("RICH", code));
  // One refused amount leaves the whole authored list in place, which is why WELCOME is still
  // found here.
  EXPECT_TRUE(PromoCodesStorage::Instance().TryGetPromoCodeData("WELCOME", code));

  // With the server gone, the last answer that applied whole stands in, not the refused one.
  Start("http://127.0.0.1:1/config", 500);
  EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().racingPointsConvertDivider, 42);
  // The 2 was applied in the previous start, so a return to 1 shows that no part of that answer
  // was saved.
  EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().racingPointsFactor, 1);
}

TEST_F(RemoteConfigTest, HostileAnswersFailTheFetchAndAreNeverKept) {
  // Nested 100000 levels deep: a parser that calls itself once per bracket could run out of stack
  // on this.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The first body nests directly. The second hides its nesting in a string, where it shows up
  // only when the section's text is parsed in its turn. The third is flat but slightly over 1 MiB,
  // as its value alone has 1048576 characters.
  const std::string cases[] = {
      R"({"temp-game-balance-settings": )" + deep + "}",
      R"({"temp-game-balance-settings": ")" + std::string(100000, '{') + R"("})",
      R"({"emails-and-links": {"supportEmail": ")" + std::string(std::size_t{1} << 20, 'a') + R"("}})",
  };
  for (const std::string& body : cases) {
    SCOPED_TRACE(body.substr(0, 40));
    {
      ConfigServer server;
      server.body = body;
      auto& stage = Start(server.Url());
      ASSERT_TRUE(stage.IsInitialized());
      EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().driftPointsFactor, 10);
    }
    // Looked at before the next start, because a harmful answer on disk would be met again at each
    // later start.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / RemoteConfigService::kCacheFile));
    auto& stage = Start("http://127.0.0.1:1/config", 500);
    EXPECT_TRUE(stage.IsInitialized()) << "a later start with no server";
  }
}

TEST_F(RemoteConfigTest, AKeptAnswerThatCannotBeReadIsLeftOut) {
  const auto cache = dir.path() / RemoteConfigService::kCacheFile;
  // Five things that can stand where the kept answer belongs. Opening a FIFO for reading normally
  // blocks until a writer appears, and /dev/zero never ends, so a plain read to the end would hang
  // on either.
  const std::function<void()> makes[] = {
      [&] { std::ofstream(cache) << std::string(100000, '[') + std::string(100000, ']'); },
      [&] { std::ofstream(cache) << R"({"emails-and-links": ")" << std::string(std::size_t{1} << 20, ' ') << "\"}"; },
      [&] { std::filesystem::create_directory(cache); },
      [&] { ASSERT_EQ(::mkfifo(cache.c_str(), 0600), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", cache); },
  };
  for (const auto& make : makes) {
    // Handles each kind, the directory included, and removes a symlink itself, not its target. On
    // the first pass there is nothing to remove.
    std::filesystem::remove_all(cache);
    make();
    // With no address given, the kept answer is the only remote source left to try.
    auto& stage = Start("");
    EXPECT_TRUE(stage.IsInitialized());
    EXPECT_FLOAT_EQ(TempGameBalanceSettings::Instance().driftPointsFactor, 10);
  }
}

TEST(RemoteValueRangesContent, EveryRemoteNumberHasARangeThatHoldsItsAuthoredValue) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  const RemoteValueRanges& ranges = RemoteValueRanges::Instance();
  // Walks the top-level members of the settings as JSON and passes each value on whole, nested
  // objects and lists included. An empty text from Refusal means the value is accepted.
  const auto check = [&ranges](const char* section, const nlohmann::json& authored) {
    for (const auto& [member, value] : authored.items()) {
      EXPECT_EQ(ranges.Refusal(section, member, value), "") << section;
    }
  };
  check(RemoteConfigInitializationStage::kTempGameBalanceSettingsKey, TempGameBalanceSettings::Instance());
  // The presets share one section of ranges, so each limit has to suit all of them.
  for (const auto& preset : GlobalVehiclePhysicsSettings::Instance()->vehiclePhysicsConfigs)
    check(RemoteValueRanges::kVehiclePhysicsConfigSection, preset);
  check(RemoteConfigInitializationStage::kPromoCodesStorageKey, PromoCodesStorage::Instance());
  // A record with every number set, so that a field the authored assets leave out still needs its range.
  PromoCodeBase code;
  code.moneyAmount = 1;
  code.expiryDate = 1;
  check(RemoteConfigInitializationStage::kPromoCodesStorageKey, nlohmann::json{{"promoCodes", {code}}});
  // The section is a real one and 1 is a modest number, which leaves the unknown name as the cause
  // of the refusal.
  EXPECT_NE(ranges.Refusal(RemoteConfigInitializationStage::kTempGameBalanceSettingsKey, "noSuchField", 1), "")
      << "a number with no range is refused";
}

}  // namespace
