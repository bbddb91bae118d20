/*
 * Pays a one-time reward after the player has opened a social link and come back. ActionButton
 * arms the reward and opens the link; Update sees the window's focus change and calls
 * OnApplicationPause, which writes the channel's key and starts a one-second timer that pays. The
 * key in the main store is the record of a taken reward, so the buttons and the badge both ask
 * RewardIsAvailable.
 */
#include "app_services/rewards/give_reward_for_subscription.h"

#include "app_services/profile/cloud_wallet.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/storage/available_storages.h"
#include "app_services/timers/cross_scene_routine_timer.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/core/text_format.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "platform/links/links.h"

namespace Rewards {

namespace {
constexpr const char* kOpenText = "OPEN";

StorageServices::IStorageService& Main() { return StorageServices::AvailableStorages::MainStorageService(); }
const RemoteConfiguration::RemoteEmailsAndLinks& Links() {
  return RemoteConfiguration::RemoteEmailsAndLinks::Instance();
}
}  // namespace

bool GiveRewardForSubscriptionBase::RewardIsAvailable() const { return Main().GetInt(RewardSaveStateKey()) == 0; }

void GiveRewardForSubscriptionBase::OnEnable() {
  // Starts from the present focus, so the first Update does not report a change that happened
  // while the panel was closed. Without an Input the window counts as focused.
  _wasFocused = !engine::Input::Current() || engine::Input::Current()->focused();
  ShowState();
}

void GiveRewardForSubscriptionBase::ShowState() {
  if (actionButtonText) actionButtonText->SetText(RewardIsAvailable() ? rewardDescription : kOpenText);
}

void GiveRewardForSubscriptionBase::ActionButton() {
  // Once the reward is taken the button still opens the link but arms nothing.
  if (RewardIsAvailable()) _rewardInProgress = true;
  platform::links::OpenLink(SocialNetworkURL());
}

void GiveRewardForSubscriptionBase::Update() {
  // The desktop's background is the window without focus.
  const bool focused = !engine::Input::Current() || engine::Input::Current()->focused();
  if (focused != _wasFocused) {
    _wasFocused = focused;
    OnApplicationPause(!focused);
  }
}

void GiveRewardForSubscriptionBase::OnApplicationPause(bool paused) {
  if (paused || !_rewardInProgress) return;
  // Disarmed and marked as taken before the wait, so another click or focus change within the
  // second cannot pay twice.
  _rewardInProgress = false;
  Main().SetInt(RewardSaveStateKey(), 1);
  // The wait runs on the persistent timer: closing the panel within the second must not cost the player the credits
  // whose key is already written.
  engine::Ref<GiveRewardForSubscriptionBase> self = this;
  // Read now, because RewardCredits is virtual and the button may be gone when the timer fires.
  const int credits = RewardCredits();
  Timers::CrossSceneRoutineTimer::StartTimer(0, 1, 1, [self, credits] {
    // The button can be gone or already marked destroyed, so both are tested. The other branch
    // pays through the static PayReward, which needs no button.
    if (GiveRewardForSubscriptionBase* button = self.get(); button && !button->destroyed()) {
      if (button->actionButtonText) button->actionButtonText->SetText(kOpenText);
      button->GiveReward();
    } else {
      PayReward(credits);
    }
  });
}

void GiveRewardForSubscriptionBase::PayReward(int credits) {
  UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(credits);
  UIShared::UISoundManagement::Instance().PlayBaseCashRegister();
}

// The link is looked up at each click, not stored when the button is built.
std::string GiveRewardForInstagram::SocialNetworkURL() const { return Links().VelmoraInstagramURL(); }
std::string GiveRewardForTwitter::SocialNetworkURL() const { return Links().VelmoraTwitterURL(); }
std::string GiveRewardForTelegram::SocialNetworkURL() const { return Links().VelmoraTelegramChannelURL(); }
std::string GiveRewardForDiscord::SocialNetworkURL() const { return Links().VelmoraDiscordChannelURL(); }

void AvailableSubscribingNotificationTag_UI::Awake() {
  UserProfile::CloudUserRuntimeProfile::Wallet().OnWalletChanged.Add(*this, [this] { Count(); });
}

void AvailableSubscribingNotificationTag_UI::OnEnable() { Count(); }

// A reward's key is written before its credits, so a count made on the wallet's change already
// leaves that channel out. With two of the four taken the badge shows 2.
void AvailableSubscribingNotificationTag_UI::Count() {
  int n = 0;
  const GiveRewardForSubscriptionBase* buttons[] = {giveRewardForInstagram.get(), giveRewardForTwitter.get(),
                                                    giveRewardForTelegram.get(), giveRewardForDiscord.get()};
  for (const auto* button : buttons) {
    // A button that is not set counts as nothing left to take.
    if (button && button->RewardIsAvailable()) ++n;
  }
  if (notificationTagGO) notificationTagGO->SetActive(n > 0);
  if (availableSubscribingQuantityText) availableSubscribingQuantityText->SetText(engine::Format("{0}", n));
}

}  // namespace Rewards
