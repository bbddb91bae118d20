#pragma once
/// The paint catalogue: every paint by colour name, with a default.
#include <string>
#include <vector>

#include "cars/model/car_paint_card.h"
#include "cars/model/catalogue_dictionary.h"

namespace Car::Management {

class PaintsHolder {
 public:
  static constexpr const char* kResourcePath = "ContentHolders/PaintsHolder";
  /// Loaded on first use and kept for the run.
  static PaintsHolder& Instance();

  const CarPaintCard& GetDefaultPaint() const;
  /// The paint with this colour name, else the default paint.
  const CarPaintCard& GetPaint(const std::string& id) const;
  /// Every paint in authored order, for the paint screen's swatches.
  std::vector<const CarPaintCard*> GetAllPaints() const { return paintCores.All(); }

  friend void from_json(const nlohmann::json& j, PaintsHolder& self);

 private:
  std::string defaultPaint;
  CatalogueDictionary<CarPaintCard> paintCores;
};

}  // namespace Car::Management
