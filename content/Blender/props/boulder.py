# A grey boulder, 3 m across, half sunk, lichen on its crown.
prop = Prop("boulder", occlusion_reach=1.2)
prop.rock((0, 0, 0), (3.2, 2.2, 2.7), "#8B8680", seed=4, subdivisions=2, top_colour="#8E9A6A", material="Stone")
prop.rock((1.9, 0, 0.9), (1.2, 0.8, 1.0), "#7E7973", seed=9, subdivisions=1, material="Stone")
