// Ground: vertex colours, or four layers mixed by a splat map, each its colour times its own channel of a tiling
// grain laid on the world from above; lit and shadowed without a highlight.
uniform vec4 _BaseColor;
uniform sampler2D _SplatTex;
uniform sampler2D _MainTex;
uniform vec4 _Layer0;
uniform vec4 _Layer1;
uniform vec4 _Layer2;
uniform vec4 _Layer3;
uniform vec4 _Steep;   // the layer weights that take over where the ground is steep (all 0: none)
uniform float _Tiling; // repeats of the grain per metre

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 albedo = _BaseColor.rgb * v_color.rgb;
#ifdef _SPLAT
  vec4 w = texture(_SplatTex, v_uv);
  vec2 p = v_worldPos.xz * _Tiling;
  vec4 grain = texture(_MainTex, p) * 2.0;
#ifndef SIMPLE_LIGHTING
  // The same grain again, larger and turned, so the repeat never lines up; and rock wherever the slope is steep.
  grain *= 0.7 + 0.6 * texture(_MainTex, vec2(p.y, -p.x) * 0.23 + 0.37);
  w = mix(w, _Steep, clamp((0.86 - n.y) * 7.0, 0.0, 1.0) * dot(_Steep, vec4(1.0)));
#endif
  w *= grain / max(dot(w, vec4(1.0)), 0.001);
  albedo *= _Layer0.rgb * w.r + _Layer1.rgb * w.g + _Layer2.rgb * w.b + _Layer3.rgb * w.a;
#endif
  vec3 lit = Ambient(n) + u_sunColor * max(dot(n, -u_sunDir), 0.0) * SunShadow(n);
  o_color = vec4(ApplyFog(albedo * lit, v_worldPos), 1.0);
}
#endif
