/*
 * Hands out four booster objects, each built with the key of its stored record and the texts of
 * its refill notification. They are members of one struct held in the engine globals, so callers
 * share the same objects and the records cached in them. It also turns a duration into the local
 * expiry moment that ActivateBooster takes.
 */
#include "rides/boosters/available_boosters.h"

#include <cmath>

#include "engine/core/globals.h"
#include "engine/core/wall_clock.h"

namespace Gameplay::Boosters {
namespace {
constexpr const char* kTitle = "BOOSTER REFILLED!";

struct Boosters {
  // The first string is the storage key: changing it would lose the record of a booster already
  // taken.
  SimpleBoosterImpl money{"MoneyBooster",
                          {kTitle, "+100% to earnings", "The money booster is refilled. Time to raise the jackpot!"}};
  SimpleBoosterImpl enginePower{
      "EngineBooster", {kTitle, "+20% to max power", "The engine power booster is refilled. Time to take top speed!"}};
  SimpleBoosterImpl driftControl{
      "DriftControlBooster",
      {kTitle, "+15% to drift controlling", "The drift controlling booster is refilled. Time to burn tires!"}};
  SimpleBoosterImpl noCollisionDetection{"NoCollisionDetectionBooster",
                                         {kTitle, "No collision detection", "Don't let your progress reset!"}};
};
Boosters& All() { return engine::Globals::Get<Boosters>(); }
}  // namespace

SimpleBoosterImpl& AvailableBoosters::MoneyBooster() { return All().money; }
SimpleBoosterImpl& AvailableBoosters::EnginePowerBooster() { return All().enginePower; }
SimpleBoosterImpl& AvailableBoosters::DriftControlBooster() { return All().driftControl; }
SimpleBoosterImpl& AvailableBoosters::NoCollisionDetectionBooster() { return All().noCollisionDetection; }

DateTime AvailableBoosters::CreateExpiringDateTime(double hours, double minutes) {
  // For 1 hour and 30 minutes this gives 5400 seconds, or 54,000,000,000 ticks of 100 ns.
  const double seconds = hours * 3600 + minutes * 60;
  return LocalNow() + static_cast<std::int64_t>(std::llround(seconds * engine::WallClock::kTicksPerSecond));
}

}  // namespace Gameplay::Boosters
