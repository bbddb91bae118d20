# Two blocks of a split boulder and a stone, 4 m across.
prop = Prop("boulder-split", occlusion_reach=1.2)
prop.rock((-0.9, 0, 0), (2.4, 2.6, 3.0), "#918B84", seed=11, subdivisions=2, roughness=0.25, top_colour="#8E9A6A", material="Stone")
prop.rock((1.0, 0, 0.3), (2.0, 2.0, 2.6), "#857F79", seed=12, subdivisions=2, roughness=0.25, yaw=20, material="Stone")
prop.rock((0.4, 0, -1.9), (0.9, 0.6, 0.8), "#7E7973", seed=13, subdivisions=1, material="Stone")
