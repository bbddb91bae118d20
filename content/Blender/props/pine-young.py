# A young pine, 6 m, dense and a lighter green.
prop = Prop("pine-young")
prop.pine(6, 3.0, 3, "#4A7A3E", seed=3, sides=5)
