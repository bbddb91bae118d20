// Dark glass: a tinted pane that mirrors its surroundings, more and more toward grazing angles, with a sharp glint
// of the sun; its alpha grows from _BaseColor.a toward 1 at grazing angles. _Multiply scales the reflection; the
// keyword _TINT_ONLY leaves it out, for a lacquer over mirrored copies that do the reflecting themselves.
uniform vec4 _BaseColor;
uniform float _Smoothness;
uniform float _Multiply;

#ifdef FRAGMENT
void main() {
  vec3 n = SurfaceNormal();
  vec3 v = normalize(u_cameraPos - v_worldPos);
  float f = 1.0 - max(dot(n, v), 0.0);
  float f2 = f * f;
  float fresnel = f2 * f2;
  float smoothness = clamp(_Smoothness, 0.0, 1.0);
  vec3 color = _BaseColor.rgb * Ambient(n) * 0.5;
#ifndef _TINT_ONLY
  color += EnvironmentColor(reflect(-v, n), (1.0 - smoothness) * 0.5) * mix(0.06, 1.0, fresnel) * max(_Multiply, 0.0);
#endif
  float glint = 0.0;
#if !defined(SIMPLE_LIGHTING) && !defined(_REFLECTED)
  float shadow = SunShadow(n);
  glint = pow(max(dot(n, normalize(v - u_sunDir)), 0.0), 256.0) * 4.0 * shadow * smoothness;
  color += u_sunColor * glint;
#endif
  o_color = vec4(ApplyFog(Reflected(color, v_worldPos), v_worldPos), clamp(mix(_BaseColor.a, 1.0, fresnel) + glint, 0.0, 1.0));
}
#endif
