// What the rides sound like to a player: the real game started headless, driven with the keys, its sound recorded by
// the headless player's `record` and measured from the WAV files alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/scene_loading/loading_screens_appearance_holder.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "cars/model/car_entities_holder.h"
#include "engine/scene/scene.h"
#include "platform/ads/house_ad.h"
#include "ride_game.h"
#include "sound_measure.h"
#include "support/test_app.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using ride_testing::RideGame;
using namespace sound_testing;

constexpr double kFrame = 1.0 / 60.0;

class RideSound : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new testing_support::TempDir();
    game = new RideGame(dir->path());
  }
  static void TearDownTestSuite() {
    delete game;
    delete dir;
  }

  /// Records `seconds` of the game as it plays on, each frame after `each` has had its turn.
  static play::WavSound Record(const std::string& name, double seconds, const std::function<void()>& each = nullptr) {
    const std::string path = (dir->path() / (name + ".wav")).string();
    EXPECT_EQ(game->Do("record " + path), "ok");
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      if (each) each();
      game->game->app().RunFrame(kFrame);
    }
    EXPECT_EQ(game->Do("record stop"), "ok");
    if (const char* keep = std::getenv("ZARVO_SOUND_RECORDINGS"); keep && *keep) {
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".wav"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    auto wav = play::ReadWav(path);
    EXPECT_TRUE(wav);
    return wav ? *wav : play::WavSound{};
  }

  static void Keys(const std::vector<std::string>& keys, bool down) {
    for (const std::string& key : keys) game->Do(std::string("key ") + (down ? "down " : "up ") + key);
  }

  /// Puts the car of that id on the garage stage as the driven car, as browsing the car list does.
  static bool ShowCar(const std::string& id) {
    if (game->Scene() != "Garage") {
      SceneLoading::SceneLoader::LoadSceneAnimated(
          "Garage", SceneLoading::LoadingScreensAppearanceHolder::Instance().lobbyAppearance);
      if (game->Do("until play 60") != "ok") return false;
    }
    auto* stage = engine::FindObjectOfType<Car::Management::LobbyCarEntityInstancing>();
    if (!stage) return false;
    const auto& car = Car::Management::CarEntitiesHolder::Instance().GetCarEntity(id);
    stage->InstantiateAndInitializeCarEntity(car);
    const bool shown = game->RunUntil(
        [&] {
          auto* driven = UserProfile::LocalUserRuntimeProfile::DrivenCar();
          return driven && &driven->CarEntity() == &car;
        },
        10);
    game->Seconds(1.5);
    return shown;
  }

  static testing_support::TempDir* dir;
  static RideGame* game;
};

testing_support::TempDir* RideSound::dir = nullptr;
RideGame* RideSound::game = nullptr;

/// Every car of the catalogue, or those of $ZARVO_SOUND_CARS (ids separated by commas).
std::vector<std::string> CarsToHear() {
  std::vector<std::string> ids;
  const char* only = std::getenv("ZARVO_SOUND_CARS");
  for (const auto* car : Car::Management::CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    if (!only || !*only || ("," + std::string(only) + ",").find("," + car->ID() + ",") != std::string::npos) {
      ids.push_back(car->ID());
    }
  }
#ifdef ZARVO_SOUND_ONE_CAR
  ids.resize(1);  // the sanitizers play many times slower: the starter car stands for the rest there
#endif
  return ids;
}

/// What the car did in each frame of a recording.
struct Moment {
  double time;
  float rpm;
  bool changingGear;
};

// Parked, the engine idles audibly; a drift held at full throttle on the harbour is loud and clear above it, and a
// racing ride on the desert at full throttle sits in the same window. Nothing reaches full scale.
TEST_F(RideSound, EveryCarIdlesAudiblyAndDriftsAndRacesLoudWithoutClipping) {
  for (const std::string& id : CarsToHear()) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(ShowCar(id));
    ASSERT_TRUE(game->LaunchDrift("harbour"));
    const play::WavSound idle = Record(id + "-idle", 2);
    Keys({"W", "D"}, true);
    game->Seconds(2.5);
    game->Do("key down Space");
    game->Seconds(0.6);
    game->Do("key up Space");
    game->Seconds(1);
    const play::WavSound drift = Record(id + "-drift", 4);
    Keys({"W", "D"}, false);

    // Back through the garage, as a player goes from one ride to the next.
    ASSERT_TRUE(ShowCar(id));
    ASSERT_TRUE(game->LaunchRacing("desert-route"));
    game->Do("key down W");
    game->Seconds(1);
    const play::WavSound race = Record(id + "-race", 6);
    game->Do("key up W");

    const double idleDb = RmsDb(idle.samples);
    const double driftDb = RmsDb(drift.samples);
    const double raceDb = RmsDb(race.samples);
    std::printf("%s idle %.1f dBFS, drift %.1f (peak %.2f), race %.1f (peak %.2f)\n", id.c_str(), idleDb, driftDb,
                PeakDb(drift.samples), raceDb, PeakDb(race.samples));
    EXPECT_GE(idleDb, -40);
    EXPECT_GE(driftDb, -26);
    EXPECT_LE(driftDb, -8);
    EXPECT_GE(driftDb, idleDb + 4);
    EXPECT_GE(raceDb, -26);
    EXPECT_LE(raceDb, -8);
    for (const play::WavSound* wav : {&idle, &drift, &race}) EXPECT_LT(PeakDb(wav->samples), -0.2);
  }
}

