// One direction of a Gaussian blur; five bilinear taps cover nine texels.
uniform sampler2D u_source;
uniform vec2 u_step;  // one texel along the blur direction

#ifdef VERTEX
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_uv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec3 c = texture(u_source, v_uv).rgb * 0.2270270;
  c += texture(u_source, v_uv + u_step * 1.3846154).rgb * 0.3162162;
  c += texture(u_source, v_uv - u_step * 1.3846154).rgb * 0.3162162;
  c += texture(u_source, v_uv + u_step * 3.2307692).rgb * 0.0702703;
  c += texture(u_source, v_uv - u_step * 3.2307692).rgb * 0.0702703;
  o_color = vec4(c, 1.0);
}
#endif
