/*
 * Steps an index through `items` and mirrors it into the label and arrows. Arrow clicks go through
 * Step, which wraps or clamps, then SetIndex, which stores and notifies; LateUpdate refreshes the
 * display.
 */
#include "engine/ui/selector.h"

namespace engine {

void Selector::Start() {
  if (Button* b = previousButton.get()) b->onClick.Add(*this, [this] { Previous(); });
  if (Button* b = nextButton.get()) b->onClick.Add(*this, [this] { Next(); });
}

void Selector::SetIndex(int index, bool notify) {
  const int count = static_cast<int>(items.size());
  index = count == 0 ? 0 : Clamp(index, 0, count - 1);
  // An unchanged index raises no event, so stepping against an end without `loop` is silent.
  if (index == _index) return;
  _index = index;
  if (notify) onValueChanged.Raise(index);
}

void Selector::Step(int by) {
  const int count = static_cast<int>(items.size());
  if (count == 0 || !IsInteractable()) return;
  int next = _index + by;
  if (loop) {
    // C++ % keeps the sign, hence the added count: from 0 back by 1 in 3 items, -1 becomes 2.
    next = ((next % count) + count) % count;
  } else {
    next = Clamp(next, 0, count - 1);
  }
  SetIndex(next);
}

void Selector::Next() { Step(1); }
void Selector::Previous() { Step(-1); }

std::string Selector::label() const {
  // `items` is public and may shrink below the index, so the range is checked here.
  if (_index < 0 || _index >= static_cast<int>(items.size())) return {};
  const std::string& item = items[static_cast<std::size_t>(_index)];
  // As the player reads it: in capitals when the label shows capitals.
  const Text* t = labelText.get();
  return t && t->upperCase ? EncodeUtf8(ToUpper(DecodeUtf8(item))) : item;
}

void Selector::LateUpdate() {
  if (Text* t = labelText.get()) t->SetText(label());
  const bool canStep = loop || items.size() > 1;
  if (Button* b = previousButton.get()) b->interactable = canStep && (loop || _index > 0);
  if (Button* b = nextButton.get()) b->interactable = canStep && (loop || _index + 1 < static_cast<int>(items.size()));
}

}  // namespace engine
