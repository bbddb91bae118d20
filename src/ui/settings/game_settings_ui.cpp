/*
 * Keeps four selectors and the stored settings in step. Awake subscribes to the selectors, and
 * from then on a chosen index is translated into a quality level, a percentage, a frame-rate
 * preset or a flag and handed to GameSettings at once. OnEnable runs the translation the other way
 * each time the component becomes active. The index order is the contract between both directions
 * and the item labels, so a change to one needs the same change in the others.
 */
#include "ui/settings/game_settings_ui.h"

#include "engine/math/math.h"
#include "engine/render/quality_settings.h"

namespace UserInterfaceInteraction::SettingsScreen {

using Settings::GameSettings;

// Both divisions truncate before the subtraction, so a value between two items shows the lower
// one: 75 gives 7 - 5 = 2, the 70 % item. Values outside 50..100 are clamped first, so 30 gives 0
// and 120 gives 5.
int GameSettingsUI::ResolutionIndexFor(std::int32_t percent) {
  return engine::Clamp(percent, kLowestResolutionPercent, 100) / kResolutionPercentStep -
         kLowestResolutionPercent / kResolutionPercentStep;
}

void GameSettingsUI::Awake() {
  // The selectors' items are laid out by index; each item event goes to its setter.
  if (graphicsQualitySelector)
    graphicsQualitySelector->onValueChanged.Add(*this, [this](int index) { SetGraphicsQuality(index); });
  if (screenResolutionPercentageQualitySelector)
    screenResolutionPercentageQualitySelector->onValueChanged.Add(*this, [this](int index) {
      SetScreenResolutionPercentage(kLowestResolutionPercent + index * kResolutionPercentStep);
    });
  if (frameRateSelector)
    frameRateSelector->onValueChanged.Add(*this, [this](int index) {
      // Null covers both an index past the four items and a preset that was not assigned; the
      // stored cap then stays as it is.
      if (const Settings::FrameRateBase* rate = FrameRateAt(index)) SetFrameRate(*rate);
    });
  if (gearboxTypeSelector)
    gearboxTypeSelector->onValueChanged.Add(*this, [this](int index) { SetUseAutomaticGearbox(index == 0); });
}

void GameSettingsUI::OnEnable() {
  if (graphicsQualitySelector) graphicsQualitySelector->SetIndex(engine::QualitySettings::GetQualityLevel(), false);
  if (screenResolutionPercentageQualitySelector)
    screenResolutionPercentageQualitySelector->SetIndex(ResolutionIndexFor(GameSettings::GetPercentOfResolution()),
                                                        false);
  // Called even when there is no selector, because it also repairs the stored cap.
  const int frameRateIndex = FitFrameRate();
  if (frameRateSelector) frameRateSelector->SetIndex(frameRateIndex, false);
  if (gearboxTypeSelector) gearboxTypeSelector->SetIndex(GameSettings::GetUseAutomaticGearbox() ? 0 : 1, false);
}

int GameSettingsUI::FitFrameRate() {
  switch (GameSettings::GetFrameRate()) {
    case 30:
      return 0;
    case 40:
      return 1;
    case 50:
      return 2;
    case 60:
      return 3;
    default:
      // Storing 60 keeps the setting equal to the item shown; returning 3 alone would display 60
      // FPS while another cap stayed stored.
      GameSettings::SetFrameRate(60);
      return 3;
  }
}

const Settings::FrameRateBase* GameSettingsUI::FrameRateAt(int index) const {
  switch (index) {
    case 0:
      return lowFrameRate.get();
    case 1:
      return mediumFrameRate.get();
    case 2:
      return highFrameRate.get();
    case 3:
      return maxFrameRate.get();
    default:
      return nullptr;
  }
}

void GameSettingsUI::SetGraphicsQuality(std::int32_t qualityIndex) { GameSettings::SetGraphicsQuality(qualityIndex); }

void GameSettingsUI::SetScreenResolutionPercentage(std::int32_t percent) {
  GameSettings::SetScreenResolutionPercentage(percent);
}

void GameSettingsUI::SetFrameRate(const Settings::FrameRateBase& frameRate) {
  GameSettings::SetFrameRate(frameRate.GetRate());
}

void GameSettingsUI::SetUseAutomaticGearbox(bool isAutomatic) { GameSettings::SetUseAutomaticGearbox(isAutomatic); }

}  // namespace UserInterfaceInteraction::SettingsScreen
