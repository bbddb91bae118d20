# A 10 m yard lamp: a tapered steel pole on a footing, an arm reaching toward +z and a lamp whose deep lens glows
# under it.
prop = Prop("lamp-post")
steel = "#5B616B"
prop.cylinder((0, 0, 0), 0.32, 0.55, shade(steel, 0.8), sides=6)
prop.cylinder((0, 0.55, 0), 0.14, 9.45, steel, sides=7, top_radius=0.08)
prop.strut((0, 9.6, 0), (0, 9.95, 1.9), 0.06, steel, 5)
prop.box((0, 10.05, 2.15), (0.56, 0.16, 1.16), shade(steel, 0.6))
# The lens hangs deep below the housing, so the lit lamp shows from the side and from afar, not only from under it.
prop.box((0, 9.86, 2.15), (0.5, 0.22, 1.06), "#FFE6B8", "Glow", bottom=True)
# The hatch and the bolts at the foot.
prop.box((0, 1.6, 0.13), (0.12, 0.32, 0.03), shade(steel, 0.7), detail=True)
for x, z in ((0.22, 0.22), (-0.22, 0.22), (0.22, -0.22), (-0.22, -0.22)):
    prop.cylinder((x, 0.55, z), 0.035, 0.07, "#3A3C40", sides=4, detail=True)
