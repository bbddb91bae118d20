// The sky behind everything: the gradient, a haze at the horizon in the fog's colour, the sun disc with its glow and a
// layer of clouds. Kept cheap: it covers every pixel that nothing else does.
uniform mat4 u_inverseViewProj;  // of the camera's rotation only
uniform vec3 u_sunDiscColor;
uniform vec2 u_sunDiscCos;       // cosines of the disc's outer and inner edge angles
uniform vec4 u_cloudColor;       // a: cover, 0 clear .. 1 overcast
uniform vec4 u_cloudLayer;       // noise cells per unit of the cloud plane, its drift along x and z, edge softness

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

// A lattice point's random value, from arithmetic alone: sines cost a software rasteriser dearly.
float Hash(vec2 p) {
  vec3 q = fract(p.xyx * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float ValueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x);
  float b = mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x);
  return mix(a, b, f.y);
}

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
  color += u_sunDiscColor * (disc + t64 * 0.35 + t8 * 0.12 + t2 * 0.06);

  // Clouds on a plane one unit above the eye: wide overhead, crowding toward the horizon, where they thin into the
  // haze before their cells grow smaller than a pixel. The lowest quality level takes two octaves, the others three.
  float up = max(dir.y, 0.0);
  vec2 uv = dir.xz / (up + 0.08) * u_cloudLayer.x + u_cloudLayer.yz;
  float n = ValueNoise(uv) * 0.55 + ValueNoise(uv * 2.03 + 17.0) * 0.3;
#ifdef SIMPLE_LIGHTING
  n += 0.075;
#else
  n += ValueNoise(uv * 4.07 + 41.0) * 0.15;
#endif
  float cover = u_cloudColor.a;
  float cloud = smoothstep(1.0 - cover, 1.0 - cover + u_cloudLayer.w, n) * smoothstep(0.0, 0.2, up);
  // Thick cores are darker, and the side toward the sun takes its colour.
  vec3 lit = u_cloudColor.rgb * (1.1 - 0.3 * n) + u_sunDiscColor * (t8 * 0.5 + t64 * 0.5);
  color = mix(color, lit, cloud);

  // Toward the horizon the sky turns to the fog's colour, so far ground fades into it without a seam.
  float haze = u_fogColor.a * (1.0 - smoothstep(-0.02, 0.12, dir.y));
  o_color = vec4(mix(color, u_fogColor.rgb, haze), 1.0);
}
#endif
