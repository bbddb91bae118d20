// Lamps: a dim lit surface that glows in its own colour as the emission grows.
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 lit = Ambient(n) + u_sunColor * max(dot(n, -u_sunDir), 0.0) * SunShadow(n);
  vec3 glow = _BaseColor.rgb * _EmissionColor.rgb * 0.25;
  // Past full colour the glow runs toward white, as a bright lamp does.
  vec3 color = _BaseColor.rgb * lit * 0.45 + glow + max(glow - 1.0, 0.0) * 0.3;
  o_color = vec4(ApplyFog(color, v_worldPos), _BaseColor.a);
}
#endif
