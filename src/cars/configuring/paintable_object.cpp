/*
 * Writes a paint card's colour and three numbers into material slots and remembers the last card.
 * SetPaint is the way in; the static Paint does the work for one slot, finding the material and
 * setting its shader properties, and PaintableObjects repeats it for its further slots. The
 * property ids sit in one struct held by the engine's globals, which all paintable objects share.
 */
#include "cars/configuring/paintable_object.h"

#include "cars/model/paints_holder.h"
#include "engine/core/globals.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Car::Management {
namespace {
struct PaintPropertyIds {
  int baseColor = engine::Shader::PropertyToID("_BaseColor");
  int power = engine::Shader::PropertyToID("_Power");
  int multiply = engine::Shader::PropertyToID("_Multiply");
  int smoothness = engine::Shader::PropertyToID("_Smoothness");
};
const PaintPropertyIds& Ids() { return engine::Globals::Get<PaintPropertyIds>(); }

engine::Material* OwnMaterial(engine::MeshRenderer* renderer, int index) {
  // With two materials, indexes 0 and 1 give a material, while -1 and 2 give null, which Paint
  // treats as nothing to do.
  if (!renderer || index < 0) return nullptr;
  const auto& materials = renderer->materials();
  return static_cast<std::size_t>(index) < materials.size() ? materials[index].get() : nullptr;
}
}  // namespace

int PaintableObject::BaseColor() { return Ids().baseColor; }
int PaintableObject::Power() { return Ids().power; }
int PaintableObject::Multiply() { return Ids().multiply; }
int PaintableObject::Smoothness() { return Ids().smoothness; }

engine::Material* PaintableObject::CurrentMaterial() const {
  return OwnMaterial(targetMeshRenderer.get(), materialOrderNumber);
}

void PaintableObject::Paint(engine::MeshRenderer* renderer, int index, const CarPaintCard& paint) {
  engine::Material* material = OwnMaterial(renderer, index);
  if (!material) return;
  // The card's colour is read from its 8-bit channels into 0..1 when the catalogue loads.
  material->SetColor(BaseColor(), paint.targetColor);
  material->SetFloat(Power(), paint.power);
  material->SetFloat(Multiply(), paint.multiply);
  material->SetFloat(Smoothness(), paint.smoothness);
}

void PaintableObject::SetPaint(const CarPaintCard& paint) {
  Paint(targetMeshRenderer.get(), materialOrderNumber, paint);
  // The card is copied even when no material was found, so LastAppliedPaint tells what was asked
  // for, which may differ from what the renderer shows.
  _lastAppliedPaint = paint;
}

const CarPaintCard& PaintableObject::LastAppliedPaint() {
  // This only records the default and does not touch the material. The returned reference points
  // at this object's own copy, so a later SetPaint changes the card behind it.
  if (!_lastAppliedPaint) _lastAppliedPaint = PaintsHolder::Instance().GetDefaultPaint();
  return *_lastAppliedPaint;
}

void PaintableObjects::SetPaint(const CarPaintCard& paint) {
  // The base paints the own slot and records the card, so the loop has only materials left to
  // change.
  PaintableObject::SetPaint(paint);
  for (const PaintableObjectData& slot : paintableObjects) {
    Paint(slot.targetMeshRenderer.get(), slot.materialOrderNumber, paint);
  }
}

}  // namespace Car::Management
