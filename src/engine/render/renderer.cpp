/*
 * Draws the cameras' views with OpenGL ES into the window, a read-back image or a stand-alone
 * picture, all through RenderTo. For each camera it gathers the visible renderers, makes the
 * shadow map if none exists yet in this call, clears, then draws opaque surfaces, sky, transparent
 * surfaces and particles. The result is resolved or scaled into the output, and overlays go on top
 * unless a picture is being made. GpuState holds the GL objects and the draw lists reused from
 * camera to camera. While _picture is set, its camera replaces the scene's, and its settings and
 * sun do too where given. The GL context must be current throughout.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/environment_map.h"
#include "engine/render/gpu_context.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/shadow_view.h"
#include "engine/render/world_bounds.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr int kBlurDownsample = 4;
constexpr int kBlurPasses = 2;
// Frames a blurred copy serves before it is made again. Each one splits the frame into six passes that wake every
// rasteriser thread; behind a panel's dark tint a copy at 20 Hz cannot be told from one each frame.
constexpr std::uint64_t kBlurLifetime = 3;

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

/// The six planes (inward normals) of a view-projection's frustum.
struct Frustum {
  Vector4 planes[6];
  // glm stores columns, so the transpose makes t[i] row i of the matrix. A point is inside when -w
  // <= x <= w, and likewise for y and z; x >= -w becomes row 3 + row 0 >= 0, which is the first
  // plane. After the division, dot(n, p) + w is the signed distance from the plane in metres.
  explicit Frustum(const Matrix4& m) {
    const Matrix4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(Vector3(p));
  }
  bool Intersects(const Bounds& b) const {
    for (const auto& p : planes) {
      const Vector3 n(p);
      // r is the box's half size along the normal. With normal (1,0,0), w = 0 and extents (1,2,3),
      // r is 1: a centre at x = -1.5 is wholly outside, one at -0.5 still reaches in. A box near a
      // frustum corner may pass although it is outside, which costs a draw but loses nothing
      // visible.
      const float r = glm::dot(b.extents, glm::abs(n));
      if (glm::dot(n, b.center) + p.w < -r) return false;
    }
    return true;
  }
};

/// Distance from a point to the nearest point of a box, m.
float DistanceTo(const Bounds& b, const Vector3& p) {
  // Negative parts, where the point is within the box's span on that axis, count as 0, so a point
  // inside has distance 0. With extents (1,1,1) about the origin, the point (4,5,0) gives (3,4,0),
  // or 5 m.
  const Vector3 d = glm::max(glm::abs(p - b.center) - b.extents, Vector3{0});
  return glm::length(d);
}

// One submesh with one material. The pointers are borrowed, and the lists of items are emptied for
// each camera. distance runs to the centre of the box and serves sorting; culling uses the nearest
// point instead. Caster items carry no programs, as they share the depth program.
struct DrawItem {
  MeshRenderer* renderer;
  GpuMesh* mesh;
  int subMesh;
  Material* material;
  Program* program;   // without the sun's shadow
  Program* shadowed;  // the same with it, or null when the renderer receives none
  Matrix4 model;
  float distance;
};

/// Values each lit shader reads once per camera.
struct FrameUniforms {
  Matrix4 viewProj{1};
  Vector3 cameraPos{0};
  Vector3 sunDir{0, -1, 0};
  Vector3 sunColor{1};
  float shadowStrength = 0;
  Matrix4 shadowMatrix{1};
  Vector2 shadowTexel{0};
  float shadowNormalOffset = 0;
  float shadowDistance = 0;
  bool shadows = false;
  // Borrowed, and dereferenced by SetFrameUniforms, so it must be set before anything is drawn.
  const RenderSettings* settings = nullptr;
};

/// The keyword that compiles the place's fog into the scene shaders; null when there is none.
const char* FogKeyword(const RenderSettings& s) {
  if (!s.fog) return nullptr;
  switch (s.fogMode) {
    case FogMode::Linear:
      return "FOG_LINEAR";
    case FogMode::Exponential:
      return "FOG_EXP";
    case FogMode::ExponentialSquared:
      return "FOG_EXP2";
  }
  // Reached by a fogMode outside the three values; no keyword is added then.
  return nullptr;
}

// Value of a float uniform that the shader has but the material does not set; names not listed get
// 0.
float MaterialDefault(const std::string& name) {
  if (name == "_Smoothness") return 0.5F;
  if (name == "_Power") return 4;
  if (name == "_Multiply" || name == "_Tiling") return 1;
  return 0;
}

}  // namespace

Color PixelImage::At(int x, int y) const {
  // Reads outside the image give transparent black instead of touching memory past the buffer.
  // Inside, pixel (3, 2) of an image 100 wide starts at byte (2 * 100 + 3) * 4 = 812.
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, p[3] / 255.0F};
}

struct GpuState {
  // Declared first, so it is destroyed after the members below it.
  render_detail::ContextToken token = std::make_shared<int>(0);
  Lifetime lifetime;
  ProgramCache programs;
  RenderTarget scene;    // the 3D picture at the render scale
  RenderTarget msaa;     // multisampled 3D picture, resolved into scene or final
  RenderTarget capture;  // a screenshot's or read-back picture
  RenderTarget blur[2];
  std::shared_ptr<Texture> blurTexture;
  GLuint shadowFbo = 0;
  GLuint shadowMap = 0;
  int shadowSize = 0;
  // Bound for the full-screen passes, which draw three vertices without any vertex buffer.
  GLuint emptyVao = 0;
  GLuint particleVao = 0;
  GLuint particleVbo = 0;
  std::shared_ptr<Texture> white;
  /// The sky's reflection for scenes that set no environment of their own, and what it was made from.
  std::shared_ptr<EnvironmentMap> skyEnvironment;
  std::array<Vector3, 5> skyEnvironmentOf{};
  std::shared_ptr<Material> particleAlpha = std::make_shared<Material>("Particles/Alpha");
  std::shared_ptr<Material> particleAdditive = std::make_shared<Material>("Particles/Additive");
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  std::vector<DrawItem> casters;
  std::vector<float> particleVertices;
  int maxSamples = 0;
  bool blurMadeThisFrame = false;
  std::uint64_t blurMadeFrame = 0;
  /// Where this frame's finished picture goes: the window (framebuffer 0) or the capture target.
  struct Output {
    GLuint fbo = 0;
    int width = 0;
    int height = 0;
  } output;
  bool drawing = false;

  EnvironmentMap& Environment(const RenderSettings& settings, const Vector3& sunDir) {
    if (settings.environment) return *settings.environment;
    const std::array<Vector3, 5> of{Rgb(settings.skyTop), Rgb(settings.skyHorizon), Rgb(settings.skyGround),
                                    Rgb(settings.sunDiscColor), sunDir};
    // One sky is remembered, and it is rebuilt when a sky colour, the disc colour or the sun's
    // direction differs at all. Clouds and fog are not part of the comparison. A picture with
    // another sky or sun therefore replaces the scene's map, and the next frame builds that again.
    if (!skyEnvironment || of != skyEnvironmentOf) {
      skyEnvironment = EnvironmentMap::FromSky(settings, sunDir);
      skyEnvironmentOf = of;
    }
    return *skyEnvironment;
  }

  // Makes the depth texture anew when the size changes and leaves the shadow framebuffer bound, so
  // callers must bind their own target afterwards. The framebuffer object outlives the texture,
  // which is why the new one is attached again each time.
  void EnsureShadowMap(int size) {
    if (shadowMap && size == shadowSize) return;
    if (shadowMap) glDeleteTextures(1, &shadowMap);
    if (!shadowFbo) glGenFramebuffers(1, &shadowFbo);
    shadowSize = size;
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    SetTextureSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns whether the given depth is at or nearer than the stored
    // one, and linear filtering blends those results rather than the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // The framebuffer has no colour attachment, so colour drawing and reading are switched off for
    // it.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }

  // Frees the raw GL names, which needs the context to be current still. The members with
  // destructors of their own follow once this body ends.
  ~GpuState() {
    programs.Clear();
    if (shadowMap) glDeleteTextures(1, &shadowMap);
    if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (particleVao) glDeleteVertexArrays(1, &particleVao);
    if (particleVbo) glDeleteBuffers(1, &particleVbo);
  }
};

namespace {

// The program must already be in use, because glUniform acts on the current one. A negative
// location means this variant has no such uniform, which is normal when a keyword leaves a feature
// out.
void SetFrameUniforms(const Program& p, const FrameUniforms& f) {
  const RenderSettings& s = *f.settings;
  auto vec3 = [&](const char* name, const Vector3& v) {
    if (GLint l = p.Location(name); l >= 0) glUniform3f(l, v.x, v.y, v.z);
  };
  if (GLint l = p.Location("u_viewProj"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &f.viewProj[0][0]);
  vec3("u_cameraPos", f.cameraPos);
  vec3("u_sunDir", f.sunDir);
  vec3("u_sunColor", f.sunColor);
  vec3("u_ambientSky", Rgb(s.ambientSky) * s.ambientIntensity);
  vec3("u_ambientGround", Rgb(s.ambientGround) * s.ambientIntensity);
  vec3("u_skyTop", Rgb(s.skyTop));
  vec3("u_skyHorizon", Rgb(s.skyHorizon));
  vec3("u_skyGround", Rgb(s.skyGround));
  if (GLint l = p.Location("u_fogColor"); l >= 0) {
    // The fourth component is the fog switch, not an opacity.
    glUniform4f(l, s.fogColor.r, s.fogColor.g, s.fogColor.b, s.fog ? 1.0F : 0.0F);
  }
  if (GLint l = p.Location("u_fogParams"); l >= 0) {
    glUniform4f(l, static_cast<float>(s.fogMode), s.fogStartDistance, s.fogEndDistance, s.fogDensity);
  }
  if (GLint l = p.Location("u_heat"); l >= 0) {
    // Time wraps each hour to keep the float's fine steps: 7265 s is sent as 65.
    glUniform2f(l, s.heatHaze, static_cast<float>(std::fmod(Time::time(), 3600.0)));
  }
  if (GLint l = p.Location("u_shadowMatrix"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &f.shadowMatrix[0][0]);
  if (GLint l = p.Location("u_shadowTexel"); l >= 0) glUniform2f(l, f.shadowTexel.x, f.shadowTexel.y);
  if (GLint l = p.Location("u_shadowStrength"); l >= 0) glUniform1f(l, f.shadowStrength);
  if (GLint l = p.Location("u_shadowNormalOffset"); l >= 0) glUniform1f(l, f.shadowNormalOffset);
  if (GLint l = p.Location("u_shadowDistance"); l >= 0) glUniform1f(l, f.shadowDistance);
}

void SetMaterialUniforms(const Program& p, const Material& m, const std::shared_ptr<Texture>& white) {
  // Uniforms with a texture unit take a texture, the others a number or a vector. Uniforms of
  // other types are left as they are.
  for (const auto& u : p.materialUniforms) {
    if (u.unit >= 0) {
      std::shared_ptr<Texture> t = m.GetTexture(u.propertyId);
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
      // A missing texture is replaced by the white one, which reads as 1 in every channel.
      glBindTexture(GL_TEXTURE_2D, (t ? t : white)->glId());
      continue;
    }
    auto it = m.vectors().find(u.propertyId);
    const bool known = it != m.vectors().end();
    if (u.type == GL_FLOAT) {
      // Materials keep single floats in the x of a vector, so both kinds come from the same map.
      glUniform1f(u.location, known ? it->second.x : MaterialDefault(Shader::PropertyName(u.propertyId)));
    } else if (u.type == GL_FLOAT_VEC4) {
      // An unset vector is all ones, except emission, which is zero so that the surface does not
      // glow.
      const Vector4 v =
          known ? it->second : (u.propertyId == Shader::PropertyToID("_EmissionColor") ? Vector4{0} : Vector4{1});
      glUniform4f(u.location, v.x, v.y, v.z, v.w);
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

void DrawItems(std::vector<DrawItem>& items, const FrameUniforms& frame, const GpuState& gpu, RenderStats& stats,
               bool transparent) {
  // State is changed only where an item differs from the one before, so the order of the list
  // decides how many changes there are. The shadowed variant is used once a map exists; a null one
  // falls back to the plain program.
  const Program* boundProgram = nullptr;
  const Material* boundMaterial = nullptr;
  for (const DrawItem& item : items) {
    // The shadow lookup costs every pixel even where it is switched off, so it is only compiled in when used.
    const Program& program = frame.shadows && item.shadowed ? *item.shadowed : *item.program;
    if (&program != boundProgram) {
      glUseProgram(program.id);
      SetFrameUniforms(program, frame);
      boundProgram = &program;
      // Uniform values belong to a program, so the same material has to be sent again after a
      // switch.
      boundMaterial = nullptr;
    }
    if (item.material != boundMaterial) {
      SetMaterialUniforms(program, *item.material, gpu.white);
      boundMaterial = item.material;
      if (item.material->doubleSided) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
      }
      if (transparent) {
        // Additive surfaces add their colour in full, whatever their alpha; the others are mixed
        // by alpha. Blending itself is switched on by the caller.
        glBlendFunc(item.material->shader() == "Particles/Additive" ? GL_ONE : GL_SRC_ALPHA,
                    item.material->shader() == "Particles/Additive" ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      }
    }
    // A mirrored object (a reflection drawn below a glossy floor) has its triangles wound the other way.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    if (GLint l = program.Location("u_model"); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &item.model[0][0]);
    if (GLint l = program.Location("u_normalMatrix"); l >= 0) {
      // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
      // scale of (2,1,1) multiplies a normal's x by 0.5, where the model matrix would double it.
      const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix3fv(l, 1, GL_FALSE, &nm[0][0]);
    }
    if (GLint l = program.Location("u_shadowOn"); l >= 0) {
      glUniform1f(l, frame.shadows && item.renderer->receiveShadows ? 1.0F : 0.0F);
    }
    // first counts indices, while GL wants a byte offset: index 300 starts at byte 1200.
    const GpuMesh::Range& r = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(r.first) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += r.count / 3;
  }
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace

Renderer::Renderer(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
  _gpu = std::make_unique<GpuState>();
  // Done before the white texture is made below, the first GL texture created here.
  render_detail::SetCurrentContext(_gpu->token);
  glGetIntegerv(GL_MAX_SAMPLES, &_gpu->maxSamples);
  glGenVertexArrays(1, &_gpu->emptyVao);
  glGenVertexArrays(1, &_gpu->particleVao);
  glGenBuffers(1, &_gpu->particleVbo);
  _gpu->white = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}, TextureFilter::Point);
  _gpu->white->name = "White";
  // A 1 x 1 map gives the shadow unit a valid comparison texture from the start, even if no shadow
  // is ever drawn.
  _gpu->EnsureShadowMap(1);
  Screen::SetSize(_width, _height);
  if (Application::Exists()) {
    // The handler ignores its argument and forgets the active scene's settings, so it relies on
    // the event coming while the scene that unloads is still the active one.
    Application::Current().scenes().sceneUnloading.Add(_gpu->lifetime, [](const std::string&) {
      RenderSettings::Forget(Application::Current().scenes().activeScene());
    });
  }
}

// Defined here because GpuState must be complete where the unique_ptr deletes it.
Renderer::~Renderer() = default;

void Renderer::SetDisplaySize(int width, int height) {
  // A size of 0 would make an empty target, so each side is at least 1.
  _width = std::max(width, 1);
  _height = std::max(height, 1);
  Screen::SetSize(_width, _height);
}

void Renderer::OnDraw(float /*interpolation*/) {
  const float dt = Time::deltaTime();
  // Particles move here and not in RenderTo, so read-backs and pictures made between frames do not
  // advance them.
  for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
    if (ps->isActiveAndEnabled()) ps->Simulate(dt);
  }
  Render();
}

