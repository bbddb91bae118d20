// A soft mark laid on the ground (tyre marks): _BaseColor times the vertex colour, fading out towards both long
// edges (v_uv.x runs 0 to 1 across the mark), fogged.
uniform vec4 _BaseColor;

#ifdef FRAGMENT
void main() {
  vec4 c = _BaseColor * v_color;
  float across = abs(v_uv.x * 2.0 - 1.0);
  float edge = 1.0 - smoothstep(0.45, 1.0, across);
  o_color = vec4(ApplyFog(c.rgb, v_worldPos), c.a * edge);
}
#endif
