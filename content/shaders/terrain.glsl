// Ground: vertex colours, or four colour layers mixed by a splat map; lit and shadowed without a highlight.
uniform vec4 _BaseColor;
uniform sampler2D _SplatTex;
uniform sampler2D _MainTex;
uniform vec4 _Layer0;
uniform vec4 _Layer1;
uniform vec4 _Layer2;
uniform vec4 _Layer3;
uniform float _Tiling;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 albedo = _BaseColor.rgb * v_color.rgb;
#ifdef _SPLAT
  vec4 w = texture(_SplatTex, v_uv);
  w /= max(w.r + w.g + w.b + w.a, 0.001);
  vec3 layers = _Layer0.rgb * w.r + _Layer1.rgb * w.g + _Layer2.rgb * w.b + _Layer3.rgb * w.a;
  // The detail texture (grey around 0.5) breaks the layers up at a finer scale.
  float detail = texture(_MainTex, v_uv * max(_Tiling, 1.0)).r * 2.0;
  albedo *= layers * detail;
#endif
  vec3 lit = Ambient(n) + u_sunColor * max(dot(n, -u_sunDir), 0.0) * SunShadow(n);
  o_color = vec4(ApplyFog(albedo * lit, v_worldPos), 1.0);
}
#endif
