#include "ui/photo_mode/photo_drone_main_ui.h"

#include "engine/render/screenshot_service.h"
#include "engine/ui/canvas.h"

namespace UserInterfaceInteraction::PhotoDrone {

void PhotoDroneMainUI::Capture() {
  if (!photoDroneProcessor) return;
  // The picture is drawn at once, so switching the screen's canvas off for the call keeps every control out of it
  // while the controls themselves stay as they are.
  auto* canvas = GetComponentInParent<engine::Canvas>();
  const bool drawn = canvas && canvas->enabled();
  if (drawn) canvas->SetEnabled(false);
  photoDroneProcessor->Capture();
  if (drawn) canvas->SetEnabled(true);
}

void PhotoDroneMainUI::IncreaseRenderScale(bool state) {
  engine::ScreenshotService::SetCaptureAtRaisedRenderScale(state);
}

void PhotoDroneMainUI::OnDestroy() { engine::ScreenshotService::SetCaptureAtRaisedRenderScale(false); }

}  // namespace UserInterfaceInteraction::PhotoDrone
