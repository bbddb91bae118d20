#pragma once
/// The steps that every ride-session controller shares: time scale and master volume for running, paused and
/// finished rides, moving the car to its start pose, the boosters at a start, and the way back to the garage.
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
}
namespace Car::Management {
class CarEntityReader;
}

namespace Gameplay::Sessions {

inline constexpr const char* kGarageSceneName = "Garage";
/// The time scale of a paused or finished single-player ride: slow, never stopped.
inline constexpr float kPausedTimeScale = 0.05F;

/// A running ride: time scale 1 and the player's volume.
void RunAtFullSpeed();
/// A paused or finished ride: silent, and slowed down when `changeTimeScale` (never in online sessions).
void HoldRide(bool changeTimeScale);
/// Moves the car to its start pose after the instancer's settle; its engine sound stays on and it can be driven.
void RelocateCar(Car::Management::CarEntityReader* car, engine::Vector3 position, engine::Quaternion rotation);
void ProcessEnginePowerBooster();
void ProcessDriftControllingBooster();
/// Loads the garage behind its loading screen; once it is up, time runs at 1 and the player's volume is back.
void LoadGarage();
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown);

}  // namespace Gameplay::Sessions
