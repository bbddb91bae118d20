"""The shared modelling kit of the props and set pieces that stand in the places. Each prop is a short script of its
own in content/Blender/props/ that sets `prop` to a `Prop` and adds its parts; run
`blender -b --factory-startup --python props_kit.py -- PROP_SCRIPT` (scripts/make-content does) to model and export it.

Lengths are metres in the game's axes: x right, y up from the ground the prop stands on, z forward; yaw turns about
y in degrees. A part's colour goes into its vertices, multiplied by the ambient occlusion baked against the ground, so
a place merges every prop of one material into one chunk. The export holds two nodes: "Prop", which the game also
thins into the far model, and "Detail" (ribs, bolts, reflectors, door bars), which only the near model draws.
Materials name the layer a part is drawn with: "Paint" (white here, the game tints each prop it places), "Props",
"Glow" (lamps, which keep their colour unshaded), "Foliage", "Stone" (boulders and cliffs, matte, drawn near as
trees are) and "Rock" (landforms, drawn to the horizon).
"""
import json
import math
import os
import random
import sys

import bmesh
import bpy
from mathutils import Vector, noise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from car_kit import source_hash  # noqa: E402  (the one hash the game's staleness check repeats)

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(CONTENT, "Models", "Props")
MATERIALS = ("Paint", "Props", "Glow", "Foliage", "Stone", "Rock")
WHITE = "#FFFFFF"


def rgb(colour):
    """A colour as the game reads "#RRGGBB": each channel its byte over 255."""
    if isinstance(colour, str):
        return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(colour)


def shade(colour, k):
    return tuple(min(1.0, c * k) for c in rgb(colour))


def to_blender(x, y, z):
    # The game's (x, y, z) is Blender's (x, -z, y); the glTF exporter turns it back.
    return Vector((x, -z, y))


def turned(x, z, yaw):
    a = math.radians(yaw)
    return x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)


