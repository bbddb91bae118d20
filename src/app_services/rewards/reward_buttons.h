#pragma once
/// Ready-wired reward controls for the garage: the free-credits button ("free-credits") with its badge, and the
/// column of the four social buttons ("social-instagram", ...) with the badge that counts the rewards left.
namespace engine {
class Transform;
}

namespace Rewards {

class FreeMoneyForAd;
class AvailableSubscribingNotificationTag_UI;

FreeMoneyForAd& BuildFreeMoneyButton(engine::Transform& parent);
AvailableSubscribingNotificationTag_UI& BuildSocialButtons(engine::Transform& parent);

}  // namespace Rewards
