#pragma once
/// One look of the loading screen: candidate background pictures, the colours of its split line, a title and a
/// description. Pictures are named; the screen turns a name into an image (a location preview, or the look's own
/// gradient when no image of that name exists).
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace SceneLoading {

/// Two colours across the split line, from its left end to its right end.
struct ColorGradient {
  engine::Color from{1, 1, 1, 1};
  engine::Color to{1, 1, 1, 1};

  ZARVO_JSON_FIELDS(ColorGradient, from, to)
};

struct LoadingScreenAppearance {
  std::vector<std::string> backgroundSprites;  // at least one
  bool useRandom = false;                      // true: each use draws one picture at random; false: always the first
  ColorGradient specificGradient;
  std::string title;
  std::string description;

  /// The picture for this use, by the rule of `useRandom`; empty when the look has none.
  std::string BackgroundSprite() const;

  ZARVO_JSON_FIELDS(LoadingScreenAppearance, backgroundSprites, useRandom, specificGradient, title, description)
};

}  // namespace SceneLoading
