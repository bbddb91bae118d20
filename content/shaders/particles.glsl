// Soft round billboards (smoke, dust, sparks), already facing the camera; alpha or additive.
uniform vec4 _BaseColor;

#ifdef VERTEX
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_worldPos = a_position;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPos;
out vec4 o_color;
void main() {
  float r = length(v_uv * 2.0 - 1.0);
  float a = (1.0 - smoothstep(0.25, 1.0, r)) * v_color.a * _BaseColor.a;
  vec3 c = v_color.rgb * _BaseColor.rgb;
#ifdef ADDITIVE
  o_color = vec4(c * a, 1.0);
#else
  o_color = vec4(ApplyFog(c, v_worldPos), a);
#endif
}
#endif
