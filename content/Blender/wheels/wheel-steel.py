"""Steel: a pressed steel disc with eight slots, a solid outer ring and four bolts."""
rim = Rim(id="wheel-steel", spokes=8, spoke_width=(0.8, 0.62), ridge=0.004, depth=0.03, concave=0.05, set_back=0.03,
          lip=0.04, hub_radius=0.4, hub_raise=0.02, outer_ring=0.08, bolts=4)
