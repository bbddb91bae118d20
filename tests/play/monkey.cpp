#include "play/monkey.h"

#include <array>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/application.h"
#include "engine/ui/ui_system.h"

namespace play {
namespace {

constexpr int kFramesPerSecond = 60;
/// The longest a screen may show nothing to press: a loading screen, an ad, a results count-up.
constexpr int kWayOnSeconds = 40;

// The keys a desktop player has: driving, gears, camera, pause and back.
constexpr std::array<const char*, 13> kKeys{"Up", "Down",  "Left", "Right", "W", "A",     "S",
                                            "D",  "Space", "Q",    "E",     "C", "Escape"};

}  // namespace

void Monkey::RunFrames(int frames) {
  for (int i = 0; i < frames && !_game.app().quitRequested(); ++i) _hands.frame();
}

bool Monkey::HasWayOn() {
  engine::UiSystem& ui = engine::UiSystem::Get();
  for (const engine::UiSystem::ControlInfo& c : ui.Controls()) {
    if (!c.enabled) continue;
    if (ui.HitTest({c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2})) return true;
  }
  return false;
}

const engine::UiSystem::ControlInfo& Monkey::PickControl(const std::vector<engine::UiSystem::ControlInfo>& controls,
                                                         std::mt19937& random) {
  std::vector<std::size_t> untried;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!_tapped.contains(controls[i].name)) untried.push_back(i);
  }
  if (!untried.empty() && random() % 2 == 0) return controls[untried[random() % untried.size()]];
  return controls[random() % controls.size()];
}

std::string Monkey::Play(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  auto chance = [&](int below) { return static_cast<int>(random() % 100) < below; };
  auto between = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
  engine::UiSystem& ui = engine::UiSystem::Get();
  int done = 0;
  for (; done < count && !_game.app().quitRequested(); ++done) {
    _scenes.insert(_game.app().scenes().activeScene().name());
    const std::vector<engine::UiSystem::ControlInfo> controls = ui.Controls();
    const int roll = between(0, 99);
    if (roll < 55 && !controls.empty()) {
      // A tap, mostly on a control, sometimes a little beside it. Half the taps go to a control not tried yet,
      // so the run goes deeper than the first screen's busiest buttons.
      const engine::UiSystem::ControlInfo& c = PickControl(controls, random);
      _tapped.insert(c.name);
      engine::Vector2 at{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
      if (chance(20)) at += engine::Vector2(between(-60, 60), between(-60, 60));
      const std::int64_t id = _nextFinger++;
      _hands.finger(id, engine::PointerPhase::Began, at);
      RunFrames(between(1, 12));
      _hands.finger(id, engine::PointerPhase::Ended, at);
      RunFrames(between(1, 30));
    } else if (roll < 70) {
      // A drag: across a control (sliders, the steering) or across the open screen (the garage camera).
      const engine::Vector2 size = ui.screenSize();
      engine::Vector2 from{static_cast<float>(between(0, static_cast<int>(size.x))),
                           static_cast<float>(between(0, static_cast<int>(size.y)))};
      if (!controls.empty() && chance(60)) {
        const engine::UiSystem::ControlInfo& c = controls[random() % controls.size()];
        from = {c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
      }
      const engine::Vector2 delta{static_cast<float>(between(-400, 400)), static_cast<float>(between(-250, 250))};
      const std::int64_t id = _nextFinger++;
      const int steps = between(3, 20);
      _hands.finger(id, engine::PointerPhase::Began, from);
      for (int i = 1; i <= steps; ++i) {
        _hands.finger(id, engine::PointerPhase::Moved, from + delta * (static_cast<float>(i) / steps));
        _hands.frame();
      }
      _hands.finger(id, engine::PointerPhase::Ended, from + delta);
      RunFrames(1);
    } else if (roll < 90) {
      // A key held for a moment, as a driver holds the throttle or a steering key.
      const std::string key = kKeys[random() % kKeys.size()];
      _hands.key(key, true);
      RunFrames(between(1, 90));
      _hands.key(key, false);
      RunFrames(1);
    } else {
      RunFrames(between(10, 120));
    }
    if (!HasWayOn()) {
      int waited = 0;
      while (waited < kWayOnSeconds * kFramesPerSecond && !_game.app().quitRequested() && !HasWayOn()) {
        _hands.frame();
        ++waited;
      }
      if (!_game.app().quitRequested() && !HasWayOn()) {
        nlohmann::json texts = ui.VisibleTexts();
        return "error: no way on from scene " + _game.app().scenes().activeScene().name() + " after action " +
               std::to_string(done) + "; it shows " + texts.dump();
      }
    }
  }
  nlohmann::json answer;
  answer["actions"] = done;
  answer["quit"] = _game.app().quitRequested();
  answer["scenes"] = _scenes;
  answer["tapped"] = _tapped;
  return answer.dump();
}

}  // namespace play
