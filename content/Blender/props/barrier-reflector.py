# A reflector post bolted on a barrier's top: a slim white post under a black band, an amber lens on each face along
# the road. All of it is detail, drawn only close by, where it streams past.
prop = Prop("barrier-reflector", occlusion_reach=0.2)
prop.box((0, 0.17, 0), (0.08, 0.34, 0.06), "#E4E4DE", detail=True)
prop.box((0, 0.39, 0), (0.085, 0.1, 0.065), "#1E2024", detail=True)
for yaw in (0, 180):
    prop.plate([(-0.028, 0.24), (0.028, 0.24), (0.028, 0.32), (-0.028, 0.32)], -0.036, 0.008, "#FFB020",
               detail=True, yaw=yaw)
