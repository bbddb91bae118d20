/*
 * Turns the configuration's text into a mode, matching the exact lower-case words.
 */
#include "platform/ads/ads_mode.h"

#include "engine/scene/application.h"

namespace platform::ads {

AdsMode ParseAdsMode(const std::string& text) {
  if (text == "none") return AdsMode::None;
  if (text == "interstitial-only") return AdsMode::InterstitialOnly;
  if (text == "fails") return AdsMode::Fails;
  // Unknown text falls through to Ok, so "None" with a capital still serves both formats.
  return AdsMode::Ok;
}

AdsMode CurrentAdsMode() {
  const engine::Config& config = engine::Application::Current().config();
  return config.Has("ads") ? ParseAdsMode(config.GetString("ads")) : AdsMode::Ok;
}

}  // namespace platform::ads
