#pragma once
/// The desktop stand-in for the ad-mediation service: its ads are full-screen house ads that hold the game. A video
/// runs 5 s and closes by itself; an interstitial waits for its close button. Ads "load" on the service's thread
/// after start-up and after each show, and every notification reaches the listener from that thread.
#include <array>
#include <chrono>
#include <memory>
#include <mutex>

#include "platform/ads/ad_sdk.h"
#include "platform/ads/ads_mode.h"
#include "platform/ads/callback_thread.h"

namespace platform::ads {

class DesktopAdSdk : public AdSdk, public std::enable_shared_from_this<DesktopAdSdk> {
 public:
  // Loading is asynchronous but immediate: a scripted run at simulated speed finds its ads ready.
  static constexpr std::chrono::milliseconds kLoadDelay{0};
  static constexpr float kVideoSeconds = 5;

  explicit DesktopAdSdk(AdsMode mode);

  void SetUserGender(AdGender gender) override;
  void SetUserAge(int age) override;
  void SetUserId(const std::string& id) override;
  void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats, const Consent& consent) override;
  void SetListener(AdFormat format, std::shared_ptr<AdListener> listener) override;
  bool IsLoaded(AdFormat format) const override;
  void Show(AdFormat format) override;

  /// The house ad's screen reports here (main thread) when it goes away.
  void HouseAdClosed(AdFormat format, bool finished);

  /// What the service was told, for the log and for tests.
  struct UserData {
    bool hasGender = false;
    AdGender gender = AdGender::Other;
    bool hasAge = false;
    int age = 0;
    std::string userId;
  };
  UserData userData() const;
  bool initialized() const;
  std::string appKey() const;

 private:
  struct FormatState {
    bool requested = false;
    bool loaded = false;
    std::shared_ptr<AdListener> listener;
  };
  FormatState& State(AdFormat format) { return _formats[static_cast<int>(format)]; }
  const FormatState& State(AdFormat format) const { return _formats[static_cast<int>(format)]; }
  bool Serves(AdFormat format) const;
  /// Loads the next ad of the format on the service's thread.
  void ScheduleLoad(AdFormat format);
  /// Calls the format's listener on the service's thread.
  template <class F>
  void Notify(AdFormat format, F call, std::chrono::milliseconds delay = std::chrono::milliseconds(0));

  const AdsMode _mode;
  mutable std::mutex _mutex;
  std::array<FormatState, 2> _formats;
  UserData _userData;
  std::string _appKey;
  Consent _consent;
  bool _initialized = false;
  CallbackThread _thread;  // last: it stops before the state it reads goes
};

}  // namespace platform::ads
