// Car paint: a base coat under a clear coat. The base coat takes the sun and the sky like any lit surface and throws
// a broad sheen in its own colour; where _Multiply passes 1 the paint is metallic and its flake sparkles in the sun.
// The clear coat adds a sharp sun highlight and a Fresnel reflection of the sky, both as strong as the paint is
// smooth, so a matte paint keeps next to none. The vertex colour is the body's baked occlusion.
uniform vec4 _BaseColor;
uniform float _Smoothness;
uniform float _Power;
uniform float _Multiply;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 v = normalize(u_cameraPos - v_worldPos);
  vec3 l = -u_sunDir;
  vec3 base = _BaseColor.rgb * v_color.rgb;
  float shadow = SunShadow(n);
  float smoothness = clamp(_Smoothness, 0.0, 1.0);
  float flake = clamp(_Multiply - 1.0, 0.0, 1.0);
  float coat = smoothness * smoothness;

  vec3 sun = u_sunColor * max(dot(n, l), 0.0) * shadow;
  vec3 color = base * (1.0 - 0.3 * flake) * (Ambient(n) + sun);
#ifndef SIMPLE_LIGHTING
  float ndh = max(dot(n, normalize(l + v)), 0.0);
  float sheen = pow(ndh, mix(6.0, 40.0, smoothness));
  // Flake: cells a few millimetres across, each turned its own way, so some catch the sun and some do not.
  float grain = fract(sin(dot(floor(v_worldPos * 180.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
  float sparkle = step(1.0 - 0.2 * flake, grain) * flake * 1.2;
  color += u_sunColor * shadow * (base * sheen * (0.25 + 1.5 * flake) + sparkle * sqrt(sheen));
  color += u_sunColor * shadow * pow(ndh, exp2(smoothness * 10.0 + 1.0)) * coat * 5.0;
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), max(_Power, 0.5));
#else
  float fresnel = 0.0;
#endif
  float reflectance = mix(0.06, 1.0, fresnel) * coat * min(_Multiply, 1.0);
  color += SkyColor(reflect(-v, n)) * reflectance * mix(0.5, 1.0, shadow);
  o_color = vec4(ApplyFog(color, v_worldPos), 1.0);
}
#endif
