/*
 * Opens the target link on pointer release, unless the event is marked as canceled.
 */
#include "ui/widgets/transfer_to_url.h"

#include "platform/links/links.h"

namespace Widgets {

void TransferToURL::OnPointerUp(const engine::PointerEventData& e) {
  if (e.canceled) return;
  platform::links::OpenLink(targetURL);
}

}  // namespace Widgets
