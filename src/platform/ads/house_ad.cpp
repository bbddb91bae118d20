/*
 * Puts one ad screen over the game and holds the game until that screen goes. Open builds the
 * object and then activates it, which stops scaled time and sound. The countdown in Update or the
 * close button leads to Finish, which undoes the hold, reports to the SDK if it still exists and
 * destroys the object.
 */
#include "platform/ads/house_ad.h"

#include <cmath>

#include "engine/audio/audio_module.h"
#include "engine/core/globals.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "platform/ads/desktop_ad_sdk.h"

namespace platform::ads {

namespace {
struct ShowingHouseAd {
  engine::Ref<HouseAd> ad;
};
}  // namespace

HouseAd& HouseAd::Open(AdFormat format, std::weak_ptr<DesktopAdSdk> sdk) {
  engine::GameObject& go = engine::CreateGameObject("HouseAd");
  go.SetActive(false);
  engine::DontDestroyOnLoad(go);
  HouseAd& ad = go.AddComponent<HouseAd>();
  ad._format = format;
  ad._sdk = std::move(sdk);
  ad._secondsLeft = format == AdFormat::NonSkippableVideo ? DesktopAdSdk::kVideoSeconds : 0;
  engine::Globals::Get<ShowingHouseAd>().ad = &ad;
  ad.BuildScreen();
  go.SetActive(true);
  return ad;
}

HouseAd* HouseAd::Showing() {
  HouseAd* ad = engine::Globals::Get<ShowingHouseAd>().ad.get();
  return ad && !ad->_closed ? ad : nullptr;
}

void HouseAd::OnEnable() {
  if (_closed) return;
  _heldTimeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  engine::AudioModule::HoldCurrent(this, true);
}

void HouseAd::Update() {
  if (_closed || _format != AdFormat::NonSkippableVideo) return;
  // Counts unscaled time, because this ad has set the time scale to 0 and a scaled countdown would
  // stand still.
  _secondsLeft -= engine::Time::unscaledDeltaTime();
  // Rounded up, so 4.2 seconds left reads "AD 5".
  if (_secondsText) _secondsText->SetText(engine::Format("AD {0}", static_cast<int>(std::ceil(_secondsLeft))));
  if (_secondsLeft <= 0) {
    _secondsLeft = 0;
    Finish(true);
  }
}

void HouseAd::Close() {
  if (!closable() || _closed) return;
  Finish(true);
}

void HouseAd::Finish(bool finished) {
  // Set first, so that Showing no longer returns this ad while the SDK hears of it, and OnDestroy
  // does not restore the time scale again.
  _closed = true;
  engine::Time::SetTimeScale(_heldTimeScale);
  engine::AudioModule::HoldCurrent(this, false);
  if (auto sdk = _sdk.lock()) sdk->HouseAdClosed(_format, finished);
  engine::Destroy(gameObject());
}

void HouseAd::OnDestroy() {
  // Taken away without closing (the game is ending): the game is not held any longer either way.
  if (!_closed) {
    _closed = true;
    engine::Time::SetTimeScale(_heldTimeScale);
  }
  engine::AudioModule::HoldCurrent(this, false);
}

}  // namespace platform::ads
