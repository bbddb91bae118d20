/*
 * Checks the wire format from both sides: valid messages are encoded, decoded and compared, while
 * damaged or hand-made packets must be refused, in places with an exact error text. The round-trip
 * helpers serve the first kind and ClientError the second. A fixed-seed run of the fuzzer then
 * covers what the hand-picked cases leave out. The endpoint parser is tested last and shares
 * nothing with the packets.
 */
#include "engine/net/protocol.h"

#include <gtest/gtest.h>

#include <string>

#include "decoder_fuzz.h"
#include "engine/net/endpoint.h"

namespace {

using namespace engine::net;

// A refusal fails the expectation but does not stop the test; std::get then throws, as it also
// does when the packet decodes to another type than M.
template <class M>
M RoundTripRelay(const M& m) {
  auto decoded = DecodeRelayMessage(Encode(m));
  EXPECT_TRUE(std::holds_alternative<RelayMessage>(decoded));
  return std::get<M>(std::get<RelayMessage>(decoded));
}

template <class M>
M RoundTripClient(const M& m) {
  auto decoded = DecodeClientMessage(Encode(m));
  EXPECT_TRUE(std::holds_alternative<ClientMessage>(decoded));
  return std::get<M>(std::get<ClientMessage>(decoded));
}

// Returns the reason for a refusal, or null when the packet is accepted. The pointer is used after
// the decoded value is gone, so the text must outlive it, as a string literal does.
const char* ClientError(const Bytes& packet) {
  auto decoded = DecodeClientMessage(packet);
  return std::holds_alternative<DecodeError>(decoded) ? std::get<DecodeError>(decoded).why : nullptr;
}

TEST(Protocol, MessagesSurviveTheTripFieldByField) {
  const StartSession start = RoundTripClient(
      StartSession{"RodeZuzov_Alpha_0.1.0", "q1w2e3r4t5y6u7i8o9p0as", {{"map", "loc-7"}, {"roomName", "Room_1"}}, 8});
  EXPECT_EQ(start.lobby, "RodeZuzov_Alpha_0.1.0");
  EXPECT_EQ(start.session, "q1w2e3r4t5y6u7i8o9p0as");
  ASSERT_EQ(start.properties.size(), 2U);
  EXPECT_EQ(start.properties[0], (std::pair<std::string, std::string>{"map", "loc-7"}));
  EXPECT_EQ(start.properties[1].first, "roomName") << "properties keep their order";
  EXPECT_EQ(start.maxPlayers, 8);

  Bytes block(2032);
  // Each run of 256 bytes holds all different values (byte 9 is 279 - 256 = 23), so a block that
  // is shifted or cut cannot compare equal by chance.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 31);
  const SpawnObject spawn = RoundTripClient(SpawnObject{MakeObjectId(5, 2), "basePlayer", block, Bytes(72, 1)});
  EXPECT_EQ(OwnerOfObjectId(spawn.objectId), 5);
  EXPECT_EQ(spawn.spawnBlock, block);
  EXPECT_EQ(spawn.state.size(), 72U);

  // 123456 does not fit in 16 bits and 4115.2 has no exact binary form, so a field written too
  // narrow shows up here.
  const Tick tick = RoundTripRelay(Tick{123456, 4115.2, {{7, -120, Bytes(72, 8)}}});
  EXPECT_EQ(tick.tick, 123456U);
  EXPECT_DOUBLE_EQ(tick.time, 4115.2);
  ASSERT_EQ(tick.objects.size(), 1U);
  EXPECT_EQ(tick.objects[0].objectId, 7U);
  EXPECT_EQ(tick.objects[0].arrivalSlack, -120) << "signed fields keep their sign";

  const SessionJoined joined = RoundTripRelay(SessionJoined{{"s", 3, 8, {{"map", "m"}}}, 3, 1, 90, 3.0, {1, 2, 3}, 2});
  EXPECT_EQ(joined.players, (std::vector<PlayerId>{1, 2, 3}));
  EXPECT_EQ(joined.session.playerCount, 3);
  EXPECT_EQ(joined.objectCount, 2);
  EXPECT_EQ(RoundTripRelay(Refused{ShutdownReason::GameIsFull}).reason, ShutdownReason::GameIsFull);
}

TEST(Protocol, EachDirectionDecodesOnlyItsOwnMessages) {
  // Both packets are valid in their own direction, so only the message type can be the ground for
  // refusal.
  EXPECT_TRUE(std::holds_alternative<DecodeError>(DecodeClientMessage(Encode(Tick{1, 0, {}}))));
  EXPECT_TRUE(std::holds_alternative<DecodeError>(DecodeRelayMessage(Encode(StateUpdate{1, {}}))));
}

TEST(Protocol, RejectsBadHeadersAndTrailingBytes) {
  const Bytes good = Encode(JoinLobby{"lobby"});
  struct Case {
    const char* name;
    Bytes packet;
  };
  Bytes magic = good;
  magic[0] = 'X';
  Bytes version = good;
  // Each copy differs from the good packet in one place, so every case tests one check.
  version[1] = kProtocolVersion + 1;
  Bytes type = good;
  type[2] = 200;
  Bytes trailing = good;
  trailing.push_back(0);
  const Case cases[] = {{"empty", {}},    {"header only partly", {kProtocolMagic, kProtocolVersion}},
                        {"magic", magic}, {"version", version},
                        {"type", type},   {"trailing byte", trailing}};
  for (const Case& c : cases) EXPECT_NE(ClientError(c.packet), nullptr) << c.name;
  // The untouched packet must pass; otherwise the refusals above would prove nothing.
  EXPECT_EQ(ClientError(good), nullptr);
}

TEST(Protocol, EveryCutOfAValidPacketIsRejected) {
  const Bytes packets[] = {
      Encode(StartSession{"lobby", "session", {{"map", "m"}, {"roomName", "r"}}, 8}),
      Encode(SpawnObject{MakeObjectId(1, 1), "basePlayer", Bytes(100, 1), Bytes(72, 2)}),
      Encode(StateUpdate{3, {{1, Bytes(72, 3)}, {2, Bytes(72, 4)}}}),
  };
  for (const Bytes& full : packets) {
    // Stops one short of the full size, because the whole packet is valid. A cut at 0 is the empty
    // packet.
    for (std::size_t n = 0; n < full.size(); ++n) {
      EXPECT_NE(ClientError(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))), nullptr)
          << "cut at " << n << " of " << full.size();
    }
  }
}

