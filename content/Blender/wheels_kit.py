"""The shared modelling kit of the wheel scripts. A rim design is a short script of its own that sets `rim` to a
`Rim`; the tyre, brake disc and calliper that every wheel shares are the script that sets `tyre` to a `Tyre`. Run
`blender -b --factory-startup --python wheels_kit.py -- SCRIPT` (scripts/make-content does) to model the script and
export it to Models/Wheels/<id>.glb.

A unit wheel in the game's axes: the axle along x with the rim's face toward +x, y up, z forward; the tyre's outer
radius is 1 and its width 1, and a car scales the wheel to its own radius and width. Everything is modelled at a
tyre's true proportions (its width ASPECT times its radius) and stretched along the axle as it is written, so the
numbers below read as shares of the tyre's radius. Points are given round the axle as (x, r, angle), the angle in
degrees from the top toward the front.

A rim exports three nodes, "Primary" (spokes and hub, the rim's first paint), "Secondary" (lip, dish and barrel, its
second paint) and "Screws" (bolts and centre cap, chrome); the shared file exports "Tyre" (the tyre, "Rubber", and
the brake disc, "Disc", which turn with the wheel) and "Calliper" (which the game holds still, modelled at the top
of the disc). Each node's ambient occlusion is baked into its vertex colours, with darker marks (tread grooves, the
disc's vents and slots, the shield behind the disc) multiplied in.
"""
import json
import math
import os
import sys
from dataclasses import dataclass

import bmesh
import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from car_kit import source_hash  # noqa: E402  (the hash the game's staleness test computes)

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(CONTENT, "Models", "Wheels")
ASPECT = 0.667  # the modelled tyre's width over its radius; the export stretches x by 1 / ASPECT
# The surface kinds, by the names the game maps to its materials.
MATERIALS = {
    "Primary": (0.8, 0.8, 0.82), "Secondary": (0.6, 0.6, 0.62), "Chrome": (0.9, 0.9, 0.9),
    "Rubber": (0.05, 0.05, 0.055), "Disc": (0.3, 0.3, 0.32), "Calliper": (0.7, 0.05, 0.04),
}

# The shared proportions, as shares of the tyre's radius (x: half the tyre's width is ASPECT / 2).
TYRE_SEGMENTS = 24
RIM_SEGMENTS = 24
HUB_SEGMENTS = 16
LIP_OUTER = 0.785  # the rim's flange over the tyre's bead
LIP_FRONT = 0.318  # x of the lip's face
BARREL_RADIUS = 0.70  # the barrel's inside, where the spokes end
BARREL_BACK = -0.29
BOLT_CIRCLE = 0.135
CAP_RADIUS = 0.07
DISC_RADIUS = 0.58
DISC_FRONT = 0.06
DISC_BACK = -0.03


@dataclass
class Rim:
    """One rim design. Spoke widths are shares of the spacing between spokes, at the hub and at the rim."""
    id: str
    spokes: int = 5
    spoke_width: tuple = (0.4, 0.3)
    twist: float = 0  # degrees a spoke turns from hub to rim
    crossed: bool = False  # a second set turned the other way, lying behind the first (mesh wheels)
    split: float = 0  # degrees each spoke's two branches spread from where it forks (0: no fork)
    split_at: float = 0.45  # share of the spoke's length where it forks
    tilt: float = 0  # how much deeper a spoke's trailing edge sits than its leading one (turbine blades)
    ridge: float = 0.008  # how far a spoke's centre line stands above its edges
    depth: float = 0.06  # a spoke's thickness along the axle
    concave: float = 0.03  # how far the hub sinks behind where the spokes meet the rim
    set_back: float = 0.02  # how far the spokes' outer ends sit behind the lip's face: the dish
    lip: float = 0.05  # the lip's radial width
    hub_radius: float = 0.22
    hub_raise: float = 0.012  # the hub's face over the spokes' roots
    outer_ring: float = 0  # a solid ring of the face inside the lip, where the spokes stop (steel and disc wheels)
    bolts: int = 5
    steps: int = 2  # lengths a spoke is built of: more for a curved or flaring spoke


@dataclass
class Tyre:
    id: str = "tyre"


def polar(x, r, a):
    """The game's point at x, radius r and angle a (degrees from the top toward the front)."""
    t = math.radians(a)
    return (x, r * math.cos(t), r * math.sin(t))


