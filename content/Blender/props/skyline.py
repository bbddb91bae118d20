# The city across the water, 1000 m of towers facing -z, grey-blue in the haze, windows lit for the evening.
prop = Prop("skyline", occlusion_reach=8.0)
rng = random.Random(7)
x = -500
while x < 500:
    w = rng.uniform(18, 46)
    d = rng.uniform(18, 40)
    h = rng.uniform(20, 60) if abs(x) > 260 else rng.uniform(40, 140)
    z = rng.uniform(-30, 60)
    tone = rng.uniform(0.85, 1.1)
    prop.box((x + w / 2, h / 2, z), (w, h, d), shade("#4E5A70", tone), "Rock")
    if h > 70:
        prop.box((x + w / 2, h + 3, z), (w * 0.6, 6, d * 0.6), shade("#4E5A70", tone * 0.9), "Rock")
    for y in range(8, int(h) - 4, 14):
        if rng.random() < 0.55:
            prop.box((x + w / 2, y, z - d / 2 - 0.2), (w * 0.8, 1.6, 0.3), "#FFCF8A", "Glow")
    x += w + rng.uniform(2, 14)