void Renderer::Render() {
  // Counts displayed frames alone: captures and pictures go straight to RenderTo, so they do not
  // age the blurred copy.
  ++_frame;
  _gpu->blurMadeThisFrame = false;
  RenderTo(0, _width, _height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one complete image into framebuffer, which must have the given size. Callers whose size
// differs from the display's set Screen to match before the call and restore it afterwards.
void Renderer::RenderTo(unsigned framebuffer, int width, int height) {
  GpuState& gpu = *_gpu;
  _stats = {};
  gpu.output = {framebuffer, width, height};
  gpu.drawing = true;

  const QualityLevel& quality = QualitySettings::current();
  // A level's 0.5 and a factor of 0.5 give 0.25, so a 1280 x 720 output is drawn at 320 x 180 and
  // enlarged at the end.
  const float scale = Clamp(quality.renderScale * QualitySettings::resolutionScalingFactor(), 0.1F, 4.0F);
  const int sceneW = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int sceneH = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  const int samples = std::min(quality.antiAliasing, gpu.maxSamples);
  const bool scaled = sceneW != width || sceneH != height;
  // Straight into the output when nothing needs resolving or scaling.
  GLuint target = framebuffer;
  // Multisampling needs its own target, even at full size; scaling alone needs the plain one.
  if (samples > 0) {
    gpu.msaa.Ensure(sceneW, sceneH, samples, true);
    target = gpu.msaa.fbo;
  } else if (scaled) {
    gpu.scene.Ensure(sceneW, sceneH, 0, true);
    target = gpu.scene.fbo;
  }

  // Fixed state for the 3D passes; overlays may leave anything behind, so it is set every frame.
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal lets the sky pass at the far plane, where its depth equals the cleared value.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glFrontFace(GL_CW);  // clockwise front faces: left-handed axes
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  // Values used by draws whose vertex array has the attribute switched off: (0,1,0) for 1, a zero
  // uv for 2 and white for 3. Particles depend on the first, since they disable array 1.
  glVertexAttrib3f(1, 0, 1, 0);
  glVertexAttrib2f(2, 0, 0);
  glVertexAttrib4f(3, 1, 1, 1, 1);
  glViewport(0, 0, sceneW, sceneH);

  const auto cameras = _picture ? std::vector<Camera*>{_picture->camera} : Camera::allCameras();
  const RenderSettings& settings = _picture && _picture->settings ? *_picture->settings : RenderSettings::Active();
  // Without cameras the loop below does nothing, but the overlays still need a defined background.
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  const char* fogKeyword = FogKeyword(settings);
  const auto renderers = FindObjectsOfType<MeshRenderer>();
  const auto particleSystems = FindObjectsOfType<ParticleSystem>();
  // The picture's sun comes first, then the scene's, then the direction and colour in the
  // settings. That last one casts shadows at strength 0.8, and soft ones where the quality level
  // allows.
  const Light* sun = _picture && _picture->sun ? _picture->sun : Light::Sun();
  FrameUniforms frame;
  frame.settings = &settings;
  frame.sunDir = sun ? sun->direction() : glm::normalize(settings.sunDirection);
  frame.sunColor = sun ? Rgb(sun->color) * sun->intensity : Rgb(settings.sunColor) * settings.sunIntensity;
  const bool sunCastsShadows = sun ? sun->shadows != LightShadows::None : true;
  const bool softShadows = quality.softShadows && (!sun || sun->shadows == LightShadows::Soft);
  const bool receivesShadows = quality.shadows && sunCastsShadows;
  frame.shadowStrength = sun ? Clamp01(sun->shadowStrength) : 0.8F;
  glActiveTexture(GL_TEXTURE0 + kEnvironmentUnit);
  // Stays bound for all cameras, which share one sun and one settings object; the map may be built
  // at this point.
  glBindTexture(GL_TEXTURE_CUBE_MAP, gpu.Environment(settings, frame.sunDir).glId());
  glActiveTexture(GL_TEXTURE0);

  bool shadowMade = false;
  for (Camera* camera : cameras) {
    const ViewportRect& rc = camera->rect;
    // The rect is in fractions of the target: x = 0.5 and width = 0.5 at 1280 wide give pixels 640
    // to 1279. The minimum of 1 keeps the aspect ratio finite.
    const int vx = static_cast<int>(rc.x * static_cast<float>(sceneW));
    const int vy = static_cast<int>(rc.y * static_cast<float>(sceneH));
    const int vw = std::max(1, static_cast<int>(rc.width * static_cast<float>(sceneW)));
    const int vh = std::max(1, static_cast<int>(rc.height * static_cast<float>(sceneH)));
    const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
    const Matrix4 view = camera->worldToCameraMatrix();
    const Matrix4 proj = camera->projectionMatrix(aspect);
    frame.viewProj = proj * view;
    frame.cameraPos = camera->transform().position();
    const Frustum frustum(frame.viewProj);
    const float drawLimit = std::min(camera->farClipPlane, quality.drawDistance);

    // Gather what this camera sees.
    gpu.opaque.clear();
    gpu.transparent.clear();
    gpu.casters.clear();
    for (MeshRenderer* r : renderers) {
      if (!r->isActiveAndEnabled()) continue;
      // Stamped before the layer and distance tests, so active renderers get it even when nothing
      // is drawn; _visibleFrame is set further down, only for those in view.
      r->_frameSeen = _frame;
      // Layer 3 is bit value 8. The mask with 31 keeps the shift within the 32 bits.
      if ((camera->cullingMask & (1u << (static_cast<unsigned>(r->gameObject().layer()) & 31u))) == 0) continue;
      const auto* filter = r->GetComponent<MeshFilter>();
      if (!filter || !filter->sharedMesh() || r->sharedMaterials().empty()) continue;
      const Mesh& mesh = *filter->sharedMesh();
      const Matrix4 model = r->transform().localToWorldMatrix();
      const Bounds world = WorldBounds(mesh.bounds(), model);
      const float distance = DistanceTo(world, frame.cameraPos);
      // A renderer's own draw distance replaces the quality level's but cannot pass the far plane:
      // 1000 m with a far plane at 700 m gives 700 m.
      const float limit = r->drawDistance > 0 ? std::min(r->drawDistance, camera->farClipPlane) : drawLimit;
      const bool visible = distance <= limit && frustum.Intersects(world);
      // Casters are not tested against the camera's view, because something behind or beside it
      // can throw a shadow into it. The 20 m margin does the same for things just past the shadow
      // distance: with 25 m they count up to 45 m.
      const bool caster = r->shadowCastingMode == ShadowCastingMode::On && distance <= quality.shadowDistance + 20;
      if (!visible && !caster) {
        ++_stats.renderersCulled;
        continue;
      }
      // The renderer's own far mesh goes before the mesh's. Culling above has used the near mesh's
      // box, whichever of the two is drawn.
      const Mesh* far = r->farMesh ? r->farMesh.get() : mesh.far.get();
      GpuMesh* gm = UploadMesh(far && distance > r->farDistance ? *far : mesh);
      if (!gm) continue;
      if (visible) {
        r->_visibleFrame = _frame;
        ++_stats.renderersDrawn;
      } else {
        // A renderer kept just for its shadow counts as culled, yet goes on to the casters list.
        ++_stats.renderersCulled;
      }
      const auto& materials = r->sharedMaterials();
      for (int s = 0; s < static_cast<int>(gm->subMeshes.size()); ++s) {
        if (gm->subMeshes[static_cast<std::size_t>(s)].count == 0) continue;
        // Submeshes beyond the last material share it: three submeshes with two materials use 0,
        // 1, 1. The list is not empty, as that was checked above.
        Material* m =
            materials[static_cast<std::size_t>(std::min<int>(s, static_cast<int>(materials.size()) - 1))].get();
        if (!m) continue;
        const float centreDistance = glm::length(world.center - frame.cameraPos);
        const bool castsShadow = m->shader() != "ContactShadow" && !m->shader().starts_with("Particles/");
        if (caster && castsShadow) gpu.casters.push_back({r, gm, s, m, nullptr, nullptr, model, centreDistance});
        if (!visible) continue;
        std::vector<std::string> keywords(m->keywords().begin(), m->keywords().end());
        if (fogKeyword) keywords.emplace_back(fogKeyword);
        if (quality.simpleLighting) keywords.emplace_back("SIMPLE_LIGHTING");
        // Both variants are fetched now because it is not yet known whether there will be a shadow
        // map: it is made after the gathering, and only if casters were found. DrawItems picks one
        // of them later.
        Program* p = gpu.programs.Get(m->shader(), keywords);
        if (!p) continue;
        Program* shadowed = nullptr;
        if (receivesShadows && r->receiveShadows) {
          // Wholly beyond the shadow map's reach the lookup would find full light in every pixel; only the shade of
          // faces turned from the sun is left, and that costs next to nothing.
          const bool reached = distance <= std::min(quality.shadowDistance, camera->farClipPlane);
          keywords.emplace_back(reached ? "RECEIVE_SHADOWS" : "SUN_SHADE");
          if (reached && softShadows) keywords.emplace_back("SOFT_SHADOWS");
          shadowed = gpu.programs.Get(m->shader(), keywords);
        }
        (m->transparent() ? gpu.transparent : gpu.opaque).push_back({r, gm, s, m, p, shadowed, model, centreDistance});
      }
    }

    // The sun's shadow map, made once a frame for the first camera that has casters, covering the near part of its
    // view; later cameras use the same map.
    if (!shadowMade && quality.shadows && sunCastsShadows && !gpu.casters.empty()) {
      const int size = std::max(quality.shadowMapSize, 64);
      gpu.EnsureShadowMap(size);
      const float reach = std::min(quality.shadowDistance, camera->farClipPlane);
      const ShadowView shadowView = FitShadowView(frame.cameraPos, camera->transform().forward(), camera->fieldOfView,
                                                  aspect, reach, frame.sunDir, size);
      const Matrix4& lightViewProj = shadowView.viewProj;
      const float texel = shadowView.texel;
      const Frustum lightFrustum(lightViewProj);

      glBindFramebuffer(GL_FRAMEBUFFER, gpu.shadowFbo);
      glViewport(0, 0, size, size);
      // The clear needs depth writes on and the scissor off; the set-up at the top and the end of
      // each camera's pass see to that.
      glClear(GL_DEPTH_BUFFER_BIT);
      glEnable(GL_POLYGON_OFFSET_FILL);
      // Pushes the stored depths slightly away from the light, more on steep slopes, so that lit
      // surfaces do not shadow themselves in stripes.
      glPolygonOffset(1.5F, 3.0F);
      // Both sides of a surface are drawn, so open or thin meshes cast from either side.
      glDisable(GL_CULL_FACE);
      // If the program is missing, the map stays cleared, with no caster in it.
      if (Program* depth = gpu.programs.Get("Hidden/ShadowDepth", {})) {
        glUseProgram(depth->id);
        glUniformMatrix4fv(depth->Location("u_viewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        const GLint modelLoc = depth->Location("u_model");
        for (const DrawItem& c : gpu.casters) {
          const Bounds b = c.renderer->bounds();
          // Casters were chosen by distance from the camera, so some lie outside the area the map
          // covers.
          if (!lightFrustum.Intersects(b)) continue;
          glUniformMatrix4fv(modelLoc, 1, GL_FALSE, &c.model[0][0]);
          const GpuMesh::Range& r = c.mesh->subMeshes[static_cast<std::size_t>(c.subMesh)];
          glBindVertexArray(c.mesh->vao);
          glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(static_cast<std::uintptr_t>(r.first) * sizeof(std::uint32_t)));
          ++_stats.drawCalls;
          ++_stats.shadowCasters;
          _stats.triangles += r.count / 3;
        }
        glBindVertexArray(0);
      }
      glDisable(GL_POLYGON_OFFSET_FILL);
      glEnable(GL_CULL_FACE);
      // Takes clip coordinates of -1..1 to the texture's 0..1, depth included. The scale applies
      // first: -1 becomes -0.5 and then 0, while 1 becomes 0.5 and then 1.
      const Matrix4 bias = glm::translate(Matrix4(1), Vector3{0.5F}) * glm::scale(Matrix4(1), Vector3{0.5F});
      frame.shadowMatrix = bias * lightViewProj;
      // A step of one texel in texture coordinates, 1/1024 for a map of 1024. The normal offset
      // below uses the fitted view's texel instead: 0.05 there gives 0.075.
      frame.shadowTexel = Vector2{1.0F / static_cast<float>(size)};
      frame.shadowNormalOffset = texel * 1.5F;
      frame.shadowDistance = reach;
      shadowMade = true;
      // The shadow pass changed both framebuffer and viewport; the viewport is set again below.
      glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    // Stays true for the cameras that follow, which read the same map with the matrix stored in
    // frame.
    frame.shadows = shadowMade;
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, gpu.shadowMap);
    glActiveTexture(GL_TEXTURE0);

    // Clear this camera's part of the picture.
    glViewport(vx, vy, vw, vh);
    const std::vector<std::string> skyKeywords =
        quality.simpleLighting ? std::vector<std::string>{"SIMPLE_LIGHTING"} : std::vector<std::string>{};
    // glClear ignores the viewport, so the scissor is what keeps one camera from wiping another's
    // part of the picture.
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    // A depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (camera->clearFlags) {
      case CameraClearFlags::Skybox:
        // The sky covers every pixel left at the far plane, so only a missing sky program needs the colour cleared.
        glClearColor(settings.skyHorizon.r, settings.skyHorizon.g, settings.skyHorizon.b, 1);
        glClear(gpu.programs.Get("Hidden/Sky", skyKeywords) ? GL_DEPTH_BUFFER_BIT
                                                            : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::SolidColor: {
        const Color& c = camera->backgroundColor;
        // The alpha is kept, so a clear colour with alpha 0 leaves the background transparent.
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClearFlags::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }
    glDisable(GL_SCISSOR_TEST);

    // Opaque, front to back within each shader and material, so hidden pixels are skipped early.
    std::sort(gpu.opaque.begin(), gpu.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
      // The order of the pointers has no meaning; it just brings equal programs and materials
      // together so that DrawItems switches less often.
      if (a.program != b.program) return a.program < b.program;
      if (a.material != b.material) return a.material < b.material;
      return a.distance < b.distance;
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(gpu.opaque, frame, gpu, _stats, false);

    // The sky fills whatever is still at the far plane.
    if (camera->clearFlags == CameraClearFlags::Skybox) {
      if (Program* sky = gpu.programs.Get("Hidden/Sky", skyKeywords)) {
        glUseProgram(sky->id);
        SetFrameUniforms(*sky, frame);
        // Dropping the view's translation leaves its rotation, so the sky does not shift as the
        // camera moves. The inverse turns screen corners into world directions.
        const Matrix4 inverse = glm::inverse(proj * glm::mat4(glm::mat3(view)));
        glUniformMatrix4fv(sky->Location("u_inverseViewProj"), 1, GL_FALSE, &inverse[0][0]);
        glUniform3f(sky->Location("u_sunDiscColor"), settings.sunDiscColor.r, settings.sunDiscColor.g,
                    settings.sunDiscColor.b);
        // Cosines of the disc's outer and inner edge, to be compared with a dot product without
        // any arc cosine. For a radius of 0.03 they are about 0.99930 and 0.99955, the wider angle
        // having the smaller cosine.
        glUniform2f(sky->Location("u_sunDiscCos"), std::cos(settings.sunDiscSize * 1.25F),
                    std::cos(settings.sunDiscSize));
        const Color& cloud = settings.cloudColor;
        glUniform4f(sky->Location("u_cloudColor"), cloud.r, cloud.g, cloud.b, settings.cloudCover);
        // The drift wraps where the noise has long since stopped looking like the same sky.
        const auto drift = [&](float wind) { return static_cast<float>(std::fmod(wind * Time::time(), 4096.0)); };
        glUniform4f(sky->Location("u_cloudLayer"), settings.cloudScale, drift(settings.cloudWind.x),
                    drift(settings.cloudWind.y), settings.cloudSoftness);
        // The sky is tested against depth but writes none.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(gpu.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glEnable(GL_CULL_FACE);
        ++_stats.drawCalls;
      }
    }

    // Transparent surfaces back to front, then particles.
    std::sort(gpu.transparent.begin(), gpu.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
      // sortingOrder outranks distance: a surface of order 1 is drawn over one of order 0 even
      // when it is farther away.
      if (a.material->sortingOrder != b.material->sortingOrder) {
        return a.material->sortingOrder < b.material->sortingOrder;
      }
      return a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    // Transparent surfaces are still hidden by opaque ones but do not hide each other; what lies
    // behind one has to show through.
    glDepthMask(GL_FALSE);
    DrawItems(gpu.transparent, frame, gpu, _stats, true);

    const Matrix4 cameraToWorld = glm::inverse(view);
    // The first two columns of the camera-to-world matrix are the camera's right and up in world
    // axes, the plane in which the billboards lie.
    const Vector3 right = Vector3(cameraToWorld[0]);
    const Vector3 upAxis = Vector3(cameraToWorld[1]);
    std::vector<std::pair<float, ParticleSystem*>> systems;
    for (ParticleSystem* ps : particleSystems) {
      if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
      if ((camera->cullingMask & (1u << (static_cast<unsigned>(ps->gameObject().layer()) & 31u))) == 0) continue;
      const Bounds b = ps->bounds();
      if (!frustum.Intersects(b) || DistanceTo(b, frame.cameraPos) > drawLimit) continue;
      systems.emplace_back(glm::length(b.center - frame.cameraPos), ps);
    }
    // Sorts whole systems, farthest first. They are drawn after all transparent surfaces, even
    // when such a surface is nearer.
    std::sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    glDisable(GL_CULL_FACE);
    for (const auto& [distance, ps] : systems) {
      const bool additive = ps->blend == ParticleBlend::Additive;
      // A system's own material supplies keywords and uniform values, but the program is chosen by
      // the system's blend mode, not by the material's shader.
      Material& m = ps->material ? *ps->material : *(additive ? gpu.particleAdditive : gpu.particleAlpha);
      std::vector<std::string> keywords(m.keywords().begin(), m.keywords().end());
      if (fogKeyword) keywords.emplace_back(fogKeyword);
      Program* p = gpu.programs.Get(additive ? "Particles/Additive" : "Particles/Alpha", keywords);
      if (!p) continue;
      auto& v = gpu.particleVertices;
      // Clearing keeps the capacity, so one array serves the systems in turn without being
      // allocated afresh each time.
      v.clear();
      ps->AppendBillboards(right, upAxis, v);
      glUseProgram(p->id);
      SetFrameUniforms(*p, frame);
      SetMaterialUniforms(*p, m, gpu.white);
      glBlendFunc(additive ? GL_ONE : GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
      glBindVertexArray(gpu.particleVao);
      // Must be bound before the attribute pointers are set, since each of them records the buffer
      // bound at that moment.
      glBindBuffer(GL_ARRAY_BUFFER, gpu.particleVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
      // 36 bytes a corner: position at 0, uv at byte 12, colour at byte 20.
      constexpr GLsizei stride = 9 * sizeof(float);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
      glDisableVertexAttribArray(1);
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 9));
      glBindVertexArray(0);
      ++_stats.drawCalls;
      // Ten particles give 540 floats, 60 corners and 20 triangles.
      _stats.triangles += static_cast<int>(v.size() / 9 / 3);
    }
    // Gives the next camera the state it expects; its shadow clear needs the depth writes.
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }

  // Resolve and scale the 3D picture into the final one.
  if (target != framebuffer) {
    GLuint from = target;
    // A multisampled picture can be resolved only at its own size, so it goes to the plain target
    // first and is scaled from there. Without scaling, the single blit below does the resolve.
    if (samples > 0 && scaled) {
      gpu.scene.Ensure(sceneW, sceneH, 0, false);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.msaa.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.scene.fbo);
      glBlitFramebuffer(0, 0, sceneW, sceneH, 0, 0, sceneW, sceneH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      from = gpu.scene.fbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, sceneW, sceneH, 0, 0, width, height, GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
  }

  if (_picture) {
    // Pictures get neither overlays nor a blurred copy. The caller rebinds the framebuffer after
    // reading the result.
    gpu.drawing = false;
    return;
  }
  // A blurred copy for panels that asked for one last frame, then the overlays.
  if (_blurRequestedFrame + 1 >= _frame && _blurRequestedFrame != 0) BlurredSceneTexture();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Handlers run while drawing is still true, so they may call BlurredSceneTexture. They may also
  // leave GL state behind, which the next RenderTo sets again.
  _overlays.Raise(OverlayTarget{width, height});
  glUseProgram(0);
  glBindVertexArray(0);
  gpu.drawing = false;
}

// Returns a blurred copy at a quarter of the output's width and height, 320 x 180 for 1280 x 720.
// Asked for outside a frame, it gives the last copy, or null if none has been made, so callers
// must handle null. During a frame it copies whatever the output holds at that moment.
std::shared_ptr<Texture> Renderer::BlurredSceneTexture() {
  GpuState& gpu = *_gpu;
  _blurRequestedFrame = _frame;
  if (gpu.blurMadeThisFrame && gpu.blurTexture) return gpu.blurTexture;
  // Outside a frame there is no picture to blur yet; the next frame makes it.
  if (!gpu.drawing) return gpu.blurTexture;
  const GpuState::Output source = gpu.output;
  const int w = std::max(1, source.width / kBlurDownsample);
  const int h = std::max(1, source.height / kBlurDownsample);
  // A copy made in frame 10 serves frames 10, 11 and 12 and is replaced in 13, or sooner when the
  // output size changes.
  if (gpu.blurTexture && gpu.blurTexture->width() == w && gpu.blurTexture->height() == h &&
      _frame - gpu.blurMadeFrame < kBlurLifetime) {
    return gpu.blurTexture;
  }
  GLint previousFbo = 0;
  GLint viewport[4];
  // The framebuffer and viewport are put back at the end, but program, blend, depth, cull and
  // scissor state are not. A caller in the middle of its own drawing must set those again.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  glGetIntegerv(GL_VIEWPORT, viewport);
  for (auto& t : gpu.blur) t.Ensure(w, h, 0, false);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.blur[0].fbo);
  glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Without the program the reduced copy is used as it is.
  if (Program* blur = gpu.programs.Get("Hidden/Blur", {})) {
    glUseProgram(blur->id);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glBindVertexArray(gpu.emptyVao);
    glActiveTexture(GL_TEXTURE0);
    const GLint step = blur->Location("u_step");
    // Every pass ends in the first target, so changing the number of passes does not change where
    // the result lies.
    for (int pass = 0; pass < kBlurPasses; ++pass) {
      // Horizontal into the second target, vertical back into the first.
      glBindFramebuffer(GL_FRAMEBUFFER, gpu.blur[1].fbo);
      glBindTexture(GL_TEXTURE_2D, gpu.blur[0].colorTexture);
      glUniform2f(step, 1.0F / static_cast<float>(w), 0);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glBindFramebuffer(GL_FRAMEBUFFER, gpu.blur[0].fbo);
      glBindTexture(GL_TEXTURE_2D, gpu.blur[1].colorTexture);
      glUniform2f(step, 0, 1.0F / static_cast<float>(h));
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  // The wrapper is kept while the GL texture and size stay the same, so pointers handed out
  // earlier go on showing the newest copy.
  if (!gpu.blurTexture || gpu.blurTexture->glId() != gpu.blur[0].colorTexture || gpu.blurTexture->width() != w ||
      gpu.blurTexture->height() != h) {
    gpu.blurTexture = Texture::Wrap(gpu.blur[0].colorTexture, w, h);
    gpu.blurTexture->name = "Blurred scene";
  }
  gpu.blurMadeThisFrame = true;
  gpu.blurMadeFrame = _frame;
  return gpu.blurTexture;
}

namespace {
// Reads a target back as RGBA bytes. The target must not be multisampled, since glReadPixels
// cannot read from such a one; the read framebuffer is 0 afterwards.
PixelImage ReadTarget(GLuint fbo, int width, int height) {
  PixelImage image;
  image.width = width;
  image.height = height;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run bottom to top; images read top to bottom.
  image.rgba.resize(raw.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With a height of 3, image row 0 comes from GL row 2 and row 2 from GL row 0.
    std::copy_n(&raw[static_cast<std::size_t>(height - 1 - y) * row], row,
                &image.rgba[static_cast<std::size_t>(y) * row]);
  }
  return image;
}
}  // namespace

// Draws the frame anew into the capture target, overlays included, rather than reading the window.
PixelImage Renderer::ReadPixels() { return RenderImage(1); }

// scale multiplies the display's size and must be at least 1; it is not clamped here. Screen
// reports the larger size during the draw, so overlays that read it lay themselves out for the
// image.
PixelImage Renderer::RenderImage(int scale) {
  const int w = _width * scale, h = _height * scale;
  _gpu->capture.Ensure(w, h, 0, true);
  Screen::SetSize(w, h);
  RenderTo(_gpu->capture.fbo, w, h);
  Screen::SetSize(_width, _height);
  PixelImage image = ReadTarget(_gpu->capture.fbo, w, h);
  if (scale > 1) _gpu->capture.Release();  // large; made again for the next capture
  return image;
}

std::shared_ptr<Texture> Renderer::RenderPicture(const PictureView& view) {
  if (!view.camera || view.width <= 0 || view.height <= 0) return nullptr;
  RenderTarget target;
  target.Ensure(view.width, view.height, 0, true);
  // RenderTo resets the statistics, so the screen's own are saved here and put back afterwards.
  const RenderStats screenStats = _stats;
  // Points at the caller's view and redirects RenderTo. It has to be null again before the next
  // ordinary frame, or that would draw the picture's camera.
  _picture = &view;
  Screen::SetSize(view.width, view.height);
  RenderTo(target.fbo, view.width, view.height);
  Screen::SetSize(_width, _height);
  _picture = nullptr;
  _stats = screenStats;
  PixelImage image = ReadTarget(target.fbo, view.width, view.height);
  // Textures keep their rows bottom to top.
  std::vector<std::uint8_t> pixels(image.rgba.size());
  const std::size_t row = static_cast<std::size_t>(view.width) * 4;
  for (int y = 0; y < view.height; ++y) {
    // Undoes the flip made by ReadTarget, so the two together return the rows to GL's order.
    std::copy_n(&image.rgba[static_cast<std::size_t>(view.height - 1 - y) * row], row,
                &pixels[static_cast<std::size_t>(y) * row]);
  }
  auto texture = std::make_shared<Texture>(view.width, view.height, std::move(pixels), TextureFilter::Bilinear,
                                           TextureWrap::Clamp);
  // The local target, still bound for drawing, is released on return, so it is unbound first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return texture;
}

bool Renderer::CaptureScreenshot(const std::filesystem::path& path, int scale) {
  scale = Clamp(scale, 1, 4);
  const int w = _width * scale, h = _height * scale;
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  // Checked before anything is allocated: a 5120-wide display at scale 4 needs 20480 pixels, which
  // fails where the limit is 16384.
  if (w > maxSize || h > maxSize) {
    Log::Error("Screenshot of {}x{} is larger than this device can draw", w, h);
    return false;
  }
  return WritePng(path, RenderImage(scale));
}

}  // namespace engine
