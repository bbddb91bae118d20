#pragma once
/// Keeps a graphic in the colour of another one, such as a button's label in the colour that its screen's
/// component gives the button's icon, so that the two always read on the button's face together.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace Widgets {

class ColorFollower : public engine::Component {
 public:
  engine::Ref<engine::Graphic> source;
  engine::Ref<engine::Graphic> target;

  /// Makes `target` take the colour of `source` from now on.
  static ColorFollower& Follow(engine::Graphic& target, engine::Graphic& source);

 protected:
  void LateUpdate() override;
};

}  // namespace Widgets