def to_blender(p):
    """Game axes to Blender's, stretched along the axle; the glTF exporter turns them back into the game's."""
    x, y, z = p
    return Vector((x / ASPECT, -z, y))


def direction(p):
    x, y, z = p
    return Vector((x, -z, y))


class Kit:
    def __init__(self):
        self.materials = {}
        self.objects = []

    def material(self, name):
        if name not in self.materials:
            m = bpy.data.materials.new(name)
            m.use_nodes = True
            m.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*MATERIALS[name], 1)
            self.materials[name] = m
        return self.materials[name]

    def part(self, name, kinds):
        """A new node of the export: a bmesh, its material slots in order, and a tint per vertex."""
        bm = bmesh.new()
        return Part(name, kinds, bm, bm.verts.layers.float.new("tint"))

    def finish(self, part, smooth_angle=40):
        mesh = bpy.data.meshes.new(part.name)
        bmesh.ops.remove_doubles(part.bm, verts=part.bm.verts, dist=1e-5)
        part.bm.to_mesh(mesh)
        part.bm.free()
        obj = bpy.data.objects.new(part.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        for k in part.kinds:
            mesh.materials.append(self.material(k))
        for p in mesh.polygons:
            p.use_smooth = True
        # Smooth over curves, sharp where faces meet at a real edge (spoke sides, lip corners, bolt flats).
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.radians(smooth_angle)
        self.objects.append(obj)
        return obj

    def bake_occlusion(self):
        """Ambient occlusion into every node's vertex colours, then each vertex's tint multiplied in."""
        scene = bpy.context.scene
        scene.render.engine = "CYCLES"
        scene.cycles.device = "CPU"
        scene.cycles.samples = 48
        scene.cycles.use_denoising = False
        scene.render.threads_mode = "FIXED"
        scene.render.threads = 3
        scene.world = bpy.data.worlds.new("Studio")
        # Occlusion reaches a third of the radius: the barrel behind the spokes, the spokes' roots, the bolts' feet.
        scene.world.light_settings.distance = 0.3
        for obj in self.objects:
            attribute = obj.data.color_attributes.new("Occlusion", "FLOAT_COLOR", "POINT")
            obj.data.color_attributes.active_color = attribute
            bpy.ops.object.select_all(action="DESELECT")
            obj.select_set(True)
            bpy.context.view_layer.objects.active = obj
            bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
            tints = obj.data.attributes["tint"].data
            for i, c in enumerate(attribute.data):
                v = (0.3 + 0.7 * c.color[0]) * tints[i].value
                c.color = (v, v, v, 1)
            obj.data.attributes.remove(obj.data.attributes["tint"])


class Part:
    def __init__(self, name, kinds, bm, tint):
        self.name = name
        self.kinds = kinds
        self.bm = bm
        self.tint = tint

    def vert(self, p, tint=1.0):
        v = self.bm.verts.new(to_blender(p))
        v[self.tint] = tint
        return v

    def face(self, verts, kind, facing):
        """A face of material `kind` that looks along `facing` (a direction in the game's axes)."""
        f = self.bm.faces.new(verts)
        f.material_index = self.kinds.index(kind)
        f.normal_update()
        if f.normal.dot(direction(facing)) < 0:
            f.normal_flip()
        return f

    def revolve(self, profile, segments, kind, inside, tints=None, start=0.0, span=360.0):
        """A surface of revolution from (x, r) points; each face looks away from the point (x, r) `inside` of the
        profile's plane. A point at r = 0 closes the surface."""
        closed = span >= 360
        steps = segments if closed else segments + 1
        rings = []
        for i, (x, r) in enumerate(profile):
            tint = tints[i] if tints else 1.0
            if r < 1e-5:
                rings.append([self.vert((x, 0, 0), tint)] * steps)
            else:
                rings.append([self.vert(polar(x, r, start + span * j / segments), tint) for j in range(steps)])
        for i in range(len(profile) - 1):
            (x0, r0), (x1, r1) = profile[i], profile[i + 1]
            # The profile's normal in its plane, turned away from `inside`.
            nx, nr = -(r1 - r0), x1 - x0
            mx, mr = (x0 + x1) / 2, (r0 + r1) / 2
            if nx * (mx - inside[0]) + nr * (mr - inside[1]) < 0:
                nx, nr = -nx, -nr
            for j in range(segments):
                k = (j + 1) % steps
                quad = [rings[i][j], rings[i][k], rings[i + 1][k], rings[i + 1][j]]
                verts = [v for n, v in enumerate(quad) if v not in quad[:n]]
                if len(verts) < 3:
                    continue
                a = start + span * (j + 0.5) / segments
                t = math.radians(a)
                self.face(verts, kind, (nx, nr * math.cos(t), nr * math.sin(t)))


# --- the rim ----------------------------------------------------------------------------------------------------


def lip_inner(rim):
    return LIP_OUTER - rim.lip


def wall_radius(rim):
    """The dish wall's radius between the lip and the spokes: the barrel's, or the lip's inner edge when that is
    smaller."""
    return min(lip_inner(rim) - 0.005, BARREL_RADIUS)


def face_x(rim, r):
    """Where the face sits along the axle at radius r: set back behind the lip, sinking toward the hub."""
    outer = wall_radius(rim)
    t = max(0.0, min(1.0, (r - rim.hub_radius) / (outer - rim.hub_radius)))
    return LIP_FRONT - 0.008 - rim.set_back - rim.concave * (1 - t) ** 2


def spoke(part, rim, angle, r0, r1, w0, w1, twist, back=0.0, steps=3, taper=0.75):
    """One spoke from radius r0 to r1 round `angle`, its half widths w0 and w1 in degrees, its outer end turned by
    `twist` degrees; `back` sets it deeper, behind a set that crosses it."""
    fronts, backs = [], []
    for i in range(steps + 1):
        t = i / steps
        r = r0 + (r1 - r0) * t
        a = angle + twist * t
        w = w0 + (w1 - w0) * t
        x = face_x(rim, r) - back
        lead, trail = x + rim.tilt / 2, x - rim.tilt / 2
        fronts.append([part.vert(polar(lead - 0.004, r, a - w)), part.vert(polar(x + rim.ridge, r, a)),
                       part.vert(polar(trail - 0.004, r, a + w))])
        backs.append([part.vert(polar(x - rim.depth, r, a - w * taper)),
                      part.vert(polar(x - rim.depth, r, a + w * taper))])
    for i in range(steps):
        a = angle + twist * (i + 0.5) / steps
        side = math.radians(a + 90)
        tangent = (0, math.cos(side), math.sin(side))
        f0, f1, b0, b1 = fronts[i], fronts[i + 1], backs[i], backs[i + 1]
        part.face([f0[0], f0[1], f1[1], f1[0]], "Primary", (1, 0, 0))
        part.face([f0[1], f0[2], f1[2], f1[1]], "Primary", (1, 0, 0))
        part.face([f0[0], f1[0], b1[0], b0[0]], "Primary", tuple(-c for c in tangent))
        part.face([f0[2], f1[2], b1[1], b0[1]], "Primary", tangent)


def build_face(kit, rim):
    part = kit.part("Primary", ["Primary"])
    pitch = 360 / rim.spokes
    r0 = rim.hub_radius * 0.8
    r1 = wall_radius(rim) + 0.012 - rim.outer_ring

    def half(share, r):
        return share * pitch / 2

    for k in range(rim.spokes):
        a = pitch * k
        w0, w1 = half(rim.spoke_width[0], r0), half(rim.spoke_width[1], r1)
        if rim.split:
            # A stem to the fork, then two branches side by side that spread to the rim.
            rs = r0 + (r1 - r0) * rim.split_at
            ws = w0 + (w1 * 2 - w0) * rim.split_at
            spoke(part, rim, a, r0, rs, w0, ws, 0, steps=1)
            for s in (-1, 1):
                start = a + s * ws / 2
                spoke(part, rim, start, rs, r1, ws / 2, w1, s * rim.split + rim.twist, steps=rim.steps)
        else:
            spoke(part, rim, a, r0, r1, w0, w1, rim.twist, steps=rim.steps)
        if rim.crossed:
            spoke(part, rim, a + pitch / 2, r0, r1, w0, w1, -rim.twist, back=0.014, steps=rim.steps)
    # The hub: a raised face with a chamfered edge, over the spokes' roots; the bolts stand on it.
    rh = rim.hub_radius
    hx = face_x(rim, rh) + rim.hub_raise
    part.revolve([(hx - rim.depth - 0.03, rh), (hx - 0.012, rh), (hx, rh - 0.02), (hx, CAP_RADIUS * 0.6)],
                 HUB_SEGMENTS if rh < 0.3 else RIM_SEGMENTS, "Primary", (hx - 0.2, 0))
    if rim.outer_ring > 0:
        # A solid ring between the spokes' ends and the dish wall, as on a pressed steel wheel.
        ro = wall_radius(rim) + 0.01
        ri = ro - rim.outer_ring - 0.012
        xo, xi = face_x(rim, ro), face_x(rim, ri)
        part.revolve([(xo + 0.006, ro), (xi + 0.006, ri + 0.012), (xi - 0.01, ri)],
                     RIM_SEGMENTS, "Primary", ((xo + xi) / 2 - 0.1, (ro + ri) / 2))
    return kit.finish(part)


def build_lip_and_barrel(kit, rim):
    """The lip's face and rounded edges, the dish wall back to the spokes, and the barrel behind them."""
    part = kit.part("Secondary", ["Secondary"])
    ri = lip_inner(rim)
    rw = wall_radius(rim)
    xf = face_x(rim, rw)
    # Outside: the flange over the tyre's bead, rounded onto the lip's face.
    part.revolve([(LIP_FRONT - 0.035, LIP_OUTER + 0.006), (LIP_FRONT, LIP_OUTER - 0.01), (LIP_FRONT, ri + 0.008),
                  (LIP_FRONT - 0.008, ri)],
                 RIM_SEGMENTS, "Secondary", (LIP_FRONT - 0.05, (LIP_OUTER + ri) / 2))
    # Inside: the dish wall from the lip's inner edge back past the spokes, then the barrel to the back, seen from
    # the axle; a dark band where the barrel meets the back.
    part.revolve([(LIP_FRONT - 0.008, ri), (xf, rw), (BARREL_BACK, rw - 0.015)],
                 RIM_SEGMENTS, "Secondary", (0, 5), tints=[1, 0.95, 0.4])
    return kit.finish(part)


def build_screws(kit, rim):
    part = kit.part("Screws", ["Chrome"])
    hx = face_x(rim, rim.hub_radius) + rim.hub_raise
    for k in range(rim.bolts):
        a = 360 * k / rim.bolts + 180 / rim.bolts
        _, cy, cz = polar(0, BOLT_CIRCLE, a)
        # A hexagonal head on the hub, a little narrower at its top.
        low, top = [], []
        for j in range(6):
            t = math.radians(60 * j + 30)
            for ring, x, s in ((low, hx - 0.004, 0.024), (top, hx + 0.032, 0.019)):
                ring.append(part.vert((x, cy + s * math.cos(t), cz + s * math.sin(t))))
        for j in range(6):
            k2 = (j + 1) % 6
            t = math.radians(60 * j + 60)
            part.face([low[j], low[k2], top[k2], top[j]], "Chrome", (0.2, math.cos(t), math.sin(t)))
        part.face(top, "Chrome", (1, 0, 0))
    # The centre cap: a low chrome dome.
    part.revolve([(hx - 0.005, CAP_RADIUS), (hx + 0.028, CAP_RADIUS * 0.8), (hx + 0.04, 0)], 10, "Chrome",
                 (hx - 0.1, 0))
    return kit.finish(part, smooth_angle=50)


# --- the tyre, disc and calliper ---------------------------------------------------------------------------------

# The tyre's half profile from the bead on the face side over the tread to the bead on the inner side: a rounded
# sidewall with a bulge, a soft shoulder, and a tread with two grooves.
TYRE_PROFILE = [
    (0.27, 0.74), (0.315, 0.805), (0.33, 0.885), (0.3, 0.962), (0.245, 0.997),
    (0.105, 1.0), (0.082, 0.972), (0.058, 1.0), (-0.058, 1.0), (-0.082, 0.972), (-0.105, 1.0),
    (-0.245, 0.997), (-0.326, 0.9), (-0.27, 0.74),
]
TYRE_TINTS = [0.7, 1, 1, 1, 1, 1, 0.45, 1, 1, 0.45, 1, 1, 1, 0.7]


def build_tyre(kit):
    part = kit.part("Tyre", ["Rubber", "Disc"])
    part.revolve(TYRE_PROFILE, TYRE_SEGMENTS, "Rubber", (0, 0.87), tints=TYRE_TINTS)
    # A dark shield behind the disc, so nothing shows through the spokes but the brake.
    part.revolve([(BARREL_BACK + 0.02, BARREL_RADIUS - 0.01), (BARREL_BACK + 0.02, 0)], HUB_SEGMENTS, "Rubber",
                 (BARREL_BACK - 0.1, 0.3), tints=[0.25, 0.25])
    # The disc: its bell round the hub, the braking face, and the rim with the vents between its two plates.
    hat, bell = 0.24, DISC_FRONT + 0.07
    part.revolve([(bell, 0), (bell, hat), (DISC_FRONT, hat + 0.02), (DISC_FRONT, DISC_RADIUS),
                  ((DISC_FRONT + DISC_BACK) / 2, DISC_RADIUS), (DISC_BACK, DISC_RADIUS)],
                 18, "Disc", (DISC_BACK - 0.05, 0.1), tints=[0.8, 0.9, 0.8, 1, 0.2, 0.85])
    # Slots across the braking face.
    for k in range(6):
        a = 60 * k
        x = DISC_FRONT + 0.002
        quad = [part.vert(polar(x, 0.33, a - 1.4), 0.25), part.vert(polar(x, 0.33, a + 1.4), 0.25),
                part.vert(polar(x, 0.53, a + 11.4), 0.25), part.vert(polar(x, 0.53, a + 8.6), 0.25)]
        part.face(quad, "Disc", (1, 0, 0))
    return kit.finish(part, smooth_angle=35)


def build_calliper(kit):
    """The calliper over the top of the disc: a curved block astride it, its outer body wider than its back."""
    part = kit.part("Calliper", ["Calliper"])
    half = 22
    steps = 3
    # Its section round the disc's edge, from the outside face over the top to the inside.
    section = [(0.115, 0.44), (0.13, 0.6), (0.1, 0.655), (-0.03, 0.66), (-0.075, 0.62), (-0.08, 0.48)]
    rings = []
    for i in range(steps + 1):
        a = -half + 2 * half * i / steps
        shrink = 1 if 0 < i < steps else 0.97
        rings.append([part.vert(polar(x, r * shrink + (1 - shrink) * 0.55, a)) for x, r in section])
    n = len(section)
    centre = (0.02, 0.55)
    for i in range(steps):
        for j in range(n - 1):
            (x0, r0), (x1, r1) = section[j], section[j + 1]
            nx, nr = -(r1 - r0), x1 - x0
            if nx * ((x0 + x1) / 2 - centre[0]) + nr * ((r0 + r1) / 2 - centre[1]) < 0:
                nx, nr = -nx, -nr
            t = math.radians(-half + 2 * half * (i + 0.5) / steps)
            part.face([rings[i][j], rings[i][j + 1], rings[i + 1][j + 1], rings[i + 1][j]], "Calliper",
                      (nx, nr * math.cos(t), nr * math.sin(t)))
    for ring, a in ((rings[0], -half - 90), (rings[-1], half + 90)):
        t = math.radians(a)
        part.face(list(ring), "Calliper", (0, math.cos(t), math.sin(t)))
    return kit.finish(part, smooth_angle=35)


# --- export -----------------------------------------------------------------------------------------------------


def build(item, script):
    """Models `item`, a Rim or the Tyre, bakes its occlusion and writes Models/Wheels/<id>.glb."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    kit = Kit()
    if isinstance(item, Rim):
        build_face(kit, item)
        build_lip_and_barrel(kit, item)
        build_screws(kit, item)
    else:
        build_tyre(kit)
        build_calliper(kit)
    kit.bake_occlusion()
    sources = ["Blender/wheels_kit.py", "Blender/wheels/" + os.path.basename(script)]
    bpy.context.scene["sources"] = json.dumps(sources)
    bpy.context.scene["sourceHash"] = source_hash(sources)
    os.makedirs(OUT_DIR, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=os.path.join(OUT_DIR, item.id + ".glb"), export_format="GLB",
                              export_extras=True, export_yup=True, export_apply=True, export_texcoords=False,
                              export_normals=True, export_colors=True, export_cameras=False, export_lights=False,
                              export_materials="EXPORT", export_image_format="NONE")
    faces = sum(len(o.data.polygons) for o in kit.objects)
    triangles = sum(len(p.vertices) - 2 for o in kit.objects for p in o.data.polygons)
    print("wrote", item.id, faces, "faces", triangles, "triangles")


if __name__ == "__main__":
    script = os.path.abspath(sys.argv[sys.argv.index("--") + 1])
    scope = {"Rim": Rim, "Tyre": Tyre}
    with open(script) as f:
        exec(compile(f.read(), script, "exec"), scope)
    build(scope.get("rim") or scope["tyre"], script)
