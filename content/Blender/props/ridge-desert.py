# A far line of bare desert hills 3 km long, up to 140 m high, facing -z.
prop = Prop("ridge-desert", occlusion_reach=30.0)
prop.ridge([(-1500, 0), (-700, 60), (0, -40), (800, 30), (1500, 0)], 140, "#B07350", seed=5, peaks=7,
           top_colour="#C98A60", snow_line=0.6)
