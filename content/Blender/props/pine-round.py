# A broad old pine, 12 m, three wide skirts.
prop = Prop("pine-round")
prop.pine(12, 6.8, 3, "#35603A", seed=2, sides=6, droop=0.5)
