#pragma once
/// Roads: a spline through the authored points swept with the road's cross-section: asphalt with its markings
/// between kerbs, verges beyond them, and thick barriers at the verges' edges. The asphalt and kerbs are solid
/// ground tagged "Road" of the ground material "Asphalt"; the verges are the road's verge material; the barriers are
/// solid walls. Straights are swept in long steps and bends in short ones, and each stretch has a far model, so a
/// long road costs few triangles.
#include <string>
#include <vector>

#include "engine/render/spline_extrusion.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/place_builder.h"

namespace Scenes::Locations {

inline constexpr const char* kRoadTag = "Road";
inline constexpr const char* kAsphalt = "Asphalt";
inline constexpr const char* kBarrierSurface = "Barrier";
/// Metres between the samples of a road's centre line.
inline constexpr float kRoadSpacing = 2;
/// Metres the asphalt stands above the ground plane of a flat place.
inline constexpr float kRoadLift = 0.06F;

/// The drawing layers a road is swept into.
struct RoadSurfaces {
  int asphalt = -1;
  int kerb = -1;
  int verge = -1;
  int barrier = -1;
};

/// How a road meets the ground around it.
struct RoadFooting {
  float vergeDrop = -0.14F;   // m from the asphalt down to the verge's outer edge
  float skirt = 0;            // m of wall hanging below the verge's outer edge (over uneven ground)
  float barrierBase = -0.4F;  // m below the asphalt where the barriers start
};

/// The road's centre line as its builder samples it.
engine::SplinePath RoadPath(const RoadDescription& road);
/// The half width from the centre line to the barriers' inner faces, m.
float InnerHalfWidth(const RoadDescription& road);

/// Sweeps the road into `builder` and returns its centre line.
engine::SplinePath BuildRoad(PlaceBuilder& builder, const RoadDescription& road, const RoadSurfaces& surfaces,
                             const RoadFooting& footing = {});

/// A flat slab of asphalt tagged "Road": a rectangle of `size` (m, x by z) turned by `yaw`, its top at `top`.
/// Its edges drop `drop` m so nothing shows beneath. `uvMetres` sets the texture's repeat.
void BuildSlab(PlaceBuilder& builder, int surface, const engine::Vector3& centre, const engine::Vector2& size,
               float yaw, float drop = 0.3F, float uvMetres = 12);
/// A flat disc of asphalt tagged "Road", `radius` m, its top at `centre.y`; with `uvMetres` 0 one texture spans it.
void BuildDisc(PlaceBuilder& builder, int surface, const engine::Vector3& centre, float radius, float drop = 0.3F,
               float uvMetres = 12);

}  // namespace Scenes::Locations
