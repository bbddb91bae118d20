#pragma once
/// A relay address as the configuration writes it: "HOST:PORT", an IPv4 address or a host name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct Endpoint {
  std::string host;
  std::uint16_t port = 0;
  std::string ToString() const { return host + ":" + std::to_string(port); }
};

/// A resolved IPv4 address and port, both in network byte order.
struct Address {
  std::uint32_t host = 0;
  std::uint16_t port = 0;
};

/// The IPv4 address in dotted form, without the port.
std::string HostText(const Address& address);

inline constexpr std::uint16_t kDefaultRelayPort = 27960;

/// "HOST:PORT" with a port of 1 to 65535; nothing for anything else.
std::optional<Endpoint> ParseEndpoint(std::string_view text);
/// True for "localhost" and the 127.0.0.0/8 addresses.
bool IsLoopback(const Endpoint& endpoint);

}  // namespace engine::net
