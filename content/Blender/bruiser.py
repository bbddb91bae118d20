"""Bruiser: the muscle car, a long flat bonnet, a tall square grille and a fastback with a spoiler."""
car = Car(
    id="bruiser", com_height=0.5, front_axle=1.45, rear_axle=1.3, track=1.54,
    wheel_radius=0.34, wheel_width=0.24,
    plan=[(2.5, 0.8), (2.45, 0.86), (2.2, 0.9), (0, 0.92), (-1.3, 0.93), (-2.2, 0.9), (-2.3, 0.84)],
    bottom=[(2.5, 0.3), (2.2, 0.2), (-2, 0.2), (-2.3, 0.34)],
    belt=[(2.5, 0.8), (1.5, 0.86), (0.3, 0.88), (-1.3, 0.92), (-2.3, 0.9)],
    deck=[(2.5, 0.83), (2.2, 0.9), (0.35, 0.98), (-1.8, 0.98), (-2.3, 0.96)],
    section=[(0, 0), (0.9, 0), (0.97, 0.05), (1, 0.25), (1, 0.75), (0.99, 1), (0.92, 1.12), (0.55, 1.5), (0.3, 1.9), (0, 2)],
    roof=[(0.3, 0.9), (-0.05, 1.12), (-0.35, 1.3), (-0.95, 1.3), (-1.45, 1.1), (-2, 0.97)],
    inset=0.08, tumblehome=0.76, windscreen_top=-0.35, rear_glass_top=-1.1,
    side_glass=[(0.2, -0.95)], black_pillars=False,
    front_bumper=0.14, rear_bumper=0.14, bumper_band=(0.1, 0.4),
    painted_bumpers=False,
    head_lamps=[Rect((0.54, 0.76), (0.64, 0.76))], tail_lamps=[Rect((0.3, 0.8), (0.7, 0.84))],
    grille=Rect((0, 0.5), (0.55, 0.77)),
    exhaust_count=2, exhaust_x=0.6, exhaust_y=0.32, exhaust_radius=0.05, exhaust_spacing=0.11,
    wing=dict(z=-2.1, height=1.03, span=0.72, chord=0.16, stand=0.4), front_lip=False, mirror_z=0.12, doors=[0.2, -0.95],
)
