#pragma once
/// A tyre's grip over slip: it rises as t(2 - t) to the extremum, eases to the asymptote, then stays flat. Values are
/// multiples of the wheel's load; the stiffness scales the whole curve.
#include "engine/assets/json_record.h"

struct WheelFrictionCurve {
  float extremumSlip = 0.4F;
  float extremumValue = 1;
  float asymptoteSlip = 0.8F;
  float asymptoteValue = 0.5F;
  float stiffness = 1;

  /// The grip at |slip| = slip, stiffness included.
  float Evaluate(float slip) const;

  ZARVO_JSON_FIELDS(WheelFrictionCurve, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)
};
