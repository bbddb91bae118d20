// Per-object transforms, the vertex stage and the sun's shadow, for the lit shaders: each adds only its fragment
// stage's main.
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_shadowMatrix;
uniform float u_shadowOn;       // 1 when this object receives a shadow this frame
uniform float u_shadowStrength;
uniform sampler2DShadow u_shadowMap;
uniform vec2 u_shadowTexel;
uniform float u_shadowNormalOffset;  // m: about two shadow-map texels
uniform float u_shadowDistance;      // m from the camera where the shadow has faded out

#ifdef VERTEX
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void LitVertex() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_normal = normalize(u_normalMatrix * a_normal);
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProj * world;
}
void main() { LitVertex(); }
#endif

#ifdef FRAGMENT
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

// The interpolated normal, turned toward the viewer on the back of a double-sided surface.
vec3 SurfaceNormal() {
  vec3 n = normalize(v_normal);
  return gl_FrontFacing ? n : -n;
}

// 1 in light, toward 1 - strength in shadow. Four hardware-filtered taps give a soft edge when the quality level
// asks for it; otherwise one. A surface turned away from the sun is in its own shade, which the map cannot tell
// cleanly, so it is shaded outright. Programs built without RECEIVE_SHADOWS, which the renderer uses when no shadow
// map is made or the surface takes none, leave the lookup out: switched off by a uniform it still costs every pixel.
// SUN_SHADE programs draw what lies wholly beyond the map's reach, where only that shade is left.
float SunShadow(vec3 n) {
#if defined(SUN_SHADE)
  return dot(n, -u_sunDir) <= 0.0 ? 1.0 - u_shadowStrength : 1.0;
#elif !defined(RECEIVE_SHADOWS)
  return 1.0;
#else
  if (u_shadowOn < 0.5) return 1.0;
  if (dot(n, -u_sunDir) <= 0.0) return 1.0 - u_shadowStrength;
  if (distance(v_worldPos, u_cameraPos) > u_shadowDistance) return 1.0;
  // Pushing the lookup along the normal keeps surfaces from shadowing themselves.
  vec4 p = u_shadowMatrix * vec4(v_worldPos + n * u_shadowNormalOffset, 1.0);
  vec3 s = p.xyz / p.w;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
  vec2 o = u_shadowTexel;
  float lit = texture(u_shadowMap, vec3(s.xy + vec2(-o.x, -o.y), s.z));
  lit += texture(u_shadowMap, vec3(s.xy + vec2(o.x, -o.y), s.z));
  lit += texture(u_shadowMap, vec3(s.xy + vec2(-o.x, o.y), s.z));
  lit += texture(u_shadowMap, vec3(s.xy + vec2(o.x, o.y), s.z));
#else
  // One hardware-filtered tap: four texels weighed by where the pixel falls between them.
  float lit = texture(u_shadowMap, s) * 4.0;
#endif
  float fade = smoothstep(u_shadowDistance * 0.8, u_shadowDistance, distance(v_worldPos, u_cameraPos));
  return 1.0 - u_shadowStrength * (1.0 - lit * 0.25) * (1.0 - fade);
#endif
}
#endif
