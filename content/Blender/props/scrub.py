# A tuft of dry desert scrub, 1.5 m across.
prop = Prop("scrub", occlusion_reach=0.4)
prop.rock((0, 0, 0), (1.5, 0.9, 1.3), "#8C8A4E", seed=50, subdivisions=1, roughness=0.5, sink=0.2, material="Foliage")
prop.rock((0.7, 0, 0.4), (0.9, 0.6, 0.8), "#9A9457", seed=51, subdivisions=1, roughness=0.5, sink=0.2,
          material="Foliage")
