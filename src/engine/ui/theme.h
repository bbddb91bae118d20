#pragma once
/// The look of every screen, read once from "ui/theme": near-black translucent panels over a blur, off-white text,
/// one hot accent, one spacing scale and one corner radius. Sizes are reference px, times seconds.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace engine {

struct Theme {
  Color panel{0.05F, 0.05F, 0.06F, 0.78F};
  Color panelBorder{1, 1, 1, 0.08F};
  Color surface{1, 1, 1, 0.07F};  // a control's resting face
  Color surfacePressed{1, 1, 1, 0.16F};
  Color text{0.93F, 0.93F, 0.93F, 1};
  Color textDim{0.93F, 0.93F, 0.93F, 0.55F};
  Color accent{1, 0.25F, 0.1F, 1};
  Color accentText{0.06F, 0.06F, 0.06F, 1};
  Color shadow{0, 0, 0, 0.6F};
  Color disabled{1, 1, 1, 0.25F};
  std::vector<float> spacing{4, 8, 16, 24, 32, 48, 64};
  float cornerRadius = 18;
  float touchTarget = 96;  // smallest side of anything a finger presses
  float transitionSeconds = 0.2F;
  float pressedScale = 0.94F;
  float fontSmall = 24;
  float fontBody = 32;
  float fontTitle = 48;
  float fontHero = 72;
  std::string regularFont;
  std::string boldFont;
  std::string iconFont;
  std::string iconCss;
  std::map<std::string, std::string> icons;  // name -> code point in hex

  /// The spacing step at `index`, clamped to the scale.
  float Space(int index) const;

  /// The theme of this run.
  static const Theme& Get();

  ZARVO_JSON_FIELDS(Theme, panel, panelBorder, surface, surfacePressed, text, textDim, accent, accentText, shadow,
                    disabled, spacing, cornerRadius, touchTarget, transitionSeconds, pressedScale, fontSmall, fontBody,
                    fontTitle, fontHero, regularFont, boldFont, iconFont, iconCss, icons)
};

/// The code point of a line icon by name ("car", "settings"...): the theme's table first, then the icon font's style
/// sheet. 0 when neither knows it.
char32_t IconCodepoint(const std::string& name);

}  // namespace engine
