#!/usr/bin/env python3
"""Writes the linking mini-game's booster pictures into assets/Sprites/Linking/Boosters/: the
hammer, the broom, the shuffle and the fan (Noto emoji glyphs: hammer, broom, twisted arrows,
cyclone, as the font has no fan), each drawn on the board and in the booster bar, and the glow
behind an armed booster (a soft golden disc drawn with Pillow).

Run from anywhere: python3 scripts/gen_linking_boosters.py [--out ASSETS_FOLDER] [--check]
`--check` writes into a temporary folder and fails when a committed file differs.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
FOLDER = os.path.join("Sprites", "Linking", "Boosters")
GLYPHS = [("Hammer", "1F528"), ("Broom", "1F9F9"), ("Shuffle", "1F500"), ("Fan", "1F300")]


def glow(size=256):
    """A golden disc fading out from its middle to its rim."""
    from PIL import Image
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    px = im.load()
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            r = (((x - c) ** 2 + (y - c) ** 2) ** 0.5) / c
            if r < 1:
                a = int(round(230 * (1 - r) ** 1.6))
                px[x, y] = (255, 214, 90, a)
    return im


def write_all(root):
    paths = []

    def save(name, im):
        path = os.path.join(root, FOLDER, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        im.convert("RGBA").save(path, format="PNG", optimize=True)
        paths.append(path)

    for name, cp in GLYPHS:
        save(name, emoji_art.fitted(emoji_art.emoji_text(cp), 160, 8))
    save("Glow", glow())
    return paths


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the linking mini-game's booster pictures.",
                             "gen_linking_boosters.py", folder=FOLDER,
                             expected={n + ".png" for n, _ in GLYPHS} | {"Glow.png"})


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
