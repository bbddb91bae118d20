"""Deep dish: six broad spokes set far back behind a wide lip, the dish wall between them."""
rim = Rim(id="wheel-deep-dish", spokes=6, spoke_width=(0.42, 0.28), ridge=0.014, depth=0.05, concave=0.0,
          set_back=0.13, lip=0.12, hub_radius=0.2, bolts=5)
