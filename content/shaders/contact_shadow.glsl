// A soft dark blob under a body, so it sits on the ground even without the sun's shadow.
uniform vec4 _BaseColor;

#ifdef FRAGMENT
void main() {
  vec2 p = v_uv * 2.0 - 1.0;
  float falloff = 1.0 - smoothstep(0.35, 1.0, length(p));
  o_color = vec4(_BaseColor.rgb, _BaseColor.a * falloff * falloff);
}
#endif
