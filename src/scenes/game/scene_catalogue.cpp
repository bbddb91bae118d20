#include "scenes/game/scene_catalogue.h"

#include "scenes/presenters/alert_dialog.h"
#include "scenes/presenters/notification_strip.h"
#include "scenes/studio/studio.h"

namespace Scenes {

void RegisterScenes(engine::Application& app) {
  app.scenes().Register({kFirstScene, nullptr, [](engine::Scene& scene) { BuildStudio(scene); }});
  AlertDialog::Install();
  NotificationStrip::Install();
}

}  // namespace Scenes
