#!/usr/bin/env python3
"""Generates the four roster vehicles (assets/models/<name>.gltf): the same files every run.

Each model has the nodes the game looks up by name: "Body" (painted in the material "Paint",
which the garage repaints, with glass, trim and the children "Head Lights" and "Tail Lights"),
"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR" (tyre and rim, the axle along X, centred on the
node) and "Roof Box" (the part a crash tears off, shaped to each vehicle: a streamlined roof box, a
ladder rack, a rear spoiler, a bull bar). Python standard library only.

The game drives each vehicle on a body box and raycast wheels sized by the vehicle factory from
the roster's body size; the models are built round the same numbers (`Chassis` mirrors
src/platform/vehicle/VehicleFactory.cpp, and a test checks the two agree), so the wheels sit in
their arches and the painted body wraps the collider.
"""
import math
import os
import sys

from gltf import Document, normalised, side_normal

GENERATOR = "Curbside scripts/art/vehicles.py"
# Metres the painted body runs past each end of the collider box: the factory sets the wheels so
# near its ends that wheel arches need a little nose and tail beyond them.
OVERHANG = 0.12


class Chassis:
    """Where the vehicle factory puts the body box and the wheels for a body W x H x L."""

    REST_LENGTH = 0.3     # VehicleTuning::suspensionRestLength
    STIFFNESS = 30.0      # VehicleTuning::suspensionStiffness
    GRAVITY = 9.81        # kVehicleGravity
    INSET = 0.15          # kConnectionInset
    WHEEL_WIDTH = 0.3     # kWheelWidth

    def __init__(self, width, height, length, radius=None):
        """`radius` is the roster's `wheelRadius` where it sets one (VehicleHandling)."""
        self.width, self.height, self.length = width, height, length
        self.r = radius if radius else min(max(0.09 * length, 0.25), 0.6)
        sag = self.GRAVITY / (4 * self.STIFFNESS)
        self.bottom = self.r + self.REST_LENGTH - sag - self.INSET
        self.top = self.bottom + height
        self.wheel_x = width / 2 - self.WHEEL_WIDTH / 2
        self.wheel_z = length / 2 - self.r * 1.2


class Palette:
    """The materials every vehicle shares but its paint; "Paint" is always material 0."""

    def __init__(self, doc, paint):
        self.paint = doc.material("Paint", paint, roughness=0.3, metallic=0.5)
        self.glass = doc.material("Glass", (0.22, 0.31, 0.4), roughness=0.06, metallic=1.0)
        self.trim = doc.material("Trim", (0.13, 0.13, 0.14), roughness=0.7)
        self.chrome = doc.material("Rim", (0.82, 0.84, 0.88), roughness=0.25, metallic=1.0)
        self.tyre = doc.material("Tyre", (0.07, 0.07, 0.075), roughness=0.95)
        self.plate = doc.material("Plate", (0.93, 0.93, 0.88), roughness=0.5)
        self.head = doc.material("Head Light", (1.0, 0.97, 0.86), roughness=0.2, emissive=(0.8, 0.78, 0.62))
        # A low glow: the game lights them up while braking.
        self.tail = doc.material("Tail Light", (0.55, 0.05, 0.04), roughness=0.3, emissive=(0.1, 0.004, 0.002))
        self.box = doc.material("Roof Box", (0.1, 0.1, 0.11), roughness=0.5, metallic=0.3)


def arch_bottom(chassis, rear_z, front_z, clearance=0.06, steps=7):
    """The body's underside from `rear_z` to `front_z` at the floor, notched over both wheels."""
    c = chassis
    radius = c.r + clearance
    start = math.asin(min(1.0, (c.bottom - c.r) / radius))
    points = [(rear_z, c.bottom)]
    for centre in (-c.wheel_z, c.wheel_z):
        for i in range(steps + 1):
            angle = (math.pi - start) - (math.pi - 2 * start) * i / steps
            points.append((centre + radius * math.cos(angle), c.r + radius * math.sin(angle)))
    points.append((front_z, c.bottom))
    return points


