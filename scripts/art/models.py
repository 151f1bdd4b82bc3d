#!/usr/bin/env python3
"""Generates the game's glTF 2.0 models (assets/models/*.gltf): the same files every run.

Python standard library only; geometry is built from a few low-poly solids and written with its
buffer embedded, so each model is one file. Units are metres, +Y up, +Z the model's front.
"""
import base64
import json
import math
import os
import struct
import sys


class Builder:
    """Collects primitives (one per material) and nodes, then writes one .gltf file."""

    def __init__(self):
        self.materials = []
        self.parts = {}  # material index -> (positions, normals, indices)

    def material(self, name, rgb, roughness=0.6, metallic=0.0, emissive=(0, 0, 0)):
        linear = [round(c ** 2.2, 4) for c in rgb]
        self.materials.append({
            "name": name,
            "pbrMetallicRoughness": {"baseColorFactor": linear + [1.0], "metallicFactor": metallic,
                                     "roughnessFactor": roughness},
            "emissiveFactor": list(emissive),
        })
        return len(self.materials) - 1

    def triangle_fan(self, mat, points, normal):
        pos, nor, idx = self.parts.setdefault(mat, ([], [], []))
        base = len(pos)
        for p in points:
            pos.append(p)
            nor.append(normal)
        for i in range(1, len(points) - 1):
            idx += [base, base + i, base + i + 1]  # counter-clockwise seen from the normal's side

    def frustum(self, mat, y0, y1, r0, r1, sides, cap_bottom=False, cap_top=True):
        """A tapered ring from radius r0 at y0 to r1 at y1, flat-shaded, with caps."""
        for i in range(sides):
            a0, a1 = 2 * math.pi * i / sides, 2 * math.pi * (i + 1) / sides
            quad = [(r0 * math.sin(a0), y0, r0 * math.cos(a0)), (r0 * math.sin(a1), y0, r0 * math.cos(a1)),
                    (r1 * math.sin(a1), y1, r1 * math.cos(a1)), (r1 * math.sin(a0), y1, r1 * math.cos(a0))]
            mid = (a0 + a1) / 2
            slope = (r0 - r1) / (y1 - y0)
            n = (math.sin(mid), slope, math.cos(mid))
            length = math.sqrt(sum(c * c for c in n))
            self.triangle_fan(mat, quad, tuple(c / length for c in n))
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

    def write(self, path, node_name):
        blob = bytearray()
        views, accessors, primitives = [], [], []

        def add_view(data):
            while len(blob) % 4:
                blob.append(0)
            views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data)})
            blob.extend(data)
            return len(views) - 1

        for mat in sorted(self.parts):
            pos, nor, idx = self.parts[mat]
            lo = [round(min(p[i] for p in pos), 5) for i in range(3)]
            hi = [round(max(p[i] for p in pos), 5) for i in range(3)]
            pv = add_view(b"".join(struct.pack("<3f", *p) for p in pos))
            accessors.append({"bufferView": pv, "componentType": 5126, "count": len(pos), "type": "VEC3", "min": lo, "max": hi})
            nv = add_view(b"".join(struct.pack("<3f", *n) for n in nor))
            accessors.append({"bufferView": nv, "componentType": 5126, "count": len(nor), "type": "VEC3"})
            iv = add_view(struct.pack("<%dH" % len(idx), *idx))
            accessors.append({"bufferView": iv, "componentType": 5123, "count": len(idx), "type": "SCALAR"})
            primitives.append({"attributes": {"POSITION": len(accessors) - 3, "NORMAL": len(accessors) - 2},
                               "indices": len(accessors) - 1, "material": mat})
        doc = {
            "asset": {"version": "2.0", "generator": "Curbside scripts/art/models.py"},
            "scene": 0,
            "scenes": [{"nodes": [0]}],
            "nodes": [{"name": node_name, "mesh": 0}],
            "meshes": [{"name": node_name, "primitives": primitives}],
            "materials": self.materials,
            "accessors": accessors,
            "bufferViews": views,
            "buffers": [{"byteLength": len(blob),
                         "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(blob)).decode()}],
        }
        with open(path, "w") as f:
            json.dump(doc, f, indent=1, sort_keys=True)
            f.write("\n")


def traffic_cone(path):
    """A 0.75 m traffic cone: a square rubber base, an orange cone with two reflective bands."""
    b = Builder()
    rubber = b.material("Cone Base", (0.15, 0.15, 0.16), roughness=0.9)
    orange = b.material("Cone", (1.0, 0.42, 0.05), roughness=0.5)
    band = b.material("Reflective Band", (0.95, 0.95, 0.95), roughness=0.3, emissive=(0.08, 0.08, 0.08))
    b.box(rubber, (-0.25, 0.0, -0.25), (0.25, 0.05, 0.25))
    radius = lambda y: 0.2 - 0.17 * (y - 0.05) / 0.7  # noqa: E731 - the cone's profile
    rings = [(0.05, orange), (0.28, band), (0.36, orange), (0.5, band), (0.56, orange), (0.75, None)]
    for (y0, mat), (y1, _) in zip(rings, rings[1:]):
        b.frustum(mat, y0, y1, radius(y0), radius(y1), 12, cap_top=(y1 == 0.75))
    b.write(path, "Cone")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "models")
    os.makedirs(out, exist_ok=True)
    traffic_cone(os.path.join(out, "traffic_cone.gltf"))
    print("models: wrote 1 file to %s" % os.path.normpath(out))


if __name__ == "__main__":
    main()
