#pragma once
/// A left/right item selector: one of `items` shows in the label; the arrows (or Previous/Next) step through them,
/// wrapping round when `loop` is set.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

class Selector : public Selectable {
 public:
  Selector() { pressedScale = 1; }
  std::vector<std::string> items;
  bool loop = true;
  Event<int> onValueChanged;
  Ref<Text> labelText;
  Ref<Button> previousButton;
  Ref<Button> nextButton;

  int index() const { return _index; }
  /// Clamped into the items; raises onValueChanged when it changes and `notify` is set.
  void SetIndex(int index, bool notify = true);
  void Next();
  void Previous();
  std::string label() const override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Step(int by);
  int _index = 0;
};

}  // namespace engine
