/*
 * Copies a car's tuning field by field between the local dataset, whose ids are ordinary strings,
 * and the fixed-size record sent to other clients. The two directions are not symmetric: sending
 * copies the set-up numbers as they are, while receiving replaces those that are not finite and
 * decodes the ids again. A field added to the records has to be added in both functions, or it
 * silently keeps its default on one side. The finiteness test for driving states is separate from
 * both.
 */
#include "online/records/car_entity_data_convertor.h"

#include <cmath>

namespace Multiplayer {

using Car::Management::ReplaceableCarPhysicsConfig;
using Car::Management::SavableCarTuningDataset;
using Car::Management::SavableCarVisualConfig;
using Car::Management::SavableTuningComponents;

// Covers the fifteen floats of the record. The gear, direction and gear-change flag are integers,
// which cannot hold NaN or infinity, so they are left out; a float added to the record must be
// added to this list as well.
bool Networked_VehicleInputData::IsFinite() const {
  const float numbers[] = {throttleInput,      brakeInput,         handbrakeInput,     steerInput,
                           correctPlayerPos.x, correctPlayerPos.y, correctPlayerPos.z, correctPlayerRot.x,
                           correctPlayerRot.y, correctPlayerRot.z, correctPlayerRot.w, rigidVelocity.x,
                           rigidVelocity.y,    rigidVelocity.z,    updateTime};
  for (float n : numbers) {
    if (!std::isfinite(n)) return false;
  }
  return true;
}

Networked_SavableCarTuningDataset CarEntityDataConvertor::ConvertToNetworked(const SavableCarTuningDataset& dataset) {
  Networked_SavableCarTuningDataset out;

  const ReplaceableCarPhysicsConfig& physics = dataset.replaceableCarPhysicsConfig;
  Networked_ReplaceableCarPhysicsConfig& p = out.ReplaceableCarPhysicsConfig;
  p.frontWheelbaseWidth = physics.frontWheelbaseWidth;
  p.rearWheelbaseWidth = physics.rearWheelbaseWidth;
  p.frontSuspensionsDistance = physics.frontSuspensionsDistance;
  p.rearSuspensionsDistance = physics.rearSuspensionsDistance;
  p.frontSpring = physics.frontSpring;
  p.rearSpring = physics.rearSpring;
  p.frontDamping = physics.frontDamping;
  p.rearDamping = physics.rearDamping;
  p.frontCamberAngle = physics.frontCamberAngle;
  p.rearCamberAngle = physics.rearCamberAngle;
  // The vector becomes a plain array on the wire: x, the front share, goes to index 0 and y, the
  // rear share, to index 1. ConvertToLocal relies on the same order.
  p.brakeBalance[0] = physics.brakeBalance.x;
  p.brakeBalance[1] = physics.brakeBalance.y;
  // These two are private in the record and reachable here through its friend declaration. The
  // local values are deliberately not read.
  p.springStiffness = 0;
  p.suspensionDamping = 0;

  const SavableCarVisualConfig& visual = dataset.savableCarVisualConfig;
  Networked_SavableCarVisualConfig& v = out.SavableCarVisualConfig;
  // Each id is decoded into code points and cut to fit, so an id of 40 characters arrives as its
  // first 32 and no longer equals the sender's. An empty id travels as length 0.
  v.bodyPaintID = visual.bodyPaintID;
  v.frontVisualWheelsEntityID = visual.frontVisualWheelsEntityID;
  v.rearVisualWheelsEntityID = visual.rearVisualWheelsEntityID;
  v.frontVisualWheelPaintParts.primaryPaintID = visual.frontVisualWheelPaintParts.primaryPaintID;
  v.frontVisualWheelPaintParts.secondaryPaintID = visual.frontVisualWheelPaintParts.secondaryPaintID;
  v.rearVisualWheelPaintParts.primaryPaintID = visual.rearVisualWheelPaintParts.primaryPaintID;
  v.rearVisualWheelPaintParts.secondaryPaintID = visual.rearVisualWheelPaintParts.secondaryPaintID;

  const SavableTuningComponents& parts = dataset.savableTuningComponents;
  Networked_SavableTuningComponents& t = out.SavableTuningComponents;
  t.engineID = parts.engineID;
  t.transmissionID = parts.transmissionID;
  t.suspensionID = parts.suspensionID;
  t.brakesID = parts.brakesID;
  t.bodyID = parts.bodyID;
  return out;
}

namespace {

// Replaces only NaN and the infinities. A finite number of any size, zero and negatives included,
// passes through as received.
float FiniteOr(float received, float fallback) { return std::isfinite(received) ? received : fallback; }

}  // namespace

SavableCarTuningDataset CarEntityDataConvertor::ConvertToLocal(const Networked_SavableCarTuningDataset& dataset,
                                                               const ReplaceableCarPhysicsConfig& defaults) {
  SavableCarTuningDataset out;

  const Networked_ReplaceableCarPhysicsConfig& p = dataset.ReplaceableCarPhysicsConfig;
  ReplaceableCarPhysicsConfig physics;  // its two private values start at 0
  // Each value falls back on its own, so one bad number does not discard the rest of the set-up.
  // If only rearSpring arrives as NaN, it takes the default rear spring while frontSpring keeps
  // the received value. A caller that passes no defaults gets those of a default-constructed
  // config.
  physics.frontWheelbaseWidth = FiniteOr(p.frontWheelbaseWidth, defaults.frontWheelbaseWidth);
  physics.rearWheelbaseWidth = FiniteOr(p.rearWheelbaseWidth, defaults.rearWheelbaseWidth);
  physics.frontSuspensionsDistance = FiniteOr(p.frontSuspensionsDistance, defaults.frontSuspensionsDistance);
  physics.rearSuspensionsDistance = FiniteOr(p.rearSuspensionsDistance, defaults.rearSuspensionsDistance);
  physics.frontSpring = FiniteOr(p.frontSpring, defaults.frontSpring);
  physics.rearSpring = FiniteOr(p.rearSpring, defaults.rearSpring);
  physics.frontDamping = FiniteOr(p.frontDamping, defaults.frontDamping);
  physics.rearDamping = FiniteOr(p.rearDamping, defaults.rearDamping);
  physics.frontCamberAngle = FiniteOr(p.frontCamberAngle, defaults.frontCamberAngle);
  physics.rearCamberAngle = FiniteOr(p.rearCamberAngle, defaults.rearCamberAngle);
  // The two shares are checked separately and may come from different sources: a received {NaN,
  // 0.3} with defaults {0.6, 0.4} becomes {0.6, 0.3}.
  physics.brakeBalance = {FiniteOr(p.brakeBalance[0], defaults.brakeBalance.x),
                          FiniteOr(p.brakeBalance[1], defaults.brakeBalance.y)};
  out.replaceableCarPhysicsConfig = physics;

  const Networked_SavableCarVisualConfig& v = dataset.SavableCarVisualConfig;
  SavableCarVisualConfig visual;
  // ToString clamps the received length and replaces invalid characters, so the result is
  // well-formed text. Whether an id names an existing part or paint is not checked here.
  visual.bodyPaintID = v.bodyPaintID.ToString();
  visual.frontVisualWheelsEntityID = v.frontVisualWheelsEntityID.ToString();
  visual.rearVisualWheelsEntityID = v.rearVisualWheelsEntityID.ToString();
  // The braces fill primary first, then secondary. Both are strings, so swapping them would still
  // compile and exchange the wheel paints.
  visual.frontVisualWheelPaintParts = {v.frontVisualWheelPaintParts.primaryPaintID.ToString(),
                                       v.frontVisualWheelPaintParts.secondaryPaintID.ToString()};
  visual.rearVisualWheelPaintParts = {v.rearVisualWheelPaintParts.primaryPaintID.ToString(),
                                      v.rearVisualWheelPaintParts.secondaryPaintID.ToString()};
  out.savableCarVisualConfig = visual;

  const Networked_SavableTuningComponents& t = dataset.SavableTuningComponents;
  SavableTuningComponents parts;
  parts.engineID = t.engineID.ToString();
  parts.transmissionID = t.transmissionID.ToString();
  parts.suspensionID = t.suspensionID.ToString();
  parts.brakesID = t.brakesID.ToString();
  parts.bodyID = t.bodyID.ToString();
  out.savableTuningComponents = parts;
  return out;
}

}  // namespace Multiplayer
