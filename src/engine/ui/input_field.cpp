/*
 * Holds one line of text that typing and Backspace both change through SetText, so the limits and
 * the change event apply to each alike. Focus is not stored here but asked of the UiSystem;
 * LateUpdate copies the text to its component and updates the placeholder and caret.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/scene/application.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_system.h"

namespace engine {

void InputField::SetText(const std::string& text) {
  std::u32string cps = DecodeUtf8(text);
  // Control characters never belong in a one-line field.
  std::erase_if(cps, [](char32_t c) { return c < 0x20 || c == 0x7F; });
  if (maxLength > 0 && static_cast<int>(cps.size()) > maxLength) cps.resize(static_cast<std::size_t>(maxLength));
  std::string clean = EncodeUtf8(cps);
  // Drops whole characters, so no UTF-8 sequence is cut: with a limit of 4, "aéé" (5 bytes)
  // becomes "aé" (3 bytes).
  while (maxBytes > 0 && static_cast<int>(clean.size()) > maxBytes) {
    cps.pop_back();
    clean = EncodeUtf8(cps);
  }
  // Compared after cleaning and cutting, so typing into a full field raises nothing.
  if (clean == _text) return;
  _text = std::move(clean);
  onValueChanged.Raise(_text);
}

bool InputField::isFocused() const {
  UiSystem* ui = UiSystem::Find();
  return ui && ui->focusedField() == this;
}

void InputField::ActivateInputField() {
  if (UiSystem* ui = UiSystem::Find(); ui && IsInteractable()) ui->SetFocus(this);
  _blink = 0;
}

void InputField::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  AnnounceClick();
  ActivateInputField();
}

void InputField::InsertText(const std::string& typed) { SetText(_text + typed); }

void InputField::HandleKey(const std::string& key) {
  if (key == "Backspace") {
    std::u32string cps = DecodeUtf8(_text);
    if (!cps.empty()) cps.pop_back();
    SetText(EncodeUtf8(cps));
    _blink = 0;
  } else if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
    // Only gives up the focus; onEndEdit is raised by EndEdit.
    if (UiSystem* ui = UiSystem::Find()) ui->SetFocus(nullptr);
  }
}

void InputField::EndEdit() { onEndEdit.Raise(_text); }

void InputField::LateUpdate() {
  if (Text* t = textComponent.get()) t->SetPlainText(_text);
  if (Text* p = placeholder.get()) p->SetEnabled(_text.empty() && !isFocused());
  Image* c = caret.get();
  if (!c) return;
  const bool focused = isFocused();
  _blink += Time::unscaledDeltaTime();
  // On for half a second, off for half a second; typing restarts it on.
  c->SetEnabled(focused && std::fmod(_blink, 1.0F) < 0.5F);
  if (Text* t = textComponent.get(); t && focused) {
    auto* crt = c->GetComponent<RectTransform>();
    const float scale = std::max(1e-3F, PixelScale(t->rectTransform()));
    // The shaped width is in window pixels; dividing by the scale gives canvas units.
    const float width = _text.empty() ? 0.0F : t->Shape().size.x / scale;
    crt->anchorMin = crt->anchorMax = {0, 0.5F};
    crt->pivot = {0, 0.5F};
    // With the text's left at 30, the field's at 10 and 50 of text, the caret sits at 30 - 10 + 50
    // + 4 = 74.
    crt->anchoredPosition = {t->rectTransform().rect().x - GetComponent<RectTransform>()->rect().x + width + 4, 0};
  }
}

}  // namespace engine
