# A far mountain range 2.4 km long and up to 320 m high, snow on its crests, facing -z.
prop = Prop("ridge-alpine", occlusion_reach=30.0)
prop.ridge([(-1200, 0), (-600, -80), (0, 0), (600, 60), (1200, 0)], 320, "#5E6B78", seed=3, peaks=9,
           top_colour="#E8EEF2", snow_line=0.72)
