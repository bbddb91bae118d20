/*
 * Each frame this works out the part of the window that shown panels leave free, then zooms and
 * shifts the camera's lens so that the subject lands in the middle of it. LateUpdate drives the
 * rest: FreeAreaOnScreen gives the area in normalised device coordinates, and then either
 * TryCarBounds and FitLens frame the whole car or AimLens places the view's axis. The free
 * functions work on plain values, so only the component touches the scene. The result is eased
 * into the camera, whose own field of view and shift are the state carried from frame to frame.
 */
#include "scenes/garage/garage_framing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace Scenes {

namespace {

constexpr float kNarrowestField = 12;  // degrees
constexpr float kWidestField = 80;     // degrees

// A negative side counts as zero, so a strip lost because a cover overhangs the screen's edge
// scores nothing.
float Area(const ScreenRect& r) { return std::max(r.width, 0.0F) * std::max(r.height, 0.0F); }

// Takes half the picture's height as a tangent: 0.2 gives about 22.6 degrees, while 1 would give
// 90 and is held to 80.
GarageLens Lens(float halfHeight, engine::Vector2 shift) {
  const float degrees = 2 * std::atan(halfHeight) * engine::kRad2Deg;
  return {std::clamp(degrees, kNarrowestField, kWidestField), shift};
}

/// Points whose picture holds the car's at every yaw: the car's box turned about its upright sweeps a cylinder, and
/// these are the cylinder's widest and nearest points at its foot and top, so the zoom does not breathe as the
/// turntable turns.
std::array<engine::Vector3, 8> SweptBox(const engine::Bounds& car, const engine::Vector3& cameraPosition,
                                        const engine::Vector3& cameraRight) {
  // Half the diagonal of the car's footprint: extents of 3 and 4 give a radius of 5, which no yaw
  // can exceed.
  const float radius = std::hypot(car.extents.x, car.extents.z);
  engine::Vector3 toCamera = cameraPosition - car.center;
  toCamera.y = 0;
  // A camera straight above the car has no horizontal direction to normalise, so the z axis stands
  // in for it.
  const engine::Vector3 near =
      glm::dot(toCamera, toCamera) > 1e-6F ? glm::normalize(toCamera) * radius : engine::Vector3{0, 0, radius};
  const engine::Vector3 side = glm::normalize(engine::Vector3{cameraRight.x, 0, cameraRight.z}) * radius;
  const std::array<engine::Vector3, 4> around{side, -side, near, -near};
  std::array<engine::Vector3, 8> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Each direction serves two neighbouring points, the even one at the foot and the odd one at
    // the top.
    points[i] = car.center + around[i / 2];
    points[i].y = i % 2 == 0 ? car.min().y : car.max().y;
  }
  return points;
}

std::array<engine::Vector3, 8> Corners(const engine::Bounds& box) {
  std::array<engine::Vector3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The three low bits of i pick the signs of x, y and z: i = 5 gives +x, -y, +z.
    corners[i] =
        box.center + box.extents * engine::Vector3{(i & 1) != 0 ? 1 : -1, (i & 2) != 0 ? 1 : -1, (i & 4) != 0 ? 1 : -1};
  }
  return corners;
}

}  // namespace

ScreenRect FreeArea(ScreenRect screen, const std::vector<ScreenRect>& covers) {
  for (const ScreenRect& cover : covers) {
    // Tested against what earlier covers left, so a panel lying wholly in a part already cut away
    // takes nothing more.
    if (!screen.Overlaps(cover)) continue;
    // The strips right of, left of, below and above the cover. On a 1920 x 1080 screen, a
    // full-width cover from y 880 to the bottom leaves only the one above, 1920 x 880.
    const ScreenRect keep[4] = {
        {cover.x + cover.width, screen.y, screen.x + screen.width - (cover.x + cover.width), screen.height},
        {screen.x, screen.y, cover.x - screen.x, screen.height},
        {screen.x, cover.y + cover.height, screen.width, screen.y + screen.height - (cover.y + cover.height)},
        {screen.x, screen.y, screen.width, cover.y - screen.y}};
    screen = *std::max_element(std::begin(keep), std::end(keep),
                               [](const ScreenRect& a, const ScreenRect& b) { return Area(a) < Area(b); });
    // When a cover hides everything, the first strip wins the tie and its size may be negative; an
    // empty rectangle is kept instead.
    screen.width = std::max(screen.width, 0.0F);
    screen.height = std::max(screen.height, 0.0F);
  }
  return screen;
}

GarageLens FitLens(engine::Vector4 reach, engine::Vector4 body, engine::Vector4 area, float aspect, float fill) {
  const engine::Vector2 size{reach.z - reach.x, reach.w - reach.y};
  // The floor keeps an empty area from causing a division by zero below.
  const engine::Vector2 room{std::max(area.z - area.x, 1e-3F) * fill, std::max(area.w - area.y, 1e-3F) * fill};
  // The half-height (as a tangent) at which the reach just takes its share of the area on its tighter axis.
  const float halfHeight = std::max({size.x / (room.x * aspect), size.y / room.y, 1e-3F});
  // Dividing a tangent by the half-height, and by the aspect too for x, turns it into device
  // coordinates. With a half-height of 0.2 and an aspect of 2, a middle at x 0.1 is drawn at 0.25,
  // so a target of 0.5 needs a shift of 0.25.
  const engine::Vector2 middle{(body.x + body.z) * 0.5F, (body.y + body.w) * 0.5F};
  const engine::Vector2 target{(area.x + area.z) * 0.5F, (area.y + area.w) * 0.5F};
  return Lens(halfHeight, target - engine::Vector2{middle.x / (halfHeight * aspect), middle.y / halfHeight});
}

