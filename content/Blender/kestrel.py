"""Kestrel: the wedge coupe, a low sharp nose rising to a high tail with a wing on it."""
car = Car(
    id="kestrel", com_height=0.44, front_axle=1.3, rear_axle=1.22, track=1.48,
    wheel_radius=0.31, wheel_width=0.2,
    plan=[(2.25, 0.74), (2.2, 0.8), (1.9, 0.84), (0, 0.86), (-1.9, 0.86), (-2.03, 0.83), (-2.07, 0.78)],
    bottom=[(2.25, 0.26), (1.9, 0.17), (-1.8, 0.18), (-2.07, 0.3)],
    belt=[(2.25, 0.56), (1.3, 0.72), (0.4, 0.8), (-2.07, 0.92)],
    deck=[(2.25, 0.58), (1.8, 0.7), (0.45, 0.84), (-1.5, 0.96), (-2.07, 0.95)],
    section=[(0, 0), (0.9, 0), (0.97, 0.05), (1, 0.2), (1, 0.72), (0.99, 1), (0.9, 1.15), (0.5, 1.72), (0, 2)],
    roof=[(0.5, 0.82), (0.1, 1.06), (-0.25, 1.22), (-0.9, 1.24), (-1.25, 1.15), (-1.55, 0.96)],
    inset=0.07, tumblehome=0.76, windscreen_top=-0.2, rear_glass_top=-0.95,
    side_glass=[(0.35, -0.85)], black_pillars=True,
    front_bumper=0.18, rear_bumper=0.18, bumper_band=(0.05, 0.4),
    painted_bumpers=False,
    head_lamps=[Rect((0.4, 0.7), (0.46, 0.52))], tail_lamps=[Rect((0.28, 0.72), (0.72, 0.84))],
    grille=Rect((0, 0.3), (0.36, 0.44)),
    exhaust_count=2, exhaust_x=0.5, exhaust_y=0.27, exhaust_radius=0.036, exhaust_spacing=0.11,
    wing=dict(z=-1.85, height=1.08, span=0.7, chord=0.22, stand=0.45), front_lip=False, mirror_z=0.14, doors=[0.35, -0.85],
)
