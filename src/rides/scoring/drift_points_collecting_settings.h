#pragma once
/// The six numbers that shape drift scoring: when a slide counts, how fast the combo multiplier grows, its range,
/// and whether a hard hit ends a combo. A plain value, copied from the drift launch into the ride and the scorer.
#include "engine/assets/json_record.h"

namespace Gameplay::Scoring {

struct DriftPointsCollectingSettings {
  float driftAngleThreshold = 0;   // smallest |drift angle| (controller slip value) that counts as drifting
  float driftAngleMultiplier = 0;  // multiplier progress per unit of drift angle, per drifting frame
  float minComboMultiplier = 0;    // multiplier at the start of each combo
  float maxComboMultiplier = 0;    // highest multiplier
  float comboMultiplierStep = 0;   // added to the multiplier at each step
  bool detectCollision = false;    // a hard collision ends the combo

  /// The set of online free drift.
  static DriftPointsCollectingSettings Defaults() { return {0.21F, 0.03F, 1, 5, 0.1F, true}; }
  /// The scorer's own set, until a ride copies its settings in.
  static DriftPointsCollectingSettings BuiltIn() { return {0.25F, 0.25F, 1, 5, 0.1F, true}; }

  bool operator==(const DriftPointsCollectingSettings&) const = default;

  template <class A>
  void serialize(A& a) {
    a(driftAngleThreshold, driftAngleMultiplier, minComboMultiplier, maxComboMultiplier, comboMultiplierStep,
      detectCollision);
  }

  ZARVO_JSON_FIELDS(DriftPointsCollectingSettings, driftAngleThreshold, driftAngleMultiplier, minComboMultiplier,
                    maxComboMultiplier, comboMultiplierStep, detectCollision)
};

}  // namespace Gameplay::Scoring
