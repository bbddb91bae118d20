#pragma once
/// The window the game runs in, standing in for the phone: an SDL window (or an offscreen surface when
/// SDL_VIDEODRIVER=offscreen) with an OpenGL ES 3.0 context, the device event pump, buffer swaps, the clipboard,
/// web links and virtual gamepads for tests. One at a time; made before the Renderer and ended after it.
/// Pointer positions are in drawable pixels (the Screen's), origin top left.
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/input/input_events.h"

namespace engine {

/// The window or its GL context could not be made; what() is one line for the player.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HostOptions {
  std::string title = "Zarvo";
  int width = 1280;  // window size, pixels
  int height = 720;
  bool fullscreen = false;

  /// Reads a window size written "WxH" ("1280x720"); false, leaving the size alone, for anything else.
  bool ParseSize(const std::string& text);
};

using InputSink = std::function<void(const InputEvent&)>;

class Host {
 public:
  /// Opens the window and its GL context. Throws HostError when there is no display or no OpenGL ES 3.0.
  explicit Host(const HostOptions& options = {});
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  /// Converts every waiting device event into InputEvents handed to `sink`; returns false once quit was asked.
  bool PumpEvents(const InputSink& sink);
  /// Shows the frame just drawn; applies the vertical sync setting first when it changed.
  void SwapBuffers();

  int drawableWidth() const;
  int drawableHeight() const;
  bool quitRequested() const { return _quitRequested; }
  void RequestQuit() { _quitRequested = true; }
  /// True when drawing offscreen (no real window).
  bool offscreen() const { return _offscreen; }

  static std::string GetClipboardText();
  static void SetClipboardText(const std::string& text);

  /// Only web and mail links may be opened: "http://", "https://" and "mailto:", without control characters.
  static bool IsAllowedUrl(const std::string& url);
  /// Opens an allowed link with the system's handler, never through a shell; false when refused or failed.
  static bool OpenURL(const std::string& url);

  /// Attaches a virtual game controller (for tests); returns its device id (as in GamepadEvent), or -1.
  int AttachVirtualGamepad(const std::string& name = "Virtual Gamepad");
  bool DetachVirtualGamepad(int deviceId);
  /// Sets a virtual gamepad's axis or button by its SDL game-controller name ("leftx", "a"...): -1..1 for sticks,
  /// 0..1 for triggers, 0 or 1 for buttons. The change arrives as a GamepadEvent at the next pump.
  bool SetVirtualGamepadControl(int deviceId, const std::string& control, float value);
  /// Queues the window's own focus-lost or focus-gained event (for tests), as the desktop sends it when the player
  /// switches away and back; it is handled at the next pump like a real one.
  void PushFocusChange(bool focused);

 private:
  struct Impl;
  Impl* _impl = nullptr;
  bool _quitRequested = false;
  bool _offscreen = false;
};

}  // namespace engine
