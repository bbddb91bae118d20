"""The shared modelling kit of the car scripts. A car is a short script of its own that sets `car` to a `Car`; run
`blender -b --factory-startup --python car_kit.py -- CAR_SCRIPT` (scripts/make-content does) to model and export it.

Lengths are metres in the game's axes: x from the centre line (mirrored to both sides), y above the road, z forward
from the centre of mass. The body is a subdivision surface over a cage of cross-sections; the glasshouse is a second
cage on top of it. Material boundaries (glass, pillars, black bumpers) are cage edges, so they stay straight once the
surface is smoothed; the nose and tail close with a grid of quads. Lamps, grille, arch lips and panel lines are thin
overlays laid onto the smoothed body, which take the occlusion of the body under them. The export is the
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

# The vertex group that marks the overlays' vertices.
OVERLAY = "Overlay"
CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(CONTENT, "Models", "Cars")
# One level over a dense cage: regular quads whose edges keep material borders straight. The software renderer pays
# per triangle, so the painted shell stays near 5000 of them.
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
    bow: float = 0.05  # share the flank is drawn in at the sill
    arch_trims: bool = False  # black mouldings round the arches in place of painted lips
    doors: list = field(default_factory=list)  # z of each door's vertical panel line


def sample(points, z):
    """A smooth reading of (z, value) points: a monotone cubic through them, so an outline has no kink at a point and
    never overshoots between two."""
    pts = sorted(points, key=lambda p: p[0])
    if z <= pts[0][0]:
        return pts[0][1]
    if z >= pts[-1][0]:
        return pts[-1][1]
    zs = [p[0] for p in pts]
    vs = [p[1] for p in pts]
    n = len(pts)
    slopes = [(vs[i + 1] - vs[i]) / (zs[i + 1] - zs[i]) if zs[i + 1] > zs[i] else 0 for i in range(n - 1)]
    tangents = [slopes[0]] + [0.0] * (n - 2) + [slopes[-1]]
    for i in range(1, n - 1):
        a, b = slopes[i - 1], slopes[i]
        # Fritsch and Carlson: flat at a peak or valley, else a weighted harmonic mean of the two sides.
        if a * b > 0:
            ha, hb = zs[i] - zs[i - 1], zs[i + 1] - zs[i]
            tangents[i] = 3 * (ha + hb) / ((2 * hb + ha) / a + (hb + 2 * ha) / b)
    for i in range(n - 1):
        z0, z1 = zs[i], zs[i + 1]
        if z0 <= z <= z1:
            h = z1 - z0
            if h <= 0:
                return vs[i + 1]
            t = (z - z0) / h
            t2, t3 = t * t, t * t * t
            return ((2 * t3 - 3 * t2 + 1) * vs[i] + (t3 - 2 * t2 + t) * h * tangents[i]
                    + (-2 * t3 + 3 * t2) * vs[i + 1] + (t3 - t2) * h * tangents[i + 1])
    return vs[-1]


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

    def new_object(self, name, bm, overlay=False):
        """An object of the car. An overlay is a thin patch laid just off the body (lamps, seams, lips): it takes
        the occlusion of the body under it instead of casting its own onto it."""
        mesh = bpy.data.meshes.new(name)
        bm.to_mesh(mesh)
        bm.free()
        obj = bpy.data.objects.new(name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        for n in MATERIALS:
            obj.data.materials.append(self.material(n))
        if overlay:
            obj.vertex_groups.new(name=OVERLAY).add(range(len(mesh.vertices)), 1.0, "REPLACE")
        self.objects.append(obj)
        return obj

    # --- the lower body ---------------------------------------------------------------------------------------

    def section_point(self, u, v, z):
        c = self.car
        w = sample(c.plan, z)
        b, t, d = sample(c.bottom, z), sample(c.belt, z), sample(c.deck, z)
        y = b + v * (t - b) if v <= 1 else t + (v - 1) * (d - t)
        x = u * w * (1 + self.flare_at(z, v)) * self.bow_at(v)
        if v > 1:
            y += self.fender_at(x, y, z)
        return x, y

    def fender_at(self, x, y, z):
        """How far the deck rises over a wheel so the arch's cut stays inside the wing: where a low bonnet meets a
        tall wheel it swells into a fender instead of opening over the tyre."""
        c = self.car
        top = c.wheel_radius + self.arch_radius() + 0.05
        if y >= top:
            return 0
        inner = self.well_inner_x()
        across = min(max((abs(x) - (inner - 0.16)) / 0.14, 0), 1)
        along = 0
        for axle in (c.front_axle, -c.rear_axle):
            d = min(abs(z - axle) / (self.arch_radius() * 2.2), 1)
            along = max(along, 1 - d * d * (3 - 2 * d))
        return (top - y) * across * across * (3 - 2 * across) * along

    def bow_at(self, v):
        """The flank's curve in section: fullest a little below the belt, drawn in toward the sill, so a side
        catches a gradient of light instead of standing as one flat wall."""
        # The belt line stands a little proud of the panels above and below it: a crease that catches the light.
        ridge = 0.012 if abs(v - 1) < 1e-6 else 0
        v = min(v, 1)
        return 1 - self.car.bow * ((v - 0.55) / 0.55) ** 2 + ridge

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
        # The ends and the bumpers' back edges are kept exactly: material borders run along them.
        kept = [self.nose - 0.0001, self.tail + 0.0001, self.nose - c.front_bumper, self.tail + c.rear_bumper]
        zs = set()
        n = 10
        for i in range(1, n):
            zs.add(self.nose + (self.tail - self.nose) * i / n)
        for axle in (c.front_axle, -c.rear_axle):
            # Close stations round each arch, so its cut leaves small faces and no long slivers.
            for k in (-1.35, -0.9, -0.45, 0, 0.45, 0.9, 1.35):
                zs.add(axle + k * c.wheel_radius)
        out = list(kept)
        for z in sorted(zs, reverse=True):
            if all(abs(z - o) > 0.045 for o in out):
                out.append(z)
        return sorted(out, reverse=True)

    def bumper_rows(self, half):
        """The ring's segments (j to j + 1) that the bumper band covers, on both sides."""
        c = self.car
        lo = min(range(len(half)), key=lambda i: abs(half[i][1] - c.bumper_band[0]))
        hi = min(range(len(half)), key=lambda i: abs(half[i][1] - c.bumper_band[1]))
        count = 2 * len(half) - 2
        rows = set(range(lo, hi))
        rows |= {count - j - 1 for j in range(lo, hi)}
        return rows, lo, hi

    def build_body(self):
        c = self.car
        half, belt = self.half_section()
        stations = self.stations()
        band, band_lo, band_hi = self.bumper_rows(half)
        bumper_kind = "Paint" if c.painted_bumpers else "Trim"
        front_end, rear_end = self.nose - c.front_bumper - 0.001, self.tail + c.rear_bumper + 0.001
        bm = bmesh.new()
        crease = bm.edges.layers.crease.verify()
        rings = []
        for z in stations:
            right = [self.section_point(u, v, z) for u, v in half]
            if z > front_end or z < rear_end:
                # The bumpers stand proud of the panels above them.
                right = [(x * 1.012, y) if band_lo <= j <= band_hi else (x, y) for j, (x, y) in enumerate(right)]
            ring = right + [(-x, y) for x, y in reversed(right[1:-1])]
            rings.append([bm.verts.new(self.to_blender(x, y, z)) for x, y in ring])
        count = len(rings[0])

        for i in range(len(rings) - 1):
            in_bumper = stations[i + 1] >= front_end or stations[i] <= rear_end
            for j in range(count):
                k = (j + 1) % count
                f = bm.faces.new((rings[i][j], rings[i][k], rings[i + 1][k], rings[i + 1][j]))
                f.material_index = self.slot(bumper_kind if in_bumper and j in band else "Paint")
        for ring, z, sign in ((rings[0], stations[0], 1), (rings[-1], stations[-1], -1)):
            self.end_cap(bm, ring, z, sign, half, band, bumper_kind)
        bm.edges.ensure_lookup_table()
        # The belt line and the sill are creases: the flank stays taut while the rest rounds off.
        belt_rows = {belt, count - belt, 1, count - 1}
        for ring in rings:
            for j in belt_rows:
                for e in ring[j % count].link_edges:
                    other = e.other_vert(ring[j % count])
                    if abs(other.co.y - ring[j % count].co.y) > 0.01:  # along the body, not round the ring
                        e[crease] = 1.0 if j in (belt, count - belt) else 0.5
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        obj = self.new_object("Body", bm)
        self.subdivide(obj)
        return obj

    def end_cap(self, bm, ring, z, sign, half, band, bumper_kind):
        """Closes the nose or tail: a ring drawn in for a rounded edge, then a grid of quads across the end face. A
        single many-sided face there would subdivide into a fan round one point and shade as a pinched cross."""
        count = len(ring)
        n = len(half)
        cy = sum(self.to_game(v.co)[1] for v in ring) / count
        inner = []
        for v in ring:
            x, y, _ = self.to_game(v.co)
            inner.append(bm.verts.new(self.to_blender(x * 0.7, cy + (y - cy) * 0.7, z + sign * 0.015)))
        for j in range(count):
            k = (j + 1) % count
            f = bm.faces.new((ring[j], ring[k], inner[k], inner[j]))
            f.material_index = self.slot(bumper_kind if j in band else "Paint")
        # The grid: three columns (left side, centre line, right side), one row per section point. Its corners are
        # the first and last points off the centre line, so every vertex inside has four edges.
        column = {1: inner[0], n - 2: inner[n - 1]}
        for r in range(2, n - 2):
            _, y, _ = self.to_game(inner[r].co)
            column[r] = bm.verts.new(self.to_blender(0, y, z + sign * 0.03))
        for r in range(1, n - 2):
            kind = bumper_kind if r in band else "Paint"
            right = bm.faces.new((inner[r], inner[r + 1], column[r + 1], column[r]))
            left = bm.faces.new((column[r], column[r + 1], inner[count - r - 1], inner[count - r]))
            right.material_index = left.material_index = self.slot(kind)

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
                # The faces the cut leaves inside the arch come from the cutter: they are the wheelhouse's.
                for f in bm.faces:
                    f.material_index = self.slot("Well")
                cutter = bpy.data.objects.new("Cutter", bpy.data.meshes.new("Cutter"))
                bm.to_mesh(cutter.data)
                bm.free()
                for n in MATERIALS:
                    cutter.data.materials.append(self.material(n))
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
                if row == 1 and side_window:
                    # The window's sill moulding: black beside black pillars, bright on the others.
                    kind = "Trim" if c.black_pillars else "Chrome"
                elif row == 2:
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
        """A dark cabin behind the glass, as a silhouette: two seats with head rests, the dashboard under the
        windscreen and the steering wheel in front of the left seat."""
        c = self.car
        z = (c.windscreen_top + c.rear_glass_top) / 2 - 0.1
        w = sample(c.plan, z) - c.inset - 0.22
        foot = self.deck_height_at(w, z)
        roof = sample(c.roof, z)
        rise = roof - foot
        seat_x = w * 0.55
        for side in (1, -1):
            x = side * seat_x
            self.box((x, foot + rise * 0.3, z), (w * 0.3, rise * 0.3, 0.06), "Well", 0)
            self.box((x, foot + rise * 0.68, z - 0.01), (w * 0.15, rise * 0.09, 0.05), "Well", 0)
            self.box((x, foot - 0.02, z + 0.25), (w * 0.3, 0.06, 0.2), "Well", 0)
        dash_z = c.windscreen_top + 0.08
        dash_w = sample(c.plan, dash_z) - c.inset - 0.1
        dash_y = self.deck_height_at(dash_w, dash_z)
        self.box((0, dash_y + 0.02, dash_z), (dash_w, 0.07, 0.12), "Well", 0)
        self.steering_wheel((-seat_x, dash_y + 0.06, dash_z - 0.2), min(0.17, rise * 0.4))

    def steering_wheel(self, centre, radius, tube=0.018, segments=12):
        """A ring leaning back toward the driver, a spoke across it."""
        bm = bmesh.new()
        lean = math.radians(25)
        rows = []
        for i in range(segments):
            a = 2 * math.pi * i / segments
            row = []
            for k in range(4):
                b = 2 * math.pi * k / 4
                r = radius + tube * math.cos(b)
                x, up, back = r * math.cos(a), r * math.sin(a), tube * math.sin(b)
                y = up * math.cos(lean) + back * math.sin(lean)
                z = -up * math.sin(lean) + back * math.cos(lean)
                row.append(bm.verts.new(self.to_blender(centre[0] + x, centre[1] + y, centre[2] + z)))
            rows.append(row)
        for i in range(segments):
            for k in range(4):
                f = bm.faces.new((rows[i][k], rows[(i + 1) % segments][k], rows[(i + 1) % segments][(k + 1) % 4],
                                  rows[i][(k + 1) % 4]))
                f.material_index = self.slot("Trim")
                f.smooth = True
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        self.new_object("SteeringWheel", bm)
        self.box(centre, (radius * 0.9, tube, tube), "Trim", 0)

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

    def ray(self, face, a, y):
        """Where a ray that lays a patch on `face` starts, and its direction."""
        if face == "nose":
            return self.to_blender(a, y, self.nose + 1), Vector((0, 1, 0))
        if face == "tail":
            return self.to_blender(a, y, self.tail - 1), Vector((0, -1, 0))
        if face == "top":  # a: x, y: z
            return self.to_blender(a, 3, y), Vector((0, 0, -1))
        return self.to_blender(2, y, a), Vector((-1, 0, 0))

    def facing(self, bvh, face, a, y):
        """Whether the body at (a, y) faces the ray squarely enough to carry a patch: past the end's rounded edge a
        ray grazes the flank, and a point laid there would stand off the surface as a spike."""
        origin, direction = self.ray(face, a, y)
        hit, normal, _, _ = bvh.ray_cast(origin, direction)
        return hit is not None and -normal.dot(direction) > 0.6

    def fitted(self, bvh, rect, face, step=0.005):
        """`rect` drawn in, edge by edge, until every edge lies where the body faces the ray."""
        (a0, a1), (y0, y1) = rect.a, rect.y

        def edge_ok(points):
            return all(self.facing(bvh, face, a, y) for a, y in points)

        def along_y(a):
            return [(a, y0 + (y1 - y0) * k / 4) for k in range(5)]

        def along_a(y):
            return [(a0 + (a1 - a0) * k / 4, y) for k in range(5)]

        for _ in range(60):
            moved = False
            if a0 < 0 < a1:
                # Across the centre line: both sides come in alike, so the patch stays centred.
                if a1 - a0 > 0.03 and not (edge_ok(along_y(a0)) and edge_ok(along_y(a1))):
                    a0, a1 = a0 + step, a1 - step
                    moved = True
            elif a1 - a0 > 0.03 and not edge_ok(along_y(a1 if abs(a1) >= abs(a0) else a0)):
                if abs(a1) >= abs(a0):
                    a1 -= step
                else:
                    a0 += step
                moved = True
            if y1 - y0 > 0.02 and not edge_ok(along_a(y1)):
                y1 -= step
                moved = True
            if y1 - y0 > 0.02 and not edge_ok(along_a(y0)):
                y0 += step
                moved = True
            if not moved:
                break
        return Rect((a0, a1), (y0, y1))

    def skin(self, bvh, rect, face, kind, lift=0.004, n=(4, 3), dome=0.0):
        """A thin patch laid onto the body: lamps, grille and panel lines. `face` is "nose", "tail", "flank" (its
        rect's a is z) or "top" (x and z).
        `dome` raises its middle that much further off the surface, as a lens bulges out of its housing."""
        bm = bmesh.new()
        grid = []
        for j in range(n[1] + 1):
            row = []
            t = 2 * j / n[1] - 1
            for i in range(n[0] + 1):
                s = 2 * i / n[0] - 1
                a = rect.a[0] + (rect.a[1] - rect.a[0]) * i / n[0]
                y = rect.y[0] + (rect.y[1] - rect.y[0]) * j / n[1]
                origin, direction = self.ray(face, a, y)
                hit, normal, _, _ = bvh.ray_cast(origin, direction)
                if hit is None:
                    bm.free()
                    return None
                row.append(bm.verts.new(hit + normal * (lift + dome * (1 - s * s) * (1 - t * t))))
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
        return self.new_object(kind + "Skin", bm, overlay=True)

    def mirrored(self, rect):
        return [rect, Rect((-rect.a[1], -rect.a[0]), rect.y)]

    @staticmethod
    def grown(rect, margin):
        return Rect((rect.a[0] - margin, rect.a[1] + margin), (rect.y[0] - margin, rect.y[1] + margin))

    @staticmethod
    def split(rect, shares, gap):
        """`rect` cut across its width into parts of the given shares, `gap` apart, from its inner end out."""
        a0, a1 = rect.a
        inward = abs(a0) <= abs(a1)
        lo, hi = (a0, a1) if inward else (a1, a0)
        usable = abs(hi - lo) - gap * (len(shares) - 1)
        sign = 1 if hi >= lo else -1
        parts, at = [], lo
        for share in shares:
            end = at + sign * usable * share
            parts.append(Rect((min(at, end), max(at, end)), rect.y))
            at = end + sign * gap
        return parts

    def lamp_unit(self, bvh, rect, face, margin):
        """A lamp as a housing, a chrome reflector and domed lenses: twin lenses at the nose, a long brake lens with
        a clear reversing lens inboard at the tail."""
        housing = self.fitted(bvh, self.grown(rect, margin), face)
        inner = Rect((housing.a[0] + margin, housing.a[1] - margin), (housing.y[0] + margin, housing.y[1] - margin))
        if inner.a[1] - inner.a[0] < 0.04 or inner.y[1] - inner.y[0] < 0.02:
            inner = housing
        self.skin(bvh, housing, face, "Trim", 0.003, (3, 2))
        self.skin(bvh, inner, face, "Chrome", 0.006, (3, 2))
        height = inner.y[1] - inner.y[0]
        lens = Rect(inner.a, (inner.y[0] + height * 0.12, inner.y[1] - height * 0.12))
        if face == "nose":
            for part in self.split(lens, (0.5, 0.5), 0.012):
                dome = min(0.012, 0.2 * min(part.a[1] - part.a[0], part.y[1] - part.y[0]))
                self.skin(bvh, part, face, "HeadLamp", 0.008, (4, 3), dome)
        else:
            reverse, brake = self.split(lens, (0.28, 0.72), 0.01)
            dome = min(0.01, 0.15 * (lens.y[1] - lens.y[0]))
            # The brake lens in two rows, the reflector showing between them.
            (y0, y1), gap = brake.y, 0.008
            middle = y0 + (y1 - y0) * 0.45
            for row in (Rect(brake.a, (y0, middle - gap / 2)), Rect(brake.a, (middle + gap / 2, y1))):
                self.skin(bvh, row, face, "BrakeLamp", 0.008, (4, 2), dome * 0.7)
            self.skin(bvh, reverse, face, "HeadLamp", 0.008, (2, 3), dome * 0.6)

    def plate(self, bvh):
        """The number plate's recess at the tail, between the lamps and above the bumper: a dark frame round a
        bright plate."""
        c = self.car
        lamps_bottom = min((r.y[0] for r in c.tail_lamps), default=sample(c.belt, self.tail))
        bumper_top = self.section_point(0, c.bumper_band[1], self.tail)[1]
        top = lamps_bottom - 0.01
        bottom = max(bumper_top + 0.015, top - 0.13)
        if top - bottom < 0.07:
            bottom, top = bumper_top - 0.12, bumper_top - 0.02
        recess = self.fitted(bvh, Rect((-0.24, 0.24), (bottom, top)), "tail")
        self.skin(bvh, recess, "tail", "Trim", 0.003, (4, 2))
        inner = Rect((recess.a[0] + 0.02, recess.a[1] - 0.02), (recess.y[0] + 0.015, recess.y[1] - 0.015))
        self.skin(bvh, inner, "tail", "Chrome", 0.006, (4, 2))

    def frame(self, bvh, rect, face, width, kind, lift):
        """A thin border round `rect`: four strips."""
        (a0, a1), (y0, y1) = rect.a, rect.y
        for strip in (Rect((a0, a1), (y0, y0 + width)), Rect((a0, a1), (y1 - width, y1)),
                      Rect((a0, a0 + width), (y0, y1)), Rect((a1 - width, a1), (y0, y1))):
            self.skin(bvh, strip, face, kind, lift, (6, 1) if strip.y[1] - strip.y[0] <= width + 1e-6 else (1, 3))

    def lamps_and_trim(self, body):
        c = self.car
        depsgraph = bpy.context.evaluated_depsgraph_get()
        bvh = BVHTree.FromObject(body, depsgraph)
        for r in c.head_lamps:
            for m in self.mirrored(r):
                self.lamp_unit(bvh, m, "nose", 0.018)
        for r in c.tail_lamps:
            for m in self.mirrored(r):
                self.lamp_unit(bvh, m, "tail", 0.014)
        self.plate(bvh)
        if c.grille:
            g = self.fitted(bvh, Rect((-c.grille.a[1], c.grille.a[1]), c.grille.y), "nose")
            self.skin(bvh, g, "nose", "Well", 0.004, (8, 3))
            self.frame(bvh, g, "nose", 0.014, "Chrome", 0.007)
            # Slats across the grille.
            slats = 3
            for k in range(1, slats + 1):
                y = g.y[0] + (g.y[1] - g.y[0]) * k / (slats + 1)
                self.skin(bvh, Rect((g.a[0] + 0.014, g.a[1] - 0.014), (y - 0.007, y + 0.007)), "nose", "Trim", 0.008,
                          (8, 1))
        for axle in (c.front_axle, -c.rear_axle):
            for side in (1, -1):
                self.arch_lip(bvh, side, axle)
        # Door and panel lines: thin dark seams on the flanks.
        for z in c.doors:
            for side in (1, -1):
                top = sample(c.belt, z) - 0.03
                bottom = sample(c.bottom, z) + 0.08
                self.side_seam(bvh, side, z, bottom, top)
        # The bonnet's and the boot lid's shut lines, just clear of the glasshouse.
        front, back = max(p[0] for p in c.roof), min(p[0] for p in c.roof)
        for z in (front + 0.07, back - 0.07):
            if self.tail + 0.3 < z < self.nose - 0.3:
                w = sample(c.plan, z) * 0.8
                line = self.fitted(bvh, Rect((-w, w), (z - 0.006, z + 0.006)), "top")
                self.skin(bvh, line, "top", "Trim", 0.004, (24, 1))
        self.exhausts()
        self.mirrors()
        if c.wing:
            self.rear_wing()
        if c.front_lip:
            w = sample(c.plan, self.nose - 0.1) * 0.85
            y = sample(c.bottom, self.nose - 0.1)
            self.box((0, y + 0.01, self.nose - 0.08), (w, 0.012, 0.09), "Trim", 0.006)

    def arch_lip(self, bvh, side, axle, width=0.04, steps=14):
        """The flare's rolled lip round a wheel arch, from sill to sill: it stands furthest off the flank at the cut,
        so its edge catches the light and throws a line of shade onto the panel."""
        c = self.car
        r = self.arch_radius()
        hub = c.wheel_radius
        t0 = math.asin(max(-1.0, min(1.0, (sample(c.bottom, axle) + 0.03 - hub) / (r + width))))
        bm = bmesh.new()
        rows = []
        for t in (t0 + (math.pi - 2 * t0) * i / steps for i in range(steps + 1)):
            points = []
            for share, lift in ((0.02, 0.0), (0.15, 0.012), (1, 0.002)):
                y, z = hub + (r + width * share) * math.sin(t), axle + (r + width * share) * math.cos(t)
                hit, normal, _, _ = bvh.ray_cast(self.to_blender(side * 2, y, z), Vector((-side, 0, 0)))
                # Only where the flank faces the side: over a fender's top a point would stand up out of it.
                if hit is None or abs(normal.x) < 0.5:
                    break
                points.append(hit + normal * lift)
            # A gap where a point fails, so the lip never bridges across it.
            rows.append([bm.verts.new(p) for p in points] if len(points) == 3 else None)
        for a, b in zip(rows, rows[1:]):
            if a is None or b is None:
                continue
            for k in range(2):
                f = bm.faces.new((a[k], b[k], b[k + 1], a[k + 1]))
                f.material_index = self.slot("Trim" if c.arch_trims else "Paint")
                f.smooth = True
        bm.normal_update()
        for f in bm.faces:
            if f.normal.x * side < 0:
                f.normal_flip()
        if bm.faces:
            self.new_object("ArchLip", bm, overlay=True)
        else:
            bm.free()

    def side_seam(self, bvh, side, z, bottom, top):
        bm = bmesh.new()
        verts = []
        steps = 8
        for i in range(steps + 1):
            y = bottom + (top - bottom) * i / steps
            for dz in (-0.005, 0.005):
                origin = self.to_blender(side * 2, y, z + dz)
                hit, normal, _, _ = bvh.ray_cast(origin, Vector((-side, 0, 0)))
                if hit is None:
                    bm.free()
                    return
                verts.append(bm.verts.new(hit + normal * 0.003))
        for i in range(steps):
            a, b, cc, d = verts[2 * i], verts[2 * i + 1], verts[2 * i + 3], verts[2 * i + 2]
            f = bm.faces.new((a, b, cc, d))
            f.material_index = self.slot("Trim")
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        for f in bm.faces:
            f.normal_update()
            if f.normal.x * side < 0:
                f.normal_flip()
        self.new_object("Seam", bm, overlay=True)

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
            # Just off the tube's end cap (at z - 0.08), so the tip reads as an open pipe.
            inner.location = self.to_blender(x, c.exhaust_y, z - 0.083)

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
            self.box((side * (w + 0.01), y, z), (0.075, 0.045, 0.04), "Paint", 0.018)
            # The glass, facing the driver, and the stalk to the door.
            self.box((side * (w + 0.015), y, z - 0.041), (0.06, 0.033, 0.004), "Glass", 0)
            self.box((side * (w - 0.06), y - 0.02, z + 0.005), (0.035, 0.012, 0.018), "Trim", 0.004)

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

    @staticmethod
    def join_into(body, others):
        bpy.ops.object.select_all(action="DESELECT")
        for o in [body, *others]:
            o.select_set(True)
        bpy.context.view_layer.objects.active = body
        bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
        bpy.ops.object.join()

    def join(self):
        body = self.objects[0]
        self.join_into(body, self.objects[1:])
        # Smooth over the curves, split where faces meet at a real edge (arch lips, lamp rims, box corners), so no
        # normal is averaged round a corner into a dark band.
        body.data.use_auto_smooth = True
        body.data.auto_smooth_angle = math.radians(48)
        body.name = "Body"
        body.data.name = "Body"
        return body

    def bake_occlusion(self, body):
        """Ambient occlusion into the vertices' colour: smooth on a surface this dense, and free to draw. The
        overlays stand aside while the body is baked (they would darken the vertices under them, and the faces
        round a lamp or a lip with them), then take the occlusion of the body under them."""
        scene = bpy.context.scene
        scene.render.engine = "CYCLES"
        scene.cycles.device = "CPU"
        scene.cycles.samples = 256
        scene.cycles.use_denoising = False
        scene.render.threads_mode = "FIXED"
        scene.render.threads = 3
        # Occlusion reaches half a metre: enough for wells, sills and the cabin's foot, not the whole car.
        scene.world = bpy.data.worlds.new("Studio")
        scene.world.light_settings.distance = 0.5
        attribute = body.data.color_attributes.new("Occlusion", "FLOAT_COLOR", "POINT")
        body.data.color_attributes.active_color = attribute
        group = body.vertex_groups.get(OVERLAY)
        overlay = set()
        if group is not None:
            overlay = {v.index for v in body.data.vertices if any(g.group == group.index for g in v.groups)}
        aside = Vector((0, 0, -100))
        for i in overlay:
            body.data.vertices[i].co += aside
        # A ground plane, so the underside darkens as it does standing on the road.
        bpy.ops.mesh.primitive_plane_add(size=12, location=(0, 0, -self.car.com_height))
        ground = bpy.context.active_object
        bpy.ops.object.select_all(action="DESELECT")
        body.select_set(True)
        bpy.context.view_layer.objects.active = body
        bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
        bpy.data.objects.remove(ground)
        for i in overlay:
            body.data.vertices[i].co -= aside
        # Lamps and glass keep their own light; only a share of the darkening stays, so nothing goes black.
        for c in attribute.data:
            v = 0.35 + 0.65 * c.color[0]
            c.color = (v, v, v, 1)
        if not overlay:
            return
        mesh = body.data
        under = [p for p in mesh.polygons if not overlay.intersection(p.vertices)]
        bvh = BVHTree.FromPolygons([v.co for v in mesh.vertices], [tuple(p.vertices) for p in under])
        for i in overlay:
            _, _, index, _ = bvh.find_nearest(mesh.vertices[i].co)
            value = 1.0
            if index is not None:
                corners = under[index].vertices
                value = sum(attribute.data[k].color[0] for k in corners) / len(corners)
            attribute.data[i].color = (value, value, value, 1)
        body.vertex_groups.remove(group)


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
