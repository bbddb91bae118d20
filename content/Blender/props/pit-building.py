# The low building of the proving ground: offices with a band of windows facing -z, a flat roof with plant on it.
prop = Prop("pit-building", occlusion_reach=2.0)
w, d, h = 40, 18, 8
prop.box((0, h / 2, 0), (w, h, d), "#C9CDD3")
prop.box((0, h + 0.3, 0), (w + 1.2, 0.6, d + 1.2), "#8D9197")
prop.box((0, 5.4, -d / 2 - 0.03), (w - 4, 1.6, 0.06), "#9FD3F0", "Glow")
prop.box((0, 2.0, -d / 2 - 0.03), (w - 4, 1.6, 0.06), "#2C3E50")
for x in (-12, 0, 12):
    prop.box((x, h + 1.3, 2), (4, 1.6, 3), "#A6AAB0")
prop.box((0, 3.9, -d / 2 - 1.5), (w, 0.25, 3), "#2F6FD8")
