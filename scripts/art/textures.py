#!/usr/bin/env python3
"""Generates the game's textures (assets/textures/*.png) from seeded noise: the same files every run.

Python standard library only. Every texture tiles seamlessly (the noise lattice wraps) and is at
most 512 x 512, the browser build's budget. Run through scripts/generate-art.
"""
import math
import os
import random
import sys

from png_writer import write_png

SIZE = 256


def write_rgb(path, width, height, rows):
    """Writes 8-bit RGB `rows` (lists of (r, g, b) tuples, top row first) as a PNG."""
    write_png(path, width, height, (bytes(c for pixel in row for c in pixel) for row in rows), 3)


class TileNoise:
    """Value noise on a wrapping lattice, so a texture of `period` cells a side tiles."""

    def __init__(self, seed, period):
        rng = random.Random(seed)
        self.period = period
        self.values = [rng.random() for _ in range(period * period)]

    def at(self, x, y):
        p = self.period
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        tx, ty = x - x0, y - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        v = self.values

        def lattice(i, j):
            return v[(j % p) * p + (i % p)]

        a = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * tx
        b = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * tx
        return a + (b - a) * ty


def fbm(seed, octaves, base_period):
    """Returns f(u, v) in 0..1 over the unit square: octaves of tiling noise, each twice as fine."""
    layers = [TileNoise(seed * 31 + i, base_period << i) for i in range(octaves)]

    def sample(u, v):
        total, weight, amp = 0.0, 0.0, 1.0
        for layer in layers:
            total += layer.at(u * layer.period, v * layer.period) * amp
            weight += amp
            amp *= 0.5
        return total / weight

    return sample


def clamp8(x):
    return max(0, min(255, int(round(x))))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def image(fn, width=SIZE, height=SIZE):
    return [[tuple(clamp8(c) for c in fn(x / width, y / height, x, y)) for x in range(width)]
            for y in range(height)]


def speckled(seed, dark, light, octaves=5, period=4, grain=0.0):
    """A ground-like texture: fbm between two colours plus per-pixel grain."""
    noise = fbm(seed, octaves, period)
    rng = random.Random(seed)
    grains = [rng.uniform(-grain, grain) for _ in range(SIZE * SIZE)]

    def fn(u, v, x, y):
        t = noise(u, v)
        t = min(1.0, max(0.0, (t - 0.25) * 2.0))
        c = mix(dark, light, t)
        g = grains[y * SIZE + x]
        return tuple(ch + g for ch in c)

    return image(fn)


def grass():
    blades = fbm(11, 6, 8)
    patches = fbm(12, 3, 2)
    rng = random.Random(13)
    grain = [rng.uniform(-10, 10) for _ in range(SIZE * SIZE)]

    def fn(u, v, x, y):
        c = mix((72, 140, 52), (118, 182, 70), blades(u, v))
        c = mix(c, (92, 128, 48), max(0.0, patches(u, v) - 0.55) * 1.6)
        return tuple(ch + grain[y * SIZE + x] for ch in c)

    return image(fn)


def sand():
    ripples = fbm(21, 4, 4)
    rng = random.Random(22)
    grain = [rng.uniform(-9, 9) for _ in range(SIZE * SIZE)]

    def fn(u, v, x, y):
        wave = 0.5 + 0.5 * math.sin((v * 6 + ripples(u, v) * 2.5) * 2 * math.pi)
        c = mix((212, 172, 112), (236, 204, 146), 0.35 * wave + 0.65 * ripples(u * 2 % 1, v * 2 % 1))
        return tuple(ch + grain[y * SIZE + x] for ch in c)

    return image(fn)


def asphalt():
    return speckled(31, (84, 86, 90), (108, 110, 114), octaves=6, period=8, grain=10)


def concrete():
    return speckled(41, (160, 160, 152), (196, 195, 186), octaves=5, period=4, grain=8)


def metal():
    streak = fbm(51, 4, 4)

    def fn(u, v, x, y):
        t = streak(u * 0.1, v)  # brushed along u
        return mix((150, 156, 166), (196, 202, 210), t)

    return image(fn)


