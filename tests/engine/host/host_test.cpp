/*
 * Feeds raw SDL events or virtual gamepad changes to a host, pumps it and compares the typed
 * InputEvents that come out. Pump gathers what one pass delivers and Only filters it by type, so
 * the counts also show that nothing extra was reported. The pointer and gamepad tests first pump
 * away what was queued while the host opened. The remaining tests cover link filtering, size
 * parsing, the clipboard, the frame limiter and the module that joins a host to an application.
 */
#include "engine/host/host.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/host/frame_limiter.h"
#include "engine/host/host_module.h"
#include "engine/render/renderer.h"
#include "support/test_app.h"

namespace {

using namespace engine;

std::vector<InputEvent> Pump(Host& host) {
  std::vector<InputEvent> events;
  host.PumpEvents([&](const InputEvent& e) { events.push_back(e); });
  return events;
}

// Picks the events of one type out of the InputEvent variants and keeps their order, so a test can
// check count and sequence for that type alone.
template <class T>
std::vector<T> Only(const std::vector<InputEvent>& events) {
  std::vector<T> out;
  for (const auto& e : events) {
    if (const T* t = std::get_if<T>(&e)) out.push_back(*t);
  }
  return out;
}

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error, so only 1 passes. A failed ASSERT leaves this helper but not the test that
// called it.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

TEST(Host, OffscreenContextAndSize) {
  Host host(HostOptions{"test", 320, 200});
  EXPECT_TRUE(host.offscreen());
  EXPECT_EQ(host.drawableWidth(), 320);
  EXPECT_EQ(host.drawableHeight(), 200);
  host.SwapBuffers();
}

TEST(Host, NoDisplayIsAnError) {
  // Copied into a string because the setenv below may invalidate the memory that getenv points to.
  const std::string saved = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  EXPECT_THROW(Host(HostOptions{}), HostError);
  // The variable belongs to the whole process, and later tests open hosts of their own, so it has
  // to be put back.
  if (saved.empty()) {
    unsetenv("SDL_VIDEODRIVER");
  } else {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  }
}

TEST(Host, PumpTurnsMouseKeysTouchesAndFocusIntoInputEvents) {
  Host host(HostOptions{"test", 400, 300});
  Pump(host);  // whatever the window said on opening
  const Uint32 window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());

  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;  // no button held: a hovering hand, not a finger
  e.motion.windowID = window;
  e.motion.x = 5;
  Push(e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = window;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 100;
  e.button.y = 50;
  Push(e);
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window;
  e.motion.x = 110;
  e.motion.y = 60;
  Push(e);
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.5F;
  e.tfinger.y = 0.25F;
  Push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  Push(e);
  e = {};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_w;
  Push(e);
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "é", sizeof e.text.text);
  Push(e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  Push(e);

  const auto events = Pump(host);
  const auto pointers = Only<PointerEvent>(events);
  // The five are the mouse press, the move with the button held, the touch, and one cancel for
  // each of the two. The first motion, at x = 5, must add nothing.
  ASSERT_EQ(pointers.size(), 5U);
  EXPECT_EQ(pointers[0].pointerId, 0);
  EXPECT_EQ(pointers[0].phase, PointerPhase::Began);
  EXPECT_EQ(pointers[0].position, Vector2(100, 50));
  EXPECT_EQ(pointers[1].phase, PointerPhase::Moved);
  EXPECT_EQ(pointers[1].position, Vector2(110, 60));
  EXPECT_EQ(pointers[2].pointerId, 1);  // the first touch is the next finger
  // SDL gives touch positions as fractions of the window: 0.5 of 400 is 200 and 0.25 of 300 is 75.
  EXPECT_EQ(pointers[2].position, Vector2(200, 75));
  // Losing focus lifts both fingers that were down.
  EXPECT_EQ(pointers[3].phase, PointerPhase::Canceled);
  EXPECT_EQ(pointers[4].phase, PointerPhase::Canceled);

  const auto keys = Only<KeyEvent>(events);
  ASSERT_EQ(keys.size(), 2U);
  EXPECT_EQ(keys[0].key, "Space");
  EXPECT_TRUE(keys[0].down);
  // The release is passed on although no press of this key was pushed, and the key's name is in
  // upper case.
  EXPECT_EQ(keys[1].key, "W");
  EXPECT_FALSE(keys[1].down);
  ASSERT_EQ(Only<TextEvent>(events).size(), 1U);
  EXPECT_EQ(Only<TextEvent>(events)[0].text, "é");
  const auto focus = Only<FocusEvent>(events);
  ASSERT_EQ(focus.size(), 2U);
  EXPECT_FALSE(focus[0].focused);
  EXPECT_TRUE(focus[1].focused);

  e = {};
  e.type = SDL_QUIT;
  Push(e);
  // A quit makes PumpEvents return false, and the host still reports it afterwards through
  // quitRequested.
  EXPECT_FALSE(host.PumpEvents(nullptr));
  EXPECT_TRUE(host.quitRequested());
}

TEST(Host, VirtualGamepadComesAndGoes) {
  Host host(HostOptions{"test", 64, 64});
  Pump(host);
  const int pad = host.AttachVirtualGamepad();
  ASSERT_GE(pad, 0);
  auto events = Pump(host);
  auto devices = Only<DeviceEvent>(events);
  ASSERT_EQ(devices.size(), 1U);
  EXPECT_EQ(devices[0].change, DeviceChange::Added);
  EXPECT_EQ(devices[0].name, "Virtual Gamepad");
  // Two numbers name the pad: the index returned by AttachVirtualGamepad goes into the control and
  // detach calls, while deviceId names it in the events and must stay the same until it is
  // unplugged.
  const int id = devices[0].deviceId;

  ASSERT_TRUE(host.SetVirtualGamepadControl(pad, "righttrigger", 1));
  ASSERT_TRUE(host.SetVirtualGamepadControl(pad, "a", 1));
  EXPECT_FALSE(host.SetVirtualGamepadControl(pad, "no-such-control", 1));
  // SDL reads the virtual pad's controls when joysticks are updated; this turns the two values set
  // above into queued events before the pump.
  SDL_JoystickUpdate();
  const auto pads = Only<GamepadEvent>(Pump(host));
  ASSERT_EQ(pads.size(), 2U);
  EXPECT_EQ(pads[0].control, "righttrigger");
  EXPECT_NEAR(pads[0].value, 1, 1e-4);
  EXPECT_EQ(pads[1].control, "a");
  EXPECT_EQ(pads[1].deviceId, id);

  ASSERT_TRUE(host.DetachVirtualGamepad(pad));
  devices = Only<DeviceEvent>(Pump(host));
  ASSERT_EQ(devices.size(), 1U);
  EXPECT_EQ(devices[0].change, DeviceChange::Disconnected);
  EXPECT_EQ(devices[0].deviceId, id);

  // The same pad plugged in again is a reconnection.
  const int again = host.AttachVirtualGamepad();
  ASSERT_GE(again, 0);
  devices = Only<DeviceEvent>(Pump(host));
  ASSERT_EQ(devices.size(), 1U);
  EXPECT_EQ(devices[0].change, DeviceChange::Reconnected);
  host.DetachVirtualGamepad(again);
}

TEST(Host, OnlyWebAndMailLinksOpen) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1", true},
      {"HTTP://example.org", true},
      {"mailto:help@example.org?subject=Hi%20there", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"http:///nohost", false},
      {"mailto:", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"ftp://example.org", false},
      {"", false},
  };
  // The cases fix the rules: the scheme may be in any case, a web link needs a host, a mail link
  // needs an address, and spaces and line breaks are refused.
  for (const Case& c : cases) EXPECT_EQ(Host::IsAllowedUrl(c.url), c.allowed) << c.url;
  // OpenURL has to apply the same check itself, not rely on its caller to have asked IsAllowedUrl.
  EXPECT_FALSE(Host::OpenURL("file:///etc/passwd"));
}

