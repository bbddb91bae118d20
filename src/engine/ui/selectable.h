#pragma once
/// The base of every control a finger works: it knows whether it answers (`interactable`, and no group above it
/// says otherwise), which fingers are on it, and gives every press a look: the face tints and the control dips.
/// A disabled control shows faded. At rest it leaves its face and scale as the screen set them.
#include <set>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  /// The face that takes the state colours; when none is set the object's first graphic does.
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};  // taken from the face when a press (or a disabled spell) begins
  Color pressedColor{1, 1, 1, 1};
  float disabledAlpha = 0.35F;
  /// The control's scale while pressed (1 for none).
  float pressedScale = 0.94F;

  /// Interactable here and in every group above.
  bool IsInteractable() const;
  bool isPressed() const { return !_fingers.empty(); }
  bool isHovered() const { return _hovered; }
  /// What the control says: the first label below it, as a player reads it.
  virtual std::string label() const;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  /// Raises the toolkit's click notification (the click sound).
  void AnnounceClick();

 private:
  std::set<std::int64_t> _fingers;
  bool _hovered = false;
  float _pressBlend = 0;  // 0 at rest, 1 fully pressed
  Vector3 _restScale{1};
  bool _lookApplied = false;
  Color _writtenColor;  // the face colour the press look last wrote
};

}  // namespace engine
