#pragma once
/// A relay inside the game: when the configured relay address is on this computer and nothing holds its port, the
/// game serves it itself on a background thread, so two copies of the game on one computer find each other.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "relay/relay_server.h"

namespace relay {

class RelayHost {
 public:
  /// Starts serving `relay` ("HOST:PORT") on a background thread. Nothing happens, and false comes back, when the
  /// address is not loopback or the port is already held (by another copy's relay, most likely).
  static bool StartIfAbsent(const std::string& relay);
  /// Stops the relay this process hosts, if any. Also happens when the application ends.
  static void Stop();
  static bool IsHosting();

  explicit RelayHost(std::unique_ptr<RelayServer> server);
  ~RelayHost();
  RelayHost(const RelayHost&) = delete;
  RelayHost& operator=(const RelayHost&) = delete;
  std::uint16_t port() const { return _port; }

 private:
  std::unique_ptr<RelayServer> _server;
  std::uint16_t _port;
  std::thread _thread;
};

}  // namespace relay
