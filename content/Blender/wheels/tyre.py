"""The tyre, brake disc and calliper that every rim design sits in."""
tyre = Tyre()
