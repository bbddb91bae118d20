/*
 * Counts the boosters that are not active and shows the number on the badge, at enabling only: a
 * booster that runs out later is counted the next time.
 */
#include "ui/boosters/boosters_notification_tag_ui.h"

#include "engine/core/text_format.h"
#include "rides/boosters/available_boosters.h"

namespace UserInterfaceInteraction::BoostersScreen {

using Gameplay::Boosters::AvailableBoosters;

int BoostersNotificationTag_UI::AvailableBoosterQuantity() {
  int n = 0;
  // The list holds the accessor functions, so each booster is fetched inside the loop.
  for (auto* booster : {&AvailableBoosters::MoneyBooster, &AvailableBoosters::EnginePowerBooster,
                        &AvailableBoosters::DriftControlBooster, &AvailableBoosters::NoCollisionDetectionBooster}) {
    if (!booster().IsActive()) ++n;
  }
  return n;
}

void BoostersNotificationTag_UI::OnEnable() {
  const int n = AvailableBoosterQuantity();
  if (notificationTagGO) notificationTagGO->SetActive(n > 0);
  if (availableBoosterQuantityText) availableBoosterQuantityText->SetText(engine::Format("{0}", n));
}

}  // namespace UserInterfaceInteraction::BoostersScreen
