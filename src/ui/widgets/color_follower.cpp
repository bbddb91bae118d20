/*
 * Copies the colour once on attachment, so the target matches before the first LateUpdate, then
 * again in each LateUpdate while both references are set.
 */
#include "ui/widgets/color_follower.h"

#include "engine/scene/game_object.h"

namespace Widgets {

ColorFollower& ColorFollower::Follow(engine::Graphic& target, engine::Graphic& source) {
  auto& follower = target.gameObject().AddComponent<ColorFollower>();
  follower.source = &source;
  follower.target = &target;
  target.color = source.color;
  return follower;
}

void ColorFollower::LateUpdate() {
  if (source && target) target->color = source->color;
}

}  // namespace Widgets
