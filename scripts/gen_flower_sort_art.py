#!/usr/bin/env python3
"""Writes the flower-sort mini-game's pictures (same bytes every run).

  assets/FlowerSort/Flowers/Flower_<id>.png         the flower of each id 1 to 18 seen from above
                                                    (128 x 128), shown in the baskets
  assets/FlowerSort/FlowerIcon/FlowerIcon_<id>.png  the basket's icon of each id: the flower on a
                                                    round badge of its colour group (96 x 96)
  assets/FlowerSort/FlowerGlass/Glass_<n>.png       the conveyor's glasses: 1 to 4 the back of
                                                    four tinted glasses, 5 to 8 their fronts
                                                    (glass n + 4 is the front of glass n), 112 x 144
  assets/FlowerSort/Background.png                  the garden behind the game (540 x 960)
  assets/FlowerSort/Belt.png                        the conveyor's belt with its rollers (540 x 96)
  assets/FlowerSort/Basket.png                      a woven basket seen from the front (140 x 120)
  assets/FlowerSort/Tag.png                         the basket's label (120 x 56)
  assets/FlowerSort/BeltLine.png                    the belt's ribs that move with the items (1360 x 60)
  assets/FlowerSort/Wheel.png                       a belt wheel with its spokes (120 x 120)
  assets/FlowerSort/Glow.png                        a soft round glow, white (160 x 160), tinted
                                                    in the game for the glows and the bursts

Each flower keeps to the colour group its id has in the game (light pink 1, 8, 14; pink-purple
7; purple 2, 5, 10; yellow 3, 6, 13, 15, 16; white 4, 9; red 11, 12, 17, 18) and differs from
the others of its group by its petals (count, shape, layers) and centre. The sprite names hold
the id in decimal, which is how the game finds them; the folders are the game's two atlases.

Drawn the way scripts/drawn_art.py sets up (at four times the size, then scaled down), under
/usr/bin/python3 when the python3 on PATH has no Pillow; `--check` fails on a committed file that
differs from what the script writes.

Run from anywhere: python3 scripts/gen_flower_sort_art.py [--out ASSETS_FOLDER] [--check]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402
from drawn_art import ROOT, SS, canvas, save, shrink  # noqa: E402

# Petal shapes: "round" (an ellipse), "point" (a lens), "notch" (a heart-like petal with a cut
# at its tip), "frill" (a fan with a toothed edge).
# id: (petals, shape, petal length, petal width, colour, tip colour, centre, centre radius,
#      inner ring: (petals, length, width, colour) or None)
FLOWERS = {
    1: (5, "notch", 0.40, 0.30, (253, 209, 222), (255, 236, 242), (236, 120, 150), 0.10, None),
    2: (8, "point", 0.42, 0.16, (112, 118, 236), (176, 184, 255), (250, 240, 160), 0.09, None),
    3: (18, "point", 0.42, 0.09, (255, 224, 40), (255, 249, 140), (120, 72, 30), 0.20, None),
    4: (16, "round", 0.42, 0.075, (244, 255, 236), (255, 255, 255), (252, 200, 40), 0.12, None),
    5: (5, "round", 0.38, 0.26, (150, 120, 240), (196, 184, 255), (255, 230, 90), 0.08, None),
    6: (5, "round", 0.36, 0.30, (255, 232, 40), (255, 250, 170), (230, 160, 20), 0.10, None),
    7: (8, "notch", 0.42, 0.22, (255, 54, 203), (255, 150, 230), (255, 214, 60), 0.11, None),
    8: (6, "round", 0.42, 0.30, (250, 176, 200), (255, 220, 232),
        (236, 130, 168), 0.06, (5, 0.26, 0.22, (240, 150, 182))),
    9: (6, "point", 0.44, 0.20, (242, 255, 235), (255, 255, 255), (190, 220, 90), 0.07, None),
    10: (22, "round", 0.40, 0.06, (160, 152, 255), (206, 200, 255), (255, 210, 80), 0.13, None),
    11: (6, "round", 0.42, 0.30, (220, 20, 30), (255, 90, 90),
         (150, 0, 20), 0.06, (5, 0.27, 0.22, (190, 10, 30))),
    12: (4, "round", 0.40, 0.36, (255, 40, 20), (255, 120, 90), (40, 24, 30), 0.11, None),
    13: (6, "point", 0.44, 0.24, (255, 246, 120), (255, 253, 200), (255, 150, 20), 0.16, None),
    14: (10, "frill", 0.42, 0.20, (253, 214, 226), (255, 240, 246), (244, 160, 184), 0.07, None),
    15: (14, "round", 0.42, 0.13, (255, 176, 20), (255, 226, 80),
         (210, 110, 10), 0.07, (10, 0.28, 0.12, (255, 200, 30))),
    16: (8, "frill", 0.42, 0.22, (255, 244, 60), (255, 252, 190), (255, 150, 40), 0.10, None),
    17: (5, "point", 0.46, 0.30, (255, 30, 40), (255, 130, 120), (250, 220, 90), 0.07, None),
    18: (16, "point", 0.42, 0.14, (235, 20, 20), (255, 96, 80),
         (120, 0, 10), 0.06, (12, 0.30, 0.12, (200, 10, 20))),
}

# The badge colour of each id's colour group.
GROUP_OF = {1: "PinkLight", 8: "PinkLight", 14: "PinkLight", 7: "PinkPurple", 2: "Purple",
            5: "Purple", 10: "Purple", 3: "Yellow", 6: "Yellow", 13: "Yellow", 15: "Yellow",
            16: "Yellow", 4: "White", 9: "White", 11: "Red", 12: "Red", 17: "Red", 18: "Red"}
BADGE = {"PinkLight": (120, 60, 96), "PinkPurple": (110, 30, 100), "Purple": (50, 46, 120),
         "Yellow": (120, 84, 20), "White": (46, 96, 70), "Red": (110, 20, 24)}

# The four glasses' tints (light blue, green, pink, amber).
GLASS_TINTS = [(170, 220, 255), (180, 240, 200), (255, 200, 226), (255, 226, 170)]


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def darker(c, k=0.7):
    return tuple(round(x * k) for x in c)


def rotate(points, cx, cy, turn):
    c, s = math.cos(turn), math.sin(turn)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def petal_outline(shape, length, width, n=40):
    """A petal pointing along +x from the origin, as a list of points."""
    pts = []
    for k in range(n + 1):
        t = k / n  # 0 at the base, 1 at the tip
        x = t * length
        if shape == "point":
            half = width * math.sin(math.pi * t) * (1 - 0.35 * t)
        elif shape == "frill":
            half = width * (0.25 + 0.75 * t) * math.sqrt(max(0.0, 1 - t ** 6))
        else:
            half = width * math.sqrt(max(0.0, math.sin(math.pi * t)))
        pts.append((x, half))
    upper = list(pts)
    if shape == "notch":
        # A cut at the tip: the outline runs back in towards the middle.
        tip = (length * 0.86, 0)
        upper = upper[:-4] + [tip]
    elif shape == "frill":
        # A toothed outer edge between the two sides.
        teeth = []
        top = upper[-1][1]
        for k in range(1, 6):
            y = top - 2 * top * k / 6
            x = length * (0.94 if k % 2 else 1.0)
            teeth.append((x, y))
        upper = upper + teeth
    lower = [(x, -y) for x, y in reversed(pts)]
    return upper + lower


def draw_ring(draw, cx, cy, s, petals, shape, length, width, colour, tip, turn0):
    for k in range(petals):
        turn = turn0 + 2 * math.pi * k / petals
        outline = petal_outline(shape, length * s, width * s)
        draw.polygon(rotate(outline, cx, cy, turn), fill=darker(colour, 0.78))
        inner = petal_outline(shape, length * s * 0.92, width * s * 0.78)
        draw.polygon(rotate(inner, cx, cy, turn), fill=colour)
        light = petal_outline(shape, length * s * 0.8, width * s * 0.35)
        draw.polygon(rotate([(x + 0.12 * length * s, y) for x, y in light], cx, cy, turn),
                     fill=mix(colour, tip, 0.7))


def flower(flower_id, size=128):
    petals, shape, length, width, colour, tip, centre, radius, inner = FLOWERS[flower_id]
    big = size * SS
    im, d = canvas(size, size)
    c = big / 2
    # Two leaves behind the flower.
    for turn in (math.radians(35), math.radians(215)):
        leaf = petal_outline("point", 0.48 * big, 0.14 * big)
        d.polygon(rotate(leaf, c, c, turn), fill=(46, 130, 60))
        d.polygon(rotate(petal_outline("point", 0.44 * big, 0.08 * big), c, c, turn),
                  fill=(84, 176, 80))
    s = big * 0.98
    draw_ring(d, c, c, s, petals, shape, length, width, colour, tip, -math.pi / 2)
    if inner:
        n, l2, w2, c2 = inner
        draw_ring(d, c, c, s, n, "round", l2, w2, c2, tip, -math.pi / 2 + math.pi / n)
    r = radius * s
    d.ellipse((c - r, c - r, c + r, c + r), fill=darker(centre, 0.75))
    d.ellipse((c - r * 0.82, c - r * 0.82, c + r * 0.82, c + r * 0.82), fill=centre)
    # Seed dots on a large centre.
    if radius >= 0.12:
        dots = 10
        for k in range(dots):
            a = 2 * math.pi * k / dots
            x, y = c + 0.5 * r * math.cos(a), c + 0.5 * r * math.sin(a)
            q = 0.1 * r
            d.ellipse((x - q, y - q, x + q, y + q), fill=darker(centre, 0.6))
    hl = r * 0.35
    d.ellipse((c - r * 0.45 - hl / 2, c - r * 0.45 - hl / 2, c - r * 0.45 + hl / 2,
               c - r * 0.45 + hl / 2), fill=mix(centre, (255, 255, 255), 0.6))
    return shrink(im, size, size)


def icon(flower_id, size=96):
    big = size * SS
    im, d = canvas(size, size)
    badge = BADGE[GROUP_OF[flower_id]]
    d.ellipse((0, 0, big - 1, big - 1), fill=(255, 255, 255))
    m = 0.06 * big
    d.ellipse((m, m, big - m, big - m), fill=badge)
    m2 = 0.12 * big
    d.ellipse((m2, m2, big - m2, big - m2), fill=mix(badge, (255, 255, 255), 0.18))
    im = shrink(im, size, size)
    f = flower(flower_id, round(size * 0.86))
    im.alpha_composite(f, ((size - f.width) // 2, (size - f.height) // 2))
    return im


def glass(index, front, width=112, height=144):
    """A tumbler seen from the side: the back is the tinted body, the front its rim, shine and
    base, drawn over the flower that stands inside."""
    w, h = width * SS, height * SS
    im, d = canvas(width, height)
    tint = GLASS_TINTS[index]
    top_l, top_r = 0.08 * w, 0.92 * w
    bot_l, bot_r = 0.2 * w, 0.8 * w
    top, bottom = 0.1 * h, 0.94 * h
    body = [(top_l, top), (top_r, top), (bot_r, bottom), (bot_l, bottom)]
    if not front:
        d.polygon(body, fill=tint + (110,))
        # Water in the lower half.
        water_top = 0.55 * h
        k = (water_top - top) / (bottom - top)
        wl, wr = top_l + (bot_l - top_l) * k, top_r + (bot_r - top_r) * k
        d.polygon([(wl, water_top), (wr, water_top), (bot_r, bottom), (bot_l, bottom)],
                  fill=mix(tint, (60, 140, 230), 0.45) + (150,))
        d.ellipse((top_l, top - 0.05 * h, top_r, top + 0.05 * h), fill=darker(tint, 0.8) + (90,))
    else:
        edge = darker(tint, 0.75) + (230,)
        line = int(0.022 * w)
        d.line([(top_l, top), (bot_l, bottom)], fill=edge, width=line)
        d.line([(top_r, top), (bot_r, bottom)], fill=edge, width=line)
        d.ellipse((top_l, top - 0.05 * h, top_r, top + 0.05 * h), outline=edge, width=line)
        d.ellipse((bot_l, bottom - 0.035 * h, bot_r, bottom + 0.035 * h),
                  fill=darker(tint, 0.85) + (200,))
        # A shine down the left side.
        d.polygon([(top_l + 0.08 * w, top + 0.08 * h), (top_l + 0.16 * w, top + 0.08 * h),
                   (bot_l + 0.12 * w, bottom - 0.1 * h), (bot_l + 0.06 * w, bottom - 0.1 * h)],
                  fill=(255, 255, 255, 150))
    return shrink(im, width, height)


def background(width=540, height=960):
    from PIL import Image, ImageDraw
    im = Image.new("RGBA", (width, height))
    d = ImageDraw.Draw(im)
    sky_top, sky_low = (120, 196, 240), (206, 236, 250)
    grass_top, grass_low = (150, 214, 110), (76, 160, 72)
    horizon = int(height * 0.3)
    for y in range(height):
        if y < horizon:
            c = mix(sky_top, sky_low, y / horizon)
        else:
            c = mix(grass_top, grass_low, (y - horizon) / (height - horizon))
        d.line([(0, y), (width, y)], fill=c + (255,))
    # Far hills on the horizon.
    for cx, r, col in ((90, 160, (126, 196, 104)), (380, 200, (116, 188, 98)),
                       (560, 150, (132, 202, 110))):
        d.ellipse((cx - r, horizon - r * 0.35, cx + r, horizon + r * 0.35), fill=col + (255,))
    # Clouds.
    for cx, cy, k in ((110, 90, 1.0), (400, 150, 0.8), (260, 60, 0.6)):
        for dx, dy, r in ((-30, 6, 26), (0, -6, 34), (32, 4, 28), (58, 10, 18)):
            d.ellipse((cx + dx * k - r * k, cy + dy * k - r * k, cx + dx * k + r * k,
                       cy + dy * k + r * k), fill=(255, 255, 255, 255))
    # Tufts of grass and a few tiny, faint flowers on the meadow, so the game's own stand out.
    import random
    rng = random.Random(97)
    for _ in range(60):
        x = rng.randint(0, width)
        y = rng.randint(horizon + 30, height)
        k = 0.6 + 0.8 * (y - horizon) / (height - horizon)
        shade = mix(grass_low, (40, 110, 50), 0.5) + (255,)
        for dx in (-4, 0, 4):
            d.line([(x, y), (x + dx * 1.6 * k, y - 9 * k)], fill=shade, width=2)
    for _ in range(12):
        fid = rng.randint(1, 18)
        size = rng.randint(16, 24)
        f = flower(fid, size)
        f.putalpha(f.getchannel("A").point(lambda a: a * 0.35))
        im.alpha_composite(f, (rng.randint(0, width - size), rng.randint(horizon + 30, height - size)))
    return im


def belt(width=540, height=96):
    w, h = width * SS, height * SS
    im, d = canvas(width, height)
    r = h * 0.42
    # The frame, then the rubber band with its ribs, then the rollers at both ends.
    d.rounded_rectangle((0, h * 0.08, w - 1, h * 0.92), radius=r, fill=(90, 96, 110))
    d.rounded_rectangle((h * 0.06, h * 0.16, w - h * 0.06, h * 0.84), radius=r * 0.8,
                        fill=(52, 56, 66))
    ribs = 30
    for k in range(ribs):
        x = h * 0.5 + (w - h) * k / (ribs - 1)
        d.line([(x, h * 0.22), (x, h * 0.78)], fill=(70, 76, 88), width=int(0.03 * h))
    d.rectangle((h * 0.4, h * 0.2, w - h * 0.4, h * 0.27), fill=(96, 102, 116))
    for cx in (h * 0.5, w - h * 0.5):
        d.ellipse((cx - h * 0.3, h * 0.2, cx + h * 0.3, h * 0.8), fill=(170, 176, 188))
        d.ellipse((cx - h * 0.1, h * 0.4, cx + h * 0.1, h * 0.6), fill=(110, 116, 128))
    return shrink(im, width, height)


def basket(width=140, height=120):
    w, h = width * SS, height * SS
    im, d = canvas(width, height)
    # A body narrowing to its foot, woven in rows, under a thick rim.
    body = [(w * 0.04, h * 0.2), (w * 0.96, h * 0.2), (w * 0.84, h * 0.98), (w * 0.16, h * 0.98)]
    d.polygon(body, fill=(176, 116, 60))
    rows = 5
    for k in range(rows):
        y0 = h * (0.26 + 0.72 * k / rows)
        y1 = h * (0.26 + 0.72 * (k + 1) / rows)
        inset = w * 0.12 * (k + 0.5) / rows
        for j in range(8):
            x0 = w * 0.06 + inset + (w * 0.88 - 2 * inset) * j / 8
            x1 = w * 0.06 + inset + (w * 0.88 - 2 * inset) * (j + 1) / 8
            shade = (150, 96, 46) if (j + k) % 2 else (196, 136, 74)
            d.rounded_rectangle((x0 + SS, y0 + SS, x1 - SS, y1 - SS), radius=3 * SS, fill=shade)
    d.rounded_rectangle((0, h * 0.12, w - 1, h * 0.3), radius=h * 0.09, fill=(122, 76, 36))
    d.rounded_rectangle((w * 0.02, h * 0.14, w * 0.98, h * 0.21), radius=h * 0.04,
                        fill=(206, 150, 88))
    return shrink(im, width, height)


def tag(width=120, height=56):
    w, h = width * SS, height * SS
    im, d = canvas(width, height)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=h * 0.3, fill=(120, 72, 40))
    d.rounded_rectangle((SS * 3, SS * 3, w - SS * 3, h - SS * 3), radius=h * 0.26,
                        fill=(255, 246, 224))
    return shrink(im, width, height)


def glow(size=160):
    from PIL import Image
    im = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    px = im.load()
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c) / c
            a = max(0.0, 1 - r) ** 1.6
            px[x, y] = (255, 255, 255, round(255 * a))
    return im


def belt_line(width=1360, height=60):
    w, h = width * SS, height * SS
    im, d = canvas(width, height)
    for k in range(width // 40):
        x = (k * 40 + 20) * SS
        d.rounded_rectangle((x - 4 * SS, h * 0.1, x + 4 * SS, h * 0.9), radius=3 * SS,
                            fill=(84, 90, 104))
    return shrink(im, width, height)


def wheel(size=120):
    big = size * SS
    im, d = canvas(size, size)
    c = big / 2
    d.ellipse((SS, SS, big - SS, big - SS), fill=(170, 176, 188))
    d.ellipse((big * 0.12, big * 0.12, big * 0.88, big * 0.88), fill=(140, 146, 158))
    for k in range(4):
        a = math.pi * k / 4
        dx, dy = math.cos(a) * big * 0.38, math.sin(a) * big * 0.38
        d.line([(c - dx, c - dy), (c + dx, c + dy)], fill=(96, 102, 116), width=int(big * 0.07))
    d.ellipse((c - big * 0.1, c - big * 0.1, c + big * 0.1, c + big * 0.1), fill=(110, 116, 128))
    return shrink(im, size, size)


def write_all(root):
    folder = os.path.join(root, "FlowerSort")
    written = []

    def put(im, *parts):
        path = os.path.join(folder, *parts)
        save(im, path)
        written.append(path)

    for fid in sorted(FLOWERS):
        put(flower(fid), "Flowers", "Flower_%d.png" % fid)
        put(icon(fid), "FlowerIcon", "FlowerIcon_%d.png" % fid)
    for n in range(4):
        put(glass(n, False), "FlowerGlass", "Glass_%d.png" % (n + 1))
        put(glass(n, True), "FlowerGlass", "Glass_%d.png" % (n + 5))
    put(background(), "Background.png")
    put(belt(), "Belt.png")
    put(basket(), "Basket.png")
    put(tag(), "Tag.png")
    put(glow(), "Glow.png")
    put(belt_line(), "BeltLine.png")
    put(wheel(), "Wheel.png")
    return written


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the flower-sort mini-game's pictures.",
                             "gen_flower_sort_art.py")


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
