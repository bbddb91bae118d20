/*
 * Makes packets from one seeded generator, shows each of them to both decoders, and encodes every
 * accepted message again to compare it with the input. One packet in eight is noise; the others
 * start as a copy of a valid seed packet and take up to four edits. All counts go into a single
 * FuzzResult, returned to the caller. The generator is local and is the only source of chance, so
 * a run repeats with the same iterations and seed in the same build.
 */
#include "decoder_fuzz.h"

#include <random>
#include <vector>

#include "engine/net/protocol.h"

namespace net_fuzz {

using namespace engine::net;

namespace {

/// One valid packet of every message of both directions, with lists and blocks long enough to be worth cutting.
std::vector<Bytes> Seeds() {
  const SessionProperties props = {{"map", "c6b0a3f4-location"}, {"roomName", "Room_5"}};
  const ObjectSnapshot snapshot{MakeObjectId(3, 1), "basePlayer", 3, Bytes(2032, 7), Bytes(72, 9)};
  std::vector<Bytes> seeds = {
      Encode(JoinLobby{"RodeZuzov_Alpha_0.1.0"}),
      Encode(StartSession{"RodeZuzov_Alpha_0.1.0", "AAAAAAAAAAAAAAAAAAAAAA", props, 8}),
      Encode(SpawnObject{MakeObjectId(2, 1), "basePlayer", Bytes(2032, 1), Bytes(72, 2)}),
      Encode(DespawnObject{77}),
      Encode(RequestAuthority{78}),
      Encode(StateUpdate{12, {{1, Bytes(72, 3)}, {2, Bytes(16, 4)}}}),
      Encode(LobbyJoined{"lobby"}),
      Encode(SessionList{{{"a", 1, 8, props}, {"b", 8, 8, {}}}}),
      Encode(SessionJoined{{"a", 2, 8, props}, 2, 1, 40, 1.25, {1, 2}, 3}),
      Encode(Refused{ShutdownReason::GameIsFull}),
      Encode(PlayerJoined{4}),
      Encode(PlayerLeft{4, 1}),
      Encode(ObjectSpawned{snapshot}),
      Encode(ObjectDespawned{5}),
      Encode(AuthorityChanged{5, 2}),
      Encode(Tick{41, 1.3666, {{1, -25, Bytes(72, 5)}, {9, 40, Bytes(72, 6)}}}),
  };
  return seeds;
}

template <class Message>
Bytes Reencode(const Message& message) {
  // The visit picks the Encode overload of the alternative held, so the bytes come from the writer
  // of the type that was decoded.
  return std::visit([](const auto& m) { return Encode(m); }, message);
}

void Check(const Bytes& packet, FuzzResult& result) {
  ++result.packets;
  auto fromClient = DecodeClientMessage(packet);
  if (auto* m = std::get_if<ClientMessage>(&fromClient)) {
    ++result.accepted;
    // The post-increment counts every mismatch, but only the first one sees zero and leaves its
    // text. Byte 2 is the message type, after magic and version.
    if (Reencode(*m) != packet && result.mismatches++ == 0)
      result.firstMismatch = "client message type " + std::to_string(packet[2]);
  }
  auto fromRelay = DecodeRelayMessage(packet);
  if (auto* m = std::get_if<RelayMessage>(&fromRelay)) {
    ++result.accepted;
    if (Reencode(*m) != packet && result.mismatches++ == 0)
      result.firstMismatch = "relay message type " + std::to_string(packet[2]);
  }
}

}  // namespace

FuzzResult FuzzDecoders(std::uint64_t iterations, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  // Gives 0 to n - 1. A zero n would divide by zero, so callers pass a constant, a size plus one,
  // or a size known not to be zero.
  auto below = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const std::vector<Bytes> seeds = Seeds();
  FuzzResult result;
  Bytes packet;
  for (std::uint64_t i = 0; i < iterations; ++i) {
    if (i % 8 == 0) {
      // Pure noise behind a believable header, so that it reaches the message bodies.
      packet.assign(below(256), 0);
      for (auto& b : packet) b = static_cast<std::uint8_t>(rng());
      // About three in four get a real magic and version; the rest keep noise there and try the
      // header checks.
      if (packet.size() >= kHeaderBytes && below(4) != 0) {
        packet[0] = kProtocolMagic;
        packet[1] = kProtocolVersion;
      }
    } else {
      packet = seeds[below(seeds.size())];
      const std::size_t edits = 1 + below(4);
      // A cut can leave no bytes at all, and below(0) must not be reached, so an empty packet ends
      // the edits early.
      for (std::size_t e = 0; e < edits && !packet.empty(); ++e) {
        switch (below(5)) {
          case 0:
            packet[below(packet.size())] = static_cast<std::uint8_t>(rng());
            break;  // change a byte
          case 1:
            // The plus one lets the cut keep the full length, so this edit may change nothing.
            packet.resize(below(packet.size() + 1));
            break;  // cut it short
          case 2:
            packet.insert(packet.begin() + static_cast<std::ptrdiff_t>(below(packet.size() + 1)),
                          static_cast<std::uint8_t>(rng()));
            break;   // add a byte
          case 3: {  // a length or count field set to something large
            const std::size_t at = below(packet.size());
            packet[at] = 0xFF;
            // Lengths are stored low byte first, so hitting the start of a two-byte field makes it
            // 65535 or 32767.
            if (at + 1 < packet.size()) packet[at + 1] = static_cast<std::uint8_t>(below(2) ? 0xFF : 0x7F);
            break;
          }
          default:
            packet[below(packet.size())] ^= static_cast<std::uint8_t>(1U << below(8));
            break;  // flip a bit
        }
      }
    }
    Check(packet, result);
  }
  return result;
}

}  // namespace net_fuzz
