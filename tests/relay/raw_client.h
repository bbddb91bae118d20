#pragma once
// A client that speaks the protocol by hand, to send what a well-behaved runner never would.
#include <memory>
#include <optional>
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

}  // namespace relay_testing
