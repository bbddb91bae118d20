/*
 * Exercises the developer bench: how it reads geolocation replies, how it looks up a country in
 * two requests, and what its buttons change. The lookup tests point the configured service
 * addresses at an HTTP server on a loopback port, which hands out an address and records the one
 * it is then asked about. The button tests need no server and check settings, selection and stored
 * values directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <thread>

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/settings/game_settings.h"
#include "app_services/storage/available_storages.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entities_holder.h"
#include "engine/core/log.h"
#include "support/service_helpers.h"
#include "ui/dev/tested_scritp.h"

namespace {

using DevTools::tested_scritp;

TEST(DevBenchTest, GeolocationRepliesAreReadOnlyWhenWhole) {
  // The optional is dereferenced without a check, so this line relies on the reply being accepted;
  // the unknown field "x" must not spoil it.
  EXPECT_EQ(tested_scritp::IpApiData::CreateFromJSON(R"({"country_name": "Freedonia", "x": 1})")->country_name,
            "Freedonia");
  EXPECT_FALSE(tested_scritp::IpApiData::CreateFromJSON("<html>").has_value());
  EXPECT_FALSE(tested_scritp::IpApiData::CreateFromJSON(R"({"country_name": 5})").has_value());
}

class DevBenchServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/ip", [this](const httplib::Request&, httplib::Response& res) { res.set_content(echo, "text/plain"); });
    server.Get(R"(/geo/(.*)/json/)", [this](const httplib::Request& req, httplib::Response& res) {
      asked = req.matches[1];
      res.set_content(R"({"country_name": "Freedonia"})", "application/json");
    });
    // Binding comes before the application is built, because the port it returns goes into the two
    // URLs of the configuration.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    app = std::make_unique<engine::Application>(
        testing_support::ConfiguredOptions(dir.path(), {{"ipEchoUrl", base + "/ip"}, {"ipGeoUrl", base + "/geo/"}}));
  }
  void TearDown() override {
    // The application goes first, while the server can still answer it. The thread must be joined
    // before the fixture is destroyed, since destroying a joinable std::thread terminates the
    // program.
    app.reset();
    server.stop();
    thread.join();
  }
  bool Lookup() {
    auto& bench = engine::CreateGameObject("Bench").AddComponent<tested_scritp>();
    bench.GetCountryName();
    // The condition is never met, so this runs frames for the full half second and returns false;
    // callers look at `asked` instead. A fixed wait is needed because one test expects that no
    // second request comes.
    return testing_support::RunUntil(
        *app, [] { return false; }, 0.5);
  }

  testing_support::TempDir dir;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  // The line break at the end is deliberate test input: the address asked for must come out
  // without it.
  std::string echo = "203.0.113.7\n";
  std::string asked;
  std::unique_ptr<engine::Application> app;
};

TEST_F(DevBenchServerTest, TheEchoedAddressIsAskedForItsCountry) {
  Lookup();
  EXPECT_EQ(asked, "203.0.113.7");
}

TEST_F(DevBenchServerTest, AnEchoThatIsNoAddressNeverReachesTheSecondRequest) {
  // The /ip handler reads `echo` when a request comes in, so a change made after SetUp still
  // counts.
  echo = "1.2.3.4/../admin?x=";
  Lookup();
  EXPECT_TRUE(asked.empty());
}

TEST(DevBenchLocalTest, GamepadAndRenderButtonsDoWhatTheySay) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  auto& bench = engine::CreateGameObject("Bench").AddComponent<tested_scritp>();
  DevTools::RendererData renderer;
  bench.targetRendererData = &renderer;
  bench.ChangeRender();
  EXPECT_EQ(renderer.renderingMode, DevTools::RendererData::RenderingMode::Deferred);
  int raised = 0;
  engine::Lifetime listener;
  // Counts only reports of `true`, so 1 means that support was announced as on exactly once.
  Settings::GameSettings::OnGamepadSupportChanged().Add(listener, [&](bool on) { raised += on ? 1 : 0; });
  bench.Gamepad();
  EXPECT_TRUE(Settings::GameSettings::GetGamepadSupport());
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(bench.gameObject().scene() == &app.scenes().persistentScene()) << "it survives scene loads";
}

TEST(DevBenchLocalTest, TheCarButtonSelectsItsCarAndDrivesItsInstance) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  auto& bench = engine::CreateGameObject("Bench").AddComponent<tested_scritp>();
  const auto& gt = Car::Management::CarEntitiesHolder::Instance().GetCarEntity("aurelle-gt");
  auto& reader = engine::CreateGameObject("Car").AddComponent<Car::Management::CarEntityReader>();
  bench.carEntity = &gt;
  bench.drivenCar = &reader;
  std::vector<Car::Management::CarEntityReader*> heard;
  engine::Lifetime listener;
  // Added before the press, so that the list shows both a missing report and a repeated one.
  UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Add(listener, [&](auto* car) { heard.push_back(car); });

  bench.Action1();

  EXPECT_EQ(UserProfile::LocalUserRuntimeProfile::SelectedCarEntity(), &gt);
  // The selection is checked in storage as well as in the runtime profile, as the button must
  // change both.
  EXPECT_EQ(StorageServices::AvailableStorages::MainStorageService().GetString("LastSelectedCarEntityID"),
            "aurelle-gt");
  EXPECT_EQ(UserProfile::LocalUserRuntimeProfile::DrivenCar(), &reader);
  EXPECT_EQ(heard, std::vector<Car::Management::CarEntityReader*>{&reader});
}

}  // namespace
