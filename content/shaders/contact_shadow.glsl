// A soft dark shadow under a body, so it sits on the ground even without the sun's shadow: a rounded rectangle,
// darkest under the body's middle and fading out a little past its outline.
uniform vec4 _BaseColor;

#ifdef FRAGMENT
void main() {
  vec2 p = abs(v_uv * 2.0 - 1.0);
  float d = length(max(p - vec2(0.4), 0.0)) / 0.6;
  float falloff = 1.0 - smoothstep(0.0, 1.0, d);
  o_color = vec4(_BaseColor.rgb, _BaseColor.a * falloff * falloff);
}
#endif
