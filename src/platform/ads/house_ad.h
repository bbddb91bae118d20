#pragma once
/// The desktop house ad: a full-screen screen above everything that holds the game (scaled time stops, and its
/// sound with it) while it is up. A video counts its seconds down and closes by itself; an interstitial closes from its
/// close button.
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_sdk.h"

namespace engine {
class Text;
}

namespace platform::ads {

class DesktopAdSdk;

class HouseAd : public engine::Component {
 public:
  /// Puts a house ad of this format on screen; it reports to `sdk` when it goes.
  static HouseAd& Open(AdFormat format, std::weak_ptr<DesktopAdSdk> sdk);
  /// The house ad on screen now, if any.
  static HouseAd* Showing();

  AdFormat format() const { return _format; }
  /// Seconds until a video ends; 0 for an interstitial.
  float secondsLeft() const { return _secondsLeft; }
  bool closable() const { return _format == AdFormat::Interstitial; }
  /// The close button. Does nothing for a video that has not finished.
  void Close();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish(bool finished);
  /// The screen: the game's own poster over a dark veil, a seconds badge for a video, a close button otherwise.
  void BuildScreen();

  AdFormat _format = AdFormat::Interstitial;
  std::weak_ptr<DesktopAdSdk> _sdk;
  float _secondsLeft = 0;
  float _heldTimeScale = 1;
  bool _closed = false;
  engine::Ref<engine::Text> _secondsText;
};

}  // namespace platform::ads
