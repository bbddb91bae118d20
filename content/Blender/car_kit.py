"""The shared modelling kit of the car scripts. A car is a short script of its own that sets `car` to a `Car`; run
`blender -b --factory-startup --python car_kit.py -- CAR_SCRIPT` (scripts/make-content does) to model and export it.

Lengths are metres in the game's axes: x from the centre line (mirrored to both sides), y above the road, z forward
from the centre of mass. The body is a subdivision surface over a cage of cross-sections; the glasshouse is a second
cage on top of it. Material boundaries (glass, pillars, black bumpers) are cage edges, so they stay straight once the
surface is smoothed. Lamps, grille and panel lines are thin skins laid onto the smoothed body. The export is the
rig's axes (origin at the centre of mass), one "Body" node with a material per surface kind and the baked ambient
occlusion in its vertex colours, and an empty per wheel hub.
"""
import hashlib
import json
import math
import os
import sys
from dataclasses import dataclass, field

import bmesh
import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(CONTENT, "Models", "Cars")
# One level over a dense cage: regular quads whose edges keep material borders straight. The software renderer pays
# per triangle, so the body stays near 4000 of them.
SUBDIVISIONS = 1
# The surface kinds, by the names the game's loader maps to its materials.
MATERIALS = {
    "Paint": (0.8, 0.8, 0.8), "Trim": (0.03, 0.03, 0.035), "Glass": (0.02, 0.025, 0.03),
    "Chrome": (0.9, 0.9, 0.9), "HeadLamp": (1, 0.97, 0.9), "BrakeLamp": (0.8, 0.03, 0.02), "Well": (0.015, 0.015, 0.02),
}


@dataclass
class Rect:
    """A patch on the nose, tail or flank: x (or z on a flank) and y ranges."""
    a: tuple
    y: tuple


@dataclass
class Car:
    id: str
    com_height: float
    front_axle: float
    rear_axle: float
    track: float
    wheel_radius: float
    wheel_width: float
    # (z, half width), (z, height) lists from the nose back, as the game's description has them.
    plan: list
    bottom: list
    belt: list
    deck: list
    # Half cross-section (u share of the half width, v: 0 bottom, 1 belt line, 2 deck).
    section: list
    roof: list
    inset: float = 0.07
    tumblehome: float = 0.78
    windscreen_top: float = 0
    rear_glass_top: float = 0
    side_glass: list = field(default_factory=list)
    black_pillars: bool = False
    front_bumper: float = 0.18
    rear_bumper: float = 0.18
    bumper_band: tuple = (0.08, 0.45)
    painted_bumpers: bool = True
    head_lamps: list = field(default_factory=list)
    tail_lamps: list = field(default_factory=list)
    grille: Rect = None
    exhaust_count: int = 1
    exhaust_x: float = 0.4
    exhaust_y: float = 0.28
    exhaust_radius: float = 0.04
    exhaust_spacing: float = 0.11
    wing: dict = None  # z, height, span (half), chord, stand
    front_lip: bool = False
    mirror_z: float = 0.12
    flare: float = 0.035  # share the flank swells out over each wheel
    doors: list = field(default_factory=list)  # z of each door's vertical panel line


def sample(points, z):
    """Piecewise-linear reading of (z, value) points, z running downward along the list."""
    pts = sorted(points, key=lambda p: p[0])
    if z <= pts[0][0]:
        return pts[0][1]
    if z >= pts[-1][0]:
        return pts[-1][1]
    for (z0, v0), (z1, v1) in zip(pts, pts[1:]):
        if z0 <= z <= z1:
            t = (z - z0) / (z1 - z0) if z1 > z0 else 0
            return v0 + (v1 - v0) * t
    return pts[-1][1]


