# A corner board on two posts, facing -z: three black chevrons pointing to +x on yellow.
prop = Prop("chevron-sign", occlusion_reach=0.4)
for x in (-1.1, 1.1):
    prop.box((x, 1.0, 0.06), (0.1, 2.0, 0.1), "#8C9096")
prop.box((0, 1.65, 0), (3.0, 1.0, 0.08), "#F2C230")
for x in (-0.9, 0.0, 0.9):
    prop.plate([(x - 0.3, 2.0), (x - 0.05, 2.0), (x + 0.3, 1.65), (x - 0.05, 1.3), (x - 0.3, 1.3), (x + 0.05, 1.65)],
               -0.06, 0.02, "#151517")
