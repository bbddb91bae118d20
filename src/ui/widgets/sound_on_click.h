#pragma once
/// Menu sounds played when a finger is lifted over the element: the button click, the selector tick or the cash
/// register (UISoundManagement).
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace Widgets {

/// The shared part: hears the release and asks the subclass for its sound.
class SoundOnRelease : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  virtual void PlaySound() = 0;
};

class PlaySoundOnClick : public SoundOnRelease {
 protected:
  void PlaySound() override;
};

class SelectorSoundOnClick : public SoundOnRelease {
 protected:
  void PlaySound() override;
};

class CashRegisterSoundOnClick : public SoundOnRelease {
 protected:
  void PlaySound() override;
};

}  // namespace Widgets
