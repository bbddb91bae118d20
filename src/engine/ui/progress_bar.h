#pragma once
/// A bar that fills from the left as `value` goes from 0 to 1, with an optional label ("{0}" gets the percentage).
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

class ProgressBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Text> valueText;
  std::string valueFormat = "{0:0}%";

  float value() const { return _value; }
  void SetValue(float v);

 protected:
  void LateUpdate() override;

 private:
  float _value = 0;
};

}  // namespace engine
