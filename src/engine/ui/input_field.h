#pragma once
/// A one-line text box. A tap gives it the keyboard; typed text goes in at the caret (shown blinking at the end),
/// up to `maxLength` characters and `maxBytes` bytes, whole characters only; Backspace removes the last one; Return,
/// Escape or a tap elsewhere ends the edit and raises `onEndEdit`. What is typed is shown as plain text, never read for
/// tags.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Selectable {
 public:
  InputField() { pressedScale = 1; }
  int maxLength = 0;  // characters; 0 for no limit
  int maxBytes = 0;   // of the text in UTF-8, for a text that travels in a bounded field; 0 for no limit
  Ref<Text> textComponent;
  Ref<Text> placeholder;  // shown while empty
  Ref<Image> caret;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return _text; }
  /// Replaces the text (cut to maxLength and maxBytes); raises onValueChanged when it changes.
  void SetText(const std::string& text);
  bool isFocused() const;
  std::string label() const override { return _text; }

  void ActivateInputField();
  /// Typed text from the keyboard, inserted at the caret.
  void InsertText(const std::string& typed);
  /// An editing key by its SDL name.
  void HandleKey(const std::string& key);
  /// Called when the keyboard leaves the field.
  void EndEdit();

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  std::string _text;
  float _blink = 0;
};

}  // namespace engine
