#include "online/network/game_args_creator.h"

#include <random>

#include "engine/core/random.h"
#include "engine/scene/application.h"

namespace Multiplayer {

std::string GameArgsCreator::GetCustomLobbyName() {
  return "RodeZuzov_Alpha_" + engine::Application::Current().version();
}

engine::net::StartGameArgs GameArgsCreator::Create(const std::string& roomName, const std::string& locationGUID) {
  // Not the application's seeded generator: two copies started alike must still name their rooms apart.
  std::random_device device;
  engine::Random random((static_cast<std::uint64_t>(device()) << 32) ^ device());
  engine::net::StartGameArgs args;
  args.gameMode = engine::net::GameMode::Shared;
  args.sessionName = random.Guid22();
  args.sessionProperties = {{"map", locationGUID}, {"roomName", roomName}};
  args.customLobbyName = GetCustomLobbyName();
  return args;
}

}  // namespace Multiplayer
