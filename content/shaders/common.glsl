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
uniform vec4 u_fogColor;    // a = 1 when fog is on (the program is built for it: see ApplyFog)
uniform vec4 u_fogParams;   // mode (0 linear, 1 exp, 2 exp2), start, end, density
uniform samplerCube u_environment;  // the place as shiny surfaces mirror it, in six levels of blur
uniform vec2 u_heat;               // strength of the heat haze (0 none), seconds of the place's clock

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
#endif

// The sky seen along a direction, without the sun disc: what shiny surfaces reflect. One square root, chosen by
// selects: both halves of an if would each be paid for on every pixel.
vec3 SkyColor(vec3 dir) {
  float y = dir.y;
  float t = sqrt(clamp(y >= 0.0 ? y : -y * 3.0, 0.0, 1.0));
  return mix(u_skyHorizon, y >= 0.0 ? u_skyTop : u_skyGround, t);
}

// The place mirrored along a direction, blurred as a surface of this roughness blurs it: 0 a mirror, 1 the light of
// the whole half-sphere round the direction.
vec3 EnvironmentColor(vec3 dir, float roughness) { return textureLod(u_environment, dir, roughness * 5.0).rgb; }

// A copy drawn mirrored under a glossy floor (keyword _REFLECTED) fades as it lies deeper below the floor's top
// at _MirrorHeight, as a reflection in lacquer blurs away from what stands on it.
uniform float _MirrorHeight;
vec3 Reflected(vec3 color, vec3 worldPos) {
#ifdef _REFLECTED
  return color * exp(min(worldPos.y - _MirrorHeight, 0.0) * 1.8);
#else
  return color;
#endif
}

vec3 Ambient(vec3 n) { return mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5); }

// The fog's mode is compiled in (FOG_LINEAR, FOG_EXP or FOG_EXP2; none: no fog) rather than chosen by a uniform:
// a software rasteriser runs every branch of an if for every pixel, so three formulas would cost three.
vec3 ApplyFog(vec3 color, vec3 worldPos) {
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
  float d = distance(worldPos, u_cameraPos);
#if defined(FOG_LINEAR)
  float f = clamp((d - u_fogParams.y) / max(u_fogParams.z - u_fogParams.y, 0.001), 0.0, 1.0);
#elif defined(FOG_EXP)
  float f = 1.0 - exp(-u_fogParams.w * d);
#else
  float k = u_fogParams.w * d;
  float f = 1.0 - exp(-k * k);
#endif
#ifndef SIMPLE_LIGHTING
  // Hot air: beyond the fog's start, the far ground wavers toward the fog's colour in thin bands that lie along the
  // horizon (they follow the angle of view) and ripple sideways with time.
  float elevation = (worldPos.y - u_cameraPos.y) / max(d, 1.0);
  float ripple = sin((worldPos.x + worldPos.z) * 0.03 + u_heat.y * 2.0);
  float low = 1.0 - smoothstep(0.0, 0.008, elevation);  // the air right over the ground, not the mesas' tops
  f = min(f * (1.0 + u_heat.x * low * (0.5 + 0.5 * sin(elevation * 2500.0 + ripple * 2.0 + u_heat.y * 5.0))), 1.0);
#endif
  return mix(color, u_fogColor.rgb, f);
#else
  return color;
#endif
}
