#pragma once
// A driver who drifts round a lap line with only what a player has: steering, throttle, brake and handbrake.
#include "place_fixture.h"

namespace places_testing {

/// On a straight it keeps the car tidy at a drifting pace, slower before a tight bend. Before a bend it flicks: a
/// short steer away from the bend, then most of the lock into it with a pull of the handbrake that lasts only until
/// the tail goes, so the tail swings out even where the bend alone would not break the grip. In the slide it
/// countersteers by the body's slip, the front wheels pointing a little inside the way the car travels so the nose
/// comes back to the line and further in while the slide is small, with the throttle on until the slide is as big
/// as wanted. It lets go when the bend ends, the car runs wide or the slide grows too big to hold.
class DriftDriver {
 public:
  /// Drives round `lap` on a road whose barriers stand `halfWidth` m either side of it, from `along` m.
  DriftDriver(const LapLine& lap, float halfWidth, float along) : _lap(lap), _halfWidth(halfWidth), _along(along) {}

  /// Reads the car and sets its inputs for the next frame of `dt` s.
  void Drive(VehiclePhysics& car, float dt);
  /// m along the lap line where the car is.
  float along() const { return _along; }
  /// How many slides the driver has begun.
  int entries() const { return _entries; }

  static constexpr float kPace = 95;          // km/h on a straight
  static constexpr float kBendAhead = 7;      // degrees the line turns over the coming stretch that make a bend
  static constexpr float kFlickTime = 0.25F;  // s steering away
  static constexpr float kEntryTime = 0.5F;   // s turned in at most, the first part of it with the handbrake
  static constexpr float kHandbrakeTime = 0.4F;
  static constexpr float kWantedSlip = 28;  // degrees the body slides at in a held drift
  static constexpr float kLostSlip = 45;    // degrees past which the slide is given up

 private:
  enum class Phase { Tidy, Flick, Entry, Hold };

  void Tidy(VehiclePhysics& car, float slip);
  void Flick(VehiclePhysics& car);
  void Entry(VehiclePhysics& car, float slip);
  void Hold(VehiclePhysics& car, float slip);
  void Enter(Phase phase);
  /// Degrees the line turns over the stretch from 0 to `to` m ahead, positive to the right.
  float BendAhead(float to) const;
  /// m from the car to the lap line.
  float Off(const VehiclePhysics& car) const;
  static void Pedals(VehiclePhysics& car, float throttle, float brake, float handbrake);

  const LapLine& _lap;
  float _halfWidth = 0;
  float _along = 0;
  Phase _phase = Phase::Tidy;
  float _inPhase = 0;  // s
  float _side = 1;     // the bend's side: 1 right, -1 left
  int _entries = 0;
};

/// Degrees between the car's heading and the way it travels, positive when it moves to the right of its nose.
float BodySlip(const VehiclePhysics& car);

}  // namespace places_testing
