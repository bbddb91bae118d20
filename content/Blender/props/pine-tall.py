# A tall narrow pine of the pass, 16 m, four skirts of branches.
prop = Prop("pine-tall")
prop.pine(16, 5.2, 4, "#2E5A36", seed=1, sides=5)
