#pragma once
/// Asks two web services for the device's country once, when its scene starts: the public address from the echo
/// service (`ipEchoUrl`), then that address's country from the geolocation service (`ipGeoUrl` + address +
/// "/json/"). For one country the application closes. Any failure ends the check and the game goes on; with either
/// address unset no request is made. The requests never hold a frame.
#include <string>

#include "engine/assets/json_record.h"
#include "engine/scene/component.h"

namespace Launching {

struct IpApiData {
  std::string country_code;

  ZARVO_JSON_FIELDS(IpApiData, country_code)
};

class CountryCheck : public engine::Component {
 public:
  static constexpr int kRequestTimeoutMs = 5000;

  /// Whether `text` is an IPv4 or IPv6 address, and nothing else.
  static bool IsIpAddress(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Check();
};

}  // namespace Launching
