#pragma once
/// The graphics and gearbox part of the settings screen: four item selectors that show the current values each time
/// the screen opens and write through the settings' setters at once.
#include <cstdint>

#include "app_services/settings/game_settings.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/selector.h"

namespace UserInterfaceInteraction::SettingsScreen {

class GameSettingsUI : public engine::Component {
 public:
  /// Resolution items by index: 50, 60 .. 100 %.
  static constexpr std::int32_t kLowestResolutionPercent = 50;
  static constexpr std::int32_t kResolutionPercentStep = 10;

  engine::Ref<engine::Selector> graphicsQualitySelector;  // the engine's quality levels in order
  engine::Ref<engine::Selector> screenResolutionPercentageQualitySelector;
  engine::Ref<engine::Selector> frameRateSelector;    // 30, 40, 50, 60
  engine::Ref<engine::Selector> gearboxTypeSelector;  // 0 automatic, 1 manual
  engine::Ref<Settings::FrameRateBase> lowFrameRate;
  engine::Ref<Settings::FrameRateBase> mediumFrameRate;
  engine::Ref<Settings::FrameRateBase> highFrameRate;
  engine::Ref<Settings::FrameRateBase> maxFrameRate;

  void SetGraphicsQuality(std::int32_t qualityIndex);
  void SetScreenResolutionPercentage(std::int32_t percent);
  void SetFrameRate(const Settings::FrameRateBase& frameRate);
  void SetUseAutomaticGearbox(bool isAutomatic);

  /// The resolution item that shows a stored percentage.
  static int ResolutionIndexFor(std::int32_t percent);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  /// The frame-rate item for the stored cap; a cap that no item offers is reset to 60.
  int FitFrameRate();
  const Settings::FrameRateBase* FrameRateAt(int index) const;
};

}  // namespace UserInterfaceInteraction::SettingsScreen
