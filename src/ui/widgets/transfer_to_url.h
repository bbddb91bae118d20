#pragma once
/// A link button: lifting the finger opens `targetURL` with the system (web and mail links only).
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Widgets {

class TransferToURL : public engine::Component, public engine::PointerHandler {
 public:
  std::string targetURL;

  /// Handled only so that the release is delivered here.
  void OnPointerDown(const engine::PointerEventData& /*e*/) override {}
  void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace Widgets
