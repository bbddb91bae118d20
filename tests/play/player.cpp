/*
 * Carries out one command at a time as injected input plus game frames, and turns the outcome into
 * one answer string. Run wraps Play, which chooses the action by verb; touch events go through
 * Finger, and Frame follows so that the game handles an event before the next is sent. Tap, press,
 * drag and until look their target up through Resolve, while move and release use the fingers
 * remembered in _held. Dump and Expect read the same JSON built by State. The log sink and the
 * audio tap point back at this object, and the destructor takes both off.
 */
#include "play/player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/audio/audio_module.h"
#include "engine/core/text_format.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_system.h"
#include "platform/links/links.h"
#include "play/game_state.h"
#include "play/memory_use.h"
#include "play/monkey.h"

namespace play {
namespace {

// The simulated step and the real-time pace alike: a wait of 2 s is 120 frames.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kDefaultUntil = 30;

// A steady clock, so that setting the system time cannot stretch or reverse a frame.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Error messages show a text in quotes and a control's name bare, which tells the two lookups
// apart.
std::string Quote(const Target& t) { return t.isText ? "\"" + t.value + "\"" : t.value; }

}  // namespace

// _lastFrame starts at the current time, so the first real-time step covers only the time since
// construction.
Player::Player(Scenes::Game& game, bool realtime) : _game(game), _realtime(realtime), _lastFrame(Now()) {
  // A played game opens no browser or mail program: the links it would open are kept and shown by `dump`.
  platform::links::InstallHandlers({[this](const std::string& url) {
                                      _openedLinks.push_back(url);
                                      return true;
                                    },
                                    nullptr, nullptr});
  // The lambda captures nothing; the player reaches it through the `self` argument.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view line,
                          void* self) { static_cast<Player*>(self)->NoteLogLine(level, line); },
                       this);
}

void Player::NoteLogLine(engine::LogLevel level, std::string_view line) {
  if (level != engine::LogLevel::Error || !line.starts_with(engine::Component::kRoutineRefused)) return;
  // Guards the list against Run, should a line be logged on another thread.
  const std::lock_guard lock(_refusedMutex);
  _refusedRoutines.emplace_back(line);
}

// Record("") detaches the tap and completes the file while the members it uses still exist.
Player::~Player() {
  Record("");
  engine::Log::SetSink(nullptr, nullptr);
}

// Ends any running recording first, even if the new one then fails. The tap goes before the writer
// because its callback dereferences _recording.
std::string Player::Record(const std::string& path) {
  engine::AudioModule* audio = engine::AudioModule::Current();
  if (audio) audio->SetTap(nullptr);
  if (_recording) _recording->Finish();
  _recording.reset();
  if (path.empty()) return "ok";
  if (!audio || !audio->isLoopback()) return "error: the game has no sound output to record";
  // Held locally until the file is known to be open, so a failure leaves _recording empty.
  auto writer = std::make_unique<WavWriter>(path, 2, audio->sampleRate());
  if (!writer->ok()) return "error: cannot write " + path;
  _recording = std::move(writer);
  // Comes last: the callback needs _recording to be set.
  audio->SetTap([this](std::span<const float> frames) { _recording->Write(frames); });
  return "ok";
}

void Player::Frame() {
  if (!_realtime) {
    // Exactly 1/60 s of game time, however long the machine takes, so nothing here sleeps.
    _game.app().RunFrame(kFrame);
    return;
  }
  // Sleeps until a frame after the previous one. A late frame does not sleep and gets the real
  // time passed: after 50 ms the step is 0.05 s, not three short frames.
  const double target = _lastFrame + kFrame;
  if (const double wait = target - Now(); wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  const double now = Now();
  _game.app().RunFrame(now - _lastFrame);
  _lastFrame = now;
}

void Player::RunFor(double seconds) {
  // Rounds to whole frames: 0.1 s gives 6, and 0.005 s gives none.
  const auto frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames && !_game.app().quitRequested(); ++i) Frame();
}

// Writes `why` only on failure. A covered target is refused only when the caller means to touch
// it.
engine::GameObject* Player::Resolve(const Target& target, std::string& why, bool mustBeTappable) {
  engine::UiSystem& ui = engine::UiSystem::Get();
  engine::GameObject* go = target.isText ? ui.FindByText(target.value) : ui.FindControl(target.value);
  if (!go || !ui.IsVisible(*go)) {
    why = Quote(target) + " is not on screen";
    return nullptr;
  }
  if (mustBeTappable && ui.IsCovered(*go)) {
    why = Quote(target) + " is covered";
    return nullptr;
  }
  return go;
}

