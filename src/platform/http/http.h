#pragma once
/// HTTP GET for the game's services. Each request runs on a worker thread with a time-out and its completion is
/// posted to the main thread, so a slow or dead server never holds a frame. Only http and https addresses are
/// fetched, and an answer longer than the caller's limit fails. Requests still running when the application ends are
/// abandoned.
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

struct HttpResponse {
  bool ok = false;  // a whole answer with a 2xx status
  int status = 0;   // HTTP status, 0 when no answer came
  std::string body;
  std::string error;  // why it failed, for the log
};

class Http {
 public:
  static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{1} << 20;

  /// `done` runs on the main thread in a later frame; the caller checks there that whoever asked still exists. A
  /// body longer than `maxBodyBytes` stops the transfer and fails the request.
  static void Get(const std::string& url, int timeoutMs, std::function<void(const HttpResponse&)> done,
                  std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
  /// Percent-escapes text for use inside a URL.
  static std::string EscapeUrl(const std::string& text);
  /// Requests started and not yet posted back.
  static int InFlight();
};

}  // namespace platform
