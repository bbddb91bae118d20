# A traffic cone, 0.7 m, with its white band.
prop = Prop("traffic-cone", occlusion_reach=0.25)
prop.box((0, 0.02, 0), (0.42, 0.04, 0.42), "#FF5A1F")
prop.cylinder((0, 0.04, 0), 0.17, 0.26, "#FF5A1F", sides=8, top_radius=0.12, cap=False)
prop.cylinder((0, 0.3, 0), 0.12, 0.1, "#F2F2F2", sides=8, top_radius=0.105, cap=False)
prop.cylinder((0, 0.4, 0), 0.105, 0.3, "#FF5A1F", sides=8, top_radius=0.025)
