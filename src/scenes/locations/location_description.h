#pragma once
/// What a place is made of, as authored in "Locations/<Scene>": its light and colours, its roads as points to run a
/// spline through, and where cars start. The place's builder turns it into objects; the numbers stay in content.
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace Scenes::Locations {

/// Sky, sun and fog of a place.
struct PlaceLook {
  engine::Color skyTop{0.2F, 0.4F, 0.8F, 1};
  engine::Color skyHorizon{0.8F, 0.85F, 0.9F, 1};
  engine::Color skyGround{0.3F, 0.3F, 0.3F, 1};
  engine::Color sunDiscColor{1, 0.95F, 0.8F, 1};
  float sunDiscSize = 0.03F;  // angular radius, radians
  engine::Color ambientSky{0.5F, 0.6F, 0.7F, 1};
  engine::Color ambientGround{0.3F, 0.3F, 0.3F, 1};
  float ambientIntensity = 0.8F;
  engine::Color fogColor{0.8F, 0.85F, 0.9F, 1};
  float fogStartDistance = 80;  // m
  float fogEndDistance = 600;   // m
  float sunPitch = 35;          // degrees below the horizon the sunlight travels
  float sunYaw = 40;            // degrees, the way the sunlight travels, clockwise from +z
  engine::Color sunColor{1, 0.95F, 0.85F, 1};
  float sunIntensity = 1.2F;
  float shadowStrength = 0.75F;  // 0 none .. 1 black
  engine::Color cloudColor{1, 1, 1, 1};
  float cloudCover = 0.3F;                          // 0 clear .. 1 overcast
  float cloudScale = 2;                             // noise cells per unit of the cloud plane (one unit above the eye)
  float cloudSoftness = 0.3F;                       // width of a cloud's edge, in noise units
  engine::Vector2 cloudWind{0.01F, 0.004F};         // units of the cloud plane per second, along x and z
  float heatHaze = 0;                               // 0 none .. 1: far ground wavers in the fog
  float lampGlow = 0.3F;                            // of the lamps' full glow: 1 after sunset, a little by day
  engine::Color lampPoolColor{1, 0.75F, 0.45F, 0};  // the light lamps cast on the ground; alpha 0: none

  ZARVO_JSON_FIELDS(PlaceLook, skyTop, skyHorizon, skyGround, sunDiscColor, sunDiscSize, ambientSky, ambientGround,
                    ambientIntensity, fogColor, fogStartDistance, fogEndDistance, sunPitch, sunYaw, sunColor,
                    sunIntensity, shadowStrength, cloudColor, cloudCover, cloudScale, cloudSoftness, cloudWind,
                    heatHaze, lampGlow, lampPoolColor)
};

/// The colours a place paints its surfaces with.
struct PlacePalette {
  engine::Color asphalt{0.3F, 0.3F, 0.32F, 1};
  engine::Color marking{0.92F, 0.92F, 0.88F, 1};
  engine::Color centreMarking{0.92F, 0.92F, 0.88F, 1};
  engine::Color kerbA{0.85F, 0.1F, 0.1F, 1};
  engine::Color kerbB{0.95F, 0.95F, 0.95F, 1};
  engine::Color verge{0.4F, 0.45F, 0.3F, 1};
  engine::Color ground{0.45F, 0.45F, 0.4F, 1};
  engine::Color barrier{0.75F, 0.75F, 0.72F, 1};
  engine::Color barrierStripe{0.85F, 0.12F, 0.1F, 1};
  engine::Color concrete{0.6F, 0.59F, 0.57F, 1};  // yards and aprons
  /// The ground's four layers, in the order of the ground grain's channels: rock, grass, gravel, sand or dirt.
  std::vector<engine::Color> groundLayers{
      {0.52F, 0.5F, 0.47F, 1}, {0.37F, 0.54F, 0.24F, 1}, {0.55F, 0.52F, 0.45F, 1}, {0.5F, 0.42F, 0.31F, 1}};

  ZARVO_JSON_FIELDS(PlacePalette, asphalt, marking, centreMarking, kerbA, kerbB, verge, ground, barrier, barrierStripe,
                    concrete, groundLayers)
};

/// One road: a spline through `points` with its cross-section.
struct RoadDescription {
  std::vector<engine::Vector3> points;  // m, the centre line; y is the road's height
  bool closed = true;
  float width = 12;                    // m of asphalt, edge to edge
  float kerbWidth = 0.9F;              // m each side
  float vergeWidth = 2.5F;             // m each side, beyond the kerbs
  std::string vergeSurface = "Grass";  // ground material of the verges
  bool barriers = true;                // thick walls at the verges' outer edges
  bool centreLine = true;              // dashed line down the middle
  float barrierHeight = 1.1F;          // m
  float barrierThickness = 0.7F;       // m

  ZARVO_JSON_FIELDS(RoadDescription, points, closed, width, kerbWidth, vergeWidth, vergeSurface, barriers, centreLine,
                    barrierHeight, barrierThickness)
};

/// A start pose for one kind of ride ("DriftRideMode", "RacingRideMode", "TestDriveRideMode", "Online").
struct SpawnPose {
  std::string mode;
  engine::Vector3 position{0};  // m, on the road, a little above it
  float yaw = 0;                // degrees, clockwise from +z

  engine::Quaternion rotation() const { return engine::Euler(0, yaw, 0); }
  ZARVO_JSON_FIELDS(SpawnPose, mode, position, yaw)
};

/// Where the place's preview picture is taken from: a view along its best stretch.
struct PreviewPose {
  engine::Vector3 eye{0};     // m
  engine::Vector3 target{0};  // m
  float fieldOfView = 50;     // vertical, degrees

  ZARVO_JSON_FIELDS(PreviewPose, eye, target, fieldOfView)
};

struct LocationDescription {
  std::string scene;         // the scene's name
  std::string locationName;  // shown on the launch card
  std::string picture;       // the name of its preview picture
  PreviewPose preview;
  PlaceLook look;
  PlacePalette palette;
  std::string groundSurface = "Grass";  // ground material off the roads
  float worldHalfSize = 600;            // m: the walled square the place fills, around `centre`
  engine::Vector3 centre{0};            // m
  std::vector<RoadDescription> roads;
  std::vector<SpawnPose> spawns;

  /// The pose for a ride mode, or the first pose when the mode has none (the origin when there are none).
  SpawnPose Spawn(const std::string& mode) const;

  ZARVO_JSON_FIELDS(LocationDescription, scene, locationName, picture, preview, look, palette, groundSurface,
                    worldHalfSize, centre, roads, spawns)
};

/// The description at "Locations/<scene>", read once.
const LocationDescription& Describe(const std::string& scene);

}  // namespace Scenes::Locations
