#pragma once
/// Keys as fingers: while one of these keys is down, a virtual finger presses the control at its centre, so the
/// control runs the same code as for touch. Without a touch screen the first key shows as a small hint at the
/// control's top-right corner.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class KeyBinding : public Graphic {
 public:
  KeyBinding() { raycastTarget = false; }
  std::vector<std::string> keys;  // SDL key names: "Up", "W", "Space", "Escape"...
  bool showHint = true;

  bool Binds(const std::string& key) const;
  /// The short form a hint shows ("Space" -> "SPACE", "Up" -> an arrow).
  static std::string HintText(const std::string& key);
  void Populate(UiBatch& batch, const GraphicContext& context) override;
};

}  // namespace engine
