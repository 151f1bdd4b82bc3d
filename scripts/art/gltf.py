"""A small glTF 2.0 writer for the art scripts: flat- or smooth-shaded meshes of a few solids,
named nodes in a hierarchy, metallic-roughness materials, the buffer embedded (one file a model).

Python standard library only, and deterministic: the same calls give the same bytes. Units are
metres, +Y up, +Z the model's front; glTF's +X is the model's left side.
"""
import base64
import json
import math
import struct


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalised(v):
    length = math.sqrt(_dot(v, v))
    return tuple(c / length for c in v) if length > 0 else (0.0, 1.0, 0.0)


def _area2(points):
    """Twice the signed area of a 2D polygon: positive when counter-clockwise."""
    return sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(points, points[1:] + points[:1]))


def triangulate(points):
    """Ear-clips a simple 2D polygon (either winding); returns index triples, counter-clockwise."""
    order = list(range(len(points)))
    if _area2(points) < 0:
        order.reverse()

    def inside(p, a, b, c):  # strictly: points on an ear's edge (a straight run) don't block it
        def side(u, v, w):
            return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
        return side(a, b, p) > 1e-12 and side(b, c, p) > 1e-12 and side(c, a, p) > 1e-12

    triangles = []
    guard = 0
    while len(order) > 3 and guard < 10000:
        guard += 1
        for k in range(len(order)):
            i, j, l = order[k - 1], order[k], order[(k + 1) % len(order)]
            a, b, c = points[i], points[j], points[l]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 1e-12:
                continue  # reflex or degenerate corner
            if any(inside(points[m], a, b, c) for m in order if m not in (i, j, l)):
                continue
            triangles.append((i, j, l))
            del order[k]
            break
        else:
            raise ValueError("polygon can't be triangulated")
    triangles.append(tuple(order))
    return triangles


