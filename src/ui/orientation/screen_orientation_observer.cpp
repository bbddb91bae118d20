/*
 * An endless routine compares the screen's shape with the last one seen and raises the event only
 * when they differ. Between polls the stored value can lag behind, whereas
 * CurrentScreenOrientation reads the size at once.
 */
#include "ui/orientation/screen_orientation_observer.h"

#include "engine/core/globals.h"
#include "engine/render/screen.h"
#include "engine/scene/single_instance.h"

namespace ScreenSafeAreaTools {

ScreenOrientation CurrentScreenOrientation() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  // Size alone cannot tell which way round the device is held, so 1920x1080 is LandscapeLeft in
  // either landscape position.
  if (width > height) return ScreenOrientation::LandscapeLeft;
  if (height > width) return ScreenOrientation::Portrait;
  return ScreenOrientation::Unknown;
}

ScreenOrientationObserver& ScreenOrientationObserver::Instance() {
  return engine::Instance<ScreenOrientationObserver>([]() -> ScreenOrientationObserver& {
    return engine::CreateGameObject("ScreenOrientationObserver").AddComponent<ScreenOrientationObserver>();
  });
}

void ScreenOrientationObserver::Awake() {
  engine::Globals::Get<engine::InstanceSlot<ScreenOrientationObserver>>().instance = this;
  engine::DontDestroyOnLoad(transform().root().gameObject());
  StartRoutine(Observe());
}

engine::Routine ScreenOrientationObserver::Observe() {
  co_await engine::EndOfFrame();
  while (true) {
    co_await engine::WaitForSeconds(kPollSeconds);
    const ScreenOrientation now = CurrentScreenOrientation();
    if (now != _screenOrientation) {
      // Stored before the event is raised, so listeners that call screenOrientation() get the new
      // value. The first poll also raises it, unless the screen is square.
      _screenOrientation = now;
      OnScreenOrientationChanged.Raise(now);
    }
  }
}

}  // namespace ScreenSafeAreaTools
