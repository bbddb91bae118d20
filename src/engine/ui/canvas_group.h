#pragma once
/// A group setting for a subtree: its opacity, whether its controls answer, and whether it catches pointers at all.
/// A group that blocks raycasts but is not interactable is how a modal layer stops clicks to what lies beneath it.
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;             // 0..1, multiplies every graphic below
  bool interactable = true;    // false: controls below ignore pointers
  bool blocksRaycasts = true;  // false: pointers pass through the whole subtree
};

}  // namespace engine