TEST(Protocol, LengthsCountsAndValuesOverTheirBoundsAreRejected) {
  // Hand-made bodies, since the encoder itself never writes past a bound.
  auto packet = [](std::uint8_t type, std::initializer_list<std::uint8_t> body) {
    // The header is three bytes: magic, version, type. The body follows unchecked, so a case can
    // claim lengths that the encoder would not write.
    Bytes p = {kProtocolMagic, kProtocolVersion, type};
    p.insert(p.end(), body);
    return p;
  };
  // A lobby name claiming 65 bytes, with 65 bytes present.
  Bytes longName = packet(JoinLobby::kType, {65, 0});
  // With all 65 bytes present, the bound is the only thing left to refuse the name; without them
  // the packet would also be too short.
  longName.resize(longName.size() + 65, 'a');
  EXPECT_STREQ(ClientError(longName), "text longer than allowed");
  // A state update listing 17 objects, one more than a player may own.
  EXPECT_STREQ(ClientError(packet(StateUpdate::kType, {1, 0, 0, 0, 17, 0})), "list longer than allowed");
  // A length that runs past the end of the packet.
  EXPECT_STREQ(ClientError(packet(JoinLobby::kType, {0xFF, 0xFF, 'a'})), "text longer than allowed");
  // A length of 10 is within the bound but one byte follows, so this gives the other error. The
  // case above claims 65535 with one byte and still gets the bound's error, so the bound is
  // checked first.
  EXPECT_STREQ(ClientError(packet(JoinLobby::kType, {10, 0, 'a'})), "packet ends inside a field");
  // A state block over the bound.
  Bytes bigState = packet(StateUpdate::kType, {1, 0, 0, 0, 1, 0, 1, 0, 0, 0});
  // The body so far is a four-byte field, a two-byte count of 1 and the entry's four-byte id. The
  // block length comes next, low byte first.
  bigState.push_back(static_cast<std::uint8_t>((kMaxStateBlockBytes + 1) & 0xFF));
  bigState.push_back(static_cast<std::uint8_t>((kMaxStateBlockBytes + 1) >> 8));
  // Supplies the whole oversized block, so that the packet does not fail for ending early.
  bigState.resize(bigState.size() + kMaxStateBlockBytes + 1);
  EXPECT_STREQ(ClientError(bigState), "block larger than allowed");

  auto relayError = [](const Bytes& p) {
    auto d = DecodeRelayMessage(p);
    return std::holds_alternative<DecodeError>(d) ? std::get<DecodeError>(d).why : nullptr;
  };
  // The first value past the last known reason, so the test keeps its place at the edge when
  // reasons are added.
  EXPECT_STREQ(relayError(packet(Refused::kType, {kLastShutdownReason + 1})), "unknown enumeration value");
  Bytes nanTime = Encode(Tick{1, 0, {}});
  // The time follows the 3-byte header and the 4-byte tick, low byte first, so its bytes 6 and 7
  // are the top ones: 0x7FF8000000000000. The 8 sets a fraction bit; with 0xF0 the value would be
  // infinity instead.
  nanTime[3 + 4 + 6] = 0xF8;  // exponent all ones: a NaN
  nanTime[3 + 4 + 7] = 0x7F;
  EXPECT_STREQ(relayError(nanTime), "number is not finite");
}