class Mesh:
    """One glTF mesh: a primitive per material, filled by the solids below."""

    def __init__(self, name):
        self.name = name
        self.parts = {}  # material index -> (positions, normals, indices)

    def triangles(self):
        return sum(len(idx) // 3 for _, _, idx in self.parts.values())

    def _part(self, mat):
        return self.parts.setdefault(mat, ([], [], []))

    def triangle_fan(self, mat, points, normal):
        """A flat convex polygon; its front faces `normal` (the winding is fixed to match)."""
        pos, nor, idx = self._part(mat)
        base = len(pos)
        pos.extend(points)
        nor.extend([normal] * len(points))
        flip = _dot(_cross(_sub(points[1], points[0]), _sub(points[2], points[0])), normal) < 0
        for i in range(1, len(points) - 1):
            idx += [base, base + i + 1, base + i] if flip else [base, base + i, base + i + 1]

    def smooth_quad(self, mat, points, normals, outward):
        """A quad with a normal at each corner (curved surfaces), front towards `outward`."""
        pos, nor, idx = self._part(mat)
        base = len(pos)
        pos.extend(points)
        nor.extend(normals)
        flip = _dot(_cross(_sub(points[1], points[0]), _sub(points[2], points[0])), outward) < 0
        for t in ((0, 1, 2), (0, 2, 3)):
            a, b, c = (base + i for i in t)
            idx += [a, c, b] if flip else [a, b, c]

    def polygon(self, mat, points, normal, to3d):
        """A flat, possibly concave 2D polygon placed in 3D by `to3d`, front towards `normal`."""
        pos, nor, idx = self._part(mat)
        base = len(pos)
        spatial = [to3d(p) for p in points]
        pos.extend(spatial)
        nor.extend([normal] * len(points))
        for tri in triangulate(points):
            a, b, c = (spatial[i] for i in tri)
            flip = _dot(_cross(_sub(b, a), _sub(c, a)), normal) < 0
            i, j, k = (base + t for t in tri)
            idx += [i, k, j] if flip else [i, j, k]

    def frustum(self, mat, y0, y1, r0, r1, sides, cap_bottom=False, cap_top=True):
        """A tapered ring about Y from radius r0 at y0 to r1 at y1, flat-shaded, with caps."""
        for i in range(sides):
            a0, a1 = 2 * math.pi * i / sides, 2 * math.pi * (i + 1) / sides
            quad = [(r0 * math.sin(a0), y0, r0 * math.cos(a0)), (r0 * math.sin(a1), y0, r0 * math.cos(a1)),
                    (r1 * math.sin(a1), y1, r1 * math.cos(a1)), (r1 * math.sin(a0), y1, r1 * math.cos(a0))]
            mid = (a0 + a1) / 2
            slope = (r0 - r1) / (y1 - y0)
            self.triangle_fan(mat, quad, normalised((math.sin(mid), slope, math.cos(mid))))
        if cap_top and r1 > 0:
            ring = [(r1 * math.sin(2 * math.pi * i / sides), y1, r1 * math.cos(2 * math.pi * i / sides)) for i in range(sides)]
            self.triangle_fan(mat, ring, (0, 1, 0))
        if cap_bottom:
            ring = [(r0 * math.sin(-2 * math.pi * i / sides), y0, r0 * math.cos(-2 * math.pi * i / sides)) for i in range(sides)]
            self.triangle_fan(mat, ring, (0, -1, 0))

    def box(self, mat, lo, hi):
        x0, y0, z0 = lo
        x1, y1, z1 = hi
        faces = [((0, 0, 1), [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]),
                 ((0, 0, -1), [(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)]),
                 ((1, 0, 0), [(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)]),
                 ((-1, 0, 0), [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)]),
                 ((0, 1, 0), [(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)]),
                 ((0, -1, 0), [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)])]
        for normal, quad in faces:
            self.triangle_fan(mat, quad, normal)

    def oriented_box(self, mat, centre, axes, half):
        """A box round `centre` with edges along the three unit `axes`, `half` its half sizes."""
        corners = {}
        for sx in (-1, 1):
            for sy in (-1, 1):
                for sz in (-1, 1):
                    corners[(sx, sy, sz)] = tuple(centre[i] + sx * half[0] * axes[0][i] + sy * half[1] * axes[1][i]
                                                  + sz * half[2] * axes[2][i] for i in range(3))
        for axis in range(3):
            for sign in (-1, 1):
                keys = [k for k in sorted(corners) if k[axis] == sign]
                a, b, d, c = (corners[k] for k in keys)  # sorted: a square's corners in Z order
                normal = tuple(sign * axes[axis][i] for i in range(3))
                self.triangle_fan(mat, [a, b, c, d], normal)

    def cylinder(self, mat, centre, axis, radius, length, sides, smooth=True, caps=(True, True), phase=0.0):
        """A cylinder round `centre` along the unit `axis` (one of X, Y, Z), `length` long; smooth
        normals on its side when `smooth`; caps at the -axis and +axis ends as asked."""
        u, v = _basis(axis)
        half = length / 2

        def at(angle, h, r=radius):
            return tuple(centre[i] + axis[i] * h + r * (math.cos(angle) * u[i] + math.sin(angle) * v[i]) for i in range(3))

        def radial(angle):
            return tuple(math.cos(angle) * u[i] + math.sin(angle) * v[i] for i in range(3))

        angles = [phase + 2 * math.pi * i / sides for i in range(sides + 1)]
        for a0, a1 in zip(angles, angles[1:]):
            quad = [at(a0, -half), at(a0, half), at(a1, half), at(a1, -half)]
            mid = radial((a0 + a1) / 2)
            if smooth:
                self.smooth_quad(mat, quad, [radial(a0), radial(a0), radial(a1), radial(a1)], mid)
            else:
                self.triangle_fan(mat, quad, mid)
        for end, wanted in zip((-1, 1), caps):
            if wanted:
                self.triangle_fan(mat, [at(a, end * half) for a in angles[:-1]], tuple(end * c for c in axis))

    def annulus(self, mat, centre, axis, inner, outer, sides, facing, phase=0.0):
        """A flat ring round `centre` across the unit `axis`, its front towards `facing` (±1)."""
        u, v = _basis(axis)
        normal = tuple(facing * c for c in axis)

        def at(angle, r):
            return tuple(centre[i] + r * (math.cos(angle) * u[i] + math.sin(angle) * v[i]) for i in range(3))

        angles = [phase + 2 * math.pi * i / sides for i in range(sides + 1)]
        for a0, a1 in zip(angles, angles[1:]):
            self.triangle_fan(mat, [at(a0, inner), at(a0, outer), at(a1, outer), at(a1, inner)], normal)

    def extrude(self, mat, profile, half_width, centre_x=0.0, caps=True):
        """A solid from a side profile: `profile` is (z, y) points, a simple polygon; each point
        stands out to x = centre_x ± half_width(y), so a linear half_width leans the sides in
        (tumblehome) and keeps every face flat."""
        ccw = _area2(profile) > 0
        c = centre_x
        for (z0, y0), (z1, y1) in zip(profile, profile[1:] + profile[:1]):
            w0, w1 = half_width(y0), half_width(y1)
            quad = [(c + w0, y0, z0), (c + w1, y1, z1), (c - w1, y1, z1), (c - w0, y0, z0)]
            dz, dy = z1 - z0, y1 - y0
            out = (0.0, -dz, dy) if ccw else (0.0, dz, -dy)  # the edge's outward side in (z, y)
            normal = normalised(_cross(_sub(quad[1], quad[0]), _sub(quad[3], quad[0])))
            if _dot(normal, out) < 0:
                normal = tuple(-c for c in normal)
            if abs(dz) + abs(dy) > 1e-9:
                self.triangle_fan(mat, quad, normal)
        if caps:
            for side in (1, -1):
                self.polygon(mat, profile, side_normal(half_width, side),
                             lambda p, s=side: (c + s * half_width(p[1]), p[1], p[0]))


