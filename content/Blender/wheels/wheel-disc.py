"""Disc: a flat aero disc pierced by six short slots near its edge."""
rim = Rim(id="wheel-disc", spokes=6, spoke_width=(0.86, 0.8), ridge=0.0, depth=0.03, concave=0.015, set_back=0.015,
          lip=0.035, hub_radius=0.5, hub_raise=0.006, outer_ring=0.05, bolts=4)
