#pragma once
/// One visual wheel of a car: shows a wheel model's three meshes and carries its two paintable parts.
#include "cars/configuring/paintable_object.h"
#include "cars/model/visual_wheel_entity.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class MeshFilter;
}

namespace Car::Management {

class ConfigurableVisualWheel : public engine::Component {
 public:
  engine::Ref<engine::MeshFilter> primaryMeshFilter;
  engine::Ref<engine::MeshFilter> secondaryMeshFilter;
  engine::Ref<engine::MeshFilter> screwsMeshFilter;
  engine::Ref<PaintableObject> paintablePrimaryGO;
  engine::Ref<PaintableObject> paintableSecondaryGO;

  const CarPaintCard& GetPrimaryPaint() const { return paintablePrimaryGO->LastAppliedPaint(); }
  const CarPaintCard& GetSecondaryPaint() const { return paintableSecondaryGO->LastAppliedPaint(); }

  /// The model's meshes with its own rim paints.
  void SetupWheel(const VisualWheelEntity& model);
  /// The model's meshes with the given rim paints.
  void SetupWheel(const VisualWheelEntity& model, const VisualWheelPaintParts& paints);
  void SetPrimaryPaint(const CarPaintCard& paint);
  void SetSecondaryPaint(const CarPaintCard& paint);
  void SetPaintForAllPaintables(const CarPaintCard& primary, const CarPaintCard& secondary);
};

}  // namespace Car::Management
