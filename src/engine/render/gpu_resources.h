#pragma once
/// The GL side of meshes, shader programs and render targets, shared by the renderer's passes. Internal to the
/// renderer; nothing outside this folder includes it.
#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace engine {

class Material;

/// A mesh's buffers: one vertex buffer holding each channel in turn, one index buffer holding every sub-mesh.
struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  struct Range {
    GLsizei first = 0;  // index offset
    GLsizei count = 0;
  };
  std::vector<Range> subMeshes;
  std::uint64_t version = 0;
  std::weak_ptr<int> context;
  GpuMesh() = default;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();
};

/// Makes or refreshes the GPU copy of `mesh`; nullptr for a mesh without triangles.
GpuMesh* UploadMesh(const Mesh& mesh);

/// A linked shader program and where its uniforms are.
struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> locations;
  struct MaterialUniform {
    int propertyId;
    GLint location;
    GLenum type;
    int unit;  // texture unit for samplers, else -1
  };
  std::vector<MaterialUniform> materialUniforms;
  GLint Location(const char* name) const {
    auto it = locations.find(name);
    return it == locations.end() ? -1 : it->second;
  }
};

/// Shader programs by shader name and keywords, compiled from content/shaders on first use.
class ProgramCache {
 public:
  /// nullptr (logged once) when the shader cannot be built.
  Program* Get(const std::string& shader, const std::vector<std::string>& keywords);
  void Clear();

 private:
  std::map<std::string, std::unique_ptr<Program>> _programs;
};

/// An offscreen colour (texture or multisampled buffer) and depth target.
struct RenderTarget {
  GLuint fbo = 0;
  GLuint colorTexture = 0;
  GLuint colorBuffer = 0;
  GLuint depthBuffer = 0;
  int width = 0;
  int height = 0;
  int samples = 0;
  /// (Re)makes the target when its size or sampling differs; `depth` adds a depth buffer.
  void Ensure(int w, int h, int sampleCount, bool depth);
  void Release();
  ~RenderTarget() { Release(); }
};

/// Sets how the bound 2D texture is filtered and wrapped.
void SetTextureSampling(GLint minFilter, GLint magFilter, GLint wrap);

/// Texture units the renderer keeps for itself.
inline constexpr int kShadowMapUnit = 7;
inline constexpr int kEnvironmentUnit = 6;  // the scene's EnvironmentMap

}  // namespace engine
