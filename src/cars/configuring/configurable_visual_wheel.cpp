/*
 * Dresses one wheel from a wheel model: three meshes looked up by name, then a primary and a
 * secondary paint. The one-argument SetupWheel passes the model's own paints to the other form,
 * and each paint goes through the two setters, which skip a part that is not wired.
 */
#include "cars/configuring/configurable_visual_wheel.h"

#include "cars/model/paints_holder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_library.h"

namespace Car::Management {
namespace {
void ShowMesh(engine::MeshFilter* holder, const std::string& name) {
  if (!holder) return;
  // A name the library does not know leaves the holder's present mesh in place instead of emptying
  // it.
  if (auto mesh = engine::MeshLibrary::Find(name)) holder->SetSharedMesh(std::move(mesh));
}
// A null paint means the catalogue's default, so a wheel that is set up again does not keep the
// paint of its former model.
const CarPaintCard& OrDefault(const CarPaintCard* paint) {
  return paint ? *paint : PaintsHolder::Instance().GetDefaultPaint();
}
}  // namespace

void ConfigurableVisualWheel::SetupWheel(const VisualWheelEntity& model) {
  SetupWheel(model, model.Parts().paintParts);
}

void ConfigurableVisualWheel::SetupWheel(const VisualWheelEntity& model, const VisualWheelPaintParts& paints) {
  const VisualWheelMeshParts& meshes = model.Parts().meshParts;
  ShowMesh(primaryMeshFilter.get(), meshes.primaryMesh);
  ShowMesh(secondaryMeshFilter.get(), meshes.secondaryMesh);
  ShowMesh(screwsMeshFilter.get(), meshes.screwsMesh);
  SetPrimaryPaint(OrDefault(paints.primaryPaint));
  SetSecondaryPaint(OrDefault(paints.secondaryPaint));
}

void ConfigurableVisualWheel::SetPrimaryPaint(const CarPaintCard& paint) {
  if (paintablePrimaryGO) paintablePrimaryGO->SetPaint(paint);
}

void ConfigurableVisualWheel::SetSecondaryPaint(const CarPaintCard& paint) {
  if (paintableSecondaryGO) paintableSecondaryGO->SetPaint(paint);
}

void ConfigurableVisualWheel::SetPaintForAllPaintables(const CarPaintCard& primary, const CarPaintCard& secondary) {
  SetPrimaryPaint(primary);
  SetSecondaryPaint(secondary);
}

}  // namespace Car::Management
