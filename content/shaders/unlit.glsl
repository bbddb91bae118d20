// A flat colour (times a texture), fogged.
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;

#ifdef FRAGMENT
void main() {
  vec4 c = _BaseColor * texture(_MainTex, v_uv) * v_color;
  o_color = vec4(ApplyFog(c.rgb, v_worldPos), c.a);
}
#endif
