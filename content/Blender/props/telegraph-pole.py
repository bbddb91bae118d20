# A wooden line pole, 8.5 m, a crossbar with three insulators; the bar runs along x.
prop = Prop("telegraph-pole", occlusion_reach=0.5)
wood = "#6B4F36"
prop.cylinder((0, 0, 0), 0.16, 8.5, wood, sides=6, top_radius=0.12)
prop.box((0, 7.9, 0), (2.3, 0.14, 0.14), shade(wood, 0.85))
prop.strut((-0.7, 7.85, 0), (0, 7.1, 0), 0.04, shade(wood, 0.7), 4)
prop.strut((0.7, 7.85, 0), (0, 7.1, 0), 0.04, shade(wood, 0.7), 4)
for x in (-1.0, 0.0, 1.0):
    prop.cylinder((x, 7.97, 0), 0.05, 0.18, "#D8D4C8", sides=5, detail=True)
