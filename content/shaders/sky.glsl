// The sky behind everything: the gradient, a haze at the horizon and the sun disc with its glow.
uniform mat4 u_inverseViewProj;
uniform vec3 u_sunDiscColor;
uniform float u_sunDiscSize;

#ifdef VERTEX
out vec2 v_ndc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_ndc;
out vec4 o_color;
void main() {
  vec4 far = u_inverseViewProj * vec4(v_ndc, 1.0, 1.0);
  vec4 near = u_inverseViewProj * vec4(v_ndc, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  vec3 color = SkyColor(dir);
  float toSun = dot(dir, -u_sunDir);
  float disc = smoothstep(cos(u_sunDiscSize * 1.25), cos(u_sunDiscSize), toSun);
  float glow = pow(max(toSun, 0.0), 64.0) * 0.35 + pow(max(toSun, 0.0), 8.0) * 0.12;
  color += u_sunDiscColor * (disc + glow);
  o_color = vec4(color, 1.0);
}
#endif
