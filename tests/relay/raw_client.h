#pragma once
// A client that speaks the protocol by hand, to send what a well-behaved runner never would.
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/net/protocol.h"
#include "engine/net/transport.h"

namespace relay_testing {

using namespace engine::net;

class RawClient {
 public:
  explicit RawClient(std::uint16_t relayPort, std::uint32_t version = kProtocolVersion)
      : _transport(Transport::Open(1)) {
    _peer = *_transport->Connect(*Transport::ResolveNumeric({"127.0.0.1", relayPort}), version);
  }

  void Pump() {
    _transport->Service(0, [this](const TransportEvent& e) {
      if (e.kind == TransportEvent::Kind::Connected) connected = true;
      if (e.kind == TransportEvent::Kind::Disconnected) dropReason = static_cast<ShutdownReason>(e.data);
      if (e.kind == TransportEvent::Kind::Received) {
        auto decoded = DecodeRelayMessage(e.bytes);
        if (auto* m = std::get_if<RelayMessage>(&decoded)) received.push_back(*m);
      }
    });
  }
  template <class M>
  void Send(const M& message, Channel channel = Channel::Reliable) {
    SendBytes(Encode(message), channel);
  }
  void SendBytes(const Bytes& bytes, Channel channel = Channel::Reliable) {
    _transport->Send(_peer, channel, bytes);
    _transport->Flush();
  }
  /// Leaves at once, as a closed game does: the relay hears it, and nothing more is said.
  void Leave() {
    _transport->DropNow(_peer, 0);
    _transport->Flush();
  }
  template <class M>
  const M* Last() const {
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
      if (auto* m = std::get_if<M>(&*it)) return m;
    }
    return nullptr;
  }

  bool connected = false;
  std::optional<ShutdownReason> dropReason;
  std::vector<RelayMessage> received;

 private:
  std::unique_ptr<Transport> _transport;
  PeerId _peer = 0;
};

/// Many connections from one socket on one address, as a hostile program opens them, each spoken by hand.
class Swarm {
 public:
  struct Slot {
    bool connected = false;
    bool joined = false;  // a SessionJoined came
    std::optional<ShutdownReason> refused;
    std::optional<ShutdownReason> dropReason;
  };

  /// `from` is the address the swarm sends from: another 127.x.y.z than the honest players' 127.0.0.1.
  Swarm(std::uint16_t relayPort, std::size_t count, const char* from = "127.0.0.2")
      : slots(count), _transport(Transport::Listen(*Transport::ResolveNumeric({from, 0}), count)) {
    const Address relay = *Transport::ResolveNumeric({"127.0.0.1", relayPort});
    for (std::size_t i = 0; i < count; ++i) _peers.push_back(*_transport->Connect(relay, kProtocolVersion));
  }
  /// Tells the relay at once, as a program that quits does, rather than leaving its slots to time out.
  ~Swarm() {
    for (PeerId peer : _peers) _transport->DropNow(peer, 0);
  }
  Swarm(const Swarm&) = delete;
  Swarm& operator=(const Swarm&) = delete;

  void Pump() {
    _transport->Service(0, [this](const TransportEvent& e) {
      Slot* slot = SlotOf(e.peer);
      if (!slot) return;
      if (e.kind == TransportEvent::Kind::Connected) slot->connected = true;
      if (e.kind == TransportEvent::Kind::Disconnected) {
        slot->connected = false;
        slot->dropReason = static_cast<ShutdownReason>(e.data);
      }
      if (e.kind == TransportEvent::Kind::Received) {
        auto decoded = DecodeRelayMessage(e.bytes);
        if (auto* m = std::get_if<RelayMessage>(&decoded)) {
          if (std::holds_alternative<SessionJoined>(*m)) slot->joined = true;
          if (auto* r = std::get_if<Refused>(m)) slot->refused = r->reason;
        }
      }
    });
  }
  template <class M>
  void Send(std::size_t slot, const M& message, Channel channel = Channel::Reliable) {
    SendBytes(slot, Encode(message), channel);
  }
  void SendBytes(std::size_t slot, const Bytes& bytes, Channel channel = Channel::Reliable) {
    _transport->Send(_peers[slot], channel, bytes);
    _transport->Flush();
  }
  void Disconnect(std::size_t slot) {
    _transport->DropNow(_peers[slot], 0);
    slots[slot].connected = false;
  }
  std::size_t Count(bool Slot::*flag) const {
    std::size_t n = 0;
    for (const Slot& s : slots) n += s.*flag ? 1 : 0;
    return n;
  }
  std::size_t DroppedFor(ShutdownReason reason) const {
    std::size_t n = 0;
    for (const Slot& s : slots) n += s.dropReason == reason ? 1 : 0;
    return n;
  }

  std::vector<Slot> slots;

 private:
  Slot* SlotOf(PeerId peer) {
    for (std::size_t i = 0; i < _peers.size(); ++i) {
      if (_peers[i] == peer) return &slots[i];
    }
    return nullptr;
  }

  std::unique_ptr<Transport> _transport;
  std::vector<PeerId> _peers;
};

}  // namespace relay_testing