TEST(Protocol, FuzzedPacketsNeverMisreadEitherDecoder) {
  // Under the sanitizers this is also the out-of-bounds check; zarvo-fuzz-net runs the same at any length.
  const net_fuzz::FuzzResult r = net_fuzz::FuzzDecoders(40000, 7);
  EXPECT_EQ(r.mismatches, 0U) << r.firstMismatch;
  // With 40000 packets more than 800 must be accepted. Without this floor, a decoder that refused
  // everything would pass with no mismatches.
  EXPECT_GT(r.accepted, r.packets / 50) << "the mutations should leave some packets valid";
  EXPECT_LT(r.accepted, r.packets) << "and most of them invalid";
}

TEST(Endpoint, ParsesHostAndPort) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  };
  // Ports 1 and 65535 are the ends of the valid range, and 0 and 65536 lie just outside it.
  const Case cases[] = {{"127.0.0.1:27960", true, "127.0.0.1", 27960},
                        {"localhost:1", true, "localhost", 1},
                        {"relay.example:65535", true, "relay.example", 65535},
                        {"127.0.0.1", false, "", 0},
                        {":27960", false, "", 0},
                        {"h:0", false, "", 0},
                        {"h:65536", false, "", 0},
                        {"h:12x", false, "", 0},
                        {"a b:1", false, "", 0}};
  for (const Case& c : cases) {
    auto e = ParseEndpoint(c.text);
    // Has to be an ASSERT: going on after a failed parse would dereference an empty optional
    // below.
    ASSERT_EQ(e.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(e->host, c.host);
    EXPECT_EQ(e->port, c.port);
  }
  EXPECT_TRUE(IsLoopback(*ParseEndpoint("127.0.0.1:5")));
  EXPECT_TRUE(IsLoopback(*ParseEndpoint("localhost:5")));
  EXPECT_FALSE(IsLoopback(*ParseEndpoint("10.0.0.1:5")));
}

}  // namespace