def wood():
    grain = fbm(61, 4, 4)

    def fn(u, v, x, y):
        rings = 0.5 + 0.5 * math.sin((u * 10 + grain(u, v) * 3) * 2 * math.pi)
        plank = 1.0 if (int(v * 4) % 2) else 0.92
        seam = 0.6 if (y % (SIZE // 4)) < 3 else 1.0
        c = mix((126, 80, 40), (176, 120, 66), rings)
        return tuple(ch * plank * seam for ch in c)

    return image(fn)


def brick():
    noise = fbm(71, 4, 8)
    rows, cols = 8, 4

    def fn(u, v, x, y):
        row = int(v * rows)
        shift = 0.5 if row % 2 else 0.0
        bu = (u * cols + shift) % 1.0
        bv = (v * rows) % 1.0
        mortar = bu < 0.05 or bv < 0.1
        if mortar:
            return mix((176, 170, 160), (200, 194, 184), noise(u, v))
        tone = random.Random(row * 97 + int(u * cols + shift) % cols).random()
        base = mix((150, 58, 40), (186, 86, 56), tone)
        return mix(base, (120, 46, 32), noise(u, v) * 0.5)

    return image(fn)


def kerb():
    """A red-and-white checker: projected from the world it stripes a kerb along either axis."""
    def fn(u, v, x, y):
        red = (int(u * 4) + int(v * 4)) % 2 == 0
        c = (206, 44, 40) if red else (240, 240, 236)
        edge = 0.85 if (x % 64) < 3 or (y % 64) < 3 else 1.0
        return tuple(ch * edge for ch in c)

    return image(fn)


def stripes():
    """Red-and-white hazard stripes for barriers and fans."""
    def fn(u, v, x, y):
        red = int((u + v) * 4) % 2 == 0
        return (214, 48, 40) if red else (244, 244, 240)

    return image(fn)


def rock(seed, dark, light):
    return speckled(seed, dark, light, octaves=5, period=2, grain=6)


def sky(zenith, horizon, below, height=256):
    """A vertical gradient 4 pixels wide: zenith at the top, horizon on the middle row."""
    rows = []
    for y in range(height):
        e = 1.0 - 2.0 * (y + 0.5) / height  # elevation, +1 up .. -1 down
        if e >= 0:
            c = mix(horizon, zenith, math.pow(e, 0.55))
        else:
            c = mix(horizon, below, min(1.0, -e * 4))
        rows.append([tuple(clamp8(ch) for ch in c)] * 4)
    return rows


TEXTURES = {
    "grass": grass,
    "sand": sand,
    "asphalt": asphalt,
    "concrete": concrete,
    "metal": metal,
    "wood": wood,
    "brick": brick,
    "kerb": kerb,
    "stripes": stripes,
    "rock_green_a": lambda: rock(81, (96, 104, 92), (140, 146, 130)),
    "rock_green_b": lambda: rock(82, (104, 100, 90), (152, 146, 132)),
    "rock_green_c": lambda: rock(83, (86, 100, 80), (128, 148, 112)),
    "rock_desert_a": lambda: rock(91, (170, 110, 70), (214, 158, 106)),
    "rock_desert_b": lambda: rock(92, (156, 96, 64), (200, 140, 96)),
    "rock_desert_c": lambda: rock(93, (184, 128, 84), (226, 180, 126)),
}

SKIES = {
    "sky_clear": ((52, 120, 210), (186, 222, 246), (150, 170, 160)),
    "sky_bright": ((70, 146, 226), (206, 232, 250), (160, 180, 168)),
    "sky_morning": ((86, 130, 200), (246, 214, 180), (170, 160, 150)),
    "sky_desert": ((96, 150, 210), (246, 222, 184), (206, 170, 120)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "textures")
    os.makedirs(out, exist_ok=True)
    for name, make in TEXTURES.items():
        write_rgb(os.path.join(out, name + ".png"), SIZE, SIZE, make())
    for name, colours in SKIES.items():
        write_rgb(os.path.join(out, name + ".png"), 4, 256, sky(*colours))
    print("textures: wrote %d files to %s" % (len(TEXTURES) + len(SKIES), os.path.normpath(out)))


if __name__ == "__main__":
    main()