void Player::Finger(std::int64_t id, engine::PointerPhase phase, engine::Vector2 at) {
  _game.Inject(engine::PointerEvent{id, phase, at});
}

std::string Player::Run(const Command& c) {
  // Runs before the lock is taken: its frames may log a refusal, and NoteLogLine locks the same
  // mutex.
  std::string answer = Play(c);
  const std::lock_guard lock(_refusedMutex);
  // The command's own error wins over a refusal, and only the first refusal is reported. The list
  // is cleared either way, so none carries over to the next command.
  if (!_refusedRoutines.empty() && answer.rfind("error:", 0) != 0) answer = "error: " + _refusedRoutines.front();
  _refusedRoutines.clear();
  return answer;
}

std::string Player::Play(const Command& c) {
  using V = Command::Verb;
  std::string why;
  switch (c.verb) {
    case V::Wait:
      RunFor(c.seconds);
      return "ok";
    case V::Until: {
      const double limit = c.seconds > 0 ? c.seconds : kDefaultUntil;
      // Looks before running a frame, so a target already there costs no time. The limit counts
      // nominal frames, about 1800 for 30 s, even in real time.
      for (double t = 0; t <= limit; t += kFrame) {
        if (Resolve(c.target, why, !c.target.isText)) return "ok";
        if (_game.app().quitRequested()) return "error: the game quit";
        Frame();
      }
      return "error: " + why + " after " + engine::Format("{0}", limit) + " s";
    }
    case V::Tap: {
      engine::GameObject* go = Resolve(c.target, why, true);
      if (!go) return "error: " + why;
      const engine::Vector2 at = engine::UiSystem::Get().CenterOf(*go);
      const std::int64_t finger = _nextFinger++;
      // Down and up fall in separate frames, so the game runs one frame with the finger down.
      Finger(finger, engine::PointerPhase::Began, at);
      Frame();
      Finger(finger, engine::PointerPhase::Ended, at);
      Frame();
      return "ok";
    }
    case V::Press: {
      // A second press would overwrite the entry and lose the id needed to lift the first finger.
      if (_held.count(c.target.value)) return "error: " + Quote(c.target) + " is already pressed";
      engine::GameObject* go = Resolve(c.target, why, true);
      if (!go) return "error: " + why;
      // The offset is from the centre: centre (100, 50) with dx 20 presses at (120, 50).
      const HeldFinger finger{_nextFinger++, engine::UiSystem::Get().CenterOf(*go) + engine::Vector2{c.dx, c.dy}};
      _held[c.target.value] = finger;
      Finger(finger.id, engine::PointerPhase::Began, finger.at);
      Frame();
      return "ok";
    }
    case V::Move: {
      // No Resolve here: a held finger can move on after its control is covered or gone.
      auto it = _held.find(c.target.value);
      if (it == _held.end()) return "error: " + Quote(c.target) + " is not pressed";
      const engine::Vector2 delta{c.dx, c.dy};
      Slide(it->second.id, it->second.at, delta);
      // Keeps the next move relative: 10 and then 20 ends 30 from the start.
      it->second.at += delta;
      return "ok";
    }
    case V::Release: {
      auto it = _held.find(c.target.value);
      if (it == _held.end()) return "error: " + Quote(c.target) + " is not pressed";
      Finger(it->second.id, engine::PointerPhase::Ended, it->second.at);
      _held.erase(it);
      Frame();
      return "ok";
    }
    case V::Drag: {
      engine::GameObject* go = Resolve(c.target, why, true);
      if (!go) return "error: " + why;
      const engine::Vector2 from = engine::UiSystem::Get().CenterOf(*go);
      const engine::Vector2 delta{c.dx, c.dy};
      const std::int64_t finger = _nextFinger++;
      Finger(finger, engine::PointerPhase::Began, from);
      Frame();
      Slide(finger, from, delta);
      Finger(finger, engine::PointerPhase::Ended, from + delta);
      Frame();
      return "ok";
    }
    case V::Type:
      _game.Inject(engine::TextEvent{c.text});
      Frame();
      return "ok";
    case V::KeyDown:
    case V::KeyUp:
      _game.Inject(engine::KeyEvent{c.text, c.verb == V::KeyDown, false});
      Frame();
      return "ok";
    case V::Focus:
      // Through the window's own event queue, as the desktop sends it; losing focus lifts every finger.
      _game.host().PushFocusChange(c.focused);
      // A later move or release of these targets answers "is not pressed", and they can be pressed
      // anew.
      if (!c.focused) _held.clear();
      Frame();
      return "ok";
    case V::Expect:
      // Expect, shot, dump and memory run no frame themselves.
      return Expect(c);
    case V::Shot:
      if (!_game.renderer().CaptureScreenshot(c.text)) return "error: cannot write " + c.text;
      return "ok";
    case V::Dump:
      return Dump();
    case V::Memory:
      return MemoryJson(MeasureMemory());
    case V::Record:
      return Record(c.text);
    case V::Monkey: {
      // Made anew for each command, so its seen scenes and tapped controls start empty.
      Monkey monkey(_game,
                    {[this] { Frame(); },
                     [this](std::int64_t id, engine::PointerPhase phase, engine::Vector2 at) { Finger(id, phase, at); },
                     [this](const std::string& key, bool down) {
                       _game.Inject(engine::KeyEvent{key, down, false});
                     }});
      return monkey.Play(c.seed, c.count);
    }
  }
  return "error: unknown command";
}