// Full throttle from a standstill on the desert, in the starter car: the note climbs with the rpm (its strongest
// tone at 6,000 rpm well above that at 2,000) and every shift is heard as a dip in the level.
TEST_F(RideSound, TheEngineNoteClimbsWithTheRpmAndDipsOnEveryShift) {
  ASSERT_TRUE(ShowCar(CarsToHear().front()));
  ASSERT_TRUE(game->LaunchRacing("desert-route"));
  std::vector<Moment> moments;
  double now = 0;
  game->Do("key down W");
  const play::WavSound wav = Record("climb", 7, [&] {
    const VehiclePhysics* car = RideGame::Car();
    moments.push_back({now, car ? car->engineRPM : 0, car && car->changingGear});
    now += kFrame;
  });
  game->Do("key up W");

  auto firstAbove = [&](float rpm) {
    for (const Moment& m : moments) {
      if (m.rpm >= rpm) return m.time;
    }
    return -1.0;
  };
  const double at2000 = firstAbove(2000);
  const double at6000 = firstAbove(6000);
  ASSERT_GE(at2000, 0);
  ASSERT_GT(at6000, at2000);
  // The engine's band, under the tyres' squeal.
  const double low = StrongestTone(Mono(wav, at2000 - 0.05, at2000 + 0.05), wav.sampleRate, 30, 650);
  const double high = StrongestTone(Mono(wav, at6000 - 0.05, at6000 + 0.05), wav.sampleRate, 30, 650);
  std::printf("strongest tone at 2000 rpm %.0f Hz, at 6000 rpm %.0f Hz\n", low, high);
  EXPECT_GT(high, 2 * low);

  int shifts = 0;
  for (std::size_t i = 1; i < moments.size(); ++i) {
    if (!moments[i].changingGear || moments[i - 1].changingGear) continue;
    const double t = moments[i].time;
    if (t < 0.5 || t > 6.5) continue;
    ++shifts;
    const std::vector<double> before = Envelope(Mono(wav, t - 0.3, t - 0.02), wav.sampleRate, 0.02);
    const std::vector<double> after = Envelope(Mono(wav, t, t + 0.3), wav.sampleRate, 0.02);
    double mean = 0;
    for (double db : before) mean += db / static_cast<double>(before.size());
    const double dip = mean - *std::min_element(after.begin(), after.end());
    std::printf("shift at %.2f s: a dip of %.1f dB\n", t, dip);
    EXPECT_GE(dip, 3) << "the shift at " << t << " s";
  }
  EXPECT_GE(shifts, 1);
}

// With the engine switched off the tyres are heard alone: silent rolling straight on, squealing in a slide.
TEST_F(RideSound, TyresSquealInASlideAndNotInAStraightLine) {
  ASSERT_TRUE(ShowCar(CarsToHear().front()));
  ASSERT_TRUE(game->LaunchDrift("harbour"));
  ASSERT_TRUE(RideGame::Car());
  RideGame::Car()->DeactivateEngineSound();
  game->Do("key down W");
  game->Seconds(2.5);
  game->Do("key up W");
  game->Seconds(0.5);
  const play::WavSound straight = Record("straight", 1);
  Keys({"W", "D"}, true);
  game->Do("key down Space");
  game->Seconds(0.6);
  game->Do("key up Space");
  const play::WavSound slide = Record("slide", 1.5);
  Keys({"W", "D"}, false);
  RideGame::Car()->ActivateEngineSound();

  const double straightDb = BandDb(Mono(straight), straight.sampleRate, 650, 1000);
  const double slideDb = BandDb(Mono(slide), slide.sampleRate, 650, 1000);
  std::printf("squeal band straight %.1f dBFS, in the slide %.1f dBFS\n", straightDb, slideDb);
  EXPECT_GE(slideDb, straightDb + 20);
}

// The house ad and the app in the background each silence a ride at full throttle, and the ride is heard again
// the moment they go.
TEST_F(RideSound, TheHouseAdAndTheBackgroundSilenceTheRide) {
  ASSERT_TRUE(ShowCar(CarsToHear().front()));
  ASSERT_TRUE(game->LaunchDrift("harbour"));
  game->Do("key down W");
  game->Seconds(0.5);
  EXPECT_GT(RmsDb(Record("before-ad", 0.5).samples), -30);
  platform::ads::HouseAd& ad = platform::ads::HouseAd::Open(platform::ads::AdFormat::Interstitial, {});
  const play::WavSound underAd = Record("under-ad", 1);
  ad.Close();
  const play::WavSound afterAd = Record("after-ad", 0.5);
  game->Do("focus lost");
  const play::WavSound away = Record("away", 1);
  game->Do("focus gained");
  const play::WavSound back = Record("back", 0.5);
  game->Do("key up W");

  EXPECT_EQ(PeakDb(underAd.samples), Db(0));
  EXPECT_EQ(PeakDb(away.samples), Db(0));
  EXPECT_GT(RmsDb(afterAd.samples), -30);
  EXPECT_GT(RmsDb(back.samples), -30);
}

}  // namespace
