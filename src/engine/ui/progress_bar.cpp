/*
 * Clamps a value to 0..1 and writes it to the fill image and label in LateUpdate.
 */
#include "engine/ui/progress_bar.h"

namespace engine {

void ProgressBar::SetValue(float v) { _value = Clamp01(v); }

void ProgressBar::LateUpdate() {
  if (Image* f = fill.get()) {
    f->type = Image::Type::Filled;
    f->fillAmount = _value;
  }
  if (Text* t = valueText.get()) t->SetFormatted(valueFormat, _value * 100.0F);
}

}  // namespace engine
