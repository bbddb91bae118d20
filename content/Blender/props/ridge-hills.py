# Far green hills 2 km long, up to 90 m high, facing -z.
prop = Prop("ridge-hills", occlusion_reach=30.0)
prop.ridge([(-1000, 0), (-400, 50), (300, -30), (1000, 0)], 90, "#5F7460", seed=9, peaks=8, top_colour="#6C8068",
           snow_line=0.5)
