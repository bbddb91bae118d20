// Dark glass that mirrors the sky more and more toward grazing angles.
uniform vec4 _BaseColor;
uniform float _Smoothness;
uniform float _Multiply;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 v = normalize(u_cameraPos - v_worldPos);
  vec3 l = -u_sunDir;
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0);
  float reflectance = mix(0.12, 1.0, fresnel) * max(_Multiply, 0.0);
  vec3 h = normalize(l + v);
  float shadow = SunShadow(n);
  vec3 specular = u_sunColor * pow(max(dot(n, h), 0.0), 256.0) * 4.0 * shadow * clamp(_Smoothness, 0.0, 1.0);
  vec3 color = _BaseColor.rgb * Ambient(n) * 0.5 + SkyColor(reflect(-v, n)) * reflectance + specular;
  float alpha = clamp(mix(_BaseColor.a, 1.0, fresnel) + length(specular), 0.0, 1.0);
  o_color = vec4(ApplyFog(color, v_worldPos), alpha);
}
#endif
