// The whole game at its lowest quality in an online room with seven other players, each driving a circle: the time
// to run and draw one frame at 1280x720 offscreen. Prints:
//   frame_ms.online8   median frame time with eight cars in the room
//   online8.cars       cars in the scene while measured (eight when everyone's car has been built)
// With --others N the room holds N others and the names say N + 1: --others 0 is the same frame alone in a room, what
// the networking costs without the others' cars.
#include <GLES3/gl3.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/network_runner.h"
#include "engine/scene/scene.h"
#include "online/network/game_args_creator.h"
#include "online/network/multiplayer_content.h"
#include "online/players/player.h"
#include "online/records/car_entity_data_convertor.h"
#include "play/command.h"
#include "play/player.h"
#include "relay/relay_server.h"
#include "scenes/game/game.h"
#include "scenes/launch/command_line.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using namespace engine::net;

/// Another player: publishes its car once it is spawned, then drives a circle round the spawn point.
class Bot : public INetworkObjectProvider {
 public:
  Bot(const std::string& address, int index, engine::Vector3 spawn) : runner(address), _index(index), _spawn(spawn) {
    runner.SetObjectProvider(this);
    runner.networkTick.Add(_life, [this](std::int64_t) { Publish(); });
    _block.PlayerName = "Bot " + std::to_string(index);
    _block.CurrentCarEntityID = index % 2 ? "kestrel" : "bruiser";
    _block.CarTuningDataset = Multiplayer::CarEntityDataConvertor::ConvertToNetworked({});
  }
  void OnSpawned(NetworkRunner&, NetworkObject& o) override {
    if (o.HasStateAuthority()) o.WriteSpawnRecord(_block);
  }
  void OnDespawned(NetworkRunner&, NetworkObject&) override {}

  void Update() {
    runner.Update();
    if (!_own && runner.IsRunning()) _own = runner.Spawn("BasePlayer");
  }

  NetworkRunner runner;

 private:
  void Publish() {
    if (!_own || !_own->HasStateAuthority()) return;
    const double t = runner.SimulationTime();
    const double angle = t * 0.4 + _index;
    Multiplayer::Networked_VehicleInputData state;
    state.throttleInput = 0.6F;
    state.steerInput = 0.3F;
    state.currentGear = 2;
    state.direction = 1;
    // Round a point ahead of the spawn, so that the camera behind the player's car has the others in view.
    state.correctPlayerPos =
        _spawn + engine::Vector3(25 + 12 * std::cos(angle), 0, static_cast<float>(12 * std::sin(angle)));
    state.updateTime = static_cast<float>(t);
    _own->WriteStateRecord(state);
  }

  engine::Lifetime _life;
  int _index;
  engine::Vector3 _spawn;
  Multiplayer::PlayerNetworkedState _block;
  engine::Ref<NetworkObject> _own;
};

void Play(play::Player& player, const std::string& line) {
  const play::ParsedLine parsed = play::ParseCommand(line);
  const std::string answer = parsed.command ? player.Run(*parsed.command) : "error: " + parsed.error;
  if (answer.rfind("error", 0) == 0) throw std::runtime_error(line + ": " + answer);
}

engine::Vector3 HarbourSpawn() {
  for (const auto& [location, spawn] : Multiplayer::MultiplayerSessionLaunchingData::Instance().data) {
    if (location == "harbour") return spawn.position;
  }
  throw std::runtime_error("the content has no online spawn for the harbour");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"zarvo-bench-online"};
  int othersInRoom = 7;
  cli.add_option("--others", othersInRoom, "other players in the room, 0 to 7")
      ->capture_default_str()
      ->check(CLI::Range(0, 7));
  CLI11_PARSE(cli, argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  constexpr int kWarmUp = 60, kFrames = 300;
  try {
    auto relay = relay::RelayServer::Listen({"127.0.0.1", 0});
    if (!relay) throw std::runtime_error("cannot start the relay");
    std::thread relayThread([&] { relay->Run(); });
    const std::string address = "127.0.0.1:" + std::to_string(relay->port());

    const std::filesystem::path data = std::filesystem::temp_directory_path() / "zarvo-bench-online";
    std::filesystem::remove_all(data);
    const std::string relaySetting = "relay=" + address;
    const char* argv[] = {"zarvo-bench-online", "--data-dir", data.c_str(), "--size", "1280x720", "--set",
                          relaySetting.c_str(), "--set",      "quality=0",  "-"};
    Launch::ParseResult parsed =
        Launch::ParseCommandLine(static_cast<int>(std::size(argv)), const_cast<char**>(argv), "zarvo-play", true);
    if (!parsed.options) throw std::runtime_error("bad options");
    Scenes::Game game(*parsed.options, Scenes::Presentation::Headless);
    game.Start();
    // The room and its name come from the game's own rules, so the game must be up to make them.
    const StartGameArgs args = Multiplayer::GameArgsCreator::Create("Bench", "harbour");
    const engine::Vector3 spawn = HarbourSpawn();
    // The others open the room and stay in it on a thread of their own, as other computers would.
    std::atomic<bool> stop{false};
    std::thread others([&, args] {
      std::vector<std::unique_ptr<Bot>> bots;
      for (int i = 0; i < othersInRoom; ++i) {
        bots.push_back(std::make_unique<Bot>(address, i, spawn));
        bots.back()->runner.StartGame(args);
        for (int k = 0; k < 20; ++k) {
          for (auto& b : bots) b->Update();
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
      }
      while (!stop) {
        for (auto& b : bots) b->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
      }
    });

    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    play::Player player(game, true);
    for (const char* line :
         {"until age 90", "tap age", "type 25", "tap nickname", "type Bench", "tap consent", "tap confirm",
          "until ad-consent-yes 60", "tap ad-consent-yes", "until online 120", "tap online", "until new-room 60"}) {
      Play(player, line);
    }
    // Alone, the player opens a room of its own; otherwise it joins the others'.
    for (const char* line : othersInRoom == 0
                                ? std::vector<const char*>{"tap new-room", "until create-room 10", "tap create-room"}
                                : std::vector<const char*>{"until room-0 60", "tap room-0"}) {
      Play(player, line);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    auto cars = [] { return engine::FindObjectsOfType<VehiclePhysics>().size(); };
    while (cars() < static_cast<std::size_t>(othersInRoom) + 1 && std::chrono::steady_clock::now() < deadline)
      Play(player, "wait 0.5");
    Play(player, "wait 2");

    std::vector<double> ms;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      game.app().RunFrame(1.0 / 60.0);
      glFinish();
      const auto end = std::chrono::steady_clock::now();
      if (i >= kWarmUp) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("frame_ms.online%d %.2f\n", othersInRoom + 1, ms[ms.size() / 2]);
    std::printf("online%d.cars %zu\n", othersInRoom + 1, cars());
    stop = true;
    others.join();
    relay->Stop();
    relayThread.join();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvo-bench-online: %s\n", e.what());
    return 1;
  }
  return 0;
}
