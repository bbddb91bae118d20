// The sky behind everything: the gradient, a haze at the horizon and the sun disc with its glow. Kept cheap: it
// covers every pixel that nothing else does.
uniform mat4 u_inverseViewProj;  // of the camera's rotation only
uniform vec3 u_sunDiscColor;
uniform vec2 u_sunDiscCos;       // cosines of the disc's outer and inner edge angles

#ifdef VERTEX
out vec3 v_dir;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  // Points of the far plane are affine in screen position, so the direction interpolates exactly.
  vec4 far = u_inverseViewProj * vec4(p, 1.0, 1.0);
  v_dir = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 v_dir;
out vec4 o_color;
void main() {
  vec3 dir = normalize(v_dir);
  vec3 color = SkyColor(dir);
  float toSun = max(dot(dir, -u_sunDir), 0.0);
  float disc = smoothstep(u_sunDiscCos.x, u_sunDiscCos.y, toSun);
  float t2 = toSun * toSun;
  float t8 = t2 * t2;
  t8 *= t8;
  float t64 = t8 * t8;
  t64 *= t64;
  t64 *= t64;
  color += u_sunDiscColor * (disc + t64 * 0.35 + t8 * 0.12);
  o_color = vec4(color, 1.0);
}
#endif
