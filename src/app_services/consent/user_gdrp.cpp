/*
 * Asks a yes/no question until an answer is stored, then skips it on later runs. Each answer is
 * saved at once and swaps the main panel for its follow-up panel; the next scene loads only
 * through closeGDRP_Panel, not from the answer itself.
 */
#include "app_services/consent/user_gdrp.h"

#include "engine/scene/application.h"
#include "platform/links/links.h"
#include "platform/storage/device_preferences.h"

namespace PersonalData {
namespace {
void Show(const engine::Ref<engine::GameObject>& panel, bool visible) {
  if (panel) panel->SetActive(visible);
}
}  // namespace

void UserGDRP::Awake() {
  // The key's presence decides, not its value: a stored 0 is an answer too.
  if (platform::DevicePreferences::HasKey(kResultKey)) {
    closeGDRP_Panel();
    return;
  }
  Show(background, true);
  Show(MainPanel, true);
  Show(NoPanel, false);
  Show(YesPanel, false);
}

void UserGDRP::yesBttn() {
  platform::DevicePreferences::SetInt(kResultKey, 1);
  Show(MainPanel, false);
  Show(NoPanel, false);
  Show(YesPanel, true);
}

void UserGDRP::noBttn() {
  platform::DevicePreferences::SetInt(kResultKey, 0);
  Show(MainPanel, false);
  Show(YesPanel, false);
  Show(NoPanel, true);
}

void UserGDRP::learMoreBttn() {
  platform::links::OpenLink(engine::Application::Current().config().GetString("adsPrivacyPolicyUrl"));
}

void UserGDRP::closeGDRP_Panel() { engine::Application::Current().scenes().LoadSceneAsync(nextSceneName); }

}  // namespace PersonalData
