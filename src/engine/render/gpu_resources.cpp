/*
 * Turns meshes, shader files and render target sizes into GL objects and keeps them until they no
 * longer fit. UploadMesh compares a mesh's version and context with those of its GPU copy.
 * ProgramCache::Get looks up a key of name and keywords, and on a miss runs Build, which joins the
 * source files, compiles both stages, links, and gives samplers their texture units. Build and its
 * helpers report trouble by throwing, and Get turns that into one logged line and a null. The GL
 * calls here need a current context.
 */
#include "engine/render/gpu_resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/gpu_context.h"
#include "engine/render/material.h"

namespace engine {

GpuMesh::~GpuMesh() {
  if (context.expired()) return;
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
}

// The GPU copy hangs off the mesh, so the mesh holds the result and the caller must not delete it.
// A copy from a dead context is dropped and remade; a live one keeps its GL names and only has its
// contents refilled when the version has moved on.
GpuMesh* UploadMesh(const Mesh& mesh) {
  GpuMesh* gpu = mesh.gpu();
  if (gpu && gpu->context.expired()) {
    mesh.SetGpu(nullptr);
    gpu = nullptr;
  }
  // An empty range list at an unchanged version means the mesh was already found to have no usable
  // triangle, so the null answer is repeated without scanning it again.
  if (gpu && gpu->version == mesh.version()) return gpu->subMeshes.empty() ? nullptr : gpu;
  if (!gpu) {
    auto made = std::make_shared<GpuMesh>();
    made->context = render_detail::CurrentContext();
    glGenVertexArrays(1, &made->vao);
    glGenBuffers(1, &made->vbo);
    glGenBuffers(1, &made->ibo);
    gpu = made.get();
    mesh.SetGpu(std::move(made));
  }
  gpu->version = mesh.version();
  gpu->subMeshes.clear();

  const std::size_t n = mesh.vertices().size();
  // A channel whose length does not match the positions is left out rather than read past its end.
  const bool normals = mesh.normals().size() == n;
  const bool uvs = mesh.uv().size() == n;
  const bool colors = mesh.colors().size() == n;
  const std::size_t posBytes = n * sizeof(Vector3);
  const std::size_t nrmBytes = normals ? n * sizeof(Vector3) : 0;
  const std::size_t uvBytes = uvs ? n * sizeof(Vector2) : 0;
  const std::size_t colBytes = colors ? n * sizeof(Color) : 0;

  std::vector<std::uint32_t> indices;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& src = mesh.GetTriangles(s);
    // Ranges count indices, not bytes: sub-meshes of 6 and 3 indices give {0, 6} and {6, 3}. A
    // sub-mesh whose triangles are all skipped still gets a range of count 0, so range numbers
    // keep matching sub-mesh numbers.
    GpuMesh::Range range{static_cast<GLsizei>(indices.size()), 0};
    for (std::size_t i = 0; i + 2 < src.size(); i += 3) {
      if (src[i] >= n || src[i + 1] >= n || src[i + 2] >= n) continue;  // a broken triangle is skipped
      indices.insert(indices.end(), {src[i], src[i + 1], src[i + 2]});
    }
    range.count = static_cast<GLsizei>(indices.size()) - range.first;
    gpu->subMeshes.push_back(range);
  }
  if (indices.empty()) {
    gpu->subMeshes.clear();
    return nullptr;
  }