class Prop:
    def __init__(self, id, occlusion_reach=1.0, smooth_angle=50):
        self.id = id
        self.occlusion_reach = occlusion_reach  # m: how far a part shades its neighbours
        self.smooth_angle = smooth_angle  # degrees above which an edge stays hard
        self.parts = {"Prop": [], "Detail": []}
        self.random = random.Random(id)

    # --- parts ------------------------------------------------------------------------------------------------

    def part(self, bm, colour, material, detail):
        if material not in MATERIALS:
            raise ValueError(f"{self.id}: no material {material}")
        mesh = bpy.data.meshes.new(self.id)
        bm.to_mesh(mesh)
        bm.free()
        mesh.materials.append(material_of(material))
        attribute = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
        c = rgb(colour)
        for d in attribute.data:
            d.color = (*c, 1)
        obj = bpy.data.objects.new(material, mesh)
        bpy.context.scene.collection.objects.link(obj)
        self.parts["Detail" if detail else "Prop"].append(obj)
        return obj

    def box(self, centre, size, colour, material="Props", yaw=0, detail=False, bottom=False):
        """A box of `size` (x, y, z) centred on `centre`, turned by `yaw`; its floor only when `bottom`."""
        bm = bmesh.new()
        bmesh.ops.create_cube(bm, size=1)
        for v in bm.verts:
            x, y, z = v.co.x * size[0], v.co.z * size[1], -v.co.y * size[2]
            x, z = turned(x, z, yaw)
            v.co = to_blender(centre[0] + x, centre[1] + y, centre[2] + z)
        if not bottom:
            floor = [f for f in bm.faces if f.normal.z < -0.9]
            bmesh.ops.delete(bm, geom=floor, context="FACES_ONLY")
        return self.part(bm, colour, material, detail)

    def cylinder(self, base, radius, height, colour, sides=8, top_radius=None, material="Props", detail=False,
                 cap=True):
        """An upright cylinder (a cone's frustum when `top_radius` differs) standing on `base`."""
        top = base[0], base[1] + height, base[2]
        return self.strut(base, top, radius, colour, sides, top_radius, material, detail, cap)

    def strut(self, a, b, radius, colour, sides=4, end_radius=None, material="Props", detail=False, cap=True):
        """A round bar from `a` to `b`: poles, arms, braces, stays."""
        a, b = to_blender(*a), to_blender(*b)
        axis = (b - a).normalized()
        helper = Vector((0, 0, 1)) if abs(axis.z) < 0.95 else Vector((1, 0, 0))
        u = axis.cross(helper).normalized()
        w = axis.cross(u)
        r1 = radius if end_radius is None else end_radius
        bm = bmesh.new()
        ring_a, ring_b = [], []
        for i in range(sides):
            t = 2 * math.pi * i / sides
            d = u * math.cos(t) + w * math.sin(t)
            ring_a.append(bm.verts.new(a + d * radius))
            ring_b.append(bm.verts.new(b + d * r1))
        for i in range(sides):
            j = (i + 1) % sides
            bm.faces.new((ring_a[i], ring_a[j], ring_b[j], ring_b[i]))
        if cap and r1 > 0.001:
            bm.faces.new(ring_b)
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        for f in bm.faces:
            f.smooth = True
        return self.part(bm, colour, material, detail)

    def cone(self, base, radius, height, colour, sides=7, droop=0.0, jitter=0.0, material="Foliage", detail=False):
        """A cone standing on `base`, its rim hanging `droop` m below it at random by up to `jitter` of the radius:
        a pine's tier of branches."""
        bm = bmesh.new()
        tip = bm.verts.new(to_blender(base[0], base[1] + height, base[2]))
        hub = bm.verts.new(to_blender(base[0], base[1] + droop * 0.3, base[2]))
        rim = []
        for i in range(sides):
            t = 2 * math.pi * (i + 0.5 * self.random.random()) / sides
            r = radius * (1 - jitter + 2 * jitter * self.random.random())
            rim.append(bm.verts.new(to_blender(base[0] + math.sin(t) * r, base[1] - droop, base[2] + math.cos(t) * r)))
        for i in range(sides):
            j = (i + 1) % sides
            bm.faces.new((rim[i], rim[j], tip))
            bm.faces.new((rim[j], rim[i], hub))
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        return self.part(bm, colour, material, detail)

    def lathe(self, base, profile, colour, sides=7, jitter=0.0, material="Foliage", detail=False, smooth=True):
        """A solid turned about the upright through `base` from the (radius, height) `profile`, bottom to top, in
        one welded skin (so the far model can thin it); `jitter` varies each ring's radius round the turn."""
        bm = bmesh.new()
        rings = []
        phase = self.random.random() * 2 * math.pi
        for k, (r, y) in enumerate(profile):
            ring = []
            for i in range(sides):
                t = phase + 2 * math.pi * i / sides
                rr = r * (1 + jitter * math.sin(t * 3 + k * 1.7) * (1 if k % 2 else -1))
                ring.append(bm.verts.new(to_blender(base[0] + math.sin(t) * rr, base[1] + y, base[2] + math.cos(t) * rr)))
            rings.append(ring)
        for a, b in zip(rings, rings[1:]):
            for i in range(sides):
                j = (i + 1) % sides
                bm.faces.new((a[i], a[j], b[j], b[i]))
        if profile[-1][0] > 0.001:
            bm.faces.new(rings[-1])
        bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.0005)
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        for f in bm.faces:
            f.smooth = smooth
        return self.part(bm, colour, material, detail)

    def ribs(self, centre, length, height, count, depth, colour, yaw=0, material="Paint", detail=True):
        """Corrugation: `count` trapezoid ribs `depth` m proud, laid along a wall of `length` by `height` m that
        faces +x (before `yaw`) through `centre`."""
        bm = bmesh.new()
        pitch = length / count
        y0, y1 = centre[1] - height / 2, centre[1] + height / 2

        def at(dx, z, y):
            x, zz = turned(dx, z, yaw)
            return to_blender(centre[0] + x, y, centre[2] + zz)

        for i in range(count):
            z0 = -length / 2 + pitch * (i + 0.2)
            zs = (z0, z0 + pitch * 0.15, z0 + pitch * 0.45, z0 + pitch * 0.6)
            xs = (0, depth, depth, 0)
            low = [bm.verts.new(at(x, z, y0)) for x, z in zip(xs, zs)]
            high = [bm.verts.new(at(x, z, y1)) for x, z in zip(xs, zs)]
            for k in range(3):
                bm.faces.new((low[k], low[k + 1], high[k + 1], high[k]))
        ox, oz = turned(1, 0, yaw)
        outward = to_blender(ox, 0, oz)
        for f in bm.faces:
            f.normal_update()
            if f.normal.dot(outward) < 0:
                f.normal_flip()
        return self.part(bm, colour, material, detail)

    def prism(self, outline, y0, y1, colour, material="Props", detail=False, yaw=0, at=(0, 0, 0)):
        """A flat-topped solid: the `outline` of (x, z) points raised from y0 to y1."""
        points = [(at[0] + x, at[2] + z) for x, z in (turned(x, z, yaw) for x, z in outline)]
        return self.extrusion([(x, y1, z) for x, z in points], [(x, y0, z) for x, z in points], colour, material,
                              detail)

    def plate(self, outline, z, depth, colour, material="Props", detail=False, yaw=0):
        """A flat shape drawn in (x, y) on the plane `z` facing -z, `depth` m thick toward +z: signs' faces."""
        front = [(*turned(x, z, yaw), y) for x, y in outline]
        back = [(*turned(x, z + depth, yaw), y) for x, y in outline]
        return self.extrusion([(x, y, z) for x, z, y in front], [(x, y, z) for x, z, y in back], colour, material,
                              detail)

    def extrusion(self, cap, base, colour, material, detail):
        """The walls between two loops of the same number of points, closed by a face over `cap` only."""
        bm = bmesh.new()
        top = [bm.verts.new(to_blender(*p)) for p in cap]
        bottom = [bm.verts.new(to_blender(*p)) for p in base]
        n = len(cap)
        for i in range(n):
            j = (i + 1) % n
            bm.faces.new((bottom[i], bottom[j], top[j], top[i]))
        bm.faces.new(top)
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        return self.part(bm, colour, material, detail)

    def rock(self, centre, size, colour, seed=0, subdivisions=2, roughness=0.35, strata=0.0, sink=0.25,
             top_colour=None, material="Rock", detail=False, yaw=0):
        """A lump of rock `size` (x, y, z) across round `centre`: a sphere pushed in and out by noise, its foot sunk
        `sink` of its height into the ground; `strata` steps its sides into ledges; the faces that look up take
        `top_colour` (moss, sand, snow)."""
        bm = bmesh.new()
        bmesh.ops.create_icosphere(bm, subdivisions=subdivisions, radius=1)
        offset = Vector((seed * 7.31, seed * 3.17, seed * 5.53))
        for v in bm.verts:
            d = v.co.normalized()
            k = 1 + roughness * noise.noise(d * 1.7 + offset) + roughness * 0.5 * noise.noise(d * 4.1 + offset)
            x, y, z = d.x * k * size[0] / 2, d.z * k * size[1] / 2, -d.y * k * size[2] / 2
            if strata > 0:
                # Ledges: heights drift toward the nearest step, the sides between them steepen.
                step = size[1] * strata
                y = y * 0.4 + round(y / step) * step * 0.6
            # From the ground up: the foot `sink` of the height below it, flattened there.
            y = max(y + size[1] * (0.5 - sink), -0.3)
            x, z = turned(x, z, yaw)
            v.co = to_blender(centre[0] + x, centre[1] + y, centre[2] + z)
        bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.001)
        obj = self.part(bm, colour, material, detail)
        if top_colour:
            top = rgb(top_colour)
            base = rgb(colour)
            mesh = obj.data
            col = mesh.color_attributes["Col"]
            for v in mesh.vertices:
                up = max(0.0, min(1.0, (v.normal.z - 0.55) / 0.3))
                col.data[v.index].color = (*[b + (t - b) * up for b, t in zip(base, top)], 1)
        return obj

    def ridge(self, points, height, colour, seed=0, depth=None, peaks=6, top_colour=None, snow_line=0.75,
              material="Rock"):
        """A far line of hills along the (x, z) `points`: a jagged crest about `height` m high falling back
        `depth` m behind it, for the horizon. The crest's upper share above `snow_line` takes `top_colour`."""
        depth = depth or height * 2.5
        rng = random.Random(seed)
        crest = []
        count = len(points) - 1
        for i in range(count):
            (x0, z0), (x1, z1) = points[i], points[i + 1]
            for s in range(peaks):
                t = s / peaks
                crest.append((x0 + (x1 - x0) * t, z0 + (z1 - z0) * t))
        crest.append(points[-1])
        bm = bmesh.new()
        low, high, back = [], [], []
        for i, (x, z) in enumerate(crest):
            n = len(crest) - 1
            fade = math.sin(math.pi * i / n) ** 0.5
            h = height * fade * (0.55 + 0.45 * rng.random()) * (0.7 + 0.3 * math.sin(i * 0.9 + seed))
            # The crest line's normal, pointing away from the road (to the left of the way the points run).
            j0, j1 = max(0, i - 1), min(n, i + 1)
            dx, dz = crest[j1][0] - crest[j0][0], crest[j1][1] - crest[j0][1]
            length = math.hypot(dx, dz) or 1
            nx, nz = -dz / length, dx / length
            low.append(bm.verts.new(to_blender(x, -5, z)))
            high.append(bm.verts.new(to_blender(x + nx * depth * 0.3, h, z + nz * depth * 0.3)))
            back.append(bm.verts.new(to_blender(x + nx * depth, -5, z + nz * depth)))
        for i in range(len(crest) - 1):
            bm.faces.new((low[i], low[i + 1], high[i + 1], high[i]))
            bm.faces.new((high[i], high[i + 1], back[i + 1], back[i]))
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        obj = self.part(bm, colour, material, False)
        if top_colour:
            top, base = rgb(top_colour), rgb(colour)
            col = obj.data.color_attributes["Col"]
            tallest = max(v.co.z for v in obj.data.vertices)
            for v in obj.data.vertices:
                k = 1.0 if v.co.z > tallest * snow_line else 0.0
                col.data[v.index].color = (*[b + (t - b) * k for b, t in zip(base, top)], 1)
        return obj

    # --- families that several scripts share -------------------------------------------------------------------

    def container(self, length, width=2.44, height=2.59):
        """A steel box container, long side along z, doors at its -z end: a painted body with ribbed flanks, dark
        corner posts, door panels with their locking bars."""
        w, h = width, height
        self.box((0, h / 2, 0), (w - 0.08, h - 0.04, length - 0.12), WHITE, "Paint")
        for side in (1, -1):
            self.ribs((side * (w / 2 - 0.04), h / 2, 0), length - 0.5, h - 0.3, max(4, round(length / 1.5)), 0.05,
                      shade(WHITE, 0.92), 0 if side > 0 else 180)
            for end in (1, -1):
                self.box((side * (w / 2 - 0.06), h / 2, end * (length / 2 - 0.08)), (0.16, h, 0.16), "#2A2B2E",
                         detail=True)
        # Rails along the top and bottom of each flank.
        for side in (1, -1):
            for y in (0.09, h - 0.09):
                self.box((side * (w / 2 - 0.03), y, 0), (0.1, 0.18, length - 0.2), shade(WHITE, 0.7), "Paint",
                         detail=True)
        # The doors: two panels, four bars with their handles.
        for side in (1, -1):
            self.box((side * w / 4, h / 2, -length / 2 + 0.02), (w / 2 - 0.22, h - 0.34, 0.06), shade(WHITE, 0.88),
                     "Paint", detail=True)
        for x in (-0.6, 0.6):
            self.strut((x, 0.2, -length / 2 - 0.04), (x, h - 0.2, -length / 2 - 0.04), 0.025, "#3A3B3F", 4,
                       detail=True, cap=False)

    def pine(self, height, width, tiers, needles, seed=0, sides=7, trunk="#4A3626", droop=0.25, lean=0.0):
        """A pine: a trunk under a welded skin of `tiers` skirts of branches, each narrower than the one below,
        `width` m across at the foot of the lowest."""
        rng = random.Random(seed)
        self.cylinder((0, 0, 0), 0.05 * height / 4 + 0.08, height * 0.3, trunk, sides=5, top_radius=0.1)
        profile = []
        foot = height * 0.16
        for t in range(tiers):
            share = t / tiers
            r = width / 2 * (1 - share * 0.78) * (0.92 + 0.16 * rng.random())
            y = foot + (height - foot) * share * 0.92
            profile.append((r, y - droop * (1 - share)))  # the skirt's rim
            profile.append((r * 0.42, y + (height - foot) / tiers * 0.35))  # tucked in under the next skirt
        profile.append((0, height))
        self.lathe((lean, 0, 0), profile, needles, sides=sides, jitter=0.12, material="Foliage", smooth=False)

    # --- bake, export -----------------------------------------------------------------------------------------

    def join(self, name):
        objects = self.parts[name]
        if not objects:
            return None
        bpy.ops.object.select_all(action="DESELECT")
        for o in objects:
            o.select_set(True)
        bpy.context.view_layer.objects.active = objects[0]
        bpy.ops.object.join()
        obj = bpy.context.view_layer.objects.active
        obj.name = name
        obj.data.name = name
        obj.data.use_auto_smooth = True
        obj.data.auto_smooth_angle = math.radians(self.smooth_angle)
        return obj

    def bake_occlusion(self, nodes):
        """Ambient occlusion into the vertices, times each part's colour; lamps keep theirs."""
        scene = bpy.context.scene
        scene.render.engine = "CYCLES"
        scene.cycles.device = "CPU"
        scene.cycles.samples = 48
        scene.cycles.use_denoising = False
        scene.render.threads_mode = "FIXED"
        scene.render.threads = 3
        scene.world = bpy.data.worlds.new("Open sky")
        scene.world.light_settings.distance = self.occlusion_reach
        bpy.ops.mesh.primitive_plane_add(size=4000, location=(0, 0, 0))
        ground = bpy.context.active_object
        for obj in nodes:
            # The main node is baked without the detail, which would bury its few corners (a container's in its
            # posts) and darken it all; the detail is baked against everything.
            for other in nodes:
                other.hide_render = obj.name == "Prop" and other.name == "Detail"
            occlusion = obj.data.color_attributes.new("Occlusion", "FLOAT_COLOR", "POINT")
            obj.data.color_attributes.active_color = occlusion
            bpy.ops.object.select_all(action="DESELECT")
            obj.select_set(True)
            bpy.context.view_layer.objects.active = obj
            bpy.ops.object.bake(type="AO", target="VERTEX_COLORS")
        bpy.data.objects.remove(ground)
        for obj in nodes:
            mesh = obj.data
            occlusion, col = mesh.color_attributes["Occlusion"], mesh.color_attributes["Col"]
            glow = {i for i, m in enumerate(mesh.materials) if m.name == "Glow"}
            lit = set()
            for poly in mesh.polygons:
                if poly.material_index in glow:
                    lit.update(poly.vertices)
            for i, c in enumerate(occlusion.data):
                k = 1.0 if i in lit else 0.3 + 0.7 * c.color[0]
                r, g, b, _ = col.data[i].color
                c.color = (r * k, g * k, b * k, 1)
            mesh.color_attributes.remove(mesh.color_attributes["Col"])
            mesh.color_attributes.active_color = mesh.color_attributes["Occlusion"]


