#pragma once
/// How the desktop house ads behave, from the configuration key `ads`: ok (both formats), none (no ads and no consent
/// form), interstitial-only (videos never load), fails (ads seem loaded but every show and the consent check fail).
#include <string>

namespace platform::ads {

enum class AdsMode { Ok, None, InterstitialOnly, Fails };

AdsMode ParseAdsMode(const std::string& text);
/// The mode of the running application; "ok" when the configuration has no such key.
AdsMode CurrentAdsMode();

}  // namespace platform::ads
