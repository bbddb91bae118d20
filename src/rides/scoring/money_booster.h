#pragma once
/// The money booster as the credits conversions read it: active or not, and its factor (1 while it is off).
namespace Gameplay::Scoring {

bool MoneyBoosterIsActive();
float MoneyBoosterFactor();

}  // namespace Gameplay::Scoring