  // The vertex array must be bound first, because it records the attribute pointers and the index
  // buffer set below.
  glBindVertexArray(gpu->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
  // Reserves room for all channels at once, to be filled one after another. With 4 vertices,
  // normals and uvs but no colours, positions start at byte 0, normals at 48 and uvs at 96, for
  // 128 bytes in all.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(posBytes + nrmBytes + uvBytes + colBytes), nullptr,
               GL_STATIC_DRAW);
  std::size_t offset = 0;
  auto channel = [&](GLuint location, int components, const void* data, std::size_t bytes) {
    if (bytes == 0) {
      // The vertex array is reused between uploads, so a channel the mesh no longer has must be
      // switched off or it would still read at its old offset.
      glDisableVertexAttribArray(location);
      return;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
    offset += bytes;
  };
  channel(0, 3, mesh.vertices().data(), posBytes);
  channel(1, 3, mesh.normals().data(), nrmBytes);
  channel(2, 2, mesh.uv().data(), uvBytes);
  channel(3, 4, mesh.colors().data(), colBytes);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Unbound so that a later index buffer binding elsewhere does not replace the one recorded in
  // this mesh's vertex array.
  glBindVertexArray(0);
  return gpu;
}

namespace {

// One row per shader name: `file` is the body without its extension, `lit` puts lighting.glsl in
// front of it, and `define` lets two names share one file, as the two particle shaders do.
struct ShaderSource {
  const char* name;
  const char* file;
  bool lit;
  const char* define;
};

// Get finds only names listed here. A new shader that Shader::Exists should also accept needs an
// entry in kShaders in material.cpp.
constexpr ShaderSource kSources[] = {
    {"Standard", "standard", true, nullptr},
    {"Glass", "glass", true, nullptr},
    {"CarPaint", "car_paint", true, nullptr},
    {"CarTrim", "car_trim", true, nullptr},
    {"Emissive", "emissive", true, nullptr},
    {"Unlit", "unlit", true, nullptr},
    {"Terrain", "terrain", true, nullptr},
    {"ContactShadow", "contact_shadow", true, nullptr},
    {"Decal", "decal", true, nullptr},
    {"Particles/Alpha", "particles", false, nullptr},
    {"Particles/Additive", "particles", false, "ADDITIVE"},
    {"Hidden/Sky", "sky", false, nullptr},
    {"Hidden/ShadowDepth", "shadow_depth", false, nullptr},
    {"Hidden/Blur", "blur", false, nullptr},
};

std::string ReadShaderFile(const std::string& file) {
  const auto path = Assets::ContentRoot() / "shaders" / (file + ".glsl");
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + " cannot be opened");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Keywords become #defines, so only plain identifiers are accepted.
bool IsIdentifier(const std::string& k) {
  if (k.empty() || std::isdigit(static_cast<unsigned char>(k[0]))) return false;
  for (const char c : k) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// Returns a shader the caller must delete; on failure it deletes its own and throws with the
// compiler's log, cut to fit the buffer.
GLuint Compile(GLenum stage, const std::string& source, const std::string& label) {
  const GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error(label + (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log);
  }
  return s;
}

// Both stages come from the same text, told apart by VERTEX or FRAGMENT. The #version line has to
// come first in GLSL ES, and the defines precede the body so that its #if tests can see them.
std::unique_ptr<Program> Build(const ShaderSource& src, const std::vector<std::string>& keywords) {
  std::string defines;
  if (src.define) defines += std::string("#define ") + src.define + "\n";
  for (const auto& k : keywords) {
    if (IsIdentifier(k)) defines += "#define " + k + " 1\n";
  }
  const std::string body =
      ReadShaderFile("common") + "\n" + (src.lit ? ReadShaderFile("lighting") + "\n" : "") + ReadShaderFile(src.file);
  const std::string vs = "#version 300 es\n#define VERTEX 1\n" + defines + body;
  const std::string fs = "#version 300 es\n#define FRAGMENT 1\n" + defines + body;
  const GLuint v = Compile(GL_VERTEX_SHADER, vs, src.name);
  GLuint f = 0;
  try {
    f = Compile(GL_FRAGMENT_SHADER, fs, src.name);
  } catch (...) {
    // Compile cleans up only the shader that failed, so the finished vertex shader has to be
    // deleted here before the error travels on.
    glDeleteShader(v);
    throw;
  }
  auto program = std::make_unique<Program>();
  program->id = glCreateProgram();
  glAttachShader(program->id, v);
  glAttachShader(program->id, f);
  glLinkProgram(program->id);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program->id, sizeof log, nullptr, log);
    glDeleteProgram(program->id);
    throw std::runtime_error(std::string(src.name) + " (link): " + log);
  }