void Player::Slide(std::int64_t finger, engine::Vector2 from, engine::Vector2 delta) {
  constexpr int kSteps = 12;
  // Starts at 1 because the finger is already at `from`; a delta of 120 moves 10 a frame, and the
  // last step lands on the full delta.
  for (int i = 1; i <= kSteps; ++i) {
    Finger(finger, engine::PointerPhase::Moved, from + delta * (static_cast<float>(i) / kSteps));
    Frame();
  }
}

nlohmann::json Player::State() {
  engine::UiSystem& ui = engine::UiSystem::Get();
  nlohmann::json j;
  j["scene"] = _game.app().scenes().activeScene().name();
  j["timeScale"] = engine::Time::timeScale();
  j["texts"] = ui.VisibleTexts();
  // An explicit array, so that a screen without controls gives [] and not null.
  nlohmann::json controls = nlohmann::json::array();
  for (const auto& c : ui.Controls()) {
    controls.push_back({{"name", c.name},
                        {"label", c.label},
                        {"enabled", c.enabled},
                        {"rect", {c.rect.x, c.rect.y, c.rect.width, c.rect.height}}});
  }
  j["controls"] = controls;
  j["links"] = _openedLinks;
  AddGameState(j);
  return j;
}

std::string Player::Dump() { return State().dump(); }

std::string Player::Expect(const Command& c) {
  const nlohmann::json state = State();
  const nlohmann::json* at = &state;
  // Skips the leading slash. "/cars/0" yields "cars", then "0"; an empty path compares the whole
  // state.
  std::size_t start = 1;
  while (start <= c.path.size()) {
    const std::size_t end = std::min(c.path.find('/', start), c.path.size());
    const std::string part = c.path.substr(start, end - start);
    start = end + 1;
    const nlohmann::json* next = nullptr;
    if (at->is_object() && at->contains(part)) {
      next = &(*at)[part];
    } else if (at->is_array() && part == "driven") {
      // Picks the element whose "driven" is true; if several are, the last one wins.
      for (const auto& item : *at) {
        if (item.is_object() && item.value("driven", false)) next = &item;
      }
    } else if (at->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
      // An index past the end leaves `next` null and ends in the error below.
      if (const std::size_t i = std::stoul(part); i < at->size()) next = &(*at)[i];
    }
    if (!next) return "error: the dump has no " + c.path;
    at = next;
  }
  const std::string shown = at->dump();
  bool holds = false;
  if (c.relation == "<" || c.relation == ">") {
    const double wanted = std::stod(c.text);
    // A value that is not a number fails both relations.
    holds = at->is_number() && (c.relation == "<" ? at->get<double>() < wanted : at->get<double>() > wanted);
  } else {
    bool equal = false;
    if (c.textValue) {
      equal = at->is_string() && at->get<std::string>() == c.text;
    } else if (at->is_number()) {
      char* rest = nullptr;
      const double wanted = std::strtod(c.text.c_str(), &rest);
      // The whole text must parse, so "12x" never equals 12; the comparison has no tolerance.
      equal = *rest == '\0' && at->get<double>() == wanted;
    } else {
      equal = shown == c.text;  // true, false, null
    }
    // A value of another type counts as different, so "not equal" holds for it.
    holds = c.relation == "=" ? equal : !equal;
  }
  if (holds) return "ok";
  return "error: " + c.path + " is " + shown + ", not " + c.relation + " " +
         (c.textValue ? "\"" + c.text + "\"" : c.text);
}

}  // namespace play
