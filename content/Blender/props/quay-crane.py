# A portal crane of the quay, 34 m to its portal beam, its boom reaching 62 m toward +z over the water and 26 m back.
# The legs and beams are painted by the game; the boom is white; lamps light the quay under it and mark its top.
prop = Prop("quay-crane", occlusion_reach=3.0)
span_x, span_z, legs, reach, back = 18, 14, 34, 62, 26
white, dark = "#E9E6E0", "#2B2E34"
for x in (-span_x / 2, span_x / 2):
    for z in (-span_z / 2, span_z / 2):
        prop.box((x, legs / 2, z), (1.4, legs, 1.4), "#FFFFFF", "Paint")
        prop.box((x, 1.0, z), (2.2, 2.0, 3.2), shade("#FFFFFF", 0.55), "Paint")  # the bogie on its rail
    prop.box((x, 3.0, 0), (1.5, 1.6, span_z + 1.4), "#FFFFFF", "Paint")
    prop.box((x, legs - 1, 0), (1.7, 2.2, span_z + 1.4), "#FFFFFF", "Paint")
    prop.strut((x, 4, -span_z / 2), (x, legs - 3, span_z / 2), 0.35, white, 4)
    prop.strut((x, 4, span_z / 2), (x, legs - 3, -span_z / 2), 0.35, white, 4, detail=True)
for z in (-span_z / 2, span_z / 2):
    prop.box((0, legs - 1, z), (span_x + 1.4, 2.2, 1.7), "#FFFFFF", "Paint")
# The boom: two girders with a truss between them.
length, middle = reach + back, (reach - back) / 2
for x in (-2.2, 2.2):
    prop.box((x, legs + 2.5, middle), (1.1, 2.4, length), white)
    for i in range(14):
        z0 = -back + length * i / 14
        prop.strut((x, legs + 1.4, z0), (x, legs + 3.6, z0 + length / 14), 0.12, shade(white, 0.85), 4, detail=True)
prop.box((0, legs + 3.5, middle), (4.4, 0.3, length - 2), shade(white, 0.8))
# Machinery house, the driver's cab with its lit window, the A-frame and its stays.
prop.box((0, legs + 6, -back + 8), (9, 5.5, 13), "#FFFFFF", "Paint")
prop.box((0, legs - 0.8, 6), (3.2, 2.8, 3.6), dark)
prop.box((0, legs - 0.6, 7.83), (2.6, 1.2, 0.06), "#FFD9A0", "Glow")
for x in (-3, 3):
    prop.strut((x, legs + 3, -2), (0, legs + 20, 0), 0.6, "#FFFFFF", 4, material="Paint")
prop.strut((0, legs + 20, 0), (0, legs + 3.8, reach - 4), 0.22, white, 4)
prop.strut((0, legs + 20, 0), (0, legs + 3.8, -back + 2), 0.22, white, 4)
# Lamps: floodlights under the boom and over the portal, red markers on the A-frame and the boom's tip.
for z in (10, 28, 46):
    prop.box((0, legs + 1.1, z), (1.6, 0.2, 0.8), "#FFF1D6", "Glow")
for x in (-span_x / 2, span_x / 2):
    prop.box((x, legs - 2.3, -span_z / 2 - 0.9), (0.9, 0.5, 0.2), "#FFF1D6", "Glow")
prop.box((0, legs + 20.4, 0), (0.5, 0.5, 0.5), "#FF2A1A", "Glow")
prop.box((0, legs + 3.9, reach - 0.6), (0.6, 0.6, 0.6), "#FF2A1A", "Glow")
