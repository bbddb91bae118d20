// Paint and props: diffuse sun and sky light, a highlight, a Fresnel rim and a reflection of the sky.
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
uniform float _Smoothness;
uniform float _Metallic;
uniform float _Power;
uniform float _Multiply;
uniform vec4 _EmissionColor;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 v = normalize(u_cameraPos - v_worldPos);
  vec3 l = -u_sunDir;
  vec4 base = _BaseColor * texture(_MainTex, v_uv) * v_color;
  float shadow = SunShadow(n);
  float smoothness = clamp(_Smoothness, 0.0, 1.0);
  float metallic = clamp(_Metallic, 0.0, 1.0);

  vec3 sun = u_sunColor * max(dot(n, l), 0.0) * shadow;
  vec3 diffuse = base.rgb * (1.0 - 0.6 * metallic) * (Ambient(n) + sun);

  vec3 tint = mix(vec3(1.0), base.rgb, metallic);
#ifdef SIMPLE_LIGHTING
  // The lowest quality level: no highlight and a rim-free reflection, which saves two powers a pixel.
  vec3 specular = vec3(0.0);
  float fresnel = 0.0;
#else
  float specPower = exp2(smoothness * 9.0 + 2.0);
  vec3 h = normalize(l + v);
  vec3 specular = u_sunColor * tint * pow(max(dot(n, h), 0.0), specPower) * smoothness * shadow * (specPower + 8.0) * 0.04;
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), max(_Power, 0.5));
#endif
  float reflectance = (mix(0.04, 1.0, fresnel) + metallic * 0.5) * smoothness * _Multiply;
  vec3 reflection = SkyColor(reflect(-v, n)) * tint * reflectance * mix(0.5, 1.0, shadow);

  vec3 color = diffuse + specular + reflection;
#ifdef _EMISSION
  color += base.rgb * _EmissionColor.rgb * 0.25;
#endif
  o_color = vec4(ApplyFog(color, v_worldPos), base.a);
}
#endif
