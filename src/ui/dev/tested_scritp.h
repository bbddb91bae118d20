#pragma once
/// A developer's bench of buttons: each operation pokes one part of the game (the chosen and driven car, gamepad
/// support, the rendering mode, a feedback sequence, the device's country) so it can be tried from a scene by hand.
/// Nothing in the game calls it. It survives scene loads.
#include <optional>
#include <string>

#include "engine/assets/json_record.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/feedback_sequence.h"

namespace Car::Management {
class CarEntity;
class CarEntityReader;
}  // namespace Car::Management

namespace DevTools {

/// The render pipeline's configuration that the bench may switch.
struct RendererData {
  enum class RenderingMode { Forward, Deferred };
  RenderingMode renderingMode = RenderingMode::Forward;
};

class tested_scritp : public engine::Component {  // NOLINT(readability-identifier-naming): its authored name
 public:
  /// The geolocation service's answer, as far as the bench reads it.
  struct IpApiData {
    std::string country_name;
    /// None when the text is not a JSON object with readable fields.
    static std::optional<IpApiData> CreateFromJSON(const std::string& json);
    ZARVO_JSON_FIELDS(IpApiData, country_name)
  };

  const Car::Management::CarEntity* carEntity = nullptr;
  Car::Management::CarEntityReader* drivenCar = nullptr;
  RendererData* targetRendererData = nullptr;
  engine::Ref<engine::FeedbackSequence> feedback;

  void Action1();
  void Gamepad();
  void ChangeRender();
  void AnimateText();
  void Reverse();
  void GetCountryName();
  /// The lookup that GetCountryName starts; it logs the country's name, or nothing when a step fails.
  engine::Routine SetCountry();

 protected:
  void Awake() override;
};

}  // namespace DevTools
