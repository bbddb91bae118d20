// Depth only, for the sun's shadow map.
uniform mat4 u_model;

#ifdef VERTEX
void main() { gl_Position = u_viewProj * u_model * vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = vec4(1.0); }
#endif
