#pragma once
/// Base of every component that follows the player's driven car: it hears each change of the driven car while it
/// is enabled, and the car that is driven when it is enabled.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Car::Management {

class CarEntityReader;

class OnVisibleCarChangedBehaviour : public engine::Component {
 public:
  /// Called with the new driven car; the base remembers it.
  virtual void OnCarChanged(CarEntityReader* reader);

 protected:
  /// Subclasses that extend these run the base first.
  void OnEnable() override;
  void OnDisable() override;

  /// The driven car this component handled last; none until the first one.
  engine::Ref<CarEntityReader> carEntityReader;

 private:
  engine::SubscriptionId _subscription = 0;
};

}  // namespace Car::Management
