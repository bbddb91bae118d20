/*
 * Decides whether this process should serve the relay, and ties the server's thread to the
 * lifetime of one object kept in the engine's globals. Replacing or clearing that object stops the
 * loop, joins the thread and only then frees the server.
 */
#include "relay/relay_host.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace relay {

namespace {

struct HostedRelay {
  std::unique_ptr<RelayHost> host;
};

}  // namespace

RelayHost::RelayHost(std::unique_ptr<RelayServer> server) : _server(std::move(server)), _port(_server->port()) {
  _thread = std::thread([server = _server.get()] { server->Run(); });
}

// Run() uses the server through a raw pointer, so the join has to finish before _server is
// destroyed. A Stop() that comes before Run() begins still ends its loop.
RelayHost::~RelayHost() {
  _server->Stop();
  if (_thread.joinable()) _thread.join();
}

bool RelayHost::StartIfAbsent(const std::string& relay) {
  if (IsHosting()) return false;
  const std::optional<engine::net::Endpoint> endpoint = engine::net::ParseEndpoint(relay);
  if (!endpoint || !engine::net::IsLoopback(*endpoint)) return false;
  // Binding is the question "does anyone answer here?": a relay on this computer holds the port.
  std::unique_ptr<RelayServer> server = RelayServer::Listen(*endpoint);
  if (!server) return false;
  engine::Log::Info("No relay on {}: hosting one", relay);
  engine::Globals::Get<HostedRelay>().host = std::make_unique<RelayHost>(std::move(server));
  return true;
}

void RelayHost::Stop() {
  if (HostedRelay* hosted = engine::Globals::Find<HostedRelay>()) hosted->host.reset();
}

bool RelayHost::IsHosting() {
  const HostedRelay* hosted = engine::Globals::Find<HostedRelay>();
  return hosted && hosted->host;
}

}  // namespace relay
