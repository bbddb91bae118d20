#pragma once
/// One button per social channel: it opens the channel's link, and when the player comes back to the game the
/// channel's one-time reward is paid (its key is written at once, the credits follow a second later). A badge
/// counts the rewards not yet taken.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Rewards {

class GiveRewardForSubscriptionBase : public engine::Component {
 public:
  engine::Ref<engine::Text> actionButtonText;
  std::string rewardDescription;  // shown while the reward is available

  virtual std::string SocialNetworkURL() const = 0;
  virtual std::string RewardSaveStateKey() const = 0;
  /// Fills the wallet up by the channel's credits and plays the cash register.
  virtual void GiveReward() = 0;
  /// The channel's credits.
  virtual int RewardCredits() const = 0;

  /// The reward of this channel has not been taken (main store).
  bool RewardIsAvailable() const;

  /// Bound to the button.
  void ActionButton();
  /// The application went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

 protected:
  void OnEnable() override;
  void Update() override;
  /// Pays `credits` and plays the cash register.
  static void PayReward(int credits);

 private:
  void ShowState();

  bool _rewardInProgress = false;
  bool _wasFocused = true;
};

class GiveRewardForInstagram : public GiveRewardForSubscriptionBase {
 public:
  std::string SocialNetworkURL() const override;
  std::string RewardSaveStateKey() const override { return "RewardForInstagramSubscription"; }
  void GiveReward() override { PayReward(RewardCredits()); }
  int RewardCredits() const override { return 10000; }
};

class GiveRewardForTwitter : public GiveRewardForSubscriptionBase {
 public:
  std::string SocialNetworkURL() const override;
  std::string RewardSaveStateKey() const override { return "RewardForTwitterSubscription"; }
  void GiveReward() override { PayReward(RewardCredits()); }
  int RewardCredits() const override { return 2500; }
};

class GiveRewardForTelegram : public GiveRewardForSubscriptionBase {
 public:
  std::string SocialNetworkURL() const override;
  std::string RewardSaveStateKey() const override { return "RewardForTelegramSubscription"; }
  void GiveReward() override { PayReward(RewardCredits()); }
  int RewardCredits() const override { return 2500; }
};

class GiveRewardForDiscord : public GiveRewardForSubscriptionBase {
 public:
  std::string SocialNetworkURL() const override;
  std::string RewardSaveStateKey() const override { return "RewardForDiscordSubscription"; }
  void GiveReward() override { PayReward(RewardCredits()); }
  int RewardCredits() const override { return 5000; }
};

/// The badge over the social buttons: the number of rewards not yet taken, hidden at 0. It counts again whenever the
/// wallet changes, since a reward is paid after its panel may have closed.
class AvailableSubscribingNotificationTag_UI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> notificationTagGO;
  engine::Ref<engine::Text> availableSubscribingQuantityText;
  engine::Ref<GiveRewardForInstagram> giveRewardForInstagram;
  engine::Ref<GiveRewardForTwitter> giveRewardForTwitter;
  engine::Ref<GiveRewardForTelegram> giveRewardForTelegram;
  engine::Ref<GiveRewardForDiscord> giveRewardForDiscord;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Count();
};

}  // namespace Rewards
