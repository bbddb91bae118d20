// Shared by every scene shader: the frame's light, sky and fog, and the vertex layout.
precision highp float;
precision mediump sampler2DShadow;

uniform mat4 u_viewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_sunDir;      // the way sunlight travels
uniform vec3 u_sunColor;    // colour times intensity
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyGround;
uniform vec4 u_fogColor;    // a = 1 when fog is on
uniform vec4 u_fogParams;   // mode (0 linear, 1 exp, 2 exp2), start, end, density

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
#endif

// The sky seen along a direction, without the sun disc: what shiny surfaces reflect.
vec3 SkyColor(vec3 dir) {
  float y = dir.y;
  vec3 up = mix(u_skyHorizon, u_skyTop, sqrt(clamp(y, 0.0, 1.0)));
  vec3 down = mix(u_skyHorizon, u_skyGround, sqrt(clamp(-y * 3.0, 0.0, 1.0)));
  return y >= 0.0 ? up : down;
}

vec3 Ambient(vec3 n) { return mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5); }

vec3 ApplyFog(vec3 color, vec3 worldPos) {
  if (u_fogColor.a < 0.5) return color;
  float d = distance(worldPos, u_cameraPos);
  float f;
  if (u_fogParams.x < 0.5) {
    f = clamp((d - u_fogParams.y) / max(u_fogParams.z - u_fogParams.y, 0.001), 0.0, 1.0);
  } else if (u_fogParams.x < 1.5) {
    f = 1.0 - exp(-u_fogParams.w * d);
  } else {
    float k = u_fogParams.w * d;
    f = 1.0 - exp(-k * k);
  }
  return mix(color, u_fogColor.rgb, f);
}
