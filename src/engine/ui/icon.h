#pragma once
/// A line icon from the icon font, by name, centred in its box.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Icon : public Graphic {
 public:
  std::string icon;  // a name the theme knows ("car", "settings", "play"...)
  float size = 0;    // reference px; 0 fits the smaller side of the box

  void Populate(UiBatch& batch, const GraphicContext& context) override;
};

}  // namespace engine
