#pragma once
/// The two kinds of full-screen ad that the game shows, as game code sees them. Every ad is one the player asked for
/// in exchange for a reward, which the caller gives in `onClosed`.
#include <functional>

namespace AdvertisingServices {

using AdCallback = std::function<void()>;

class AdTypeBase {
 public:
  virtual ~AdTypeBase() = default;
  /// Whether an ad of this kind is loaded now.
  virtual bool IsLoaded() const = 0;
  /// Shows one ad. Exactly one callback follows: `onIsNotLoaded` at once when no ad is loaded, else `onClosed`
  /// (shown and closed) or `onFailed` (the service failed) in a later frame. Any callback may be empty.
  virtual void Show(AdCallback onClosed, AdCallback onIsNotLoaded, AdCallback onFailed) = 0;
};

class InterstitialAdTypeBase : public AdTypeBase {};
class NonSkippableAdTypeBase : public AdTypeBase {};

}  // namespace AdvertisingServices
