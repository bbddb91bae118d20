#pragma once
/// Draws the tyre marks of every car in the scene: one strip mesh per ground material, each a ring of quads whose
/// oldest segments are reused, so a long drift costs no allocation. Wheels feed it one point per physics step. A
/// mark is a thin soft strip along the tyre's path, as wide as the tyre, fading in where it starts and out where it
/// ends; a step that jumps, turns back on itself or climbs a kerb starts a new strip rather than joining the old
/// one. The drawer belongs to its scene: its marks go when the scene does, and the next scene starts with none.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

class Skidmarks : public engine::Component {
 public:
  /// The active scene's drawer, made in it on first use.
  static Skidmarks* Instance();

  /// Adds a segment from the strip's previous point (`lastIndex`, -1 to start a strip) to `point`, lifted off the
  /// ground along `normal`. Returns the new segment's index, or -1 (and nothing drawn) when `groundIndex` differs
  /// from the one of the previous call, so a strip that crosses onto another surface starts afresh there.
  int AddSkidMark(engine::Vector3 point, engine::Vector3 normal, float intensity, int lastIndex, int groundIndex,
                  float width);

  static constexpr int kMaxSegments = 1024;          // per ground material
  static constexpr float kLift = 0.02F;              // m above the road, so marks never flicker into it
  static constexpr float kMinSegmentLength = 0.25F;  // m; shorter steps are dropped until the tyre has moved on
  static constexpr float kMaxSegmentLength = 2.5F;   // m; a longer step is a jump or a teleport: a new strip
  static constexpr float kMaxTurnCos = 0.5F;         // cosine of the sharpest bend (60 degrees) a strip takes
  static constexpr float kFaintestMark = 0.6F;       // opacity of a mark laid at the slip threshold
  static constexpr float kMarkGain = 3.0F;           // opacity gained per unit of slip past the threshold
  static constexpr float kMaxClimb = 0.2F;           // rise over run beyond which a step onto a kerb breaks the strip

  /// A drawn quad of a strip: the two edges of its start and of its end, and their opacities.
  struct Quad {
    engine::Vector3 startLeft, startRight, endLeft, endRight;
    float startAlpha, endAlpha;
  };
  /// The quads that the drawer shows for `groundIndex`, in slot order.
  std::vector<Quad> quads(int groundIndex) const;

  int segmentCount(int groundIndex) const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Segment {
    engine::Vector3 left{0}, right{0};  // this segment's end edge
    engine::Vector3 point{0}, normal{0};
    float intensity = 0;
    int previous = -1;
    std::uint32_t generation = 0;          // grows each time the slot is reused
    std::uint32_t previousGeneration = 0;  // the previous slot's generation when this one was laid
    bool continued = false;                // a later segment carries the strip on from this one
  };
  /// A run of slots drawn as one mesh, so a new segment rebuilds only its own chunk.
  struct Chunk {
    bool dirty = false;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::GameObject> holder;
  };
  struct Strip {
    std::vector<Segment> segments;
    std::vector<Chunk> chunks;
    int next = 0;
    int count = 0;
    std::shared_ptr<engine::Material> material;
  };
  static constexpr int kChunkSegments = 64;
  Strip& StripFor(int groundIndex);
  /// The segment drawn before `s`, or null when `s` starts a strip or its predecessor's slot was reused.
  static const Segment* Before(const Strip& strip, const Segment& s);
  static std::optional<Quad> QuadOf(const Strip& strip, const Segment& s);
  static void MarkDirty(Strip& strip, int index);
  void Rebuild(Strip& strip, int groundIndex, int chunk);

  std::vector<Strip> _strips;
  int _lastGroundIndex = -1;
  // Scratch kept so that rebuilding a chunk reuses its memory.
  std::vector<engine::Vector3> _vertices, _normals;
  std::vector<engine::Vector2> _uvs;
  std::vector<engine::Color> _colors;
  std::vector<std::uint32_t> _triangles;
};
