"""Split-Y: five spokes, each forking halfway into two branches that spread to the rim."""
rim = Rim(id="wheel-split-y", spokes=5, spoke_width=(0.3, 0.1), split=9, split_at=0.42, ridge=0.01, depth=0.06,
          concave=0.06, set_back=0.02, lip=0.045, hub_radius=0.21, bolts=5)
