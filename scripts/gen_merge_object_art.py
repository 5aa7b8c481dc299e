#!/usr/bin/env python3
"""Writes the merge board's object pictures (same bytes every run), one per node of the upgrade
graph that scripts/gen_merge_content.py writes:

  assets/Sprites/Merge/Objects/<Branch>_<level>.png   128 x 128
  assets/Sprites/Merge/Board/Cell.png                 128 x 128, one cell of the board
  assets/Sprites/Merge/Board/Selection.png            128 x 128, the selected cell's frame
  assets/Sprites/Merge/Icons/<name>.png               128 x 128, the board screen's icons

Each is the branch's emoji from the Noto colour emoji font on a round badge in the branch's
colour, a little larger and on a deeper badge at each level, with the level number in a small
disc at the lower right, so that two levels of one branch are told apart at a glance. The goal
blocker is a bush on a square of hedge that fills its cell; the seed generator is a basket on a
wooden square with its boost level. The board screen's icons: the gem (the gem emoji alone), and
the seed generator button's two faces, the basket on a wooden square and, while a boost runs, on
a golden one with a spark, and its corner's boost mark, off (a grey disc with a pale bolt) and
on (an orange disc under the boost level), and the buttons that open the flower inventory (a
backpack on teal) and the album (an open book on violet). The cell is a near-white rounded square with a soft
rim, which the board tints with its two cell colours; the selected cell's frame is a golden
rim, clear inside. The branches, their levels and emoji are the tables below;
the branches and levels must be those of gen_merge_content.py (the check test compares both).

Run from anywhere: python3 scripts/gen_merge_object_art.py [--out ASSETS_FOLDER] [--check]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402
import gen_merge_content  # noqa: E402
from drawn_art import ROOT, SS, canvas, save, shrink  # noqa: E402

SIZE = 128
FOLDER = os.path.join("Sprites", "Merge", "Objects")
CELL = os.path.join("Sprites", "Merge", "Board", "Cell")
SELECTION = os.path.join("Sprites", "Merge", "Board", "Selection")
ICONS = os.path.join("Sprites", "Merge", "Icons")
NUMBER_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Base levels 0 to 6: from a bean to a potted plant, the seed the flowers grow from.
BASE_EMOJI = ["1FAD8", "1F331", "1F33F", "2618 FE0F", "1F340", "1F33E", "1FAB4"]
# Flower branch -> (emoji, badge colour)
FLOWER_LOOK = {
    "Rose": ("1F339", (244, 143, 177)),
    "Tulip": ("1F337", (206, 147, 216)),
    "Daisy": ("1F33C", (255, 241, 118)),
    "Lily": ("1FAB7", (129, 212, 250)),
    "Sunflower": ("1F33B", (255, 183, 77)),
}
BASE_COLOUR = (174, 213, 129)
BLOCKER_EMOJI = "1F333"
GENERATOR_EMOJI = "1F9FA"
GEM_EMOJI = "1F48E"
SPARK_EMOJI = "2728"
BOLT_EMOJI = "26A1"


def deeper(colour, k):
    """The colour darkened by the fraction k."""
    return tuple(round(c * (1 - k)) for c in colour)


def number_font(px):
    from PIL import ImageFont
    return ImageFont.truetype(NUMBER_FONT, px)


def level_disc(im, draw, level):
    """The level number, white on a dark disc at the lower right."""
    big = SIZE * SS
    r = 0.16 * big
    cx, cy = big - r - 0.02 * big, big - r - 0.02 * big
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 255, 255))
    draw.ellipse((cx - r * 0.86, cy - r * 0.86, cx + r * 0.86, cy + r * 0.86), fill=(62, 39, 35))
    text = str(level)
    font = number_font(int(r * (1.2 if len(text) == 1 else 0.95)))
    draw.text((cx, cy), text, font=font, fill=(255, 255, 255), anchor="mm")


def glyph_layer(codepoints, fraction):
    """The emoji fitted into `fraction` of the picture, centred, at the drawing's scale."""
    big = SIZE * SS
    side = int(big * fraction)
    g = emoji_art.fitted(emoji_art.emoji_text(codepoints), side, 0)
    layer = canvas(SIZE, SIZE)[0]
    layer.alpha_composite(g, ((big - side) // 2, (big - side) // 2))
    return layer


def badge(codepoints, colour, step, steps, level):
    """A round badge deeper and an emoji larger with each step of the branch."""
    big = SIZE * SS
    im, d = canvas(SIZE, SIZE)
    t = step / max(1, steps - 1)
    m = 0.04 * big
    d.ellipse((m, m, big - m, big - m), fill=deeper(colour, 0.25 + 0.25 * t))
    m2 = 0.1 * big
    d.ellipse((m2, m2, big - m2, big - m2), fill=deeper(colour, 0.1 * t))
    im.alpha_composite(glyph_layer(codepoints, 0.56 + 0.22 * t))
    level_disc(im, d, level)
    return shrink(im, SIZE, SIZE)


def tile(codepoints, edge, face, level=None):
    """A rounded square filling the cell with the emoji on it (blockers, generators)."""
    big = SIZE * SS
    im, d = canvas(SIZE, SIZE)
    m = 0.03 * big
    d.rounded_rectangle((m, m, big - m, big - m), radius=0.18 * big, fill=edge)
    m2 = 0.09 * big
    d.rounded_rectangle((m2, m2, big - m2, big - m2), radius=0.14 * big, fill=face)
    im.alpha_composite(glyph_layer(codepoints, 0.74))
    if level is not None:
        level_disc(im, d, level)
    return shrink(im, SIZE, SIZE)


def pictures():
    """(file name, drawing) of every node of the upgrade graph, in the graph's node order."""
    out = []
    for node in gen_merge_content.graph()["nodes"]:
        branch, level = node["branchName"], node["level"]
        name = "%s_%d.png" % (branch, level)
        if branch == "Base":
            steps = len(BASE_EMOJI)
            out.append((name, lambda lv=level: badge(BASE_EMOJI[lv], BASE_COLOUR, lv, steps, lv)))
        elif branch in FLOWER_LOOK:
            emoji, colour = FLOWER_LOOK[branch]
            first = gen_merge_content.BASE_TOP + 1
            top = next(t for n, _, t in gen_merge_content.FLOWERS if n == branch)
            out.append((name, lambda lv=level, e=emoji, c=colour, f=first, t=top:
                        badge(e, c, lv - f, t - f + 1, lv)))
        elif branch == "Blocker":
            out.append((name, lambda: tile(BLOCKER_EMOJI, (46, 94, 44), (85, 139, 47))))
        elif branch == "SeedGenerator":
            out.append((name, lambda lv=level: tile(GENERATOR_EMOJI, (121, 85, 72),
                                                    (188, 143, 100), lv)))
        else:
            sys.exit("no look for branch %s: add it to gen_merge_object_art.py" % branch)
    return out


def gem():
    """The gem alone, nearly filling its square: it stands beside counters and prices."""
    return shrink(glyph_layer(GEM_EMOJI, 0.9), SIZE, SIZE)


def generator_button(boosted):
    """The seed generator button: the basket on wood, or on gold with a spark while boosted."""
    if not boosted:
        return tile(GENERATOR_EMOJI, (121, 85, 72), (188, 143, 100))
    big = SIZE * SS
    im, d = canvas(SIZE, SIZE)
    m = 0.03 * big
    d.rounded_rectangle((m, m, big - m, big - m), radius=0.18 * big, fill=(230, 126, 34))
    m2 = 0.09 * big
    d.rounded_rectangle((m2, m2, big - m2, big - m2), radius=0.14 * big, fill=(255, 213, 79))
    im.alpha_composite(glyph_layer(GENERATOR_EMOJI, 0.74))
    side = int(big * 0.34)
    spark = emoji_art.fitted(emoji_art.emoji_text(SPARK_EMOJI), side, 0)
    im.alpha_composite(spark, (int(0.02 * big), int(0.02 * big)))
    return shrink(im, SIZE, SIZE)


def boost_badge(active):
    """The boost mark at the generator button's corner: a grey disc with a pale bolt at no
    boost; an orange disc, which the boost level's number covers, while a boost runs."""
    from PIL import Image
    big = SIZE * SS
    im, d = canvas(SIZE, SIZE)
    m = 0.04 * big
    d.ellipse((m, m, big - m, big - m), fill=(255, 255, 255))
    m2 = 0.12 * big
    d.ellipse((m2, m2, big - m2, big - m2), fill=(245, 124, 0) if active else (144, 164, 174))
    if not active:
        bolt = glyph_layer(BOLT_EMOJI, 0.56)
        grey = bolt.convert("L").point(lambda v: 160 + v * 95 // 255)
        im.alpha_composite(Image.merge("RGBA", (grey, grey, grey, bolt.getchannel("A"))))
    return shrink(im, SIZE, SIZE)


# Icon file name -> drawing.
SCREEN_ICONS = {
    "Gem": gem,
    "SeedGenerator": lambda: generator_button(False),
    "SeedGeneratorBoost": lambda: generator_button(True),
    "BoostOff": lambda: boost_badge(False),
    "BoostOn": lambda: boost_badge(True),
    # The buttons that open the flower inventory (a backpack) and the album (an open book).
    "Inventory": lambda: tile("1F392", (0, 121, 107), (128, 203, 196)),
    "Album": lambda: tile("1F4D6", (106, 27, 154), (206, 147, 216)),
}


def cell():
    big = SIZE * SS
    im, d = canvas(SIZE, SIZE)
    m = 0.02 * big
    d.rounded_rectangle((m, m, big - m, big - m), radius=0.12 * big, fill=(225, 225, 225))
    m2 = 0.06 * big
    d.rounded_rectangle((m2, m2, big - m2, big - m2), radius=0.1 * big, fill=(255, 255, 255))
    return shrink(im, SIZE, SIZE)


def selection():
    """The frame over the selected cell: a golden rim with a dark edge and a clear middle, so
    that the object inside shows whole."""
    big = SIZE * SS
    im, d = canvas(SIZE, SIZE)
    d.rounded_rectangle((0, 0, big - 1, big - 1), radius=0.16 * big, fill=(93, 64, 55))
    m = 0.025 * big
    d.rounded_rectangle((m, m, big - m, big - m), radius=0.14 * big, fill=(255, 202, 40))
    m2 = 0.085 * big
    d.rounded_rectangle((m2, m2, big - m2, big - m2), radius=0.1 * big, fill=(93, 64, 55))
    m3 = 0.1 * big
    d.rounded_rectangle((m3, m3, big - m3, big - m3), radius=0.09 * big, fill=(0, 0, 0, 0))
    return shrink(im, SIZE, SIZE)


def write_all(root):
    folder = os.path.join(root, FOLDER)
    written = []
    for name, draw in pictures():
        path = os.path.join(folder, name)
        save(draw(), path)
        written.append(path)
    for name, draw in SCREEN_ICONS.items():
        path = os.path.join(root, ICONS, name + ".png")
        save(draw(), path)
        written.append(path)
    for name, draw in ((CELL, cell), (SELECTION, selection)):
        path = os.path.join(root, name + ".png")
        save(draw(), path)
        written.append(path)
    return written


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the merge board's object pictures.",
                             "gen_merge_object_art.py", FOLDER, {n for n, _ in pictures()})


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