TEST(Host, WindowSizeFromTheCommandLine) {
  HostOptions options;
  EXPECT_TRUE(options.ParseSize("1920x1080"));
  EXPECT_EQ(options.width, 1920);
  EXPECT_EQ(options.height, 1080);
  for (const char* bad : {"", "x", "1280", "1280x", "x720", "-5x10", "12x0", "99999x10", "1280x720x3", "12 x 7"}) {
    EXPECT_FALSE(options.ParseSize(bad)) << bad;
  }
  // Several bad texts start with a good width, such as 12 in "12x0", so storing each number as
  // soon as it is read would fail here.
  EXPECT_EQ(options.width, 1920);  // untouched by the bad ones
}

TEST(Host, ClipboardRoundTrip) {
  // The clipboard calls are static, but SDL's clipboard needs its video subsystem, which this host
  // keeps running.
  Host host(HostOptions{"test", 64, 64});
  Host::SetClipboardText("ZARVO-CODE");
  // The offscreen driver keeps the text in the process.
  EXPECT_EQ(Host::GetClipboardText(), "ZARVO-CODE");
}

TEST(FrameLimiter, HoldsTheFrameRate) {
  const auto start = std::chrono::steady_clock::now();
  FrameLimiter limiter;
  double total = 0;
  // At a cap of 100 frames a second each frame lasts 0.01 s, so ten waits need at least 0.1 s.
  // Wait returns seconds, and their sum has to match the clock.
  for (int i = 0; i < 10; ++i) total += limiter.Wait(100);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Frames keep to a fixed schedule from the start: never faster than the cap on the whole (a late frame is made up
  // by the next ones; the upper side depends on the machine and is not tested).
  EXPECT_GE(elapsed, 0.1);
  EXPECT_NEAR(total, elapsed, 0.01);
}

TEST(HostModule, PumpsIntoTheSinkAndQuitsTheApplication) {
  // Built before the application and therefore destroyed after it, so the host outlives the
  // HostModule that is given it.
  Host host(HostOptions{"test", 160, 90});
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  auto& renderer = app.AddModule<Renderer>(160, 90);
  std::vector<InputEvent> events;
  app.AddModule<HostModule>(
      host, [&](const InputEvent& e) { events.push_back(e); }, &renderer);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
  testing_support::RunFrames(app, 1);
  EXPECT_EQ(Only<KeyEvent>(events).size(), 1U);
  EXPECT_EQ(Only<KeyEvent>(events)[0].key, "Escape");
  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  RunRealtime(app, host);  // returns once the quit has been pumped
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
