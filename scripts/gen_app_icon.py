#!/usr/bin/env python3
"""Writes the desktop icon the install puts beside the game's menu entry (same bytes every run).

  assets/Icon/Tessera.png   256x256: three matching tiles over a holder bar on a rounded square

Drawn with the shape helpers of gen_art_and_sounds.py.
Run from anywhere: python3 scripts/gen_app_icon.py [--out ASSETS_FOLDER]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art_and_sounds import (ROOT, box, composite, graded, polygon, star_points,  # noqa: E402
                                write_png)

SIZE = 256


def icon_layers():
    s = SIZE
    layers = graded(box(8, 8, s - 16, s - 16, 48), (120, 200, 255), (40, 90, 200), 8, s - 8)
    # The holder bar the three tiles have just landed in.
    layers.append((box(26, 150, s - 52, 70, 20), (30, 40, 90, 200)))
    for i in range(3):
        x = 36 + i * 64
        layers.append((box(x, 98 - (i == 1) * 18, 56, 64, 12), (0, 0, 0, 60)))
        layers.append((box(x, 92 - (i == 1) * 18, 56, 64, 12), (255, 246, 224)))
        cx, cy = x + 28, 124 - (i == 1) * 18
        layers.append((polygon(star_points(cx, cy, 20, 9)), (255, 178, 30)))
    return layers


def main():
    parser = argparse.ArgumentParser(description="Writes the desktop icon.")
    parser.add_argument("--out", default=ROOT, help="the assets folder to write into")
    root = parser.parse_args().out
    write_png(os.path.join(root, "Icon", "Tessera.png"), SIZE, SIZE, composite(icon_layers()))


if __name__ == "__main__":
    main()
