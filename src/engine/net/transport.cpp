#include "engine/net/transport.h"

#include <arpa/inet.h>
#include <enet/enet.h>

#include <chrono>
#include <mutex>

#include "engine/core/log.h"

namespace engine::net {

namespace {

/// The library wants one initialise per process and one deinitialise after the last host is gone.
struct LibraryUse {
  std::mutex mutex;
  int users = 0;
};
LibraryUse& Library() {
  static LibraryUse use;  // process-wide by nature: the library's own state, shared by every thread
  return use;
}
bool AcquireLibrary() {
  std::lock_guard lock(Library().mutex);
  if (Library().users == 0 && enet_initialize() != 0) return false;
  ++Library().users;
  return true;
}
void ReleaseLibrary() {
  std::lock_guard lock(Library().mutex);
  if (--Library().users == 0) enet_deinitialize();
}

// Per-connection bounds on what the library buffers for a peer that sends faster than it is read.
constexpr std::size_t kMaxWaitingBytes = std::size_t{1024} * 1024;
// A server's socket takes every client's packets: room for a few ticks of a thousand players, so that a moment
// without the processor loses none of them. The system may grant less.
constexpr int kServerSocketBufferBytes = 4 * 1024 * 1024;
constexpr std::chrono::seconds kSecondsBetweenFailureLines{10};

}  // namespace

struct Transport::Impl {
  ENetHost* host = nullptr;
  // The library gives up a service call on a datagram larger than it reads or on a socket error; anyone can send
  // the first, as often as they like, so the log hears of it once in a while with a count.
  std::uint64_t serviceFailures = 0;
  std::chrono::steady_clock::time_point nextFailureLine{};

  ~Impl() {
    if (host) enet_host_destroy(host);
    ReleaseLibrary();
  }
  ENetPeer* Peer(PeerId id) const { return id < host->peerCount ? &host->peers[id] : nullptr; }
  void NoteServiceFailure() {
    ++serviceFailures;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextFailureLine) return;
    nextFailureLine = now + kSecondsBetweenFailureLines;
    Log::Warning("Network service failed: an oversized datagram or a socket error ({} since the last such line)",
                 serviceFailures);
    serviceFailures = 0;
  }
};