  GLint count = 0;
  glGetProgramiv(program->id, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i writes to the program in use, so this must come before the sampler units are set.
  // The program stays in use on return.
  glUseProgram(program->id);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program->id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
    const GLint location = glGetUniformLocation(program->id, name);
    program->locations.emplace(name, location);
    // A leading underscore marks a uniform filled from a material's properties, so its id is kept
    // for matching with Material::vectors and textures. Other uniforms are reached through
    // Location.
    if (name[0] == '_') {
      const bool sampler = type == GL_SAMPLER_2D;
      program->materialUniforms.push_back({Shader::PropertyToID(name), location, type, sampler ? unit : -1});
      if (sampler) glUniform1i(location, unit++);
    } else if (type == GL_SAMPLER_2D_SHADOW) {
      // Samplers of different types may not share a unit in a draw, so shadow and cube samplers
      // get fixed ones. 2D samplers count up from 0, which leaves them units 0 to 5 before they
      // reach the reserved 6 and 7.
      glUniform1i(location, kShadowMapUnit);
    } else if (type == GL_SAMPLER_CUBE) {
      glUniform1i(location, kEnvironmentUnit);
    } else if (type == GL_SAMPLER_2D) {
      glUniform1i(location, unit++);
    }
  }
  return program;
}

}  // namespace

// The cache owns the program, and the pointer stays good until Clear.
Program* ProgramCache::Get(const std::string& shader, const std::vector<std::string>& keywords) {
  std::string key = shader;
  // Keywords join in the order given, as in "Standard|_EMISSION", so the same set in another order
  // is built and stored a second time.
  for (const auto& k : keywords) key += "|" + k;
  if (auto it = _programs.find(key); it != _programs.end()) return it->second.get();
  std::unique_ptr<Program> built;
  const ShaderSource* source = nullptr;
  for (const auto& s : kSources) {
    if (shader == s.name) source = &s;
  }
  try {
    if (!source) throw std::runtime_error("no shader named \"" + shader + "\"");
    built = Build(*source, keywords);
  } catch (const std::exception& e) {
    Log::Error("Shader {}", e.what());
  }
  Program* result = built.get();
  _programs.emplace(key, std::move(built));  // a failure is kept as nullptr so it is reported once
  return result;
}

// Pointers handed out by Get dangle after this. Remembered failures are forgotten too, so a broken
// shader is tried and reported again.
void ProgramCache::Clear() {
  for (auto& [key, p] : _programs) {
    if (p) glDeleteProgram(p->id);
  }
  _programs.clear();
}

void SetTextureSampling(GLint minFilter, GLint magFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Cheap to call each frame when nothing has changed. A rebuild loses the old contents and leaves
// the new framebuffer bound, while the early return binds nothing, so callers should bind it
// themselves.
void RenderTarget::Ensure(int w, int h, int sampleCount, bool depth) {
  if (fbo && w == width && h == height && sampleCount == samples && (depthBuffer != 0) == depth) return;
  // Must come before the new size is stored, since Release sets the size fields to zero.
  Release();
  width = w;
  height = h;
  samples = sampleCount;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  // A multisampled colour buffer cannot be read as a texture: it has to be resolved by a blit into
  // another target. With 0 samples the colour goes straight into a texture.
  if (samples > 0) {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  } else {
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetTextureSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  }
  if (depth) {
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    if (samples > 0) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Render target {}x{} ({} samples) is incomplete", w, h, samples);
  }
}

// Zeroing the names makes a second call harmless and forces the next Ensure to rebuild. A target
// that holds nothing makes no GL call here, so it can be destroyed without a context.
void RenderTarget::Release() {
  if (colorTexture) glDeleteTextures(1, &colorTexture);
  if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
  if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  if (fbo) glDeleteFramebuffers(1, &fbo);
  fbo = colorTexture = colorBuffer = depthBuffer = 0;
  width = height = samples = 0;
}

}  // namespace engine
