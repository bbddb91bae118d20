# A warehouse of the quay, 70 m by 26 m and 11 m to the eaves: ribbed walls under a shallow roof, roller doors and a
# strip of lit windows on the long side that faces -z, a loading canopy.
prop = Prop("warehouse", occlusion_reach=2.5)
w, d, h = 70, 26, 11
walls, roof = "#8A9099", "#5E6268"
prop.box((0, h / 2, 0), (w, h, d), walls)
prop.prism([(-w / 2 - 0.5, -d / 2 - 0.5), (w / 2 + 0.5, -d / 2 - 0.5), (w / 2 + 0.5, 0), (-w / 2 - 0.5, 0)], h, h + 1.6,
           roof)
prop.prism([(-w / 2 - 0.5, 0), (w / 2 + 0.5, 0), (w / 2 + 0.5, d / 2 + 0.5), (-w / 2 - 0.5, d / 2 + 0.5)], h, h + 1.6,
           roof)
for side, yaw in ((-1, 90), (1, -90)):
    prop.ribs((0, h / 2, side * (d / 2)), w - 1, h - 0.6, 28, 0.12, shade(walls, 0.9), yaw=yaw, material="Props")
for x in (-27, -15, -3, 9, 21):
    prop.box((x, 2.8, -d / 2 - 0.06), (6, 5.6, 0.12), "#B8BCC2")
    prop.box((x, 5.9, -d / 2 - 0.6), (7, 0.2, 1.2), "#3D4046")
prop.box((0, 8.4, -d / 2 - 0.05), (w - 6, 0.9, 0.1), "#FFD9A0", "Glow")
prop.box((0, 0.15, -d / 2 - 4), (w - 4, 0.3, 8), "#6C6860")