class Kit:
    def __init__(self, car):
        self.car = car
        self.nose = max(p[0] for p in car.plan)
        self.tail = min(p[0] for p in car.plan)
        self.materials = {}
        self.objects = []

    # Axes: the game's (x, y, z) with y above the road becomes Blender's (x, -z, y - com), which the glTF exporter
    # turns back into the game's axes around the centre of mass.
    def to_blender(self, x, y, z):
        return Vector((x, -z, y - self.car.com_height))

    def to_game(self, v):
        return (v.x, v.z + self.car.com_height, -v.y)

    def material(self, name):
        if name not in self.materials:
            m = bpy.data.materials.new(name)
            m.use_nodes = True
            m.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (*MATERIALS[name], 1)
            self.materials[name] = m
        return self.materials[name]

    def new_object(self, name, bm):
        mesh = bpy.data.meshes.new(name)
        bm.to_mesh(mesh)
        bm.free()
        obj = bpy.data.objects.new(name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        for n in MATERIALS:
            obj.data.materials.append(self.material(n))
        self.objects.append(obj)
        return obj

    # --- the lower body ---------------------------------------------------------------------------------------

    def section_point(self, u, v, z):
        c = self.car
        w = sample(c.plan, z)
        b, t, d = sample(c.bottom, z), sample(c.belt, z), sample(c.deck, z)
        y = b + v * (t - b) if v <= 1 else t + (v - 1) * (d - t)
        x = u * w * (1 + self.flare_at(z, v))
        return x, y

    def flare_at(self, z, v):
        """The flank's swell over a wheel: most at the hub's height band, fading along the body."""
        c = self.car
        if v < 0.12 or v > 1.05:
            return 0
        reach = c.wheel_radius * 1.8
        s = 0
        for axle in (c.front_axle, -c.rear_axle):
            d = (z - axle) / reach
            s = max(s, max(0.0, 1 - d * d))
        return c.flare * s * s

    def half_section(self):
        """The section's points with the bumper band's edges added, and the index of the belt line's point."""
        c = self.car
        pts = [tuple(p) for p in c.section]
        for v in c.bumper_band:
            if not any(abs(p[1] - v) < 0.02 for p in pts):
                for i in range(len(pts) - 1):
                    if pts[i][1] < v < pts[i + 1][1]:
                        t = (v - pts[i][1]) / (pts[i + 1][1] - pts[i][1])
                        pts.insert(i + 1, (pts[i][0] + (pts[i + 1][0] - pts[i][0]) * t, v))
                        break
        belt = min(range(len(pts)), key=lambda i: abs(pts[i][1] - 1))
        return pts, belt

    def stations(self):
        c = self.car
        zs = {self.nose - 0.0001, self.tail + 0.0001, self.nose - c.front_bumper, self.tail + c.rear_bumper}
        n = 12
        for i in range(1, n):
            zs.add(self.nose + (self.tail - self.nose) * i / n)
        for axle in (c.front_axle, -c.rear_axle):
            # Close stations round each arch, so its cut leaves small faces and no long slivers.
            for k in (-1.35, -0.9, -0.45, 0, 0.45, 0.9, 1.35):
                zs.add(axle + k * c.wheel_radius)
        zs = sorted(zs, reverse=True)
        out = []
        for z in zs:
            if not out or out[-1] - z > 0.045:
                out.append(z)
        return out

    def build_body(self):
        c = self.car
        half, belt = self.half_section()
        stations = self.stations()
        bm = bmesh.new()
        crease = bm.edges.layers.crease.verify()
        rings = []
        for z in stations:
            right = [self.section_point(u, v, z) for u, v in half]
            ring = right + [(-x, y) for x, y in reversed(right[1:-1])]
            rings.append([bm.verts.new(self.to_blender(x, y, z)) for x, y in ring])
        count = len(rings[0])

        for i in range(len(rings) - 1):
            for j in range(count):
                k = (j + 1) % count
                f = bm.faces.new((rings[i][j], rings[i][k], rings[i + 1][k], rings[i + 1][j]))
                f.material_index = self.slot("Paint")
        # The ends: a second ring drawn in, then a cap, so the nose and tail are flat faces with rounded edges.
        for ring, z, sign in ((rings[0], stations[0], 1), (rings[-1], stations[-1], -1)):
            inner = []
            cx = 0
            cy = sum(self.to_game(v.co)[1] for v in ring) / count
            for v in ring:
                x, y, _ = self.to_game(v.co)
                inner.append(bm.verts.new(self.to_blender(cx + (x - cx) * 0.7, cy + (y - cy) * 0.7, z + sign * 0.015)))
            for j in range(count):
                k = (j + 1) % count
                f = bm.faces.new((ring[j], ring[k], inner[k], inner[j]))
                f.material_index = self.slot("Paint")
            cap = bm.faces.new(inner)
            cap.material_index = self.slot("Paint")
        bm.edges.ensure_lookup_table()
        # The belt line and the sill are creases: the flank stays taut while the rest rounds off.
        belt_rows = {belt, count - belt, 1, count - 1}
        for ring in rings:
            for j in belt_rows:
                for e in ring[j % count].link_edges:
                    other = e.other_vert(ring[j % count])
                    if abs(other.co.y - ring[j % count].co.y) > 0.01:  # along the body, not round the ring
                        e[crease] = 0.85 if j in (belt, count - belt) else 0.5
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        obj = self.new_object("Body", bm)
        self.subdivide(obj)
        return obj

    def slot(self, name):
        return list(MATERIALS).index(name)

    def subdivide(self, obj, levels=SUBDIVISIONS):
        mod = obj.modifiers.new("Subdivision", "SUBSURF")
        mod.levels = levels
        mod.render_levels = levels
        self.apply(obj)
        for p in obj.data.polygons:
            p.use_smooth = True

    def apply(self, obj):
        bpy.context.view_layer.objects.active = obj
        for m in list(obj.modifiers):
            bpy.ops.object.modifier_apply(modifier=m.name)

    # --- wheel arches -----------------------------------------------------------------------------------------

    def arch_radius(self):
        return self.car.wheel_radius + 0.055

    def well_inner_x(self):
        return self.car.track / 2 - self.car.wheel_width * 0.5 - 0.06

    def cylinder_x(self, x0, x1, y, z, r, segments=40):
        bm = bmesh.new()
        a = [bm.verts.new(self.to_blender(x0, y + r * math.sin(t), z + r * math.cos(t)))
             for t in (2 * math.pi * i / segments for i in range(segments))]
        b = [bm.verts.new(self.to_blender(x1, y + r * math.sin(t), z + r * math.cos(t)))
             for t in (2 * math.pi * i / segments for i in range(segments))]
        for i in range(segments):
            k = (i + 1) % segments
            bm.faces.new((a[i], a[k], b[k], b[i]))
        bm.faces.new(a)
        bm.faces.new(list(reversed(b)))
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        return bm

    def cut_arches(self, body):
        c = self.car
        r = self.arch_radius()
        inner = self.well_inner_x()
        # The skin before any cut, so the wells can meet it exactly.
        skin = BVHTree.FromObject(body, bpy.context.evaluated_depsgraph_get())
        for axle in (c.front_axle, -c.rear_axle):
            for side in (1, -1):
                bm = self.cylinder_x(side * inner, side * 2.0, c.wheel_radius, axle, r)
                cutter = bpy.data.objects.new("Cutter", bpy.data.meshes.new("Cutter"))
                bm.to_mesh(cutter.data)
                bm.free()
                bpy.context.scene.collection.objects.link(cutter)
                mod = body.modifiers.new("Arch", "BOOLEAN")
                mod.operation = "DIFFERENCE"
                mod.solver = "EXACT"
                mod.object = cutter
                self.apply(body)
                bpy.data.objects.remove(cutter)
                self.well(side, axle, skin)

    def well(self, side, axle, skin):
        """The dark wheelhouse seen through the arch: a liner over the wheel, facing the hub, and the inner wall.
        Both stop at the sill, so nothing dark shows below the body round the tyre."""
        c = self.car
        r = self.arch_radius() - 0.004
        hub = c.wheel_radius
        x0 = side * self.well_inner_x()
        t0 = math.asin(max(-1.0, min(1.0, (sample(c.bottom, axle) + 0.02 - hub) / r)))
        steps = 20
        ts = [t0 + (math.pi - 2 * t0) * i / steps for i in range(steps + 1)]
        bm = bmesh.new()
        outer = []
        for t in ts:
            y, z = hub + r * math.sin(t), axle + r * math.cos(t)
            hit, _, _, _ = skin.ray_cast(self.to_blender(side * 2, y, z), Vector((-side, 0, 0)))
            x1 = self.to_game(hit)[0] - side * 0.006 if hit is not None else side * self.well_inner_x()
            outer.append(bm.verts.new(self.to_blender(x1, y, z)))
        inner = [bm.verts.new(self.to_blender(x0, hub + r * math.sin(t), axle + r * math.cos(t))) for t in ts]
        for i in range(steps):
            bm.faces.new((outer[i], outer[i + 1], inner[i + 1], inner[i]))
        bm.faces.new(inner)
        bm.normal_update()
        for f in bm.faces:
            f.material_index = self.slot("Well")
            centre = f.calc_center_median()
            # Toward the hub for the liner, outward (toward the wheel) for the wall.
            toward = self.to_blender(side * 2, hub, axle) - centre
            if len(f.verts) == 4:
                toward = self.to_blender(x0, hub, axle) - centre
            if f.normal.dot(toward) < 0:
                f.normal_flip()
        self.new_object("Well", bm)

    # --- the glasshouse ---------------------------------------------------------------------------------------

    def deck_height_at(self, x, z):
        """The top of the lower body at x from the centre line: its section read between the belt and the deck."""
        half, _ = self.half_section()
        top = [(u, v) for u, v in half if v >= 1]
        w = sample(self.car.plan, z)
        share = min(abs(x) / w, 1)
        for (u0, v0), (u1, v1) in zip(top, top[1:]):
            if u1 <= share <= u0:
                t = (share - u0) / (u1 - u0) if u1 != u0 else 0
                return self.section_point(0, v0 + (v1 - v0) * t, z)[1]
        return sample(self.car.deck, z)

    def build_cabin(self):
        c = self.car
        front, back = max(p[0] for p in c.roof), min(p[0] for p in c.roof)
        zs = {front, back, c.windscreen_top, c.rear_glass_top}
        for a, b in c.side_glass:
            zs.update((a, b))
        for p in c.roof:
            zs.add(p[0])
        for i in range(1, 8):
            zs.add(front + (back - front) * i / 8)
        stations = []
        for z in sorted(zs, reverse=True):
            if front + 1e-4 >= z >= back - 1e-4 and (not stations or stations[-1] - z > 0.05):
                stations.append(z)
        keep = {front, back, c.windscreen_top, c.rear_glass_top, *[z for w in c.side_glass for z in w]}
        stations = sorted(set(stations) | {z for z in keep if back <= z <= front}, reverse=True)

        bm = bmesh.new()
        crease = bm.edges.layers.crease.verify()
        rings = []
        for z in stations:
            foot_w = sample(c.plan, z) - c.inset
            foot_y = self.deck_height_at(foot_w, z)
            roof_y = max(sample(c.roof, z), foot_y + 0.02)
            rise = roof_y - foot_y
            roof_w = foot_w * c.tumblehome
            # Half ring: buried foot, sill, glass bottom, glass top, roof edge, roof, centre.
            half = [
                (foot_w + 0.01, foot_y - 0.06),
                (foot_w, foot_y),
                (foot_w - (foot_w - roof_w) * 0.12, foot_y + rise * 0.1),
                (roof_w + (foot_w - roof_w) * 0.08, foot_y + rise * 0.84),
                (roof_w * 0.9, roof_y - rise * 0.04),
                (roof_w * 0.45, roof_y),
                (0, roof_y + 0.005),
            ]
            ring = half + [(-x, y) for x, y in reversed(half[:-1])]
            rings.append([bm.verts.new(self.to_blender(x, y, z)) for x, y in ring])
        count = len(rings[0])

        def row_of(j, k):
            a = j if j <= 6 else count - j
            b = k if k <= 6 else count - k
            return min(a, b)  # row 0: foot, 1: sill, 2: side glass, 3: roof edge, 4-5: roof

        pillar = "Trim" if c.black_pillars else "Paint"
        for i in range(len(rings) - 1):
            zm = (stations[i] + stations[i + 1]) / 2
            side_window = any(b < zm < a for a, b in c.side_glass)
            front_glass = zm > c.windscreen_top
            rear_glass = zm < c.rear_glass_top
            for j in range(count - 1):
                k = j + 1
                f = bm.faces.new((rings[i][j], rings[i][k], rings[i + 1][k], rings[i + 1][j]))
                row = row_of(j, k)
                kind = "Paint"
                if row == 2:
                    kind = "Glass" if side_window else pillar
                elif row >= 4 and (front_glass or rear_glass):
                    kind = "Glass"
                elif row == 3 and (front_glass or rear_glass):
                    kind = "Paint"
                f.material_index = self.slot(kind)
        # Close the ends with the foot below the deck, so nothing shows between cabin and body.
        for ring in (rings[0], rings[-1]):
            f = bm.faces.new(ring)
            f.material_index = self.slot("Glass")
        for ring in rings:
            for j in (3, count - 4, 1, count - 2):
                for e in ring[j].link_edges:
                    if abs(e.other_vert(ring[j]).co.y - ring[j].co.y) > 0.01:
                        e[crease] = 0.7
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        obj = self.new_object("Cabin", bm)
        self.subdivide(obj)
        # A dark cabin behind the glass: seat backs and head rests as one low silhouette.
        self.interior(stations)
        return obj

    def interior(self, stations):
        c = self.car
        z = (c.windscreen_top + c.rear_glass_top) / 2 - 0.1
        w = sample(c.plan, z) - c.inset - 0.22
        foot = self.deck_height_at(w, z)
        roof = sample(c.roof, z)
        for side in (1, -1):
            self.box((side * w * 0.55, foot + (roof - foot) * 0.35, z), (w * 0.36, (roof - foot) * 0.35, 0.07), "Well")

    # --- small parts ------------------------------------------------------------------------------------------

    def box(self, centre, half, kind, bevel=0.01):
        bm = bmesh.new()
        bmesh.ops.create_cube(bm, size=1)
        for v in bm.verts:
            x, y, z = v.co
            v.co = self.to_blender(centre[0] + x * 2 * half[0], centre[1] + y * 2 * half[1], centre[2] + z * 2 * half[2])
        if bevel > 0:
            bmesh.ops.bevel(bm, geom=list(bm.edges), offset=min(bevel, *half), segments=2, affect="EDGES")
        for f in bm.faces:
            f.material_index = self.slot(kind)
        for f in bm.faces:
            f.smooth = True
        return self.new_object(kind + "Part", bm)

    def skin(self, bvh, rect, face, kind, lift=0.004, n=(4, 3)):
        """A thin patch laid onto the body: lamps, grille and panel lines. `face` is "nose", "tail" or "flank"."""
        bm = bmesh.new()
        grid = []
        for j in range(n[1] + 1):
            row = []
            for i in range(n[0] + 1):
                a = rect.a[0] + (rect.a[1] - rect.a[0]) * i / n[0]
                y = rect.y[0] + (rect.y[1] - rect.y[0]) * j / n[1]
                if face == "nose":
                    origin, direction = self.to_blender(a, y, self.nose + 1), Vector((0, 1, 0))
                elif face == "tail":
                    origin, direction = self.to_blender(a, y, self.tail - 1), Vector((0, -1, 0))
                else:
                    origin, direction = self.to_blender(2, y, a), Vector((-1, 0, 0))
                hit, normal, _, _ = bvh.ray_cast(origin, direction)
                if hit is None:
                    bm.free()
                    return None
                row.append(bm.verts.new(hit + normal * lift))
            grid.append(row)
        for j in range(n[1]):
            for i in range(n[0]):
                f = bm.faces.new((grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]))
                f.material_index = self.slot(kind)
                f.smooth = True
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        # Outward: the same way as the surface under it.
        probe = bm.faces[0]
        probe.normal_update()
        _, normal, _, _ = bvh.ray_cast(probe.calc_center_median() + probe.normal * 0.05, -probe.normal)
        if normal is not None and normal.dot(probe.normal) < 0:
            bmesh.ops.reverse_faces(bm, faces=bm.faces)
        return self.new_object(kind + "Skin", bm)

    def mirrored(self, rect):
        return [rect, Rect((-rect.a[1], -rect.a[0]), rect.y)]

    def lamps_and_trim(self, body):
        c = self.car
        depsgraph = bpy.context.evaluated_depsgraph_get()
        bvh = BVHTree.FromObject(body, depsgraph)
        for r in c.head_lamps:
            for m in self.mirrored(r):
                self.skin(bvh, Rect((m.a[0] - 0.02, m.a[1] + 0.02), (m.y[0] - 0.02, m.y[1] + 0.02)), "nose", "Trim", 0.003)
                self.skin(bvh, m, "nose", "HeadLamp", 0.007)
        for r in c.tail_lamps:
            for m in self.mirrored(r):
                self.skin(bvh, Rect((m.a[0] - 0.015, m.a[1] + 0.015), (m.y[0] - 0.015, m.y[1] + 0.015)), "tail", "Trim", 0.003)
                self.skin(bvh, m, "tail", "BrakeLamp", 0.007)
        if not c.painted_bumpers:
            for face, z in (("nose", self.nose), ("tail", self.tail)):
                band = [self.section_point(0, v, z)[1] for v in c.bumper_band]
                w = sample(c.plan, z) * 0.93
                self.skin(bvh, Rect((-w, w), tuple(band)), face, "Trim", 0.005, (10, 2))
        if c.grille:
            g = c.grille
            self.skin(bvh, Rect((-g.a[1], g.a[1]), g.y), "nose", "Trim", 0.004, (8, 3))
            # Chrome slats across the grille.
            for k in range(1, 3):
                y = g.y[0] + (g.y[1] - g.y[0]) * k / 3
                self.skin(bvh, Rect((-g.a[1] + 0.02, g.a[1] - 0.02), (y - 0.006, y + 0.006)), "nose", "Chrome", 0.008, (8, 1))
        # Door and panel lines: thin dark seams on the flanks.
        for z in c.doors:
            for side in (1, -1):
                top = sample(c.belt, z) - 0.03
                bottom = sample(c.bottom, z) + 0.08
                self.side_seam(bvh, side, z, bottom, top)
        self.exhausts()
        self.mirrors()
        if c.wing:
            self.rear_wing()
        if c.front_lip:
            w = sample(c.plan, self.nose - 0.1) * 0.85
            y = sample(c.bottom, self.nose - 0.1)
            self.box((0, y + 0.01, self.nose - 0.08), (w, 0.012, 0.09), "Trim", 0.006)

    def side_seam(self, bvh, side, z, bottom, top):
        bm = bmesh.new()
        verts = []
        steps = 5
        for i in range(steps + 1):
            y = bottom + (top - bottom) * i / steps
            for dz in (-0.004, 0.004):
                origin = self.to_blender(side * 2, y, z + dz)
                hit, normal, _, _ = bvh.ray_cast(origin, Vector((-side, 0, 0)))
                if hit is None:
                    bm.free()
                    return
                verts.append(bm.verts.new(hit + normal * 0.002))
        for i in range(steps):
            a, b, cc, d = verts[2 * i], verts[2 * i + 1], verts[2 * i + 3], verts[2 * i + 2]
            f = bm.faces.new((a, b, cc, d))
            f.material_index = self.slot("Trim")
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        for f in bm.faces:
            f.normal_update()
            if f.normal.x * side < 0:
                f.normal_flip()
        self.new_object("Seam", bm)

    def exhausts(self):
        c = self.car
        xs = []
        if c.exhaust_count == 1:
            xs = [c.exhaust_x]
        elif c.exhaust_count == 2:
            xs = [c.exhaust_x, -c.exhaust_x]
        else:
            xs = [c.exhaust_x, c.exhaust_x - c.exhaust_spacing, -c.exhaust_x, -c.exhaust_x + c.exhaust_spacing]
        z = self.tail + 0.02
        for x in xs:
            r = c.exhaust_radius
            # Built round Blender's origin (the height the kit subtracts is given back), then moved into place.
            bm = self.cylinder_x(0, 0.14, c.com_height, 0, r, 20)
            outer = self.new_object("Exhaust", bm)
            for p in outer.data.polygons:
                p.material_index = self.slot("Chrome")
                p.use_smooth = True
            # The tube runs along z: built along x, then turned into place.
            outer.rotation_euler = (0, 0, math.radians(90))
            outer.location = self.to_blender(x, c.exhaust_y, z + 0.06)
            inner = self.new_object("ExhaustInner", self.disc(r * 0.78))
            inner.location = self.to_blender(x, c.exhaust_y, z - 0.075)

    def disc(self, r, segments=16):
        bm = bmesh.new()
        verts = [bm.verts.new((r * math.cos(2 * math.pi * i / segments), 0, r * math.sin(2 * math.pi * i / segments)))
                 for i in range(segments)]
        f = bm.faces.new(verts)
        f.material_index = self.slot("Well")
        f.normal_update()
        if f.normal.y < 0:  # toward the back of the car
            f.normal_flip()
        return bm

    def mirrors(self):
        c = self.car
        z = c.windscreen_top + 0.0 - c.mirror_z + (max(p[0] for p in c.roof) - c.windscreen_top) * 0.35
        w = sample(c.plan, z) - c.inset + 0.05
        y = self.deck_height_at(w - 0.05, z) + 0.1
        for side in (1, -1):
            self.box((side * w, y, z), (0.06, 0.04, 0.035), "Paint", 0.015)
            self.box((side * (w - 0.05), y - 0.02, z + 0.01), (0.03, 0.01, 0.015), "Trim", 0.004)

    def rear_wing(self):
        w = self.car.wing
        self.box((0, w["height"], w["z"]), (w["span"], 0.018, w["chord"] / 2), "Trim", 0.012)
        for side in (1, -1):
            top = w["height"] - 0.01
            base = self.deck_height_at(w["stand"], w["z"]) - 0.02
            self.box((side * w["stand"], (top + base) / 2, w["z"]), (0.012, (top - base) / 2, w["chord"] * 0.3), "Trim", 0.004)
            self.box((side * w["span"], w["height"] + 0.03, w["z"]), (0.006, 0.06, w["chord"] / 2 + 0.01), "Trim", 0.003)

    # --- wheels, bake, export ---------------------------------------------------------------------------------

    def wheel_nodes(self):
        c = self.car
        hub = c.wheel_radius
        for name, x, z in (("WheelFL", -c.track / 2, c.front_axle), ("WheelFR", c.track / 2, c.front_axle),
                           ("WheelRL", -c.track / 2, -c.rear_axle), ("WheelRR", c.track / 2, -c.rear_axle)):
            e = bpy.data.objects.new(name, None)
            e.location = self.to_blender(x, hub, z)
            bpy.context.scene.collection.objects.link(e)

    def join(self):
        bpy.ops.object.select_all(action="DESELECT")
        body = self.objects[0]
        for o in self.objects:
            o.select_set(True)
        bpy.context.view_layer.objects.active = body
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
        bpy.ops.object.join()
        # Smooth over the curves, split where faces meet at a real edge (arch lips, lamp rims, box corners), so no
        # normal is averaged round a corner into a dark band.
        body.data.use_auto_smooth = True
        body.data.auto_smooth_angle = math.radians(48)
        body.name = "Body"
        body.data.name = "Body"
        return body

    def bake_occlusion(self, body):
        """Ambient occlusion into the vertices' colour: smooth on a surface this dense, and free to draw."""
        scene = bpy.context.scene
        scene.render.engine = "CYCLES"
        scene.cycles.device = "CPU"
        scene.cycles.samples = 64
        scene.cycles.use_denoising = False
        scene.render.threads_mode = "FIXED"
        scene.render.threads = 3
        # Occlusion reaches half a metre: enough for wells, sills and the cabin's foot, not the whole car.
        scene.world = bpy.data.worlds.new("Studio")
        scene.world.light_settings.distance = 0.5
        attribute = body.data.color_attributes.new("Occlusion", "FLOAT_COLOR", "POINT")
        body.data.color_attributes.active_color = attribute
        # A ground plane, so the underside darkens as it does standing on the road.
        bpy.ops.mesh.primitive_plane_add(size=12, location=(0, 0, -self.car.com_height))
        ground = bpy.context.active_object
        bpy.ops.object.select_all(action="DESELECT")
        body.select_set(True)
        bpy.context.view_layer.objects.active = body
        bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
        bpy.data.objects.remove(ground)
        # Lamps and glass keep their own light; only a share of the darkening stays, so nothing goes black.
        for i, c in enumerate(attribute.data):
            v = 0.35 + 0.65 * c.color[0]
            c.color = (v, v, v, 1)


