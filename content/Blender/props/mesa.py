# A desert mesa: a butte of banded sandstone 100 m across and 70 m high on a talus of fallen rock.
prop = Prop("mesa", occlusion_reach=10.0)
prop.rock((0, 0, 0), (150, 16, 140), "#C48A5E", seed=30, subdivisions=2, roughness=0.2, sink=0.4)
prop.rock((0, 0, 0), (100, 80, 92), "#B4623C", seed=31, subdivisions=3, roughness=0.16, strata=0.12, sink=0.12,
          top_colour="#D39466")
