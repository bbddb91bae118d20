// A car's other surfaces (trim, chrome, rubber, wheel arches, brake parts): lit, with a sun highlight and a
// reflection of their surroundings as sharp as they are smooth. _Metallic 1 is a metal that mirrors in its own
// colour (chrome, a brake disc); 0 is a dielectric whose reflection grows toward grazing angles by the Fresnel
// exponent _Power. _Multiply scales the reflection. The vertex colour is the baked occlusion.
uniform vec4 _BaseColor;
uniform float _Smoothness;
uniform float _Metallic;
uniform float _Power;
uniform float _Multiply;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 v = normalize(u_cameraPos - v_worldPos);
  vec3 l = -u_sunDir;
  vec3 base = _BaseColor.rgb;
  float shadow = SunShadow(n);
  float smoothness = clamp(_Smoothness, 0.0, 1.0);
  float metallic = clamp(_Metallic, 0.0, 1.0);
  vec3 tint = mix(vec3(1.0), base, metallic);

  vec3 color = base * (1.0 - 0.85 * metallic) * (Ambient(n) + u_sunColor * max(dot(n, l), 0.0) * shadow);
#if !defined(SIMPLE_LIGHTING) && !defined(_REFLECTED)
  float specPower = exp2(smoothness * 9.0 + 2.0);
  float ndh = max(dot(n, normalize(l + v)), 0.0);
  color += u_sunColor * tint * pow(ndh, specPower) * smoothness * shadow * (specPower + 8.0) * 0.04;
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), max(_Power, 0.5));
#else
  float fresnel = 0.0;
#endif
  float reflectance = mix(mix(0.04, 1.0, fresnel), 1.0, metallic) * smoothness * _Multiply;
  color += EnvironmentColor(reflect(-v, n), 1.0 - smoothness) * tint * reflectance;
  o_color = vec4(ApplyFog(Reflected(color * v_color.r, v_worldPos), v_worldPos), 1.0);
}
#endif
