# Two buttes of one mesa, 180 m across: a broad one and a slim spire beside it.
prop = Prop("mesa-twin", occlusion_reach=10.0)
prop.rock((0, 0, 0), (200, 14, 120), "#C48A5E", seed=40, subdivisions=2, roughness=0.2, sink=0.4)
prop.rock((-35, 0, 0), (110, 60, 80), "#A3523A", seed=41, subdivisions=3, roughness=0.18, strata=0.15, sink=0.12,
          top_colour="#D39466")
prop.rock((55, 0, 10), (34, 95, 30), "#B4623C", seed=42, subdivisions=2, roughness=0.2, strata=0.1, sink=0.1,
          top_colour="#C97E50")
