#include "ui/widgets/sound_on_click.h"

#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Widgets {

void SoundOnRelease::OnPointerUp(const engine::PointerEventData& e) {
  if (e.canceled) return;
  // A finger that slid off the element before lifting was not released over it.
  if (auto* rect = GetComponent<engine::RectTransform>(); rect && !rect->ContainsScreenPoint(e.position)) return;
  PlaySound();
}

void PlaySoundOnClick::PlaySound() { UIShared::UISoundManagement::Instance().PlayBaseButtonClick(); }
void SelectorSoundOnClick::PlaySound() { UIShared::UISoundManagement::Instance().PlayBaseSelectorClick(); }
void CashRegisterSoundOnClick::PlaySound() { UIShared::UISoundManagement::Instance().PlayBaseCashRegister(); }

}  // namespace Widgets
