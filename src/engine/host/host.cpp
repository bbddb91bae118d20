/*
 * Owns the SDL window and its OpenGL ES context, and turns SDL's events into the engine's own
 * input events. The constructor brings up SDL, the window and the context in that order, and the
 * destructor takes them down in reverse. PumpEvents drains the event queue into a sink and keeps
 * the held mouse button, the touching fingers and the open pads in Impl, so that each release or
 * removal matches an earlier press or arrival. Virtual pads and pushed focus changes go through
 * SDL too and so reach the game by the same path as real ones.
 */
#include "engine/host/host.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/render/quality_settings.h"

namespace engine {

namespace {

/// Pointer ids for touches start here; 0 is the mouse.
constexpr std::int64_t kFirstTouchPointer = 1;

// Searching backwards from position 0 can only match at the front, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string Lower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 0x7F can be.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Reads sizes such as "1280x720". Both halves must be plain digits from 1 to 16384, and the
// members are written only when both pass, so a refused text leaves the old size in place. A
// second "x" lands in the height half and fails its digit test.
bool HostOptions::ParseSize(const std::string& text) {
  constexpr int kLargest = 16384;
  const std::size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  auto number = [](const std::string& digits, int& out) {
    // Five digits at most keeps stoi within int, so it cannot throw.
    if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    out = std::stoi(digits);
    return out > 0 && out <= kLargest;
  };
  int w = 0, h = 0;
  if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return false;
  width = w;
  height = h;
  return true;
}

struct Host::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The interval last asked of SDL; SwapBuffers compares against it to call SDL only on a change.
  int swapInterval = -1;
  // True from a left press to its release or to the loss of focus; motion is passed on only while
  // it is set.
  bool mouseDown = false;
  std::map<SDL_FingerID, std::int64_t> fingers;  // SDL finger → our pointer id
  // Keyed by instance id, which stays with a pad while it is connected, unlike its device index.
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  std::set<std::string> disconnectedGuids;  // pads that went away and may come back
  // Handles opened by AttachVirtualGamepad. The same pad may also be in controllers, opened there
  // a second time, and each handle is closed on its own.
  std::map<SDL_JoystickID, SDL_Joystick*> virtualPads;

  // Mouse events come in window units but the game works in pixels. On a high-density screen an
  // 800-wide window may have 1600 pixels, so x = 100 becomes 200. A window of zero size uses a
  // factor of 1 and avoids a division by zero.
  Vector2 ToDrawable(float windowX, float windowY) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0F;
    const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0F;
    return {windowX * sx, windowY * sy};
  }

  std::int64_t TouchPointer(SDL_FingerID finger) {
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    // The lowest free id, so pointer ids stay small however many touches came before.
    auto taken = [&](std::int64_t candidate) {
      return std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == candidate; });
    };
    // With ids 1 and 3 held, a new finger gets 2.
    std::int64_t id = kFirstTouchPointer;
    while (taken(id)) ++id;
    fingers.emplace(finger, id);
    return id;
  }

  // The key that recognises a returning pad. The instance id cannot serve, since SDL gives a new
  // one at each connection. Two pads of the same model can share this key.
  static std::string Guid(SDL_Joystick* joystick) {
    char text[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
    return std::string(text) + "/" + (SDL_JoystickName(joystick) ? SDL_JoystickName(joystick) : "");
  }
};

// A constructor that throws runs no destructor, so each failure path below releases by hand what
// was made before it.
Host::Host(const HostOptions& options) : _impl(new Impl) {
  // Touches are fingers of their own; the mouse must not echo them, nor they the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Pads keep reporting while the window is not focused.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    const std::string why = SDL_GetError();
    delete _impl;
    throw HostError("no display: " + why);
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // Multisampling happens in the renderer's own targets; the window's framebuffer stays single-sampled so the
  // renderer can blit into it.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  // High-density drawing lets the drawable size differ from the window size, which is why
  // ToDrawable exists.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!_impl->window) {
    // The message is copied before the cleanup, because later SDL calls may replace it.
    const std::string why = SDL_GetError();
    SDL_Quit();
    delete _impl;
    throw HostError("no display: " + why);
  }
  _impl->context = SDL_GL_CreateContext(_impl->window);
  // Stays 0 without a context. A driver may hand out a lower version than was asked for, so the
  // real one is read back and anything below 3 is refused.
  int major = 0;
  if (_impl->context) SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  if (!_impl->context || major < 3) {
    const std::string why = _impl->context ? "version " + std::to_string(major) : SDL_GetError();
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    SDL_DestroyWindow(_impl->window);
    SDL_Quit();
    delete _impl;
    throw HostError("OpenGL ES 3.0 is not available: " + why);
  }
  SDL_GL_MakeCurrent(_impl->window, _impl->context);
  // One extra hold on the GL driver so it stays loaded for the process: unloading it with the window would throw
  // away the driver's own bookkeeping, and the next window would load it again at once.
  SDL_GL_LoadLibrary(nullptr);
  _offscreen = SDL_GetCurrentVideoDriver() && std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
  SDL_StartTextInput();  // typed text reaches input fields as TextEvents
  _impl->swapInterval = QualitySettings::vSyncCount();
  SDL_GL_SetSwapInterval(_impl->swapInterval);
}

