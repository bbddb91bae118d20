"""Vyrex: the mid-engined supercar, a low wide wedge with the cabin forward and a tall wing."""
car = Car(
    id="vyrex", com_height=0.4, front_axle=1.35, rear_axle=1.3, track=1.64,
    wheel_radius=0.34, wheel_width=0.25,
    plan=[(2.3, 0.72), (2.2, 0.86), (1.8, 0.93), (1.35, 0.96), (0, 0.94), (-1.3, 0.99), (-2, 0.95), (-2.2, 0.88)],
    bottom=[(2.3, 0.2), (2, 0.12), (-1.9, 0.12), (-2.2, 0.26)],
    belt=[(2.3, 0.5), (1.35, 0.76), (0.6, 0.72), (-1.3, 0.82), (-2.2, 0.8)],
    deck=[(2.3, 0.48), (1.8, 0.6), (0.9, 0.72), (-0.8, 0.9), (-2.2, 0.88)],
    section=[(0, 0), (0.9, 0), (0.97, 0.05), (1, 0.22), (1, 0.6), (0.98, 0.9), (0.95, 1), (0.85, 1.2), (0.5, 1.8), (0, 2)],
    roof=[(0.9, 0.72), (0.4, 0.95), (0.05, 1.12), (-0.45, 1.14), (-1, 1), (-1.6, 0.9)],
    inset=0.12, tumblehome=0.7, windscreen_top=0.1, rear_glass_top=-0.5,
    side_glass=[(0.75, -0.35)], black_pillars=True,
    front_bumper=0.2, rear_bumper=0.2, bumper_band=(0.05, 0.45),
    painted_bumpers=True,
    head_lamps=[Rect((0.42, 0.66), (0.38, 0.44))], tail_lamps=[Rect((0.38, 0.8), (0.6, 0.7))],
    grille=Rect((0, 0.36), (0.24, 0.36)),
    exhaust_count=2, exhaust_x=0.25, exhaust_y=0.34, exhaust_radius=0.045, exhaust_spacing=0.11,
    wing=dict(z=-1.95, height=1.18, span=0.85, chord=0.3, stand=0.4), front_lip=True, mirror_z=0.2, doors=[0.75, -0.35],
)
