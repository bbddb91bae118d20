# Four old tyres stacked, tied with a rope of white paint.
prop = Prop("tyre-stack", occlusion_reach=0.3)
for i in range(4):
    y = 0.27 * i
    prop.cylinder((0, y, 0), 0.34, 0.14, "#1E1F22", sides=12, top_radius=0.36, cap=False)
    prop.cylinder((0, y + 0.14, 0), 0.36, 0.12, "#1E1F22", sides=12, top_radius=0.34, cap=i == 3)
prop.cylinder((0, 1.06, 0), 0.2, 0.02, "#0C0C0D", sides=10)
prop.box((0.345, 0.55, 0), (0.03, 1.08, 0.1), "#E9E6DF", detail=True)