Transport::Transport(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Transport::~Transport() = default;

static std::unique_ptr<Transport::Impl> MakeHost(const ENetAddress* address, std::size_t maxPeers) {
  if (!AcquireLibrary()) {
    Log::Error("Network library failed to start");
    return nullptr;
  }
  auto impl = std::make_unique<Transport::Impl>();
  impl->host = enet_host_create(address, maxPeers, kChannelCount, 0, 0);
  if (!impl->host) return nullptr;  // ~Impl releases the library
  impl->host->maximumPacketSize = kMaxPacketBytes;
  impl->host->maximumWaitingData = kMaxWaitingBytes;
  return impl;
}

std::unique_ptr<Transport> Transport::Listen(const Address& address, std::size_t maxPeers,
                                             std::size_t maxPeersPerHost) {
  ENetAddress a{address.host, ntohs(address.port)};
  auto impl = MakeHost(&a, maxPeers);
  if (!impl) return nullptr;
  if (maxPeersPerHost != kAnyPeersPerHost) impl->host->duplicatePeers = maxPeersPerHost;
  enet_socket_set_option(impl->host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBufferBytes);
  enet_socket_set_option(impl->host->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBufferBytes);
  return std::unique_ptr<Transport>(new Transport(std::move(impl)));
}

std::unique_ptr<Transport> Transport::Open(std::size_t maxPeers) {
  auto impl = MakeHost(nullptr, maxPeers);
  if (!impl) return nullptr;
  return std::unique_ptr<Transport>(new Transport(std::move(impl)));
}

std::optional<Address> Transport::ResolveNumeric(const Endpoint& endpoint) {
  const std::string host = endpoint.host == "localhost" ? "127.0.0.1" : endpoint.host;
  in_addr parsed{};
  if (inet_pton(AF_INET, host.c_str(), &parsed) != 1) return std::nullopt;
  return Address{parsed.s_addr, htons(endpoint.port)};
}

std::optional<Address> Transport::Resolve(const Endpoint& endpoint) {
  if (auto numeric = ResolveNumeric(endpoint)) return numeric;
  if (!AcquireLibrary()) return std::nullopt;
  ENetAddress a{};
  const bool ok = enet_address_set_host(&a, endpoint.host.c_str()) == 0;
  ReleaseLibrary();
  if (!ok) return std::nullopt;
  return Address{a.host, htons(endpoint.port)};
}

std::optional<PeerId> Transport::Connect(const Address& address, std::uint32_t data) {
  ENetAddress a{address.host, ntohs(address.port)};
  ENetPeer* peer = enet_host_connect(_impl->host, &a, kChannelCount, data);
  if (!peer) return std::nullopt;
  // A relay that stops answering is given up after ten seconds; a lossy link keeps its connection meanwhile.
  enet_peer_timeout(peer, 0, 3000, 10000);
  return static_cast<PeerId>(peer - _impl->host->peers);
}

void Transport::Service(int timeoutMs, const Handler& handler) {
  ENetHost* host = _impl->host;
  ENetEvent e;
  int got = enet_host_service(host, &e, static_cast<enet_uint32>(timeoutMs));
  while (got > 0) {
    TransportEvent event;
    event.peer = static_cast<PeerId>(e.peer - host->peers);
    event.data = e.data;
    switch (e.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // ENet throttles a link whose round trip grows by throwing away that share of its unreliable packets as
        // they leave. Every state is one small packet a tick whatever the link does, so a busy moment on either
        // side would only lose states: the throttle never closes. The relay's budgets bound what a client sends.
        enet_peer_throttle_configure(e.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION,
                                     0);
        event.kind = TransportEvent::Kind::Connected;
        handler(event);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        event.kind = TransportEvent::Kind::Disconnected;
        handler(event);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        event.kind = TransportEvent::Kind::Received;
        event.channel = e.channelID == 0 ? Channel::Reliable : Channel::State;
        event.bytes = {e.packet->data, e.packet->dataLength};
        handler(event);
        enet_packet_destroy(e.packet);
        break;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
    got = enet_host_check_events(host, &e);
    if (got == 0) got = enet_host_service(host, &e, 0);
  }
  if (got < 0) _impl->NoteServiceFailure();
}

void Transport::Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) {
  ENetPeer* p = _impl->Peer(peer);
  if (!p || p->state != ENET_PEER_STATE_CONNECTED) return;
  const bool reliable = channel == Channel::Reliable;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return;
  if (enet_peer_send(p, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
}

void Transport::Broadcast(std::span<const PeerId> peers, Channel channel, std::span<const std::uint8_t> bytes) {
  const bool reliable = channel == Channel::Reliable;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (!packet) return;
  for (PeerId id : peers) {
    ENetPeer* p = _impl->Peer(id);
    if (p && p->state == ENET_PEER_STATE_CONNECTED) enet_peer_send(p, static_cast<enet_uint8>(channel), packet);
  }
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void Transport::Flush() { enet_host_flush(_impl->host); }

void Transport::Disconnect(PeerId peer, std::uint32_t reason) {
  if (ENetPeer* p = _impl->Peer(peer)) enet_peer_disconnect_later(p, reason);
}

void Transport::DropNow(PeerId peer, std::uint32_t reason) {
  if (ENetPeer* p = _impl->Peer(peer)) enet_peer_disconnect_now(p, reason);
}

Address Transport::PeerAddress(PeerId peer) const {
  const ENetPeer* p = _impl->Peer(peer);
  return p ? Address{p->address.host, htons(p->address.port)} : Address{};
}

std::uint32_t Transport::RoundTripMs(PeerId peer) const {
  const ENetPeer* p = _impl->Peer(peer);
  return p ? p->roundTripTime : 0;
}

std::uint16_t Transport::port() const { return _impl->host->address.port; }

}  // namespace engine::net
