/*
 * Turns a received packet into one typed message or the reason it was turned down, and names
 * shutdown reasons for text output. Both public decoders share one template and differ only in the
 * variant they pass, so a type of the other direction is refused as unknown. The header is checked
 * first; then the variant's alternatives are tried in order against a single reader.
 */
#include "engine/net/protocol.h"

namespace engine::net {

const char* ToString(ShutdownReason reason) {
  switch (reason) {
    case ShutdownReason::Ok:
      return "Ok";
    case ShutdownReason::Error:
      return "Error";
    case ShutdownReason::IncompatibleVersion:
      return "IncompatibleVersion";
    case ShutdownReason::ServerFull:
      return "ServerFull";
    case ShutdownReason::GameIsFull:
      return "GameIsFull";
    case ShutdownReason::InvalidArguments:
      return "InvalidArguments";
    case ShutdownReason::AlreadyRunning:
      return "AlreadyRunning";
    case ShutdownReason::ConnectionRefused:
      return "ConnectionRefused";
    case ShutdownReason::ConnectionTimeout:
      return "ConnectionTimeout";
    case ShutdownReason::DisconnectedByServer:
      return "DisconnectedByServer";
    case ShutdownReason::MalformedPacket:
      return "MalformedPacket";
    case ShutdownReason::RateLimited:
      return "RateLimited";
    case ShutdownReason::TooManyConnections:
      return "TooManyConnections";
    case ShutdownReason::TooManyRooms:
      return "TooManyRooms";
  }
  // Reached only by a value that matches no enumerator.
  return "Unknown";
}

namespace {

// True means the type matched, not that the message was sound: a failed read is left in `r`, and
// `out` stays as it was.
template <class M, class Variant>
bool TryDecode(std::uint8_t type, WireReader& r, Variant& out) {
  if (type != M::kType) return false;
  M message;
  M::Fields(r, message);
  if (r.ok() && !r.AtEnd()) r.Fail("bytes after the message");
  if (r.ok()) out = std::move(message);
  return true;
}

/// Reads the header, then the one message of `Variant` whose type it names.
template <class Variant, std::size_t... I>
std::variant<Variant, DecodeError> Decode(std::span<const std::uint8_t> packet, std::index_sequence<I...>) {
  if (packet.size() > kMaxPacketBytes) return DecodeError{"packet too large"};
  if (packet.size() < kHeaderBytes) return DecodeError{"packet shorter than its header"};
  if (packet[0] != kProtocolMagic) return DecodeError{"not a relay packet"};
  if (packet[1] != kProtocolVersion) return DecodeError{"other protocol version"};
  WireReader r(packet.subspan(kHeaderBytes));
  Variant message;
  // The fold stops at the first match, so at most one alternative reads the body: type 66 passes
  // over LobbyJoined and SessionList, then reads SessionJoined.
  const bool known = (TryDecode<std::variant_alternative_t<I, Variant>>(packet[2], r, message) || ...);
  // Both checks must come before the return: until a decode succeeds, `message` holds its default
  // first alternative, an empty JoinLobby or LobbyJoined.
  if (!known) return DecodeError{"unknown message type"};
  if (!r.ok()) return DecodeError{r.error()};
  return message;
}

}  // namespace

std::variant<ClientMessage, DecodeError> DecodeClientMessage(std::span<const std::uint8_t> packet) {
  return Decode<ClientMessage>(packet, std::make_index_sequence<std::variant_size_v<ClientMessage>>());
}

std::variant<RelayMessage, DecodeError> DecodeRelayMessage(std::span<const std::uint8_t> packet) {
  return Decode<RelayMessage>(packet, std::make_index_sequence<std::variant_size_v<RelayMessage>>());
}

}  // namespace engine::net
