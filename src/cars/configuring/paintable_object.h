#pragma once
/// Puts a paint on one material slot of a renderer (and, for PaintableObjects, on further slots with the same
/// paint): the body of a car, or one paintable part of a wheel.
#include <optional>
#include <vector>

#include "cars/model/car_paint_card.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Car::Management {

class PaintableObject : public engine::Component {
 public:
  /// Material property ids of "_BaseColor", "_Power", "_Multiply" and "_Smoothness".
  static int BaseColor();
  static int Power();
  static int Multiply();
  static int Smoothness();

  engine::Ref<engine::MeshRenderer> targetMeshRenderer;
  int materialOrderNumber = 0;  // index in the renderer's material list

  virtual void SetPaint(const CarPaintCard& paint);
  /// The last paint applied; before any, the catalogue's default paint, which then counts as applied.
  const CarPaintCard& LastAppliedPaint();

 protected:
  /// The renderer's own material at `materialOrderNumber`; none without a renderer or such a slot.
  engine::Material* CurrentMaterial() const;
  static void Paint(engine::MeshRenderer* renderer, int materialOrderNumber, const CarPaintCard& paint);

 private:
  std::optional<CarPaintCard> _lastAppliedPaint;
};

struct PaintableObjectData {
  engine::Ref<engine::MeshRenderer> targetMeshRenderer;
  int materialOrderNumber = 0;
};

class PaintableObjects : public PaintableObject {
 public:
  /// Further material slots painted with the same paint, in order after the own slot.
  std::vector<PaintableObjectData> paintableObjects;

  void SetPaint(const CarPaintCard& paint) override;
};

}  // namespace Car::Management
