/*
 * Splits "HOST:PORT" text at its colon without looking the host up, and turns a resolved address
 * back into dotted text.
 */
#include "engine/net/endpoint.h"

#include <arpa/inet.h>

#include <charconv>

namespace engine::net {

std::optional<Endpoint> ParseEndpoint(std::string_view text) {
  // The last colon splits the text, so "a:b:80" gives the host "a:b", which the character check
  // below refuses.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view host = text.substr(0, colon);
  const std::string_view portText = text.substr(colon + 1);
  unsigned port = 0;
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // from_chars stops at the first non-digit: "80x" leaves end short of the text and is refused.
  if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
    return std::nullopt;
  }
  if (host.find_first_of(" \t:[]") != std::string_view::npos) return std::nullopt;
  return Endpoint{std::string(host), static_cast<std::uint16_t>(port)};
}

std::string HostText(const Address& address) {
  in_addr a{};
  a.s_addr = address.host;
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &a, text, sizeof text) ? text : "?";
}

bool IsLoopback(const Endpoint& endpoint) { return endpoint.host == "localhost" || endpoint.host.starts_with("127."); }

}  // namespace engine::net
