#pragma once
/// The compact description of one car's look, read from "Cars/<car id>": the body lofted from a plan outline, a
/// side profile and a cross-section; the glasshouse; lamps, grille, mirrors, exhausts and wing; the geometry of the
/// rig under it; and the engine's cylinder count. Lengths are metres with z forward from the centre of mass and
/// heights above the road.
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"
#include "vehicle_physics/car_rig.h"

namespace CarLook {

/// A rectangle on the flat nose or tail face: x from the centre line outward (mirrored to both sides), y above the
/// road.
struct FaceRect {
  engine::Vector2 x{0};  // m, inner and outer edge
  engine::Vector2 y{0};  // m, lower and upper edge

  ZARVO_JSON_FIELDS(FaceRect, x, y)
};

struct BodyShape {
  /// (z, half width) from the nose back to the tail.
  std::vector<engine::Vector2> plan;
  /// (z, height) of the underside, the belt line (the shoulder, where the sides turn into the top) and the top of
  /// the lower body on the centre line (bonnet and boot lid).
  std::vector<engine::Vector2> bottom;
  std::vector<engine::Vector2> belt;
  std::vector<engine::Vector2> deck;
  /// Half cross-section from the bottom centre round to the top centre: (u, v) with u the share of the half width
  /// and v 0 at the bottom, 1 at the belt line, 2 at the deck.
  std::vector<engine::Vector2> section;
  /// The bumpers: how far they reach in from each end (m) and the band of the section they cover (v).
  float frontBumper = 0.3F;
  float rearBumper = 0.3F;
  engine::Vector2 bumperBand{0.05F, 0.55F};
  /// Painted bumpers; otherwise they are black trim.
  bool paintedBumpers = true;

  ZARVO_JSON_FIELDS(BodyShape, plan, bottom, belt, deck, section, frontBumper, rearBumper, bumperBand, paintedBumpers)
};

struct CabinShape {
  /// (z, height) of the roof on the centre line from the foot of the windscreen to the foot of the rear glass.
  std::vector<engine::Vector2> roof;
  float inset = 0.06F;       // m, the glasshouse's foot inside the body's side
  float tumblehome = 0.78F;  // roof half width over foot half width
  float windscreenTop = 0;   // z where the windscreen meets the roof
  float rearGlassTop = 0;    // z where the roof meets the rear glass
  /// (front z, rear z) of each side window; the side between them is pillar.
  std::vector<engine::Vector2> sideGlass;
  bool blackPillars = false;

  ZARVO_JSON_FIELDS(CabinShape, roof, inset, tumblehome, windscreenTop, rearGlassTop, sideGlass, blackPillars)
};

struct ExhaustLayout {
  int count = 1;          // 1, 2 or 4 tips (2 and 4 are split between the sides)
  float x = 0.4F;         // m from the centre line of the outermost tip
  float y = 0.25F;        // m above the road
  float radius = 0.04F;   // m
  float spacing = 0.11F;  // m between a pair's tips

  ZARVO_JSON_FIELDS(ExhaustLayout, count, x, y, radius, spacing)
};

struct WingLayout {
  bool present = false;
  float z = -1.9F;      // m, the blade's middle
  float height = 1.1F;  // m above the road
  float span = 0.75F;   // m, half
  float chord = 0.28F;  // m
  float stand = 0.3F;   // m from the centre line to each stand

  ZARVO_JSON_FIELDS(WingLayout, present, z, height, span, chord, stand)
};

struct CarLookDescription {
  /// The drivable rig's geometry; mass and engine numbers come from the car's catalogue entry.
  CarRigOptions rig;
  float wheelWidth = 0.22F;  // m
  int cylinders = 4;
  BodyShape body;
  CabinShape cabin;
  std::vector<FaceRect> headLamps;
  std::vector<FaceRect> tailLamps;
  FaceRect grille;
  ExhaustLayout exhaust;
  WingLayout wing;
  bool frontLip = false;
  float mirrorZ = 0.5F;  // m behind the windscreen's foot

  ZARVO_JSON_FIELDS(CarLookDescription, rig, wheelWidth, cylinders, body, cabin, headLamps, tailLamps, grille, exhaust,
                    wing, frontLip, mirrorZ)
};

/// The description of the car with this id, read once ("Cars/<id>"); throws engine::ContentError naming the file.
const CarLookDescription& Describe(const std::string& carId);

}  // namespace CarLook
