#!/usr/bin/env python3
"""Writes the butterfly challenge's pictures (same bytes every run).

  assets/Sprites/Butterfly/butterfly.png  the butterfly seen from above, wings open (256 x 256),
                                          drawn on the board as a flat picture
  assets/Sprites/Butterfly/icon.png       the challenge's icon for the level's counter, the home
                                          button and the level-end result (160 x 160)
  assets/Sprites/Butterfly/burst.png      the ring of sparks shown when a butterfly reaches the
                                          counter (160 x 160)

Drawn the way scripts/drawn_art.py sets up (at four times the size, then scaled down), under
/usr/bin/python3 when the python3 on PATH has no Pillow; `--check` fails on a committed file that
differs from what the script writes.

Run from anywhere: python3 scripts/gen_butterfly_art.py [--out ASSETS_FOLDER] [--check]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402
from drawn_art import ROOT, SS, canvas, save, shrink  # noqa: E402


def ellipse_points(cx, cy, rx, ry, turn, n=48):
    c, s = math.cos(turn), math.sin(turn)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def wing_pair(draw, cx, cy, s, outer, inner, edge):
    """Two upper and two lower wings, mirrored about the body's axis, with a dark rim."""
    for side in (-1, 1):
        for fx, fy, rx, ry, turn, colour in ((0.2, -0.12, 0.23, 0.17, -0.45, outer),
                                             (0.15, 0.15, 0.16, 0.13, 0.5, inner)):
            x, y = cx + side * fx * s, cy + fy * s
            draw.polygon(ellipse_points(x, y, rx * s, ry * s, side * turn), fill=edge)
            draw.polygon(ellipse_points(x, y, rx * s * 0.82, ry * s * 0.76, side * turn),
                         fill=colour)
        # Spots on the upper wing.
        for fx, fy, r in ((0.27, -0.17, 0.055), (0.17, -0.07, 0.035)):
            x, y = cx + side * fx * s, cy + fy * s
            draw.ellipse((x - r * s, y - r * s, x + r * s, y + r * s), fill=(255, 246, 214))


def body(draw, cx, cy, s):
    dark = (58, 34, 60)
    draw.ellipse((cx - 0.04 * s, cy - 0.22 * s, cx + 0.04 * s, cy + 0.26 * s), fill=dark)
    draw.ellipse((cx - 0.055 * s, cy - 0.3 * s, cx + 0.055 * s, cy - 0.19 * s), fill=dark)
    for side in (-1, 1):
        draw.line((cx, cy - 0.27 * s, cx + side * 0.13 * s, cy - 0.44 * s), fill=dark,
                  width=max(1, int(0.018 * s)))
        x, y, r = cx + side * 0.13 * s, cy - 0.44 * s, 0.03 * s
        draw.ellipse((x - r, y - r, x + r, y + r), fill=dark)


def butterfly(size, outer=(243, 128, 42), inner=(250, 190, 60), edge=(92, 44, 70)):
    big = size * SS
    im, d = canvas(size, size)
    wing_pair(d, big / 2, big / 2 + 0.04 * big, big, outer, inner, edge)
    body(d, big / 2, big / 2 + 0.04 * big, big)
    return shrink(im, size, size)


def icon(size=160):
    """The butterfly on a pale round badge."""
    big = size * SS
    im, d = canvas(size, size)
    m = 0.04 * big
    d.ellipse((m, m, big - m, big - m), fill=(120, 70, 160))
    m2 = 0.1 * big
    d.ellipse((m2, m2, big - m2, big - m2), fill=(236, 222, 255))
    fly = butterfly(int(big * 0.8) // SS * SS).resize((int(big * 0.8), int(big * 0.8)))
    im.alpha_composite(fly, (int(big * 0.1), int(big * 0.08)))
    return shrink(im, size, size)


def burst(size=160):
    """Short sparks around a ring, fading outwards."""
    big = size * SS
    im, d = canvas(size, size)
    c = big / 2
    for k in range(12):
        a = 2 * math.pi * k / 12
        r0, r1 = 0.22 * big, (0.46 if k % 2 == 0 else 0.38) * big
        w = int(0.05 * big)
        d.line((c + r0 * math.cos(a), c + r0 * math.sin(a), c + r1 * math.cos(a),
                c + r1 * math.sin(a)), fill=(255, 236, 140, 255), width=w)
        x, y, r = c + r1 * math.cos(a), c + r1 * math.sin(a), w / 2
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 236, 140, 255))
    d.ellipse((c - 0.12 * big, c - 0.12 * big, c + 0.12 * big, c + 0.12 * big),
              fill=(255, 255, 230, 200))
    return shrink(im, size, size)


def write_all(root):
    folder = os.path.join(root, "Sprites", "Butterfly")
    written = []
    for name, draw in (("butterfly", lambda: butterfly(256)), ("icon", icon), ("burst", burst)):
        path = os.path.join(folder, name + ".png")
        save(draw(), path)
        written.append(path)
    return written


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the butterfly challenge's pictures.",
                             "gen_butterfly_art.py")


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
