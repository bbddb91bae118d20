# A roadside board on two legs, facing -z: a painted face (the game tints it) with a white band, a sun emblem and the
# made-up name's stripes, under two lamps.
prop = Prop("billboard", occlusion_reach=1.0)
steel = "#4B5058"
for x in (-3.5, 3.5):
    prop.box((x, 2.8, 0.3), (0.35, 5.6, 0.35), steel)
prop.box((0, 4.7, 0.35), (8.2, 0.25, 0.25), steel)
prop.box((0, 6.5, 0), (10, 4, 0.3), "#FFFFFF", "Paint")
prop.box((0, 6.5, 0.05), (10.3, 4.3, 0.2), "#2A2D33")
prop.box((0, 5.25, -0.16), (10, 0.9, 0.04), "#F1EBE1")
prop.plate([(-3.2 + 1.2 * math.sin(a * math.pi / 5), 7.05 + 1.2 * math.cos(a * math.pi / 5)) for a in range(10)],
           -0.2, 0.05, "#F1EBE1")
for i, (y, w) in enumerate(((7.6, 5.0), (6.9, 4.2), (6.2, 5.4))):
    prop.box((1.3 - (5.4 - w) / 2, y, -0.17), (w, 0.36, 0.04), "#1C1D21" if i == 0 else "#F1EBE1")
for x in (-2.5, 2.5):
    prop.strut((x, 8.6, 0.1), (x, 9.0, -0.9), 0.05, steel, 4)
    prop.box((x, 8.95, -1.0), (0.8, 0.14, 0.3), "#FFF1D6", "Glow")
