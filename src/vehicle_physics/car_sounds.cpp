/*
 * Turns a name into a clip: "Crash" plus a digit asks for that hit, so "Crash1" gives CrashHit(1),
 * and other names go to ByName().
 */
#include "vehicle_physics/car_sounds.h"

#include "engine/audio/sound_recipes.h"

namespace CarSounds {

std::shared_ptr<engine::AudioClip> Find(const std::string& name) {
  using engine::SoundRecipes;
  if (name.rfind("Crash", 0) == 0 && name.size() > 5) {
    const char digit = name[5];
    if (digit >= '0' && digit <= '9') return SoundRecipes::CrashHit(digit - '0');
  }
  return SoundRecipes::ByName(name);
}

}  // namespace CarSounds
