"""Turbine: fourteen twisted blades, each tilted like a fan's, round a broad hub."""
rim = Rim(id="wheel-turbine", spokes=14, spoke_width=(0.5, 0.34), twist=35, tilt=0.03, ridge=0.0, depth=0.04,
          concave=0.02, set_back=0.02, lip=0.04, hub_radius=0.26, bolts=5)
