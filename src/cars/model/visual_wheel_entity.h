#pragma once
/// One wheel model: its meshes and its own rim paints, with the stored form of a pair of rim paints.
#include <string>

#include "cars/model/car_paint_card.h"
#include "cars/model/content_asset_guid.h"

namespace Car::Management {

/// The two rim paints as colour names.
struct SavableVisualWheelPaintParts {
  std::string primaryPaintID;
  std::string secondaryPaintID;

  bool operator==(const SavableVisualWheelPaintParts&) const = default;
  template <class A>
  void serialize(A& a) {
    a(primaryPaintID, secondaryPaintID);
  }
  ZARVO_JSON_FIELDS(SavableVisualWheelPaintParts, primaryPaintID, secondaryPaintID)
};

/// The two rim paints, resolved through the paint catalogue.
struct VisualWheelPaintParts {
  const CarPaintCard* primaryPaint = nullptr;
  const CarPaintCard* secondaryPaint = nullptr;

  VisualWheelPaintParts() = default;
  /// Each paint by its colour name, else the catalogue's default paint.
  explicit VisualWheelPaintParts(const SavableVisualWheelPaintParts& pack);
  SavableVisualWheelPaintParts GetDataPack() const;
};

struct VisualWheelMeshParts {
  std::string primaryMesh;
  std::string secondaryMesh;
  std::string screwsMesh;

  ZARVO_JSON_FIELDS(VisualWheelMeshParts, primaryMesh, secondaryMesh, screwsMesh)
};

struct VisualWheelParts {
  VisualWheelMeshParts meshParts;
  VisualWheelPaintParts paintParts;
};

class VisualWheelEntity : public ContentAssetGUID {
 public:
  const VisualWheelParts& Parts() const { return parts; }
  const std::string& Icon() const { return icon; }

  /// Resolves the authored paints; the catalogue calls it once after loading.
  void ResolvePaints() { parts.paintParts = VisualWheelPaintParts(_authoredPaints); }

  friend void from_json(const nlohmann::json& j, VisualWheelEntity& self) {
    from_json(j, static_cast<ContentAssetGUID&>(self));
    engine::json_detail::ReadField(j, "icon", self.icon);
    engine::json_detail::ReadField(j, "meshParts", self.parts.meshParts);
    engine::json_detail::ReadField(j, "paintParts", self._authoredPaints);
  }

 private:
  VisualWheelParts parts;
  std::string icon;  // picture resource path
  SavableVisualWheelPaintParts _authoredPaints;
};

}  // namespace Car::Management
