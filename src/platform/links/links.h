#pragma once
/// Web and mail links, opened with the system's handler and never through a shell, and the system clipboard.
/// Only "http://", "https://" and "mailto:" links are opened; anything else is refused and logged.
#include <functional>
#include <string>

namespace platform::links {

/// Opens the link; false when it was refused or could not be opened.
bool OpenLink(const std::string& url);

std::string GetClipboardText();
void SetClipboardText(const std::string& text);

/// Where links and clipboard text go for the rest of the run instead of the system (tests, the headless player).
/// The scheme check still runs first.
struct LinkHandlers {
  std::function<bool(const std::string& url)> open;
  std::function<void(const std::string& text)> setClipboard;
  std::function<std::string()> getClipboard;
};
void InstallHandlers(LinkHandlers handlers);

}  // namespace platform::links
