#pragma once
/// A model exported by the content scripts as glTF binary, read into plain triangles: its top-level nodes by name,
/// each with its surfaces grouped by material name. The numbers are taken as the game's axes (x right, y up, z
/// forward); the exporter writes them so. Bad content is a ContentError naming the file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The triangles of one material, with the winding the renderer wants (clockwise seen from the front).
struct ModelSurface {
  std::string material;
  std::vector<Vector3> positions;  // m, in the node's parent's axes
  std::vector<Vector3> normals;
  std::vector<Vector4> colors;  // rgba 0..1; the exporter bakes ambient occlusion into them
  std::vector<std::uint32_t> indices;
};

struct ModelNode {
  std::string name;
  Vector3 position{0};  // m, in the model's axes
  std::vector<ModelSurface> surfaces;
};

class ModelFile {
 public:
  /// Reads a .glb file; a missing or unreadable file, or one that is not glTF, is a ContentError naming it.
  static ModelFile Read(const std::filesystem::path& file);

  const std::filesystem::path& path() const { return _path; }
  const std::vector<ModelNode>& nodes() const { return _nodes; }
  const ModelNode* Find(const std::string& name) const;
  /// The node of that name; a ContentError naming the file and the node when the model has none, or when a node
  /// that must draw has no triangles.
  const ModelNode& Require(const std::string& name, bool withTriangles = false) const;

  /// What the export recorded of how it was made: the content files it came from (paths under the content
  /// folder) and their hash.
  const std::vector<std::string>& sources() const { return _sources; }
  const std::string& sourceHash() const { return _sourceHash; }

  /// Throws a ContentError naming the file when its sources, under `contentRoot`, no longer hash to what the
  /// export recorded (or are gone): the export is stale and the content scripts must run again.
  void CheckFresh(const std::filesystem::path& contentRoot) const;

 private:
  std::filesystem::path _path;
  std::vector<ModelNode> _nodes;
  std::vector<std::string> _sources;
  std::string _sourceHash;
};

/// FNV-1a (64 bits, as 16 hex digits) over each source's path, a zero byte, its bytes and a zero byte, in order: the
/// hash the content scripts record. A missing source is a ContentError naming it.
std::string SourceHash(const std::filesystem::path& contentRoot, const std::vector<std::string>& sources);

/// Reorders a surface's triangles for the vertex cache and its vertices for fetching.
void OptimizeForDrawing(ModelSurface& surface);
/// A coarser copy of a surface for drawing far away: about `share` of its triangles, its outline kept to within
/// `error` of the surface's size (a car's body may move an edge by a centimetre).
ModelSurface Simplified(const ModelSurface& surface, float share, float error = 0.01F);

}  // namespace engine
