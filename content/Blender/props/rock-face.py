# A cliff of layered grey rock 40 m long and 18 m high, for the uphill side of a bend, its foot along x, its face -z.
prop = Prop("rock-face", occlusion_reach=4.0)
for i, (x, h, d) in enumerate(((-15, 14, 10), (-5, 18, 12), (6, 16, 11), (15, 11, 9))):
    prop.rock((x, 0, 3), (14, h, d), "#8A8580" if i % 2 else "#7F7A75", seed=20 + i, subdivisions=2, roughness=0.28,
              strata=0.18, sink=0.1, top_colour="#6F8A4E", material="Stone")
