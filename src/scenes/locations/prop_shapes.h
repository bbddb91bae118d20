#pragma once
/// Low-polygon shapes that props are assembled from, written into plain mesh data in the prop's own axes with the
/// colour in the vertices, so that many props of one material merge into one chunk. Boxes and prisms have hard
/// edges; round things are smooth round their side.
#include <vector>

#include "engine/render/spline_extrusion.h"

namespace Scenes::Locations::Shapes {

using engine::Color;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;

/// Which of a box's horizontal faces are made: a far model leaves out those that are never seen.
enum class BoxCaps { Both, TopOnly, None };
/// A box of `size` m centred on `centre`, turned by `yaw` degrees. Its side faces take u in metres along the face
/// divided by `uvMetres` (for ribbed walls), v up the face.
void Box(MeshData& out, const Vector3& centre, const Vector3& size, const Color& color, float yaw = 0,
         float uvMetres = 2.4F, BoxCaps caps = BoxCaps::Both);
/// An upright cylinder standing on `base`, with a top cap.
void Cylinder(MeshData& out, const Vector3& base, float radius, float height, int sides, const Color& color);
/// A cylinder between two points (a pole, an arm).
void Strut(MeshData& out, const Vector3& from, const Vector3& to, float radius, int sides, const Color& color);
/// An upright cone standing on `base`, its floor left open.
void Cone(MeshData& out, const Vector3& base, float radius, float height, int sides, const Color& color);
/// A flat-topped solid: the clockwise (seen from above) `outline` (x, z in m) raised from y0 to y1.
void Prism(MeshData& out, const std::vector<Vector2>& outline, float y0, float y1, const Color& color);

}  // namespace Scenes::Locations::Shapes
