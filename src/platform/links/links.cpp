/*
 * Sends links and clipboard text either to installed handlers or to the host. Each handler is
 * looked up at the call, so installing one takes effect at once.
 */
#include "platform/links/links.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/host/host.h"

namespace platform::links {

namespace {
struct LinkState {
  LinkHandlers handlers;
};
LinkHandlers& Handlers() { return engine::Globals::Get<LinkState>().handlers; }
}  // namespace

bool OpenLink(const std::string& url) {
  if (!engine::Host::IsAllowedUrl(url)) {
    engine::Log::Warning("refused to open a link that is not a web or mail link: '{}'", url);
    return false;
  }
  // The handler's answer is returned as it is, and a false from it is not logged here.
  if (Handlers().open) return Handlers().open(url);
  if (!engine::Host::OpenURL(url)) {
    engine::Log::Warning("could not open '{}'", url);
    return false;
  }
  return true;
}

std::string GetClipboardText() {
  if (Handlers().getClipboard) return Handlers().getClipboard();
  return engine::Host::GetClipboardText();
}

void SetClipboardText(const std::string& text) {
  if (Handlers().setClipboard) {
    Handlers().setClipboard(text);
    return;
  }
  engine::Host::SetClipboardText(text);
}

// Replaces all three handlers together; one left empty falls back to the host.
void InstallHandlers(LinkHandlers handlers) { Handlers() = std::move(handlers); }

}  // namespace platform::links
