/*
 * Runs the country check in an application against a small HTTP server on the loopback interface,
 * so that both requests, first the address echo and then the geolocation lookup, cross real
 * sockets. The server answers on its own thread with bodies the tests may swap between runs, and
 * counts its hits. RunCheck builds an application around two URLs, adds the component and runs
 * frames until the component is gone or a quit was requested. The slow-service test drives its
 * frames by hand instead, because it has to look at the server between them.
 */
#include "app_services/launching/country_check.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/service_helpers.h"

namespace {

using Launching::CountryCheck;

/// A loopback pair of services: the echo answers `echoBody`, the geolocation `geoBody` after `geoDelay`.
class FakeServices {
 public:
  FakeServices() {
    server.Get("/ip", [this](const httplib::Request&, httplib::Response& res) {
      ++echoHits;
      res.set_content(echoBody, "text/plain");
    });
    server.Get(R"(/geo/(.*)/json/)", [this](const httplib::Request& req, httplib::Response& res) {
      ++geoHits;
      lastAddress = req.matches[1];
      answering = true;
      std::this_thread::sleep_for(geoDelay);
      answering = false;
      res.set_content(geoBody, "application/json");
    });
    // The system picks a free port, so test runs side by side do not collide. Binding happens
    // before the thread starts, so Base() has the final port as soon as the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening for ever.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeServices() {
    // Stopping comes first because it makes listen_after_bind return. Without it the join would
    // wait for ever, and destroying a thread that was not joined terminates the process.
    server.stop();
    thread.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  // The newline at the end is deliberate: the geolocation path must receive the bare address,
  // which lastAddress confirms.
  std::string echoBody = "203.0.113.7\n";
  std::string geoBody = R"({"country_code": "DE", "city": "x"})";
  std::chrono::milliseconds geoDelay{0};
  // The server thread writes these while the test thread reads them, hence the atomics.
  std::atomic<int> echoHits{0}, geoHits{0};
  std::atomic<bool> answering{false};
  std::string lastAddress;
};

struct Outcome {
  bool quit = false;
  bool finished = false;
};

Outcome RunCheck(const std::string& echoUrl, const std::string& geoUrl) {
  // A fresh directory and application for each run keep anything stored by one run out of the
  // next.
  testing_support::TempDir dir;
  engine::Application app(
      testing_support::ConfiguredOptions(dir.path(), {{"ipEchoUrl", echoUrl}, {"ipGeoUrl", geoUrl}}));
  engine::CreateGameObject("CountryCheck").AddComponent<CountryCheck>();
  const bool finished = testing_support::RunUntil(
      app, [&] { return engine::FindObjectOfType<CountryCheck>() == nullptr || app.quitRequested(); });
  return {app.quitRequested(), finished};
}

TEST(CountryCheck, ClosesTheGameOnlyForTheOneCountryCode) {
  FakeServices services;
  // The comparison is not a general case-insensitive one: "RU" and "ru" quit, but the mixed "Ru"
  // does not.
  for (const auto& [code, quits] :
       std::vector<std::pair<std::string, bool>>{{"RU", true}, {"ru", true}, {"Ru", false}, {"DE", false}}) {
    SCOPED_TRACE(code);
    // The code is spliced between two raw strings; for RU the body becomes {"country_code": "RU"}.
    services.geoBody = R"({"country_code": ")" + code + R"("})";
    const Outcome outcome = RunCheck(services.Base() + "/ip", services.Base() + "/geo/");
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.quit, quits);
  }
  EXPECT_EQ(services.lastAddress, "203.0.113.7");
}

TEST(CountryCheck, RubbishAndDeadServicesEndTheCheckAndTheGameGoesOn) {
  FakeServices services;
  services.echoBody = "../../admin?x=1";
  Outcome outcome = RunCheck(services.Base() + "/ip", services.Base() + "/geo/");
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(outcome.quit);
  EXPECT_EQ(services.geoHits, 0) << "an answer that is not an address never reaches the second request";

  // An IPv6 address passes the check, so the second request goes out. The hit count runs on over
  // the whole test: 0 from the first run plus 1 from this one.
  services.echoBody = "2001:db8::1";
  services.geoBody = "<html>not json</html>";
  outcome = RunCheck(services.Base() + "/ip", services.Base() + "/geo/");
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(outcome.quit);
  EXPECT_EQ(services.geoHits, 1);

  // Nothing listens on port 1.
  const std::string dead = "http://127.0.0.1:1";
  outcome = RunCheck(dead + "/ip", dead + "/geo/");
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(outcome.quit);
}

TEST(CountryCheck, ASlowServiceNeverHoldsAFrame) {
  FakeServices services;
  services.geoBody = R"({"country_code": "RU"})";
  // With about 2 ms of sleep per turn, 600 ms leaves room for up to some 300 frames, so the
  // threshold of 10 tolerates a slow machine. A request that blocked the frame would keep the loop
  // from turning while answering is true.
  services.geoDelay = std::chrono::milliseconds(600);
  testing_support::TempDir dir;
  engine::Application app(testing_support::ConfiguredOptions(
      dir.path(), {{"ipEchoUrl", services.Base() + "/ip"}, {"ipGeoUrl", services.Base() + "/geo/"}}));
  engine::CreateGameObject("CountryCheck").AddComponent<CountryCheck>();
  int framesWhileAnswering = 0;
  const auto start = std::chrono::steady_clock::now();
  // The five seconds end the loop when no quit arrives, so a failure shows up as a failed
  // expectation and not as a hang.
  while (!app.quitRequested() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    app.RunFrame(1.0 / 60);
    if (services.answering) ++framesWhileAnswering;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(app.quitRequested());
  EXPECT_GT(framesWhileAnswering, 10) << "frames went on while the service was still answering";
}

TEST(CountryCheck, UnsetAddressesMakeNoRequest) {
  FakeServices services;
  const Outcome outcome = RunCheck("", services.Base() + "/geo/");
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(services.echoHits + services.geoHits, 0);
  EXPECT_TRUE(CountryCheck::IsIpAddress("10.0.0.1"));
  // A valid address at the front is not enough; the whole string has to be one.
  EXPECT_FALSE(CountryCheck::IsIpAddress("10.0.0.1/../x"));
}

}  // namespace
