#pragma once
/// Connects the screens to the input module: its fingers as they are applied, its keys, typed text and focus
/// changes each frame, and its pointer-over-UI test answered by the screens. Add the UI module after the input
/// module, so that in each frame the screens read what the input module has just applied.
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine {

inline void ConnectToInput(UiSystem& ui, Input& input) {
  input.SetPointerOverUiTest([&ui](std::int64_t id) { return ui.IsPointerOverUI(id); });
  input.onPointer.Add(ui.lifetime(), [&ui](const Touch& t) {
    ui.HandleEvent(PointerEvent{t.pointerId, t.phase, t.position});
  });
  ui.frameInput = [&input, wasFocused = true]() mutable {
    std::vector<InputEvent> events;
    // Focus first: losing it lifts every finger, so the key releases that follow press nothing.
    if (input.focused() != wasFocused) {
      wasFocused = input.focused();
      events.emplace_back(FocusEvent{wasFocused});
    }
    for (const KeyEvent& k : Input::keyEvents()) events.emplace_back(k);
    if (!Input::inputString().empty()) events.emplace_back(TextEvent{Input::inputString()});
    return events;
  };
}

}  // namespace engine
