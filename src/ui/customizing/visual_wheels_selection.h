#pragma once
/// The wheels screen: the player picks an axle and taps a wheel model card; both wheels of that axle take the model
/// with its own rim paints. Picking an axle also frames it with the garage camera.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/object.h"
#include "engine/scene/game_object.h"
#include "ui/customizing/car_customizing_strategies.h"
#include "ui/customizing/car_side_switcher_base.h"
#include "ui/garage/cinematic_camera_controller.h"

namespace UserInterfaceInteraction::CarCustomizing {

class VisualWheelsSelectionProcessor;

/// The axle switch of the wheels screen.
class VisualWheelsSideSelection : public CarSideSwitcherBase {
 public:
  class FrontSide : public IVisualWheelsSetup {
   public:
    void SetupVisualWheels(Car::Management::CarEntityConfiguring& configuring,
                           const Car::Management::VisualWheelEntity& wheel) const override;
  };
  class RearSide : public IVisualWheelsSetup {
   public:
    void SetupVisualWheels(Car::Management::CarEntityConfiguring& configuring,
                           const Car::Management::VisualWheelEntity& wheel) const override;
  };
  static const IVisualWheelsSetup& _frontSide();
  static const IVisualWheelsSetup& _rearSide();

  engine::Ref<VisualWheelsSelectionProcessor> visualWheelsSelectionProcessor;
  engine::Ref<CinematicCameraController> cinematicCameraController;
  CinematicCameraViewSetupData viewAtFrontData;
  CinematicCameraViewSetupData viewAtRearData;

  void SetFrontSide() override;
  void SetRearSide() override;
};

/// Holds the current axle of the wheels screen and applies wheel models to the car on show.
class VisualWheelsSelectionProcessor : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  engine::Ref<VisualWheelsSideSelection> visualWheelsSideSelection;

  const IVisualWheelsSetup* VisualWheelsSetupImpl() const { return _visualWheelsSetupImpl; }
  WheelsSide CurrentWheelsSide() const { return _currentWheelsSide; }

  /// Puts the model on both wheels of the current axle of the car on show.
  void SetupVisualWheels(const Car::Management::VisualWheelEntity& wheel);
  /// Axle and strategy only, without highlight or camera.
  void SetFrontSide(const IVisualWheelsSetup& setup);
  void SetRearSide(const IVisualWheelsSetup& setup);
  /// Back to the front axle, highlighted and framed.
  void SetDefaultSide();

 protected:
  void OnEnable() override;

 private:
  const IVisualWheelsSetup* _visualWheelsSetupImpl = &VisualWheelsSideSelection::_frontSide();
  WheelsSide _currentWheelsSide = WheelsSide::Front;
};

/// One wheel model card.
class VisualWheelSelector : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  const Car::Management::VisualWheelEntity* visualWheelEntity = nullptr;
  engine::Ref<VisualWheelsSelectionProcessor> visualWheelsSelectionProcessor;

  /// Bound to the card's button.
  void FitToTargetVisualWheel();
};

/// Builds one card per wheel model of the catalogue, in catalogue order, once when it starts.
class VisualWheelsContentFiller : public engine::Component {
 public:
  engine::Ref<engine::GameObject> contentHolderTransform;
  engine::Ref<VisualWheelsSelectionProcessor> visualWheelsSelectionProcessor;

 protected:
  void Start() override;
};

}  // namespace UserInterfaceInteraction::CarCustomizing
