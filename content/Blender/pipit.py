"""Pipit: the light eighties hatch, a tall glasshouse on a short box with a chopped tail."""
car = Car(
    id="pipit", com_height=0.45, front_axle=1.15, rear_axle=1.17, track=1.42, wheel_radius=0.29, wheel_width=0.19,
    plan=[(1.9, 0.7), (1.86, 0.77), (1.7, 0.8), (1.15, 0.815), (0, 0.815), (-1.17, 0.815), (-1.62, 0.8),
          (-1.76, 0.77), (-1.8, 0.71)],
    bottom=[(1.9, 0.3), (1.6, 0.2), (-1.5, 0.2), (-1.8, 0.32)],
    belt=[(1.9, 0.72), (1.5, 0.84), (0.55, 0.88), (-1.8, 0.93)],
    deck=[(1.9, 0.75), (1.6, 0.86), (0.6, 0.93), (-1.6, 0.97), (-1.8, 0.96)],
    section=[(0, 0), (0.9, 0), (0.97, 0.08), (1, 0.3), (1, 0.75), (0.995, 1), (0.93, 1.25), (0.62, 1.78),
             (0.3, 1.95), (0, 2)],
    roof=[(0.62, 0.88), (0.3, 1.12), (0.02, 1.33), (-0.3, 1.37), (-1.1, 1.36), (-1.35, 1.3), (-1.72, 0.98)],
    inset=0.07, tumblehome=0.8, windscreen_top=0.02, rear_glass_top=-1.15,
    side_glass=[(0.5, -0.42), (-0.52, -1.4)], black_pillars=True,
    front_bumper=0.16, rear_bumper=0.16, bumper_band=(0.1, 0.45), painted_bumpers=False,
    head_lamps=[Rect((0.42, 0.66), (0.55, 0.68))], tail_lamps=[Rect((0.44, 0.66), (0.68, 0.84))],
    grille=Rect((0, 0.38), (0.55, 0.66)),
    exhaust_count=1, exhaust_x=0.45, exhaust_y=0.3, exhaust_radius=0.034,
    mirror_z=0.12, doors=[0.55, -0.47], arch_trims=True,
)
