#pragma once
/// The default sounds, synthesised once per run on first use and then shared. One-shots start and end at silence;
/// loops join seamlessly. None reaches full scale.
#include <memory>
#include <string_view>

#include "engine/assets/json_record.h"
#include "engine/audio/audio_clip.h"

namespace engine {

class SoundRecipes {
 public:
  static constexpr int kSampleRate = 44100;

  /// A short dry tick for buttons.
  static std::shared_ptr<AudioClip> UiClick();
  /// A lighter, higher tick for left/right selectors.
  static std::shared_ptr<AudioClip> SelectorTick();
  /// A bell over a rattling drawer, for a purchase.
  static std::shared_ptr<AudioClip> CashRegister();
  /// A looping tyre squeal (pitch and volume follow slip at the source).
  static std::shared_ptr<AudioClip> TyreSqueal();
  /// A looping rush of air (volume follows speed at the source).
  static std::shared_ptr<AudioClip> WindLoop();
  /// A looping crunch of tyres on loose stones.
  static std::shared_ptr<AudioClip> GravelLoop();
  /// A looping swish of tyres through grass.
  static std::shared_ptr<AudioClip> GrassLoop();
  /// A looping hiss of tyres ploughing sand.
  static std::shared_ptr<AudioClip> SandLoop();
  /// A thud of the suspension hitting a bump.
  static std::shared_ptr<AudioClip> Bump();
  /// One of several metal crashes; `variant` picks which (any integer, wrapped).
  static std::shared_ptr<AudioClip> CrashHit(int variant = 0);
  static constexpr int kCrashVariants = 3;

  /// The sound of that name: "UiClick", "SelectorTick", "CashRegister", "TyreSqueal", "WindLoop", "GravelLoop",
  /// "GrassLoop", "SandLoop", "Bump", "CrashHit0", "CrashHit1", "CrashHit2"; nullptr for any other.
  static std::shared_ptr<AudioClip> ByName(std::string_view name);
};

/// Content names a sound by its recipe name; null is no sound. An unknown name is a ContentError.
void to_json(nlohmann::json& j, const std::shared_ptr<AudioClip>& clip);
void from_json(const nlohmann::json& j, std::shared_ptr<AudioClip>& clip);

}  // namespace engine
