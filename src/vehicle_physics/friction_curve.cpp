/*
 * Maps slip of either sign to grip through a parabola and then a smoothstep; the guards on both
 * ranges keep the divisors above zero.
 */
#include "vehicle_physics/friction_curve.h"

#include <cmath>

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  float value = asymptoteValue;
  if (s < extremumSlip && extremumSlip > 0) {
    // With the default fields, slip 0.2 gives t = 0.5 and a grip of 0.75.
    const float t = s / extremumSlip;
    value = extremumValue * t * (2 - t);
  } else if (s < asymptoteSlip && asymptoteSlip > extremumSlip) {
    const float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * u * u * (3 - 2 * u);
  }
  return value * stiffness;
}
