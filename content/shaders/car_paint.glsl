// Car paint: a base coat under a clear coat, as a paint card describes it. _Smoothness is the coat's gloss: a gloss
// paint mirrors its surroundings with a sharp sun highlight, a matte one (below about 0.4) has no coat to speak of
// and keeps only the base coat's soft sheen. Where _Multiply passes 1 the base coat is metallic: it mirrors its
// surroundings blurred and in its own colour, is lighter face on than at its edges, and its flake glints inside
// the sun's highlight. _Power is the exponent of the coat's Fresnel rim. The vertex colour is the baked occlusion.
uniform vec4 _BaseColor;
uniform float _Smoothness;
uniform float _Power;
uniform float _Multiply;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 v = normalize(u_cameraPos - v_worldPos);
  vec3 l = -u_sunDir;
  vec3 r = reflect(-v, n);
  float occlusion = v_color.r;
  vec3 base = _BaseColor.rgb;
  float shadow = SunShadow(n);
  float smoothness = clamp(_Smoothness, 0.0, 1.0);
  float metal = clamp((_Multiply - 1.0) * 2.0, 0.0, 1.0);
  float coat = smoothstep(0.35, 0.8, smoothness) * min(_Multiply, 1.0);
  float ndv = max(dot(n, v), 0.0);

  vec3 sun = u_sunColor * max(dot(n, l), 0.0) * shadow;
  // Metallic flop: brighter where the paint faces the eye, darker toward its edges.
  float flop = mix(1.0, 0.45 + 0.8 * ndv, metal);
  vec3 color = base * flop * (1.0 - 0.45 * metal) * (Ambient(n) + sun);
#if !defined(SIMPLE_LIGHTING) && !defined(_REFLECTED)
  // The base coat's own sheen: the surroundings blurred, tinted by the paint; strong when metallic.
  color += EnvironmentColor(r, 0.55) * base * mix(0.05, 0.4, metal) * flop;
  float ndh = max(dot(n, normalize(l + v)), 0.0);
  float broad = pow(ndh, mix(8.0, 24.0, smoothness));
  // Flake: cells a few millimetres across, one in eight turned to catch the sun, seen only inside the highlight.
  float grain = fract(sin(dot(floor(v_worldPos * 260.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
  float sparkle = step(0.875, grain) * metal * broad * 1.4;
  color += u_sunColor * shadow * (base * broad * (0.12 + 0.9 * metal) + sparkle);
  color += u_sunColor * shadow * pow(ndh, exp2(smoothness * 9.0 + 3.0)) * coat * 6.0;
  float fresnel = 0.04 + 0.96 * pow(1.0 - ndv, max(_Power, 0.5));
#else
  float fresnel = 0.08;
#endif
  color += EnvironmentColor(r, (1.0 - smoothness) * 0.7) * fresnel * coat * mix(0.6, 1.0, shadow);
  o_color = vec4(ApplyFog(Reflected(color * occlusion, v_worldPos), v_worldPos), 1.0);
}
#endif
