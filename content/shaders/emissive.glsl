// Lamps: a dim lit surface that glows in its own colour as the emission grows. _Glow is a glow it keeps whatever
// the emission (a tail lamp's running light under the brake light's _EmissionColor).
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _Glow;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 lit = Ambient(n) + u_sunColor * max(dot(n, -u_sunDir), 0.0) * SunShadow(n);
  vec3 glow = _BaseColor.rgb * (_EmissionColor.rgb + _Glow) * 0.25;
  // Past full colour the glow runs toward white, as a bright lamp does.
  vec3 color = _BaseColor.rgb * lit * 0.45 + glow + max(glow - 1.0, 0.0) * 0.3;
  o_color = vec4(ApplyFog(Reflected(color, v_worldPos), v_worldPos), _BaseColor.a);
}
#endif