// Pads are closed while SDL still runs, the context goes before its window, and SDL_Quit comes
// after everything that SDL owns.
Host::~Host() {
  for (auto& [id, pad] : _impl->controllers) SDL_GameControllerClose(pad);
  for (auto& [id, joystick] : _impl->virtualPads) SDL_JoystickClose(joystick);
  SDL_GL_DeleteContext(_impl->context);
  SDL_DestroyWindow(_impl->window);
  SDL_Quit();
  delete _impl;
}

// Handles every queued event, even those after a quit request, and returns false from then on,
// since the flag is never cleared here. An empty sink is allowed: the events are dropped but the
// held-button, finger and pad state is still kept up to date.
bool Host::PumpEvents(const InputSink& sink) {
  auto emit = [&](const InputEvent& e) {
    if (sink) sink(e);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        _quitRequested = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        _impl->mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
        emit(PointerEvent{0, _impl->mouseDown ? PointerPhase::Began : PointerPhase::Ended,
                          _impl->ToDrawable(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        // Without a button held the mouse is a hovering hand, not a finger on the glass.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !_impl->mouseDown) break;
        emit(PointerEvent{0, PointerPhase::Moved,
                          _impl->ToDrawable(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as 0 to 1 across the window, so they are scaled by the pixel
        // size directly: 0.5 on a 1600-pixel width is 800.
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(_impl->window, &dw, &dh);
        const Vector2 at{e.tfinger.x * static_cast<float>(dw), e.tfinger.y * static_cast<float>(dh)};
        // Motion or release of an unknown finger, such as one cancelled by a focus loss, is
        // dropped; TouchPointer would otherwise give it an id that never had a Began.
        if (e.type != SDL_FINGERDOWN && !_impl->fingers.contains(e.tfinger.fingerId)) break;
        const std::int64_t id = _impl->TouchPointer(e.tfinger.fingerId);
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Began
                                   : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                            : PointerPhase::Moved;
        // The id was copied above, so the finger can be forgotten before the event goes out, and
        // the next touch may reuse the id.
        if (e.type == SDL_FINGERUP) _impl->fingers.erase(e.tfinger.fingerId);
        emit(PointerEvent{id, phase, at});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The name follows the keyboard layout, not the key's position; auto-repeat is passed on
        // as a flag.
        emit(KeyEvent{SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0});
        break;
      case SDL_TEXTINPUT:
        emit(TextEvent{e.text.text});
        break;
      case SDL_CONTROLLERDEVICEADDED: {
        // For an added pad, which is a device index; for a removed one it is the instance id. The
        // index is therefore turned into an instance id before the maps are used.
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) break;
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(pad);
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        if (_impl->controllers.contains(id)) {
          SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
          break;
        }
        _impl->controllers.emplace(id, pad);
        const std::string guid = Impl::Guid(joystick);
        // Erasing uses up the record, so one disconnection gives at most one Reconnected.
        const bool back = _impl->disconnectedGuids.erase(guid) > 0;
        const char* name = SDL_GameControllerName(pad);
        emit(DeviceEvent{id, name ? name : "Gamepad", back ? DeviceChange::Reconnected : DeviceChange::Added});
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = _impl->controllers.find(e.cdevice.which);
        if (it == _impl->controllers.end()) break;
        const char* name = SDL_GameControllerName(it->second);
        // The name and key are copied before the pad is closed, because the name belongs to the
        // open pad.
        const std::string label = name ? name : "Gamepad";
        _impl->disconnectedGuids.insert(Impl::Guid(SDL_GameControllerGetJoystick(it->second)));
        SDL_GameControllerClose(it->second);
        _impl->controllers.erase(it);
        emit(DeviceEvent{e.cdevice.which, label, DeviceChange::Disconnected});
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        const char* control = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
        if (!control) break;
        // The raw range is -32768 to 32767, so the lowest value divides to slightly below -1 and
        // is clamped.
        emit(GamepadEvent{e.caxis.which, control, Clamp(static_cast<float>(e.caxis.value) / 32767.0F, -1.0F, 1.0F)});
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const char* control =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (!control) break;
        // Buttons use the same event as axes, with 1 for pressed and 0 for released.
        emit(GamepadEvent{e.cbutton.which, control, e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0F : 0.0F});
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Fingers held when the app leaves never see their release: end them here.
          if (_impl->mouseDown) emit(PointerEvent{0, PointerPhase::Canceled, {0, 0}});
          // The cancels go out before the FocusEvent, so a listener sees all pointers end first.
          // Their position of 0, 0 is only a filler. Clearing the state afterwards makes late
          // motion or release events fall away in the checks above.
          for (const auto& [finger, id] : _impl->fingers) emit(PointerEvent{id, PointerPhase::Canceled, {0, 0}});
          _impl->mouseDown = false;
          _impl->fingers.clear();
          emit(FocusEvent{false});
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          emit(FocusEvent{true});
        }
        break;
      default:
        break;
    }
  }
  return !_quitRequested;
}

// Picks up a changed vertical-sync setting before presenting, so it takes effect without a new
// window.
void Host::SwapBuffers() {
  const int interval = QualitySettings::vSyncCount();
  if (interval != _impl->swapInterval) {
    _impl->swapInterval = interval;
    SDL_GL_SetSwapInterval(interval);
  }
  SDL_GL_SwapWindow(_impl->window);
}

// Asked of SDL at each call, because the window can be resized at any time.
int Host::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_impl->window, &w, &h);
  return w;
}

int Host::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_impl->window, &w, &h);
  return h;
}

