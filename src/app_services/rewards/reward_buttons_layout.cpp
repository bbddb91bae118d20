/*
 * Builds the two reward controls in code: it makes the widgets, adds the reward components and
 * connects clicks, texts and badges. Each builder switches its root object off before adding
 * components and on again at the end, so that OnEnable finds its references set. SocialButton is
 * the step shared by the four channels and relies on its caller for that switching.
 */
#include "app_services/rewards/free_money_for_ad.h"
#include "app_services/rewards/give_reward_for_subscription.h"
#include "app_services/rewards/reward_buttons.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace Rewards {

namespace wk = engine::WidgetKit;

namespace {

// Channel must derive from GiveRewardForSubscriptionBase, whose fields and ActionButton are used
// here. `description` serves twice: as the first label and as the text ShowState sets while the
// reward is available.
template <class Channel>
Channel& SocialButton(engine::Transform& parent, const char* name, const char* icon, const char* description) {
  engine::Button& button = wk::MakeButton(parent, name, description, icon, false, {560, 104});
  auto& channel = button.gameObject().AddComponent<Channel>();
  channel.rewardDescription = description;
  channel.actionButtonText = button.GetComponentInChildren<engine::Text>(true);
  button.onClick.Add(channel, [&channel] { channel.ActionButton(); });
  return channel;
}

}  // namespace

FreeMoneyForAd& BuildFreeMoneyButton(engine::Transform& parent) {
  engine::Button& button = wk::MakeButton(parent, "free-credits", "GET FOR WATCHING ADS", "gift", true, {560, 112});
  button.gameObject().SetActive(false);  // wired before the offer first shows its state
  auto& offer = button.gameObject().AddComponent<FreeMoneyForAd>();
  offer.statusText = button.GetComponentInChildren<engine::Text>(true);
  button.onClick.Add(offer, [&offer] { offer.TryGetFreeMoney(); });
  auto& tag = button.gameObject().AddComponent<FreeMoneyNotificationTag>();
  // The badge is an object of its own, so the tag can hide it without switching off the button.
  tag.notificationTag = &wk::MakeBadge(button.transform()).gameObject();
  button.gameObject().SetActive(true);
  return offer;
}

AvailableSubscribingNotificationTag_UI& BuildSocialButtons(engine::Transform& parent) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& list = wk::MakeElement(parent, "SocialRewards", {560, 0});
  list.gameObject().SetActive(false);  // wired before the buttons first show their state
  auto& column = list.gameObject().AddComponent<engine::VerticalLayout>();
  column.spacing = theme.Space(2);
  column.fitContent = true;
  auto& badge = list.gameObject().AddComponent<AvailableSubscribingNotificationTag_UI>();
  // The amounts in these four labels are plain text and must be kept equal to RewardCredits of
  // each class: 10000, 2500, 2500 and 5000.
  badge.giveRewardForInstagram =
      &SocialButton<GiveRewardForInstagram>(list.transform(), "social-instagram", "instagram", "FOLLOW: +10000");
  badge.giveRewardForTwitter =
      &SocialButton<GiveRewardForTwitter>(list.transform(), "social-twitter", "twitter", "FOLLOW: +2500");
  badge.giveRewardForTelegram =
      &SocialButton<GiveRewardForTelegram>(list.transform(), "social-telegram", "send", "JOIN: +2500");
  badge.giveRewardForDiscord =
      &SocialButton<GiveRewardForDiscord>(list.transform(), "social-discord", "forum", "JOIN: +5000");
  engine::Text* count = nullptr;
  // This badge shows a number, so its text is fetched through `count`; the free-credits badge has
  // none to set.
  badge.notificationTagGO = &wk::MakeBadge(list.transform(), &count).gameObject();
  badge.availableSubscribingQuantityText = count;
  // Last, so that the badge's first count already sees all four buttons.
  list.gameObject().SetActive(true);
  return badge;
}

}  // namespace Rewards
