# A roadside board on two legs, facing -z, under two lamps: the made-up oil brand TORQA. A dark face carries the
# brand's emblem (a disc split by a dark chevron), its name in bold block letters and a band with RACING OIL; all
# that is painted takes the colour the game tints each board with.
import bmesh  # noqa: E402
from mathutils import Vector  # noqa: E402

prop = Prop("billboard", occlusion_reach=1.0)
steel = "#4B5058"
dark = "#1C1D21"
for x in (-3.5, 3.5):
    prop.box((x, 2.8, 0.3), (0.35, 5.6, 0.35), steel)
prop.box((0, 4.7, 0.35), (8.2, 0.25, 0.25), steel)
prop.box((0, 6.5, 0), (10, 4, 0.3), "#24262B")
prop.box((0, 6.5, 0.05), (10.3, 4.3, 0.2), shade(steel, 0.8))
# A painted rim round the face and the band along its foot.
for y, h in ((8.52, 0.12), (4.9, 0.6)):
    prop.box((0, y, -0.16), (9.8, h, 0.04), "#FFFFFF", "Paint")
for x in (-4.84, 4.84):
    prop.box((x, 6.7, -0.16), (0.12, 3.7, 0.04), "#FFFFFF", "Paint")

# Block letters five cells high; each run of filled cells is one flat bar, runs that repeat row after row one bar.
GLYPHS = {
    "T": ("#####", "..#..", "..#..", "..#..", "..#.."),
    "O": (".###.", "#...#", "#...#", "#...#", ".###."),
    "R": ("####.", "#...#", "####.", "#..#.", "#...#"),
    "Q": (".###.", "#...#", "#.#.#", "#..#.", ".##.#"),
    "A": (".###.", "#...#", "#####", "#...#", "#...#"),
    "C": (".####", "#....", "#....", "#....", ".####"),
    "I": ("###", ".#.", ".#.", ".#.", "###"),
    "N": ("#...#", "##..#", "#.#.#", "#..##", "#...#"),
    "G": (".####", "#....", "#..##", "#...#", ".###."),
    "L": ("#....", "#....", "#....", "#....", "#####"),
    " ": ("..", "..", "..", "..", ".."),
}


def lettering(text, left, bottom, cell, tall, colour, material, z):
    x = left
    for ch in text:
        rows = GLYPHS[ch]
        open_bars = {}
        for r, row in enumerate(reversed(rows)):
            runs, start = [], None
            for c, filled in enumerate(row + "."):
                if filled == "#" and start is None:
                    start = c
                elif filled != "#" and start is not None:
                    runs.append((start, c))
                    start = None
            bars = {}
            for run in runs:
                bars[run] = open_bars.pop(run, r)
            for (c0, c1), r0 in open_bars.items():
                bar(x, bottom, cell, tall, c0, c1, r0, r, colour, material, z)
            open_bars = bars
        for (c0, c1), r0 in open_bars.items():
            bar(x, bottom, cell, tall, c0, c1, r0, len(rows), colour, material, z)
        x += cell * (len(rows[0]) + 1)


def bar(x, bottom, cell, tall, c0, c1, r0, r1, colour, material, z):
    x0, x1, y0, y1 = x + c0 * cell, x + c1 * cell, bottom + r0 * tall, bottom + r1 * tall
    face([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], z, colour, material)


def face(outline, z, colour, material="Props"):
    """One flat face in (x, y) on the plane `z`, looking down -z: print on the board, without edges to draw."""
    bm = bmesh.new()
    bm.faces.new([bm.verts.new(Vector((x, -z, y))) for x, y in outline])
    for f in bm.faces:
        f.normal_update()
        if f.normal.y < 0:  # the game's -z is Blender's +y
            f.normal_flip()
    return prop.part(bm, colour, material, False)


lettering("TORQA", -1.5, 5.93, 0.21, 0.36, "#FFFFFF", "Paint", -0.19)
lettering("RACING OIL", -0.27, 4.72, 0.07, 0.07, dark, "Props", -0.2)
# The emblem: a painted disc with a dark chevron across it, pointing ahead.
face([(-3.1 + 1.25 * math.sin(a * math.pi / 8), 6.83 + 1.25 * math.cos(a * math.pi / 8)) for a in range(16)], -0.17,
     "#FFFFFF", "Paint")
for x in (-3.75, -3.05):
    face([(x, 7.43), (x + 0.4, 7.43), (x + 1.4, 6.83), (x + 0.4, 6.23), (x, 6.23), (x + 1.0, 6.83)], -0.19, dark)
for x in (-2.5, 2.5):
    prop.strut((x, 8.6, 0.1), (x, 9.0, -0.9), 0.05, steel, 4)
    prop.box((x, 8.95, -1.0), (0.8, 0.14, 0.3), "#FFF1D6", "Glow")
