"""Aurelle GT: the long-nosed grand tourer, a cabin set far back over the rear wheels."""
car = Car(
    id="aurelle-gt", com_height=0.46, front_axle=1.5, rear_axle=1.1, track=1.54,
    wheel_radius=0.34, wheel_width=0.23,
    plan=[(2.5, 0.7), (2.4, 0.82), (2, 0.88), (1.5, 0.9), (0, 0.88), (-1.1, 0.93), (-1.8, 0.9), (-2, 0.84), (-2.05, 0.76)],
    bottom=[(2.5, 0.26), (2.2, 0.16), (-1.8, 0.17), (-2.05, 0.3)],
    belt=[(2.5, 0.6), (1.5, 0.78), (0, 0.82), (-1.1, 0.86), (-2.05, 0.84)],
    deck=[(2.5, 0.62), (2.1, 0.76), (1, 0.86), (0, 0.9), (-1.7, 0.92), (-2.05, 0.88)],
    section=[(0, 0), (0.9, 0), (0.97, 0.06), (1, 0.25), (1, 0.62), (0.985, 0.9), (0.96, 1), (0.9, 1.22), (0.6, 1.74), (0.3, 1.95), (0, 2)],
    roof=[(-0.05, 0.86), (-0.4, 1.1), (-0.65, 1.22), (-1.05, 1.23), (-1.45, 1.08), (-1.85, 0.9)],
    inset=0.1, tumblehome=0.72, windscreen_top=-0.62, rear_glass_top=-1.15,
    side_glass=[(-0.15, -1.3)], black_pillars=False,
    front_bumper=0.2, rear_bumper=0.2, bumper_band=(0.05, 0.45),
    painted_bumpers=True,
    head_lamps=[Rect((0.4, 0.64), (0.45, 0.54))], tail_lamps=[Rect((0.36, 0.7), (0.66, 0.76))],
    grille=Rect((0, 0.3), (0.32, 0.46)),
    exhaust_count=4, exhaust_x=0.6, exhaust_y=0.28, exhaust_radius=0.034, exhaust_spacing=0.09,
    wing=None, front_lip=True, mirror_z=0.12, doors=[-0.15, -1.3],
)
