"""Ten-spoke: ten straight slender spokes in a deep concave face."""
rim = Rim(id="wheel-ten-spoke", spokes=10, spoke_width=(0.3, 0.16), ridge=0.008, depth=0.06, concave=0.09,
          set_back=0.02, lip=0.035, hub_radius=0.2, bolts=5)
