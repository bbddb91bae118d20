/*
 * Keeps settings by scene address: the first lookup creates the defaults, and references stay
 * valid until Forget.
 */
#include "engine/render/render_settings.h"

#include <map>

#include "engine/core/globals.h"
#include "engine/scene/application.h"

namespace engine {

namespace {
struct PerScene {
  std::map<const Scene*, RenderSettings> settings;
};
}  // namespace

RenderSettings& RenderSettings::Of(const Scene& scene) { return Globals::Get<PerScene>().settings[&scene]; }

RenderSettings& RenderSettings::Active() { return Of(Application::Current().scenes().activeScene()); }

// Without this, a later scene at the same address would inherit the old settings.
void RenderSettings::Forget(const Scene& scene) { Globals::Get<PerScene>().settings.erase(&scene); }

}  // namespace engine
