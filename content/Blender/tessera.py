"""Tessera: the sports saloon, three boxes with four doors, a lip and a small wing on the boot."""
car = Car(
    id="tessera", com_height=0.48, front_axle=1.38, rear_axle=1.42, track=1.52,
    wheel_radius=0.33, wheel_width=0.22,
    plan=[(2.3, 0.76), (2.25, 0.83), (2, 0.87), (0, 0.89), (-2.1, 0.88), (-2.3, 0.83), (-2.35, 0.77)],
    bottom=[(2.3, 0.3), (2, 0.19), (-2, 0.19), (-2.35, 0.33)],
    belt=[(2.3, 0.74), (1.4, 0.85), (0.6, 0.9), (-2.35, 0.97)],
    deck=[(2.3, 0.77), (2, 0.85), (0.75, 0.95), (-1.5, 1.01), (-2.35, 1)],
    section=[(0, 0), (0.9, 0), (0.97, 0.06), (1, 0.25), (1, 0.62), (0.985, 0.9), (0.96, 1), (0.9, 1.22), (0.6, 1.74), (0.3, 1.95), (0, 2)],
    roof=[(0.75, 0.92), (0.3, 1.2), (0, 1.39), (-0.9, 1.41), (-1.3, 1.3), (-1.7, 1.02)],
    inset=0.07, tumblehome=0.78, windscreen_top=0, rear_glass_top=-1,
    side_glass=[(0.62, -0.3), (-0.38, -1.4)], black_pillars=True,
    front_bumper=0.2, rear_bumper=0.2, bumper_band=(0.05, 0.45),
    painted_bumpers=True,
    head_lamps=[Rect((0.44, 0.7), (0.62, 0.72))], tail_lamps=[Rect((0.42, 0.73), (0.78, 0.9))],
    grille=Rect((0, 0.36), (0.5, 0.68)),
    exhaust_count=2, exhaust_x=0.55, exhaust_y=0.31, exhaust_radius=0.04, exhaust_spacing=0.11,
    wing=dict(z=-2.15, height=1.05, span=0.55, chord=0.14, stand=0.35), front_lip=True, mirror_z=0.14, doors=[0.62, -0.34, -1.38],
)
