"""Five-spoke: five broad ridged spokes flaring toward the rim, a slight concave face."""
rim = Rim(id="wheel-five-spoke", spokes=5, spoke_width=(0.44, 0.3), ridge=0.014, depth=0.07, concave=0.05, steps=3,
          set_back=0.015, lip=0.04, hub_radius=0.22, bolts=5)
