#pragma once
/// The car sounds by the names the settings and ground materials give them ("WindLoop", "TyreSqueal", "Crash1"...).
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace CarSounds {
/// The clip of that name, none for an empty or unknown name.
std::shared_ptr<engine::AudioClip> Find(const std::string& name);
}  // namespace CarSounds
