#pragma once
/// The window's turn in each frame: pumps device events into the input sink at the start and shows the picture at
/// the end. Also keeps the renderer's and the screen's size in step with the window, and holds the sound while the
/// window is out of focus.
#include "engine/host/host.h"
#include "engine/scene/application.h"

namespace engine {

class Renderer;

class HostModule : public Module {
 public:
  HostModule(Host& host, InputSink sink, Renderer* renderer = nullptr);

  void OnInput() override;
  void OnFrameEnd() override;
  void SetSink(InputSink sink) { _sink = std::move(sink); }

 private:
  Host& _host;
  InputSink _sink;
  Renderer* _renderer;
};

/// Runs frames in real time until the window or the application asks to quit, holding FrameRate::target().
void RunRealtime(Application& app, Host& host);

}  // namespace engine
