# A reflector block bolted on a barrier's top: a yellow tooth with a lens on each face along the road. All of it is
# detail, drawn only close by, where it streams past.
prop = Prop("barrier-reflector", occlusion_reach=0.2)
prop.box((0, 0.09, 0), (0.16, 0.18, 0.1), "#E8B626", detail=True)
for yaw in (0, 180):
    prop.plate([(-0.05, 0.05), (0.05, 0.05), (0.05, 0.14), (-0.05, 0.14)], -0.051, 0.01, "#FFF0C0", detail=True,
               yaw=yaw)
