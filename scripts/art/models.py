#!/usr/bin/env python3
"""Generates the game's prop models (assets/models/*.gltf): the same files every run.

Python standard library only; geometry is built from a few low-poly solids (gltf.py) and written
with its buffer embedded, so each model is one file. Units are metres, +Y up, +Z the model's front.
"""
import os
import sys

from gltf import Document


def traffic_cone(path):
    """A 0.75 m traffic cone: a square rubber base, an orange cone with two reflective bands."""
    doc = Document("Curbside scripts/art/models.py")
    rubber = doc.material("Cone Base", (0.15, 0.15, 0.16), roughness=0.9)
    orange = doc.material("Cone", (1.0, 0.42, 0.05), roughness=0.5)
    band = doc.material("Reflective Band", (0.95, 0.95, 0.95), roughness=0.3, emissive=(0.08, 0.08, 0.08))
    mesh = doc.mesh("Cone")
    mesh.box(rubber, (-0.25, 0.0, -0.25), (0.25, 0.05, 0.25))
    radius = lambda y: 0.2 - 0.17 * (y - 0.05) / 0.7  # noqa: E731 - the cone's profile
    rings = [(0.05, orange), (0.28, band), (0.36, orange), (0.5, band), (0.56, orange), (0.75, None)]
    for (y0, mat), (y1, _) in zip(rings, rings[1:]):
        mesh.frustum(mat, y0, y1, radius(y0), radius(y1), 12, cap_top=(y1 == 0.75))
    doc.node("Cone", mesh)
    doc.write(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "models")
    os.makedirs(out, exist_ok=True)
    traffic_cone(os.path.join(out, "traffic_cone.gltf"))
    print("models: wrote 1 file to %s" % os.path.normpath(out))


if __name__ == "__main__":
    main()
