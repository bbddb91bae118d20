/*
 * Switches the garage between its main screen and one named sub-screen, where an empty `_current`
 * means the main screen. Opening passes through Close first, so the old screen's onClose and then
 * onHome run before the new screen's onOpen.
 */
#include "scenes/garage/garage_navigator.h"

#include "engine/ui/panel_transition.h"

namespace Scenes {

void GarageNavigator::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (!object) return;
  auto* transition = object->GetComponent<engine::PanelTransition>();
  if (!transition) {
    object->SetActive(shown);
  } else if (shown) {
    transition->Show();
  } else if (object->activeSelf()) {
    transition->Hide();
  }
}

void GarageNavigator::AddScreen(const std::string& name, Screen screen) {
  // A screen starts switched off without a fade, since it has not been shown yet.
  if (screen.root) screen.root->SetActive(false);
  _screens[name] = std::move(screen);
}

void GarageNavigator::Open(const std::string& name) {
  const auto found = _screens.find(name);
  if (found == _screens.end() || name == _current) return;
  Close();
  const Screen& screen = found->second;
  _current = name;
  Show(home, false);
  Show(carInfo, screen.showsCarInfo);
  Show(topBar, !screen.hidesTopBar);
  Show(screen.root, true);
  if (screen.onOpen) screen.onOpen();
}

void GarageNavigator::Back() {
  const auto found = _screens.find(_current);
  if (found == _screens.end()) return;
  if (found->second.onBack && found->second.onBack()) return;
  Close();
}

void GarageNavigator::Close() {
  const auto found = _screens.find(_current);
  if (found == _screens.end()) return;
  // Cleared before the callbacks run, so current() already reads as the main screen inside onClose
  // and onHome.
  _current.clear();
  const Screen& screen = found->second;
  Show(screen.root, false);
  if (screen.onClose) screen.onClose();
  Show(home, true);
  Show(carInfo, true);
  Show(topBar, true);
  if (onHome) onHome();
}

}  // namespace Scenes
