// zarvo-relay: the online server on its own. Serves until interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/core/log.h"
#include "relay/relay_server.h"

namespace {

// Null except while a server exists to be stopped, which is why OnSignal tests it first.
relay::RelayServer* g_server = nullptr;  // for the signal handler only

void OnSignal(int /*signal*/) {
  if (g_server) g_server->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"zarvo-relay: lobbies and sessions for online free drift"};
  std::string listen = "127.0.0.1:" + std::to_string(engine::net::kDefaultRelayPort);
  app.add_option("--listen", listen, "HOST:PORT to serve on")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  // Parsed after CLI11_PARSE because that macro fills `listen`, and itself returns from main on a
  // bad option or a help request.
  const std::optional<engine::net::Endpoint> endpoint = engine::net::ParseEndpoint(listen);
  if (!endpoint) {
    std::fprintf(stderr, "zarvo-relay: --listen wants HOST:PORT, not \"%s\"\n", listen.c_str());
    // Exit status 2 marks an unusable argument, 1 an endpoint that could not be served.
    return 2;
  }
  std::unique_ptr<relay::RelayServer> server = relay::RelayServer::Listen(*endpoint);
  if (!server) {
    std::fprintf(stderr, "zarvo-relay: cannot serve on %s (in use, or not an address of this computer)\n",
                 listen.c_str());
    return 1;
  }
  g_server = server.get();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine::Log::Info("zarvo-relay listening on {}", endpoint->ToString());
  server->Run();
  // The handlers stay installed after Run returns, so the pointer is cleared before `server` is
  // destroyed at the end of main.
  g_server = nullptr;
  return 0;
}