std::string Host::GetClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocated the text, so it is copied first and then freed with SDL's own function.
  SDL_free(text);
  return out;
}

void Host::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Accepts only mailto, http and https links without spaces or control characters. The comparison
// uses a lower-case copy, so the scheme may be written in capitals. A bare "mailto:" is exactly 7
// characters long and is refused for having no recipient.
bool Host::IsAllowedUrl(const std::string& url) {
  for (const unsigned char c : url) {
    if (c < 0x20 || c == 0x7F || c == ' ') return false;
  }
  const std::string lower = Lower(url);
  if (StartsWith(lower, "mailto:")) return lower.size() > 7;
  for (const char* scheme : {"https://", "http://"}) {
    // A web link needs a host after the scheme.
    const std::size_t n = std::char_traits<char>::length(scheme);
    if (StartsWith(lower, scheme)) return lower.size() > n && lower[n] != '/';
  }
  return false;
}

// Returns true when SDL accepted the request. The link is passed on as it was given, not in lower
// case, since paths can depend on case.
bool Host::OpenURL(const std::string& url) {
  if (!IsAllowedUrl(url)) {
    Log::Warning("Refused to open a link that is not a web or mail link");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Could not open a link: {}", SDL_GetError());
    return false;
  }
  return true;
}

// Returns the pad's instance id, or -1 on failure. The index from SDL shifts as devices come and
// go, so the pad is opened to learn the lasting id, which the other two virtual pad methods
// expect.
int Host::AttachVirtualGamepad(const std::string& name) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // One raw axis and button for each controller axis and button, so SetVirtualGamepadControl can
  // use SDL's controller numbers as raw indices.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = name.c_str();
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    Log::Warning("No virtual gamepad: {}", SDL_GetError());
    return -1;
  }
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  if (!joystick) {
    SDL_JoystickDetachVirtual(index);
    return -1;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  _impl->virtualPads.emplace(id, joystick);
  return id;
}

// Detaching needs the current device index, so after closing its own handle it searches the device
// list for the matching instance id. An id that was not attached here returns false.
bool Host::DetachVirtualGamepad(int deviceId) {
  auto it = _impl->virtualPads.find(deviceId);
  if (it == _impl->virtualPads.end()) return false;
  SDL_JoystickClose(it->second);
  _impl->virtualPads.erase(it);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == deviceId) return SDL_JoystickDetachVirtual(i) == 0;
  }
  return false;
}

// The control name is tried as an axis first and then as a button; a name that is neither returns
// false.
bool Host::SetVirtualGamepadControl(int deviceId, const std::string& control, float value) {
  auto it = _impl->virtualPads.find(deviceId);
  if (it == _impl->virtualPads.end()) return false;
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(control.c_str());
  if (axis != SDL_CONTROLLER_AXIS_INVALID) {
    // A virtual pad's trigger spans the whole axis range, which the controller maps to 0..1, so 0 must be the
    // lowest raw value; sticks are centred on 0.
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger at 0 gives -32768 and at 1 gives 32767; a stick at -1 gives -32767 and at 1 gives
    // 32767. Clamping first keeps the result within Sint16.
    const auto raw = static_cast<Sint16>(trigger ? std::lround(Clamp(value, 0.0F, 1.0F) * 65535.0F - 32768.0F)
                                                 : std::lround(Clamp(value, -1.0F, 1.0F) * 32767.0F));
    return SDL_JoystickSetVirtualAxis(it->second, axis, raw) == 0;
  }
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(control.c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return false;
  // A button has no middle, so values from 0.5 up count as pressed.
  return SDL_JoystickSetVirtualButton(it->second, button, value >= 0.5F ? SDL_PRESSED : SDL_RELEASED) == 0;
}

// Only queues the event, which SDL copies; the cancels and the FocusEvent follow at the next
// PumpEvents, just as for a real change.
void Host::PushFocusChange(bool focused) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(_impl->window);
  e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
}

}  // namespace engine
