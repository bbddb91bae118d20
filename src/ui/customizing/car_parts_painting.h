#pragma once
/// The paint screen: the player picks the body, or the rims of one axle (their primary or secondary part), and taps
/// a swatch; the paint goes on that target of the car on show. The screen always opens on the body.
#include <vector>

#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/customizing/car_customizing_strategies.h"
#include "ui/customizing/car_side_switcher_base.h"
#include "ui/garage/cinematic_camera_controller.h"

namespace UserInterfaceInteraction::CarCustomizing {

class CarPaintPartsSelection;
class VisualWheelsPainting;
class VisualWheelsPaintPartsSelection;
class VisualWheelsPaintSideSelection;

/// Applies swatches to the current paint target of the car on show.
class CarPartsPainting : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  engine::Ref<CarPaintPartsSelection> paintPartsSelection;

  void PaintTargetCarPart(const Car::Management::CarPaintCard& paint);
  void SetTargetPaintPart(const IPaintCarPart& target) { _targetPaintCarPart = &target; }
  const IPaintCarPart* TargetPaintCarPart() const { return _targetPaintCarPart; }

 protected:
  void OnEnable() override;

 private:
  const IPaintCarPart* _targetPaintCarPart = nullptr;
};

/// The body or rims tab.
class CarPaintPartsSelection : public engine::Component {
 public:
  class BodyPaintPart : public IPaintCarPart {
   public:
    void PaintCarPart(Car::Management::CarEntityConfiguring& configuring,
                      const Car::Management::CarPaintCard& paint) const override;
  };
  static const IPaintCarPart& _bodyPaintPart();

  engine::Ref<CarPartsPainting> painting;
  engine::Ref<CinematicCameraController> cinematicCameraController;
  engine::Ref<VisualWheelsPainting> visualWheelsPainting;
  engine::Ref<engine::Image> bodyPaintBackground;
  engine::Ref<engine::Image> rimsPaintBackground;
  engine::Ref<engine::Text> bodyPaintText;
  engine::Ref<engine::Text> rimsPaintText;
  /// Holds the rim options: the axle switch and the primary/secondary choice.
  engine::Ref<engine::GameObject> visualWheelsPaintPartsGroupSelection;

  void SetDefaultPaintParts() { SetBodyForPaint(); }
  void SetBodyForPaint();
  /// Opens the rim options on the front axle's primary part; nothing when they are open already.
  void SetRimsForPaint();

 private:
  void HighlightTab(bool body);
};

/// The rim painting state: which axle and which rim part are painted.
class VisualWheelsPainting : public engine::Component {
 public:
  engine::Ref<CarPartsPainting> carPartsPainting;
  engine::Ref<VisualWheelsPaintSideSelection> paintSideSelection;
  engine::Ref<VisualWheelsPaintPartsSelection> paintPartsSelection;
  WheelsSide paintWheelsSide = WheelsSide::Front;

  WheelsSide CurrentPaintWheelsSide() const { return paintWheelsSide; }
  const IPaintCarPart* CurrentPaintCarPart() const { return _currentPaintCarPart; }

  void SetFrontSideForPainting() { paintWheelsSide = WheelsSide::Front; }
  void SetRearSideForPainting() { paintWheelsSide = WheelsSide::Rear; }
  /// Front axle, primary part.
  void SetDefaultParts();
  /// The rim part painted from now on; also the painting screen's target.
  void SetPaintPart(const IPaintCarPart& part);

 private:
  const IPaintCarPart* _currentPaintCarPart = nullptr;
};

/// The primary or secondary rim part choice.
class VisualWheelsPaintPartsSelection : public engine::Component {
 public:
  class FrontPrimaryPaint : public IPaintCarPart {
   public:
    void PaintCarPart(Car::Management::CarEntityConfiguring& c, const Car::Management::CarPaintCard& p) const override;
  };
  class FrontSecondaryPaint : public IPaintCarPart {
   public:
    void PaintCarPart(Car::Management::CarEntityConfiguring& c, const Car::Management::CarPaintCard& p) const override;
  };
  class RearPrimaryPaint : public IPaintCarPart {
   public:
    void PaintCarPart(Car::Management::CarEntityConfiguring& c, const Car::Management::CarPaintCard& p) const override;
  };
  class RearSecondaryPaint : public IPaintCarPart {
   public:
    void PaintCarPart(Car::Management::CarEntityConfiguring& c, const Car::Management::CarPaintCard& p) const override;
  };
  static const IPaintCarPart& _frontPrimaryPaint();
  static const IPaintCarPart& _frontSecondaryPaint();
  static const IPaintCarPart& _rearPrimaryPaint();
  static const IPaintCarPart& _rearSecondaryPaint();

  engine::Ref<VisualWheelsPainting> painting;
  VisualWheelPaintParts visualWheelPaintParts = VisualWheelPaintParts::Primary;
  engine::Ref<engine::Icon> primaryIcon;
  engine::Ref<engine::Icon> secondaryIcon;
  engine::Ref<engine::Image> primaryPaintBackground;
  engine::Ref<engine::Image> secondaryPaintBackground;

  void SetPrimaryPaintParts();
  void SetSecondaryPaintParts();
  /// Applies the current choice again, for the axle now chosen.
  void ProcessAutomatically();
  /// Front primary, without changing the highlight.
  void SetDefaultPartForPaint();

 private:
  void Choose(VisualWheelPaintParts part, const IPaintCarPart& front, const IPaintCarPart& rear);
};

/// The axle switch of the rim painting.
class VisualWheelsPaintSideSelection : public CarSideSwitcherBase {
 public:
  engine::Ref<VisualWheelsPainting> painting;
  engine::Ref<VisualWheelsPaintPartsSelection> visualWheelsPaintPartsSelection;
  engine::Ref<CinematicCameraController> cinematicCameraController;
  CinematicCameraViewSetupData viewAtFrontData;
  CinematicCameraViewSetupData viewAtRearData;

  void SetFrontSide() override;
  void SetRearSide() override;
};

/// One paint swatch.
class setNewColorBttn : public engine::Component {
 public:
  const Car::Management::CarPaintCard* newColorSettings = nullptr;
  engine::Ref<CarPartsPainting> carPartsPainting;

  /// Bound to the swatch's button.
  void setNewMaterial();
};

}  // namespace UserInterfaceInteraction::CarCustomizing
