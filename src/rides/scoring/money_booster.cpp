/*
 * Both functions ask the shared money booster anew on each call, so no earlier answer is kept
 * here.
 */
#include "rides/scoring/money_booster.h"

#include "rides/boosters/available_boosters.h"

namespace Gameplay::Scoring {

bool MoneyBoosterIsActive() { return Boosters::AvailableBoosters::MoneyBooster().IsActive(); }

float MoneyBoosterFactor() { return Boosters::AvailableBoosters::MoneyBooster().GetBoosterFactor(); }

}  // namespace Gameplay::Scoring
