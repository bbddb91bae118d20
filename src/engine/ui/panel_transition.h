#pragma once
/// Shows and hides a panel the way every screen does: a fade with a short slide, about 0.2 s. While it hides, and
/// once hidden, the panel takes no fingers; hiding switches its object off at the end.
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class PanelTransition : public Component {
 public:
  float duration = 0.2F;     // seconds
  Vector2 slideFrom{0, 40};  // reference px the panel comes in from (and leaves toward)
  Event<> onShown;
  Event<> onHidden;

  /// Switches the object on and brings the panel in.
  void Show();
  /// Takes the panel out, then switches the object off.
  void Hide();
  bool shown() const { return _target == 1; }
  float progress() const { return _progress; }

 protected:
  void Update() override;

 private:
  void Apply();
  float _progress = 1;  // 0 hidden .. 1 shown
  float _target = 1;
  bool _moving = false;
};

}  // namespace engine
