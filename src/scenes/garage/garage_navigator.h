#pragma once
/// Which garage screen is open: the main screen (bottom bar, PLAY, ONLINE) or one sub-screen docked at the bottom
/// or a side, each with its back button at the top left. Opening and closing fade the screens in and out.
#include <functional>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Scenes {

class GarageNavigator : public engine::Component {
 public:
  struct Screen {
    engine::Ref<engine::GameObject> root;
    std::function<void()> onOpen;
    std::function<void()> onClose;
    /// Offered a back tap first; true when the screen went back a step of its own.
    std::function<bool()> onBack;
    bool showsCarInfo = false;
    bool hidesTopBar = false;
  };

  engine::Ref<engine::GameObject> home;
  engine::Ref<engine::GameObject> topBar;
  engine::Ref<engine::GameObject> carInfo;
  /// Run each time the main screen comes back, after the closed screen's own onClose.
  std::function<void()> onHome;

  void AddScreen(const std::string& name, Screen screen);
  bool HasScreen(const std::string& name) const { return _screens.contains(name); }
  void Open(const std::string& name);
  /// The back button: a step back inside the open screen, else back to the main screen.
  void Back();
  /// Back to the main screen at once.
  void Close();
  const std::string& current() const { return _current; }

 private:
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

  std::map<std::string, Screen> _screens;
  std::string _current;  // empty: the main screen
};

}  // namespace Scenes
