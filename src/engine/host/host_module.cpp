/*
 * Links the window to the frame loop. OnInput pumps events to the sink, passes a quit on to the
 * application and then matches the drawing size to the window, while OnFrameEnd swaps buffers.
 * RunRealtime tests for quit only between frames, so a frame in which quit arrives still finishes.
 */
#include "engine/host/host_module.h"

#include "engine/audio/audio_module.h"
#include "engine/host/frame_limiter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {

HostModule::HostModule(Host& host, InputSink sink, Renderer* renderer)
    : _host(host), _sink(std::move(sink)), _renderer(renderer) {
  Screen::SetSize(_host.drawableWidth(), _host.drawableHeight());
}

void HostModule::OnInput() {
  const auto pass = [this](const InputEvent& e) {
    // The app in the background is not heard; its sound goes on where it was when it comes back.
    if (const auto* focus = std::get_if<FocusEvent>(&e)) AudioModule::HoldCurrent(this, !focus->focused);
    if (_sink) _sink(e);
  };
  if (!_host.PumpEvents(pass) && Application::Exists()) Application::Current().Quit();
  const int w = _host.drawableWidth(), h = _host.drawableHeight();
  // A renderer is told only when the size differs from its own; without one, Screen is set
  // directly each frame.
  if (_renderer && (w != _renderer->width() || h != _renderer->height())) {
    _renderer->SetDisplaySize(w, h);
  } else if (!_renderer) {
    Screen::SetSize(w, h);
  }
}

void HostModule::OnFrameEnd() { _host.SwapBuffers(); }

void RunRealtime(Application& app, Host& host) {
  FrameLimiter limiter;
  while (!app.quitRequested() && !host.quitRequested()) {
    const double dt = limiter.Wait(FrameRate::target());
    app.RunFrame(dt);
  }
}

}  // namespace engine
