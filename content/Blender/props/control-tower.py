# The proving ground's control tower: a white shaft 20 m tall under a glass cab with a roof that overhangs it.
prop = Prop("control-tower", occlusion_reach=2.0)
prop.box((0, 9, 0), (6, 18, 6), "#E6E8EA")
prop.box((0, 18.4, 0), (9, 0.8, 9), "#C9CDD3")
prop.box((0, 20.3, 0), (8.2, 3.0, 8.2), "#2C3E50")
for x, z, s in ((0, -4.12, (7.6, 2.2, 0.04)), (0, 4.12, (7.6, 2.2, 0.04)), (-4.12, 0, (0.04, 2.2, 7.6)),
                (4.12, 0, (0.04, 2.2, 7.6))):
    prop.box((x, 20.3, z), s, "#9FD3F0", "Glow")
prop.box((0, 22.1, 0), (10, 0.6, 10), "#C9CDD3")
prop.cylinder((3, 22.4, 3), 0.08, 4, "#8C9096", sides=4)
prop.box((3, 26.4, 3), (0.3, 0.3, 0.3), "#FF2A1A", "Glow")
prop.box((0, 1.4, -3.04), (2.0, 2.8, 0.08), "#3D4046")
for y in (5, 9, 13):
    prop.box((0, y, -3.04), (1.0, 1.2, 0.06), "#9FB3C4", detail=True)
