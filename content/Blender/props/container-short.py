# A twenty-foot box container; the game paints each one it stacks.
prop = Prop("container-short")
prop.container(6.06)