def material_of(name):
    m = bpy.data.materials.get(name)
    if m is None:
        m = bpy.data.materials.new(name)
    return m


def export(prop, script):
    nodes = [n for n in (prop.join("Prop"), prop.join("Detail")) if n]
    prop.bake_occlusion(nodes)
    os.makedirs(OUT_DIR, exist_ok=True)
    sources = ["Blender/props_kit.py", "Blender/props/" + os.path.basename(script)]
    bpy.context.scene["sources"] = json.dumps(sources)
    bpy.context.scene["sourceHash"] = source_hash(sources)
    bpy.ops.export_scene.gltf(filepath=os.path.join(OUT_DIR, prop.id + ".glb"), export_format="GLB",
                              export_extras=True, export_yup=True, export_apply=True, export_texcoords=False,
                              export_normals=True, export_colors=True, export_cameras=False, export_lights=False,
                              export_materials="EXPORT", export_image_format="NONE")
    triangles = sum(sum(len(p.vertices) - 2 for p in n.data.polygons) for n in nodes)
    print("wrote", prop.id, triangles, "triangles")


if __name__ == "__main__":
    script = os.path.abspath(sys.argv[sys.argv.index("--") + 1])
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scope = {"Prop": Prop, "shade": shade, "math": math, "random": random}
    with open(script) as f:
        exec(compile(f.read(), script, "exec"), scope)
    export(scope["prop"], script)
