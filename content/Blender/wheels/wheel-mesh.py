"""Mesh: ten thin straight spokes crossed by ten turned the other way, over a wide polished lip."""
rim = Rim(id="wheel-mesh", spokes=10, spoke_width=(0.16, 0.1), twist=22, crossed=True, steps=1, ridge=0.006,
          depth=0.045, concave=0.05, set_back=0.05, lip=0.08, hub_radius=0.2, bolts=5)
