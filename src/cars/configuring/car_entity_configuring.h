#pragma once
/// Holds a car instance's runtime tuning and applies it: the five equipped parts and the ten adjustable values to
/// the car controller, the paints and wheel models to the visuals. Every change of a car's set-up goes through
/// here, which writes the controller and the runtime dataset together; nothing here stores the dataset.
#include <memory>

#include "cars/model/car_paint_card.h"
#include "cars/model/car_tuning_dataset.h"
#include "cars/model/tuning_components.h"
#include "cars/model/visual_wheel_entity.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

class VehiclePhysics;

namespace Car::Management {

class CarEntityReader;

class CarEntityConfiguring : public engine::Component {
 public:
  /// The car's top speed after the transmission part is kept within these, km/h.
  static constexpr float kMinMaxSpeed = 150;
  static constexpr float kMaxMaxSpeed = 340;
  /// The shift threshold every transmission part leaves.
  static constexpr float kGearShiftingThreshold = 0.88F;

  void SetReferences(VehiclePhysics* physics, CarEntityReader* reader);

  // Full applications: a new runtime dataset, then every group in order.
  void SetUpByDefault();
  void SetTuningDataset(const SavableCarTuningDataset& dataset);
  SavableCarTuningDataset GetSavableCarTuningDataset() const;
  /// Whether a full application has made the runtime dataset yet; every other operation needs it.
  bool HasRuntimeDataset() const { return _localCarTuningDatasetProcessor != nullptr; }
  const CarTuningDatasetProcessor& RuntimeDataset() const { return *_localCarTuningDatasetProcessor; }

  // The adjustable values: the controller first, then the runtime dataset; the controller's setters own any limit.
  void FrontWheelbaseWidth(float metres);
  void RearWheelbaseWidth(float metres);
  void FrontSuspensionsDistance(float metres);
  void RearSuspensionsDistance(float metres);
  void FrontSpring(float value);
  void RearSpring(float value);
  void FrontDamping(float value);
  void RearDamping(float value);
  void FrontCamberAngle(float degrees);
  void RearCamberAngle(float degrees);
  void BrakeBalance(float front, float rear);

  // Parts: each replaces the dataset's part of its kind and recomputes only its own group.
  void SetEngineTuningComponent(const EngineTuningComponent& part);
  void SetTransmissionTuningComponent(const TransmissionTuningComponent& part);
  void SetSuspensionTuningComponent(const SuspensionTuningComponent& part);
  void SetBrakesTuningComponent(const BrakesTuningComponent& part);
  void SetBodyTuningComponent(const BodyTuningComponent& part);
  const EngineTuningComponent& GetEngineTuningComponent() const;
  const TransmissionTuningComponent& GetTransmissionTuningComponent() const;
  const SuspensionTuningComponent& GetSuspensionTuningComponent() const;
  const BrakesTuningComponent& GetBrakesTuningComponent() const;
  const BodyTuningComponent& GetBodyTuningComponent() const;

  /// Engine torque from its base times `boostFactor`; it holds until the engine group is next computed.
  void AddBoostToEnginePower(float boostFactor);

  // Looks.
  void SetBodyPaint(const CarPaintCard& paint);
  void SetupFrontVisualWheels(const VisualWheelEntity& model);
  void SetupRearVisualWheels(const VisualWheelEntity& model);
  void SetupFrontVisualWheels(const VisualWheelEntity& model, const VisualWheelPaintParts& paints);
  void SetupRearVisualWheels(const VisualWheelEntity& model, const VisualWheelPaintParts& paints);
  void SetupVisualWheels(const VisualWheelEntity& model);
  void SetupVisualWheels(const VisualWheelEntity& front, const VisualWheelEntity& rear);
  void SetupVisualWheels(const VisualWheelEntity& model, const VisualWheelPaintParts& paints);
  void SetupVisualWheels(const VisualWheelEntity& front, const VisualWheelPaintParts& frontPaints,
                         const VisualWheelEntity& rear, const VisualWheelPaintParts& rearPaints);
  void SetFrontPrimaryVisualWheelsPaint(const CarPaintCard& paint);
  void SetFrontSecondaryVisualWheelsPaint(const CarPaintCard& paint);
  void SetRearPrimaryVisualWheelsPaint(const CarPaintCard& paint);
  void SetRearSecondaryVisualWheelsPaint(const CarPaintCard& paint);

 protected:
  void Awake() override;

 private:
  void ApplyAll();
  void ApplyEngine();
  void ApplyTransmission();
  void ApplySuspension();
  void ApplyBrakes();
  void ApplyBody();
  void ApplyVisuals();
  float UnboostedEngineTorque() const;
  CarTuningDatasetProcessor& Dataset() { return *_localCarTuningDatasetProcessor; }

  engine::Ref<VehiclePhysics> _carPhysics;
  engine::Ref<CarEntityReader> _carEntityReader;
  std::unique_ptr<CarTuningDatasetProcessor> _localCarTuningDatasetProcessor;
};

}  // namespace Car::Management