def _basis(axis):
    """Two unit vectors square to a unit axis and to each other."""
    helper = (0.0, 1.0, 0.0) if abs(axis[1]) < 0.9 else (0.0, 0.0, 1.0)
    u = normalised(_cross(helper, axis))
    return u, _cross(axis, u)


def side_normal(half_width, side):
    """The outward normal of an extrusion's flat side (x = side * half_width(y))."""
    lean = half_width(1.0) - half_width(0.0)
    return normalised((side, -lean, 0.0))


class Document:
    """Materials, meshes and a node tree written as one .gltf file."""

    def __init__(self, generator):
        self.generator = generator
        self.materials = []
        self.meshes = []
        self.nodes = []
        self.roots = []

    def material(self, name, rgb, roughness=0.6, metallic=0.0, emissive=(0, 0, 0)):
        """Adds a material: `rgb` in sRGB (as a painter picks it; glTF stores it linear), `emissive`
        linear as glTF keeps it."""
        linear = [round(c ** 2.2, 4) for c in rgb]
        self.materials.append({
            "name": name,
            "pbrMetallicRoughness": {"baseColorFactor": linear + [1.0], "metallicFactor": metallic,
                                     "roughnessFactor": roughness},
            "emissiveFactor": list(emissive),
        })
        return len(self.materials) - 1

    def mesh(self, name):
        self.meshes.append(Mesh(name))
        return self.meshes[-1]

    def node(self, name, mesh=None, translation=None, parent=None):
        """Adds a node (under `parent`, a node index, or at the scene's root); returns its index."""
        node = {"name": name}
        if mesh is not None:
            node["mesh"] = self.meshes.index(mesh)
        if translation is not None:
            node["translation"] = [round(c, 5) for c in translation]
        self.nodes.append(node)
        index = len(self.nodes) - 1
        if parent is None:
            self.roots.append(index)
        else:
            self.nodes[parent].setdefault("children", []).append(index)
        return index

    def triangles(self):
        """Triangles drawn for one copy of the model: each node's mesh counted once a node."""
        return sum(self.meshes[n["mesh"]].triangles() for n in self.nodes if "mesh" in n)

    def write(self, path):
        blob = bytearray()
        views, accessors, meshes = [], [], []

        def add_view(data):
            while len(blob) % 4:
                blob.append(0)
            views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data)})
            blob.extend(data)
            return len(views) - 1

        for mesh in self.meshes:
            primitives = []
            for mat in sorted(mesh.parts):
                pos, nor, idx = mesh.parts[mat]
                lo = [round(min(p[i] for p in pos), 5) for i in range(3)]
                hi = [round(max(p[i] for p in pos), 5) for i in range(3)]
                pv = add_view(b"".join(struct.pack("<3f", *p) for p in pos))
                accessors.append({"bufferView": pv, "componentType": 5126, "count": len(pos), "type": "VEC3",
                                  "min": lo, "max": hi})
                nv = add_view(b"".join(struct.pack("<3f", *n) for n in nor))
                accessors.append({"bufferView": nv, "componentType": 5126, "count": len(nor), "type": "VEC3"})
                iv = add_view(struct.pack("<%dH" % len(idx), *idx))
                accessors.append({"bufferView": iv, "componentType": 5123, "count": len(idx), "type": "SCALAR"})
                primitives.append({"attributes": {"POSITION": len(accessors) - 3, "NORMAL": len(accessors) - 2},
                                   "indices": len(accessors) - 1, "material": mat})
            meshes.append({"name": mesh.name, "primitives": primitives})
        doc = {
            "asset": {"version": "2.0", "generator": self.generator},
            "scene": 0,
            "scenes": [{"nodes": self.roots}],
            "nodes": self.nodes,
            "meshes": meshes,
            "materials": self.materials,
            "accessors": accessors,
            "bufferViews": views,
            "buffers": [{"byteLength": len(blob),
                         "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(blob)).decode()}],
        }
        with open(path, "w") as f:
            json.dump(doc, f, indent=1, sort_keys=True)
            f.write("\n")
