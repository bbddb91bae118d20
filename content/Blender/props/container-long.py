# A forty-foot box container; the game paints each one it stacks.
prop = Prop("container-long")
prop.container(12.19)