def source_hash(paths):
    """FNV-1a (64 bits) over each source's path under content/ and its bytes; the game's test computes the same."""
    h = 0xCBF29CE484222325
    for rel in paths:
        with open(os.path.join(CONTENT, rel), "rb") as f:
            data = rel.encode() + b"\0" + f.read() + b"\0"
        for byte in data:
            h ^= byte
            h = (h * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def build(car, script):
    """Models `car`, bakes its occlusion and writes Models/Cars/<id>.glb."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    kit = Kit(car)
    body = kit.build_body()
    kit.cut_arches(body)
    kit.build_cabin()
    kit.lamps_and_trim(body)
    body = kit.join()
    os.makedirs(OUT_DIR, exist_ok=True)
    kit.bake_occlusion(body)
    kit.wheel_nodes()
    sources = ["Blender/car_kit.py", "Blender/" + os.path.basename(script)]
    bpy.context.scene["sources"] = json.dumps(sources)
    bpy.context.scene["sourceHash"] = source_hash(sources)
    bpy.ops.export_scene.gltf(filepath=os.path.join(OUT_DIR, car.id + ".glb"), export_format="GLB",
                              export_extras=True, export_yup=True, export_apply=True, export_texcoords=False,
                              export_normals=True, export_colors=True, export_cameras=False, export_lights=False,
                              export_materials="EXPORT", export_image_format="NONE")
    print("wrote", car.id, len(body.data.polygons), "faces")


if __name__ == "__main__":
    script = os.path.abspath(sys.argv[sys.argv.index("--") + 1])
    scope = {"Car": Car, "Rect": Rect}
    with open(script) as f:
        exec(compile(f.read(), script, "exec"), scope)
    build(scope["car"], script)