def inset(polygon, margin):
    """A convex counter-clockwise (z, y) polygon shrunk by `margin` on every side."""
    lines = []
    for (z0, y0), (z1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        dz, dy = normalised((z1 - z0, y1 - y0, 0))[:2]
        lines.append(((z0 - dy * margin, y0 + dz * margin), (dz, dy)))  # moved to the inside
    out = []
    for (p, d), (q, e) in zip(lines[-1:] + lines[:-1], lines):
        det = d[0] * -e[1] + e[0] * d[1]
        t = ((q[0] - p[0]) * -e[1] + e[0] * (q[1] - p[1])) / det
        out.append((p[0] + t * d[0], p[1] + t * d[1]))
    return out


def clip(polygon, z, keep_above):
    """The part of a convex (z, y) polygon at or beyond z (keep_above) or at or before it."""
    inside = (lambda p: p[0] >= z) if keep_above else (lambda p: p[0] <= z)
    out = []
    for p, q in zip(polygon, polygon[1:] + polygon[:1]):
        if inside(p):
            out.append(p)
        if inside(p) != inside(q):
            t = (z - p[0]) / (q[0] - p[0])
            out.append((z, p[1] + t * (q[1] - p[1])))
    return out


class Cabin:
    """The greenhouse on the body: a side profile (convex, counter-clockwise in (z, y)) extruded
    with sides leaning in, painted, with glass set into its sides and the chosen end faces."""

    def __init__(self, profile, base_half_width, lean, base_y):
        self.profile = profile
        self.half_width = lambda y: base_half_width - lean * (y - base_y)
        self.base_y = base_y

    def roof(self):
        return max(y for _, y in self.profile)

    def build(self, mesh, palette, glazed_edges, pillars, frame=0.07):
        mesh.extrude(palette.paint, self.profile, self.half_width)
        pieces = [inset(self.profile, frame)]
        for z in pillars:  # split the side glass round each pillar 0.12 m wide
            split = []
            for piece in pieces:
                for part in (clip(piece, z - 0.06, False), clip(piece, z + 0.06, True)):
                    if len(part) >= 3:
                        split.append(part)
            pieces = split
        for side in (1, -1):
            normal = side_normal(self.half_width, side)
            for piece in pieces:
                mesh.polygon(palette.glass, piece, normal,
                             lambda p, s=side: (s * (self.half_width(p[1]) + 0.006), p[1], p[0]))
        for edge in glazed_edges:
            (z0, y0), (z1, y1) = self.profile[edge], self.profile[(edge + 1) % len(self.profile)]
            length = math.hypot(z1 - z0, y1 - y0)
            t0, t1 = frame / length, 1 - frame / length
            dz, dy = (z1 - z0) / length, (y1 - y0) / length
            out = (0.0, -dz, dy)  # counter-clockwise profile: outward is to the edge's right
            corners = []
            for t, sx in ((t0, 1), (t1, 1), (t1, -1), (t0, -1)):
                z, y = z0 + t * (z1 - z0), y0 + t * (y1 - y0)
                w = self.half_width(y) - frame
                corners.append((sx * w, y + out[1] * 0.006, z + out[2] * 0.006))
            mesh.triangle_fan(palette.glass, corners, normalised(out))


def lights(doc, body_node, chassis, palette, front_z, rear_z, head_y, tail_y, head_size=(0.36, 0.13),
           tail_size=(0.3, 0.12), spread=0.27):
    """Head lights on the front face at `front_z`, tail lights on the rear face, as child nodes."""
    c = chassis
    head = doc.mesh("Head Lights")
    tail = doc.mesh("Tail Lights")
    for side in (1, -1):
        x = side * (c.width / 2 - spread)
        head.box(palette.head, (x - head_size[0] / 2, head_y - head_size[1] / 2, front_z - 0.02),
                 (x + head_size[0] / 2, head_y + head_size[1] / 2, front_z + 0.02))
        tail.box(palette.tail, (x - tail_size[0] / 2, tail_y - tail_size[1] / 2, rear_z - 0.02),
                 (x + tail_size[0] / 2, tail_y + tail_size[1] / 2, rear_z + 0.02))
    doc.node("Head Lights", head, parent=body_node)
    doc.node("Tail Lights", tail, parent=body_node)


def bumpers(mesh, chassis, palette, front_z, rear_z, height=0.2, depth=0.16, lift=0.03, inset=-0.03):
    """Dark bumpers across both ends (`inset` in from the sides), number plates on them, and sills
    between the arches."""
    c = chassis
    w = c.width / 2 - inset
    y0, y1 = c.bottom + lift, c.bottom + lift + height
    mesh.box(palette.trim, (-w, y0, front_z - depth / 2), (w, y1, front_z + depth / 2))
    mesh.box(palette.trim, (-w, y0, rear_z - depth / 2), (w, y1, rear_z + depth / 2))
    py = (y0 + y1) / 2
    mesh.box(palette.plate, (-0.26, py - 0.06, front_z + depth / 2), (0.26, py + 0.06, front_z + depth / 2 + 0.01))
    mesh.box(palette.plate, (-0.26, py - 0.06, rear_z - depth / 2 - 0.01), (0.26, py + 0.06, rear_z - depth / 2))
    arch = c.r + 0.06
    for side in (1, -1):
        x0, x1 = sorted((side * (c.width / 2 - 0.01), side * (c.width / 2 + 0.02)))
        mesh.box(palette.trim, (x0, c.bottom, -c.wheel_z + arch), (x1, c.bottom + 0.09, c.wheel_z - arch))


def mirrors(mesh, palette, cabin, z):
    """A door mirror on each side, at the cabin's base just behind its front pillar."""
    y = cabin.base_y + 0.12
    w = cabin.half_width(y)
    for side in (1, -1):
        x0, x1 = sorted((side * w, side * (w + 0.16)))
        mesh.box(palette.paint, (x0, y - 0.05, z - 0.05), (x1, y + 0.06, z + 0.05))


def wheel(doc, name, chassis, palette, side, width=0.3, knobs=False, sides=18, spokes=5):
    """A tyre of the chassis' radius round the X axis, the rim on the outer face (`side` is +1 on
    the left, glTF's +X, and -1 on the right)."""
    r = chassis.r
    rim = 0.64 * r
    hub = 0.22 * r
    mesh = doc.mesh(name)
    half = width / 2
    axis = (1.0, 0.0, 0.0)
    top = math.pi / 2  # a corner at the top and bottom, so the mesh stands exactly one radius tall
    if knobs:  # blocks of tread: every other segment stands 3 cm proud
        for i in range(sides):
            a0, a1 = top + 2 * math.pi * i / sides, top + 2 * math.pi * (i + 1) / sides
            rr = r if i % 2 == 0 else r - 0.03
            mid = (a0 + a1) / 2
            ring = lambda a, rad, x: (x, rad * math.sin(a), -rad * math.cos(a))  # noqa: E731
            mesh.triangle_fan(palette.tyre, [ring(a0, rr, -half), ring(a0, rr, half), ring(a1, rr, half),
                                             ring(a1, rr, -half)], (0.0, math.sin(mid), -math.cos(mid)))
            for x, face in ((half, 1), (-half, -1)):
                mesh.triangle_fan(palette.tyre, [ring(a0, rim, x), ring(a0, rr, x), ring(a1, rr, x), ring(a1, rim, x)],
                                  (float(face), 0.0, 0.0))
            if i % 2 == 0:  # the block's leading and trailing faces
                for a, turn in ((a0, -1), (a1, 1)):
                    n = (0.0, turn * math.cos(a), turn * math.sin(a))
                    mesh.triangle_fan(palette.tyre, [ring(a, r - 0.03, -half), ring(a, r, -half), ring(a, r, half),
                                                     ring(a, r - 0.03, half)], n)
    else:
        mesh.cylinder(palette.tyre, (0.0, 0.0, 0.0), axis, r, width, sides, caps=(False, False), phase=top)
        mesh.annulus(palette.tyre, (half, 0.0, 0.0), axis, rim, r, sides, 1, phase=top)
        mesh.annulus(palette.tyre, (-half, 0.0, 0.0), axis, rim, r, sides, -1, phase=top)
    outer = side * half
    recess = side * (half - 0.05)
    # The rim: a dark well, the spokes and a hub across it, flush with the tyre's outer face.
    mesh.cylinder(palette.trim, ((outer + recess) / 2, 0.0, 0.0), axis, rim, 0.05, sides, smooth=False,
                  caps=(False, False), phase=top)
    mesh.triangle_fan(palette.trim, [(recess, rim * math.sin(top + 2 * math.pi * i / sides),
                                      -rim * math.cos(top + 2 * math.pi * i / sides)) for i in range(sides)],
                      (float(side), 0.0, 0.0))
    mesh.triangle_fan(palette.tyre, [(-outer, rim * math.sin(2 * math.pi * i / sides),
                                      -rim * math.cos(2 * math.pi * i / sides)) for i in range(sides)],
                      (float(-side), 0.0, 0.0))
    for i in range(spokes):
        a = 2 * math.pi * i / spokes
        radial = (0.0, math.cos(a), math.sin(a))
        tangent = (0.0, -math.sin(a), math.cos(a))
        centre = (side * (half - 0.03), radial[1] * (hub + rim) / 2, radial[2] * (hub + rim) / 2)
        mesh.oriented_box(palette.chrome, centre, (axis, radial, tangent), (0.02, (rim - hub) / 2 + 0.01, 0.06 * r))
    mesh.cylinder(palette.chrome, (side * (half - 0.02), 0.0, 0.0), axis, hub, 0.06, 8, smooth=False,
                  caps=(side < 0, side > 0))
    # A narrow polished ring round the well's edge.
    mesh.annulus(palette.chrome, (outer + side * 0.002, 0.0, 0.0), axis, rim - 0.025, rim + 0.01, sides, side,
                 phase=top)
    return mesh


def wheels(doc, chassis, palette, **kwargs):
    left = wheel(doc, "Wheel Left", chassis, palette, 1, **kwargs)
    right = wheel(doc, "Wheel Right", chassis, palette, -1, **kwargs)
    c = chassis
    # glTF's +X is the vehicle's left, which the game mirrors onto its -X.
    for name, mesh, x, z in (("Wheel FL", left, c.wheel_x, c.wheel_z), ("Wheel FR", right, -c.wheel_x, c.wheel_z),
                             ("Wheel RL", left, c.wheel_x, -c.wheel_z), ("Wheel RR", right, -c.wheel_x, -c.wheel_z)):
        doc.node(name, mesh, translation=(x, c.r, z))


DETACHABLE = "Roof Box"  # the node the game puts on a breakable joint, whatever its shape


def shaped_roof_box(doc, palette, cabin, size, z):
    """A streamlined luggage box on the roof: low nose, rounded tail, on two feet."""
    mesh = doc.mesh(DETACHABLE)
    w, h, l = size
    profile = [(-l / 2, 0.04), (l / 2 - 0.05, 0.04), (l / 2, 0.09), (l / 2 - 0.3, h), (-l / 2 + 0.12, h),
               (-l / 2, h - 0.08)]
    profile = [(pz, py - h / 2) for pz, py in profile]
    mesh.extrude(palette.box, profile, lambda y: w / 2 - 0.06 * (y + h / 2) / h)
    for zf in (-l / 3, l / 3):
        mesh.box(palette.trim, (-w / 2 + 0.05, -h / 2, zf - 0.05), (w / 2 - 0.05, -h / 2 + 0.04, zf + 0.05))
    doc.node(DETACHABLE, mesh, translation=(0.0, cabin.roof() + h / 2, z))


def ladder_rack(doc, palette, chassis, floor, z0, z1, height):
    """A ladder rack over a pickup's bed: four posts from the bed walls, two rails and rungs."""
    mesh = doc.mesh(DETACHABLE)
    x = chassis.width / 2 - 0.05
    centre_z, half = (z0 + z1) / 2, (z1 - z0) / 2
    top = height / 2
    for sx in (-x, x):
        for zz in (-half + 0.05, half - 0.05):
            mesh.box(palette.trim, (sx - 0.03, -top, zz - 0.03), (sx + 0.03, top - 0.04, zz + 0.03))
        mesh.box(palette.chrome, (sx - 0.035, top - 0.06, -half), (sx + 0.035, top, half))
    for i in range(5):
        zz = -half + 0.1 + (2 * half - 0.2) * i / 4
        mesh.box(palette.chrome, (-x, top - 0.05, zz - 0.025), (x, top - 0.01, zz + 0.025))
    doc.node(DETACHABLE, mesh, translation=(0.0, chassis.top + top, centre_z))


def spoiler(doc, palette, chassis, rear):
    """A rear wing on two struts at the tail."""
    mesh = doc.mesh(DETACHABLE)
    for side in (1, -1):
        mesh.box(palette.trim, (side * 0.7 - 0.04, -0.11, -0.07), (side * 0.7 + 0.04, 0.07, 0.07))
    mesh.box(palette.paint, (-0.85, 0.07, -0.16), (0.85, 0.11, 0.17))
    for side in (1, -1):  # end plates
        x0, x1 = sorted((side * 0.85, side * 0.88))
        mesh.box(palette.trim, (x0, 0.0, -0.16), (x1, 0.16, 0.17))
    doc.node(DETACHABLE, mesh, translation=(0.0, chassis.top + 0.11, rear + 0.21))


def bull_bar(doc, palette, chassis, front):
    """A bull bar ahead of the front bumper: two uprights, a cross tube and a lower guard."""
    mesh = doc.mesh(DETACHABLE)
    low, high = chassis.bottom + 0.2, chassis.top - 0.1
    mid = (low + high) / 2
    for x in (-0.6, 0.6):
        mesh.box(palette.trim, (x - 0.04, low - mid, -0.04), (x + 0.04, high - mid, 0.04))
    mesh.box(palette.trim, (-0.7, high - mid - 0.08, -0.04), (0.7, high - mid, 0.04))
    mesh.box(palette.trim, (-0.62, -0.04, -0.03), (0.62, 0.03, 0.03))
    doc.node(DETACHABLE, mesh, translation=(0.0, mid, front + 0.2))


class Draft:
    """One vehicle being built: its chassis, document, palette, body mesh and the body's ends."""

    def __init__(self, size, paint, radius=None):
        self.c = Chassis(*size, radius=radius)
        self.doc = Document(GENERATOR)
        self.pal = Palette(self.doc, paint)
        self.body = self.doc.mesh("Body")
        self.front = self.c.length / 2 + OVERHANG
        self.rear = -self.front
        self.t = self.c.top

    def shell(self, upper, rear_chamfer=0.1, front_chamfer=0.1, clearance=0.06):
        """The painted lower body: the arched underside, then `upper` from the front's foot over
        the top to the rear's foot."""
        profile = arch_bottom(self.c, self.rear + rear_chamfer, self.front - front_chamfer, clearance) + upper
        self.body.extrude(self.pal.paint, profile, lambda y: self.c.width / 2)

    def nose_and_tail(self, nose, tail):
        """The upper line of a body with a plain top: `nose` is (foot height over the floor, drop
        from the top, bonnet slope length), `tail` likewise at the rear."""
        c, t = self.c, self.t
        return [(self.front, c.bottom + nose[0]), (self.front, t - nose[1]), (self.front - nose[2], t),
                (self.rear + tail[2], t), (self.rear, t - tail[1]), (self.rear, c.bottom + tail[0])]

    def finish(self, path, part, lamp_heights, lamps=None, tyres=None):
        """Adds the body node with its lights, the wheels and the detachable part (`part()` adds
        its node), and writes the file."""
        node = self.doc.node("Body", self.body)
        lights(self.doc, node, self.c, self.pal, self.front, self.rear, *lamp_heights, **(lamps or {}))
        wheels(self.doc, self.c, self.pal, **(tyres or {}))
        part()
        self.doc.write(path)
        return self.doc


def runabout(path):
    """A hatchback: short nose, tall rounded-off cabin that runs to a near-upright tailgate."""
    d = Draft((1.7, 0.6, 3.6), (0.15, 0.45, 0.9))
    c, pal, body, front, rear, t = d.c, d.pal, d.body, d.front, d.rear, d.t
    d.shell(d.nose_and_tail((0.14, 0.14, 0.3), (0.14, 0.08, 0.08)))
    cabin = Cabin([(rear + 0.06, t), (0.95, t), (0.12, t + 0.6), (-1.4, t + 0.6), (rear + 0.12, t + 0.42)], 0.78, 0.12, t)
    cabin.build(body, pal, glazed_edges=(1, 3), pillars=(-0.45,))
    mirrors(body, pal, cabin, 0.75)
    bumpers(body, c, pal, front, rear)
    body.box(pal.trim, (-0.32, t - 0.3, front), (0.32, t - 0.16, front + 0.015))  # grille
    return d.finish(path, lambda: shaped_roof_box(d.doc, pal, cabin, (1.0, 0.3, 1.2), -0.62), (t - 0.2, t - 0.16))


def pickup(path):
    """A pickup: a tall cab over a long bonnet, an open bed with a tailgate behind it."""
    d = Draft((1.9, 0.8, 4.8), (0.85, 0.12, 0.1))
    c, pal, body, front, rear, t = d.c, d.pal, d.body, d.front, d.rear, d.t
    floor = t - 0.32  # above the rear arch
    cab_back = -0.15
    d.shell([
        (front, c.bottom + 0.16), (front, t - 0.16), (front - 0.2, t), (cab_back, t), (cab_back, floor),
        (rear, floor), (rear, c.bottom + 0.12)], rear_chamfer=0.05)
    for side in (1, -1):  # the bed's walls and the tailgate
        x0, x1 = sorted((side * (c.width / 2 - 0.07), side * c.width / 2))
        body.box(pal.paint, (x0, floor, rear), (x1, t, cab_back))
        body.box(pal.trim, (x0 - 0.005, t, rear), (x1 + 0.005, t + 0.03, cab_back))
    body.box(pal.paint, (-c.width / 2 + 0.07, floor, rear), (c.width / 2 - 0.07, t, rear + 0.07))
    body.box(pal.trim, (-c.width / 2 + 0.07, floor, rear + 0.07), (c.width / 2 - 0.07, floor + 0.01, cab_back))
    cabin = Cabin([(cab_back, t), (1.45, t), (0.95, t + 0.72), (cab_back + 0.05, t + 0.72)], 0.88, 0.1, t)
    cabin.build(body, pal, glazed_edges=(1, 3), pillars=(0.42,))
    mirrors(body, pal, cabin, 1.25)
    bumpers(body, c, pal, front, rear, height=0.22)
    body.box(pal.chrome, (-0.45, t - 0.38, front), (0.45, t - 0.17, front + 0.02))  # grille
    body.box(pal.trim, (-0.4, t - 0.35, front + 0.02), (0.4, t - 0.2, front + 0.025))
    return d.finish(path, lambda: ladder_rack(d.doc, pal, c, floor, rear + 0.1, cab_back - 0.05, 0.55), (t - 0.26, t - 0.2),
                    lamps=dict(head_size=(0.3, 0.16), tail_size=(0.14, 0.3), spread=0.18), tyres=dict(width=0.32))


def rally_coupe(path):
    """A sports coupe: low wedge nose, fastback glass to a short tail, a rear wing."""
    d = Draft((1.8, 0.5, 4.2), (0.98, 0.8, 0.1))
    c, pal, body, front, rear, t = d.c, d.pal, d.body, d.front, d.rear, d.t
    d.shell(d.nose_and_tail((0.1, 0.22, 0.7), (0.12, 0.06, 0.06)))
    cabin = Cabin([(-1.85, t), (0.75, t), (-0.05, t + 0.46), (-0.8, t + 0.46)], 0.8, 0.3, t)
    cabin.build(body, pal, glazed_edges=(1, 3), pillars=(), frame=0.06)
    mirrors(body, pal, cabin, 0.55)
    bumpers(body, c, pal, front, rear, height=0.14, lift=0.0)
    body.box(pal.trim, (-c.width / 2, c.bottom - 0.03, front - 0.1), (c.width / 2, c.bottom + 0.01, front + 0.12))
    body.box(pal.trim, (-0.34, t - 0.36, front), (0.34, t - 0.26, front + 0.015))  # intake
    for side in (1, -1):  # side intakes ahead of the rear wheels
        x0, x1 = sorted((side * c.width / 2, side * (c.width / 2 + 0.01)))
        body.box(pal.trim, (x0, t - 0.3, -1.05), (x1, t - 0.1, -0.6))
    return d.finish(path, lambda: spoiler(d.doc, pal, c, rear), (t - 0.32, t - 0.14),
                    lamps=dict(head_size=(0.42, 0.08), tail_size=(0.4, 0.08), spread=0.3), tyres=dict(spokes=6))


def monster_truck(path):
    """An off-roader lifted on big wheels: upright boxy body, flared arches over chunky knobbly
    tyres, a bull bar, a roof rack and a spare wheel on the tailgate."""
    d = Draft((2.2, 0.9, 4.4), (0.2, 0.7, 0.25), radius=0.6)
    c, pal, body, front, rear, t = d.c, d.pal, d.body, d.front, d.rear, d.t
    d.shell(d.nose_and_tail((0.15, 0.08, 0.1), (0.15, 0.06, 0.06)), rear_chamfer=0.08, front_chamfer=0.08,
            clearance=0.08)
    arch = c.r + 0.08
    for z in (-c.wheel_z, c.wheel_z):  # flares: a ring sector over each arch, standing out of the side
        start = math.asin(min(1.0, (c.bottom - c.r) / arch))
        outer_ring, inner_ring = [], []
        for i in range(9):
            a = start + (math.pi - 2 * start) * i / 8
            outer_ring.append((z + (arch + 0.1) * math.cos(a), c.r + (arch + 0.1) * math.sin(a)))
            inner_ring.append((z + arch * math.cos(a), c.r + arch * math.sin(a)))
        flare = outer_ring + inner_ring[::-1]
        for side in (1, -1):
            body.extrude(pal.trim, flare, lambda y: 0.06, centre_x=side * (c.width / 2 + 0.03))
    cabin = Cabin([(rear + 0.12, t), (1.0, t), (0.72, t + 0.78), (rear + 0.16, t + 0.78)], 1.0, 0.06, t)
    cabin.build(body, pal, glazed_edges=(1, 3), pillars=(0.05, -1.1))
    mirrors(body, pal, cabin, 0.85)
    bumpers(body, c, pal, front + 0.04, rear - 0.04, height=0.26, depth=0.2, inset=0.36)  # tyres show past them
    body.box(pal.trim, (-0.55, t - 0.42, front), (0.55, t - 0.12, front + 0.02))  # grille
    for x in (-0.35, 0.0, 0.35):
        body.box(pal.chrome, (x - 0.03, t - 0.4, front + 0.02), (x + 0.03, t - 0.14, front + 0.03))
    # Roof rack: rails and cross bars just above the roof.
    roof = cabin.roof()
    for x in (-0.82, 0.82):
        body.box(pal.trim, (x - 0.03, roof, rear + 0.3), (x + 0.03, roof + 0.06, 0.6))
    for z in (rear + 0.5, -0.2, 0.45):
        body.box(pal.trim, (-0.85, roof + 0.02, z - 0.03), (0.85, roof + 0.06, z + 0.03))
    # The spare wheel on the tailgate.
    body.cylinder(pal.tyre, (0.0, t - 0.15, rear - 0.12), (0.0, 0.0, -1.0), 0.34, 0.22, 14, caps=(False, True))
    body.cylinder(pal.chrome, (0.0, t - 0.15, rear - 0.235), (0.0, 0.0, -1.0), 0.16, 0.01, 10, smooth=False,
                  caps=(False, True))
    return d.finish(path, lambda: bull_bar(d.doc, pal, c, front), (t - 0.22, t - 0.35),
                    lamps=dict(head_size=(0.3, 0.2), tail_size=(0.16, 0.3), spread=0.22),
                    tyres=dict(width=0.4, knobs=True, sides=20, spokes=6))


VEHICLES = (("runabout", runabout), ("pickup", pickup), ("rally_coupe", rally_coupe), ("monster_truck", monster_truck))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "models")
    os.makedirs(out, exist_ok=True)
    counts = []
    for name, build in VEHICLES:
        doc = build(os.path.join(out, name + ".gltf"))
        counts.append("%s %d" % (name, doc.triangles()))
    print("vehicles: wrote %d files to %s (triangles: %s)" % (len(VEHICLES), os.path.normpath(out), ", ".join(counts)))


if __name__ == "__main__":
    main()
