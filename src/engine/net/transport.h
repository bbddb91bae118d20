#pragma once
/// The datagram transport under the relay protocol: connections with a reliable ordered channel and an unreliable
/// newest-wins channel. Both the client runner and the relay use it; nothing above this file sees the library.
/// Not thread-safe: one thread owns a transport.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/net/endpoint.h"
#include "engine/net/protocol.h"

namespace engine::net {

/// A connection slot of one transport; reused once its connection is gone.
using PeerId = std::uint32_t;

struct TransportEvent {
  enum class Kind { Connected, Disconnected, Received };
  Kind kind = Kind::Received;
  PeerId peer = 0;
  std::uint32_t data = 0;  // Connected: what the other side passed to Connect; Disconnected: its reason
  Channel channel = Channel::Reliable;
  std::span<const std::uint8_t> bytes;  // Received: valid only inside the handler
};

class Transport {
 public:
  using Handler = std::function<void(const TransportEvent&)>;

  static constexpr std::size_t kAnyPeersPerHost = 0;
  /// Accepts up to `maxPeers` connections on `address`, at most `maxPeersPerHost` of them from one IP address (the
  /// others are not answered, half-open ones included); nothing when the port is taken or the address unusable.
  static std::unique_ptr<Transport> Listen(const Address& address, std::size_t maxPeers,
                                           std::size_t maxPeersPerHost = kAnyPeersPerHost);
  /// Only connects out.
  static std::unique_ptr<Transport> Open(std::size_t maxPeers = 1);
  /// Turns a host name into an address. May wait on name resolution: call it off the frame loop for names.
  static std::optional<Address> Resolve(const Endpoint& endpoint);
  /// Resolves numeric addresses and "localhost" at once; nothing for names that need a lookup.
  static std::optional<Address> ResolveNumeric(const Endpoint& endpoint);

  ~Transport();
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  /// Starts connecting; a Connected or Disconnected event tells how it went. `data` reaches the other side.
  std::optional<PeerId> Connect(const Address& address, std::uint32_t data);
  /// Sends what is queued, then hands every event that has arrived to `handler`; waits up to `timeoutMs` for the
  /// first one when none is waiting. The handler may send and disconnect.
  void Service(int timeoutMs, const Handler& handler);
  /// Queues one message; reliable on the Reliable channel, unreliable and sequenced on the State channel.
  void Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes);
  /// The same message to many peers, made once.
  void Broadcast(std::span<const PeerId> peers, Channel channel, std::span<const std::uint8_t> bytes);
  /// Sends everything queued now rather than at the next Service.
  void Flush();
  /// Ends a connection gracefully; a Disconnected event follows when the other side has heard it.
  void Disconnect(PeerId peer, std::uint32_t reason);
  /// Ends a connection at once, telling the other side `reason` once; no event follows here.
  void DropNow(PeerId peer, std::uint32_t reason);
  /// Where the connection comes from.
  Address PeerAddress(PeerId peer) const;
  /// Smoothed round trip, milliseconds.
  std::uint32_t RoundTripMs(PeerId peer) const;
  /// The port this transport is bound to.
  std::uint16_t port() const;

  struct Impl;  // the library's side, known only to transport.cpp

 private:
  explicit Transport(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine::net