GarageLens AimLens(engine::Vector4 area, float fieldOfView) {
  // The view's axis is drawn at zero without a shift, so the area's centre is itself the shift.
  return Lens(std::tan(fieldOfView * 0.5F * engine::kDeg2Rad), {(area.x + area.z) * 0.5F, (area.y + area.w) * 0.5F});
}

bool GarageFraming::TryCarBounds(engine::Bounds& bounds) const {
  Car::Management::CarEntityReader* car = UserProfile::LocalUserRuntimeProfile::DrivenCar();
  if (!car) return false;
  bool any = false;
  for (engine::MeshRenderer* r : car->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds b = r->bounds();
    if (any) {
      bounds.Encapsulate(b);
    } else {
      // The first renderer's box replaces whatever the caller passed in, which would otherwise
      // stretch the result. With no car or no renderers, bounds stays untouched.
      bounds = b;
      any = true;
    }
  }
  return any;
}

engine::Vector4 GarageFraming::FreeAreaOnScreen() const {
  const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  std::vector<ScreenRect> covers;
  for (GarageFramingCover* cover : engine::FindObjectsOfType<GarageFramingCover>()) {
    // A hidden panel gives its room back to the car.
    if (!cover->isActiveAndEnabled()) continue;
    if (auto* rt = cover->GetComponent<engine::RectTransform>()) covers.push_back(rt->screenRect());
  }
  const float scale = canvas ? canvas->scaleFactor() : 1.0F;
  ScreenRect free = FreeArea({0, 0, w, h}, covers);
  // The quarter limits leave at least half of each side, however small the free area is.
  const float inset = std::min({margin * scale, free.width * 0.25F, free.height * 0.25F});
  free = {free.x + inset, free.y + inset, free.width - 2 * inset, free.height - 2 * inset};
  // The y axis flips here, so the rectangle's bottom edge becomes y0. A free height of 24 to 856
  // in 1080 becomes about -0.59 to 0.96.
  return {free.x / w * 2 - 1, 1 - (free.y + free.height) / h * 2, (free.x + free.width) / w * 2 - 1,
          1 - free.y / h * 2};
}

void GarageFraming::LateUpdate() {
  if (!camera) return;
  const float aspect = camera->aspect();
  const engine::Vector4 area = FreeAreaOnScreen();
  GarageLens lens;
  engine::Bounds car;
  const bool wholeCar = cameraOperator && wholeCarOrbit && cameraOperator->trackedDolly.path == wholeCarOrbit;
  if (wholeCar && TryCarBounds(car)) {
    // Extents as tangents of the view's angles, from the camera where it stands now: the zoom comes from the room
    // the car needs at any yaw, the place from the box it fills now.
    const engine::Matrix4 view = camera->worldToCameraMatrix();
    // At 90 degrees and a square aspect, x / w and y / w are the tangents themselves, independent
    // of the lens being eased.
    const engine::Matrix4 unit = glm::perspective(90 * engine::kDeg2Rad, 1.0F, 0.1F, 100.0F);
    bool behind = false;
    const auto extentsOf = [&](const auto& points) {
      // Starts inside out so that the first point sets all four edges.
      engine::Vector4 e{1e9F, 1e9F, -1e9F, -1e9F};
      for (const engine::Vector3& p : points) {
        const engine::Vector4 clip = unit * view * engine::Vector4(p, 1);
        if (clip.w <= 1e-3F) behind = true;
        const engine::Vector2 t{clip.x / clip.w, clip.y / clip.w};
        e = {std::min(e.x, t.x), std::min(e.y, t.y), std::max(e.z, t.x), std::max(e.w, t.y)};
      }
      return e;
    };
    const engine::Vector4 reach = extentsOf(SweptBox(car, camera->transform().position(), camera->transform().right()));
    const engine::Vector4 body = extentsOf(Corners(car));
    // _framed is left alone too, so the first lens that can be computed is still a cut.
    if (behind) return;  // the car reaches behind the camera: keep the last lens
    lens = FitLens(reach, body, area, aspect, fill);
  } else {
    lens = AimLens(area, fieldOfView);
  }
  // The first frame is a cut; later the lens glides with the camera and the panels.
  const float k = _framed ? 1 - std::exp(-easingPerSecond * engine::Time::deltaTime()) : 1.0F;
  _framed = true;
  // At 6 per second and 60 frames per second, k is about 0.095; the exponential keeps the glide's
  // pace independent of frame rate.
  camera->fieldOfView += (lens.fieldOfView - camera->fieldOfView) * k;
  camera->lensShift += (lens.shift - camera->lensShift) * k;
}

}  // namespace Scenes
