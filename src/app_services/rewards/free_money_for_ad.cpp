/*
 * Drives the button's text and its click from the dispatcher's limit state. Enabling the button
 * either starts a countdown or shows the offer; a click calls GiveFreeMoney, whose success
 * callback starts the countdown if that payout used up the limit. The countdown is for display
 * only, and whether money may be given stays with the dispatcher.
 */
#include "app_services/rewards/free_money_for_ad.h"

#include <cmath>

#include "app_services/rewards/free_money_dispatcher.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace Rewards {

namespace {
constexpr const char* kAvailableText = "GET FOR WATCHING ADS";
}

void FreeMoneyForAd::OnEnable() {
  _freeMoneyDispatcher = &FreeMoneyDispatcher::Instance();
  if (_freeMoneyDispatcher->FreeMoneyDistributionLimitIsReached()) {
    StartCountdown(_freeMoneyDispatcher->GetRemainingTimeLimit());
  } else {
    SetStatus(kAvailableText);
  }
}

void FreeMoneyForAd::TryGetFreeMoney() {
  if (!_freeMoneyDispatcher) _freeMoneyDispatcher = &FreeMoneyDispatcher::Instance();
  engine::Ref<FreeMoneyForAd> self = this;
  _freeMoneyDispatcher->GiveFreeMoney(
      [self] {
        if (!self) return;  // the button went while the ad was up; the credits are paid all the same
        if (self->_freeMoneyDispatcher->FreeMoneyDistributionLimitIsReached()) {
          self->StartCountdown(self->_freeMoneyDispatcher->GetRemainingTimeLimit());
        } else {
          // The register sounds for a payout that leaves the offer open; the one that reaches the
          // limit starts the countdown instead.
          UIShared::UISoundManagement::Instance().PlayBaseCashRegister();
        }
      },
      [] { engine::Log::Info("Can not give free money"); });
}

void FreeMoneyForAd::StartCountdown(float timeLeft) {
  // A payout can arrive while the button is hidden. No routine is started then, and the next
  // OnEnable takes the remaining time from the dispatcher.
  if (!isActiveAndEnabled()) return;
  // Without this an earlier countdown would go on writing to the same text.
  StopRoutine(_countdown);
  _countdown = StartRoutine(Countdown(timeLeft));
}

engine::Routine FreeMoneyForAd::Countdown(float timeLeft) {
  // A negative time leaves the text alone, while exactly 0 skips the loop and shows the offer.
  if (timeLeft < 0) co_return;
  while (timeLeft > 0) {
    // Minutes and seconds come from the same whole second, so the text never reads "4:60".
    const auto whole = static_cast<std::int64_t>(std::floor(timeLeft));
    // A timeLeft of 125.4 gives 125 whole seconds, so 2 and 5, shown as "Wait 2:05".
    const std::int64_t minutes = whole / 60;
    const std::int64_t seconds = whole % 60;
    co_await engine::WaitForSeconds(1);
    timeLeft -= 1;
    SetStatus(engine::Format("Wait {0}:{1:00}", minutes, seconds));
  }
  SetStatus(kAvailableText);
}

void FreeMoneyForAd::SetStatus(const std::string& text) {
  if (statusText) statusText->SetText(text);
}

void FreeMoneyNotificationTag::OnEnable() {
  if (notificationTag)
    notificationTag->SetActive(!FreeMoneyDispatcher::Instance().FreeMoneyDistributionLimitIsReached());
}

}  // namespace Rewards
