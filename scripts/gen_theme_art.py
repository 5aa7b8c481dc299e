#!/usr/bin/env python3
"""Writes the pictures of the background themes and of the seasons (same bytes every run).

  assets/Theme/bg_*.png            one background picture per theme of the collection (540 x 960),
                                   drawn as simple landscapes from shapes
  assets/Sprites/Theme/piece_*.png the frame of each of the 9 pieces a picture is cut into (a
                                   third of the picture each way, thick on the picture's outer
                                   edges, thin where the piece meets its neighbours)
  assets/Sprites/Theme/cover.png   what a missing piece shows over its part of the picture
  assets/Sprites/Theme/card.png    the frame of a theme's card
  assets/Sprites/SeasonTiles/Cube.NNN_<Season>.png  the tile faces of the five seasonal packs
                                   (emoji): Xmas 28, Valentine, Easter, MotherDay and Summer 40
  assets/Sprites/Xmas/*.png        the Christmas theme's snow layers and snowy ground

Shapes are drawn with Pillow; the script re-runs itself under /usr/bin/python3 when the python3 on
PATH has no Pillow. `--check` writes into a temporary folder and fails when a committed file differs.

Run from anywhere: python3 scripts/gen_theme_art.py [--out ASSETS_FOLDER] [--check]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
W, H = 540, 960
# A piece is a third of the picture each way; its frame is drawn at the picture's double size.
PIECE_W, PIECE_H = 2 * W // 3, 2 * H // 3


def save(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Always RGBA: the renderer reads 32-bit pixels.
    im.convert("RGBA").save(path, format="PNG", optimize=True)


def vertical_gradient(top, bottom, w=W, h=H):
    from PIL import Image
    im = Image.new("RGB", (w, h))
    px = im.load()
    for y in range(h):
        t = y / (h - 1)
        c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(w):
            px[x, y] = c
    return im


def hill(draw, base_y, amp, period, phase, colour, w=W, h=H):
    pts = [(0, h)]
    for x in range(0, w + 1, 6):
        pts.append((x, base_y - amp * math.sin(x / period + phase)))
    pts.append((w, h))
    draw.polygon(pts, fill=colour)


def sun(draw, cx, cy, r, colour):
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)


def cloud(draw, cx, cy, s, colour=(255, 255, 255)):
    for dx, dy, r in ((0, 0, 1.0), (-1.1, 0.3, 0.7), (1.1, 0.3, 0.75), (0.5, -0.4, 0.7)):
        r *= s
        draw.ellipse((cx + dx * s - r, cy + dy * s - r, cx + dx * s + r, cy + dy * s + r), fill=colour)


def tree(draw, x, base, size, leaf, trunk=(110, 72, 40)):
    draw.rectangle((x - size * 0.08, base - size * 0.3, x + size * 0.08, base), fill=trunk)
    for k in range(3):
        top = base - size * (0.55 + 0.3 * k)
        half = size * (0.45 - 0.1 * k)
        low = base - size * (0.2 + 0.28 * k)
        draw.polygon([(x, top), (x - half, low), (x + half, low)], fill=leaf)


def meadow():
    from PIL import ImageDraw
    im = vertical_gradient((120, 196, 250), (214, 240, 255))
    d = ImageDraw.Draw(im)
    sun(d, 420, 150, 60, (255, 224, 102))
    cloud(d, 140, 200, 40)
    cloud(d, 330, 300, 30)
    hill(d, 620, 40, 90, 0.3, (142, 204, 92))
    hill(d, 700, 30, 70, 1.7, (104, 178, 70))
    hill(d, 800, 25, 60, 0.9, (78, 150, 52))
    rnd = random.Random(11)
    for _ in range(90):
        x, y = rnd.randrange(W), rnd.randrange(720, H)
        c = rnd.choice([(255, 255, 255), (255, 214, 64), (240, 98, 146), (186, 104, 200)])
        d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=c)
    return im


def beach():
    from PIL import ImageDraw
    im = vertical_gradient((255, 183, 120), (255, 236, 179))
    d = ImageDraw.Draw(im)
    sun(d, 270, 330, 90, (255, 241, 118))
    d.rectangle((0, 400, W, 620), fill=(38, 166, 214))
    for k in range(8):
        y = 420 + k * 26
        d.line((40 + (k % 2) * 60, y, W - 40, y), fill=(129, 212, 250), width=3)
    hill(d, 650, 20, 80, 0.5, (255, 224, 160))
    hill(d, 760, 14, 60, 2.1, (246, 205, 139))
    # A palm at the side.
    d.line((80, 900, 130, 560), fill=(121, 85, 72), width=22)
    for a in range(0, 360, 60):
        r = math.radians(a)
        d.line((130, 560, 130 + 130 * math.cos(r), 560 + 60 * math.sin(r) + 20), fill=(56, 142, 60), width=16)
    return im


def forest():
    from PIL import ImageDraw
    im = vertical_gradient((165, 214, 167), (232, 245, 233))
    d = ImageDraw.Draw(im)
    hill(d, 560, 30, 80, 0.1, (129, 199, 132))
    rnd = random.Random(5)
    for row, (base, size, leaf) in enumerate(((620, 180, (76, 140, 74)), (760, 240, (56, 118, 58)),
                                              (930, 300, (35, 94, 40)))):
        for k in range(6 - row):
            x = rnd.randrange(-20, W + 20)
            tree(d, x, base, size, leaf)
    return im


def mountain():
    from PIL import ImageDraw
    im = vertical_gradient((144, 202, 249), (227, 242, 253))
    d = ImageDraw.Draw(im)
    for peak_x, peak_y, half, colour in ((130, 300, 260, (120, 144, 156)), (400, 230, 300, (96, 125, 139)),
                                         (270, 400, 240, (84, 110, 122))):
        d.polygon([(peak_x, peak_y), (peak_x - half, 760), (peak_x + half, 760)], fill=colour)
        snow = 0.28
        d.polygon([(peak_x, peak_y), (peak_x - half * snow, peak_y + (760 - peak_y) * snow),
                   (peak_x, peak_y + (760 - peak_y) * snow * 0.8),
                   (peak_x + half * snow, peak_y + (760 - peak_y) * snow)], fill=(250, 250, 250))
    hill(d, 780, 20, 70, 1.0, (102, 187, 106))
    hill(d, 870, 18, 50, 2.2, (67, 160, 71))
    cloud(d, 120, 150, 34)
    return im


def night():
    from PIL import ImageDraw
    im = vertical_gradient((13, 27, 62), (57, 73, 171))
    d = ImageDraw.Draw(im)
    rnd = random.Random(3)
    for _ in range(140):
        x, y, r = rnd.randrange(W), rnd.randrange(0, 700), rnd.choice((1, 1, 2, 3))
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 240))
    sun(d, 400, 170, 56, (255, 249, 196))
    d.ellipse((374, 140, 470, 220), fill=(20, 36, 80))  # the crescent's shadow
    hill(d, 760, 40, 100, 0.7, (26, 35, 82))
    hill(d, 850, 26, 70, 2.0, (18, 24, 60))
    return im


def xmas():
    from PIL import ImageDraw
    im = vertical_gradient((21, 52, 92), (120, 160, 210))
    d = ImageDraw.Draw(im)
    rnd = random.Random(25)
    hill(d, 700, 30, 90, 0.4, (236, 244, 252))
    hill(d, 800, 24, 70, 1.9, (250, 252, 255))
    for x, base, size in ((90, 760, 260), (450, 800, 300), (300, 700, 170)):
        tree(d, x, base, size, (27, 110, 60))
        d.polygon([(x, base - size * 1.2), (x - 14, base - size * 1.05), (x + 14, base - size * 1.05)],
                  fill=(255, 213, 79))
        for _ in range(7):
            bx = x + rnd.uniform(-0.3, 0.3) * size
            by = base - rnd.uniform(0.3, 0.9) * size
            c = rnd.choice([(229, 57, 53), (255, 213, 79), (66, 165, 245)])
            d.ellipse((bx - 7, by - 7, bx + 7, by + 7), fill=c)
    for _ in range(160):
        x, y, r = rnd.randrange(W), rnd.randrange(H), rnd.choice((2, 3, 4))
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255))
    return im


THEMES = {"bg_meadow": meadow, "bg_beach": beach, "bg_forest": forest, "bg_mountain": mountain,
          "bg_night": night, "bg_xmas": xmas}


def piece_frame(index):
    """Piece `index` (row-major from the top left): its outer edges thick, inner ones thin."""
    from PIL import Image, ImageDraw
    im = Image.new("RGBA", (PIECE_W, PIECE_H), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    col, row = index % 3, index // 3
    thick, thin = 14, 5
    edges = {"left": col == 0, "right": col == 2, "top": row == 0, "bottom": row == 2}
    for side, outer in edges.items():
        w = thick if outer else thin
        box = {"left": (0, 0, w, PIECE_H), "right": (PIECE_W - w, 0, PIECE_W, PIECE_H),
               "top": (0, 0, PIECE_W, w), "bottom": (0, PIECE_H - w, PIECE_W, PIECE_H)}[side]
        d.rectangle(box, fill=(255, 255, 255, 255))
    # A knob on each inner edge, so the piece reads as a puzzle piece.
    r = 22
    if not edges["right"]:
        d.ellipse((PIECE_W - r, PIECE_H / 2 - r, PIECE_W + r, PIECE_H / 2 + r), outline=(255, 255, 255, 255), width=thin)
    if not edges["bottom"]:
        d.ellipse((PIECE_W / 2 - r, PIECE_H - r, PIECE_W / 2 + r, PIECE_H + r), outline=(255, 255, 255, 255), width=thin)
    return im


def cover():
    from PIL import Image, ImageDraw
    w, h = W // 3, H // 3
    im = Image.new("RGBA", (w, h), (40, 34, 70, 250))
    d = ImageDraw.Draw(im)
    d.rectangle((0, 0, w - 1, h - 1), outline=(255, 255, 255, 90), width=2)
    icon = emoji_art.fitted(emoji_art.emoji_text("1F9E9"), 96, 4)
    icon.putalpha(icon.getchannel("A").point(lambda a: a * 0.55))
    im.alpha_composite(icon, ((w - 96) // 2, (h - 96) // 2))
    return im


def card():
    """A rounded frame with a soft white fill; tinted per theme in game."""
    from PIL import Image, ImageDraw
    w, h = 300, 480
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=28, fill=(255, 255, 255, 255))
    d.rounded_rectangle((8, 8, w - 9, h - 9), radius=22, fill=(245, 240, 255, 255))
    return im


# Each season's tile faces, by pack position: emoji of the season. The lists are as long as the
# packs the game draws from (Christmas 28, the others 40); the three tiles of a season's tutorial
# (Christmas 12, 4, 22; Valentine 2, 10, 11; Easter 18, 0, 27; Mother's Day 0, 27, 18; Summer 8,
# 38, 3) are its plainest pictures.
SEASON_TILES = {
    "Xmas": ["1F384", "1F385", "1F936", "26C4", "1F9C1", "1F381", "1F514", "2B50", "1F98C",
             "1F36A", "1F56F FE0F", "1F9E6", "1F380", "2744 FE0F", "1F427", "1F36C", "1F36D",
             "1F9E3", "1F9E4", "1F6F7", "1F3BF", "1F3C2", "1F95B", "1F36B", "1F47C", "1F9F8",
             "1F370", "1F3B5"],
    "Valentine": ["1F48B", "1F339", "2764 FE0F", "1F490", "1F36B", "1F48D", "1F495", "1F9F8",
                  "1F381", "1F388", "1F498", "1F48C", "1F370", "1F353", "1F37E", "1F942", "1F49D",
                  "1F337", "1F9C1", "1F60D", "1F970", "1F491", "1F496", "1F48E", "1F380", "1F3F9",
                  "1F54A FE0F", "1F9A2", "1F484", "1F460", "1F36D", "1F369", "1F352", "1F3B8",
                  "1F56F FE0F", "1F31F", "1F98B", "1F3BB", "1F49C", "1F3B6"],
    "Easter": ["1F430", "1F407", "1F423", "1F424", "1F414", "1F337", "1F33C", "1F33B", "1F338",
               "1F955", "1F36B", "1F9FA", "1F41D", "1F41E", "1F98B", "1F40C", "1F331", "1F340",
               "1F95A", "1F308", "2600 FE0F", "1F986", "1F411", "1F54A FE0F", "1F9C1", "1F36C",
               "1F36D", "1F425", "1F369", "1F950", "1F380", "1F381", "1F3A8", "1F58C FE0F",
               "1F344", "1F438", "1F426", "1F490", "2614", "1F370"],
    "MotherDay": ["1F490", "1F484", "1F337", "1F338", "1F33A", "1F33B", "1F33C", "1FAB7", "1FAD6",
                  "1F495", "1F49D", "1F48C", "1F381", "1F380", "1F382", "1F370", "1F9C1", "2615",
                  "2764 FE0F", "1F36A", "1F353", "1F48D", "1F48E", "1F453", "1F452", "1F457",
                  "1F460", "1F339", "1F485", "1F9F6", "1F3E1", "1F469", "1F37C", "1F9F8", "1F388",
                  "1F4F8", "1F5BC FE0F", "1F98B", "1F54A FE0F", "1F36B"],
    "Summer": ["2600 FE0F", "1F3C4", "1F30A", "1F3D6 FE0F", "1F3DD FE0F", "1F334", "1F965", "1F349",
               "1F34D", "1F34B", "1F34A", "1F96D", "1F366", "1F367", "1F379", "1F964", "1F420",
               "1F42C", "1F433", "1F41A", "1F980", "1F419", "1F988", "1F422", "26F5", "1F3D0",
               "1FA81", "1FA74", "1F576 FE0F", "1F459", "1F452", "1F3A1", "1F33A", "1F3A3",
               "1F3D5 FE0F", "1F9F4", "1F9A9", "1F6F6", "1F31E", "1F347"],
}
TILE = 96


def write_season_tiles(root):
    written = []
    for word, codes in SEASON_TILES.items():
        for i, code in enumerate(codes):
            path = os.path.join(root, "Sprites", "SeasonTiles", "Cube.%03d_%s.png" % (i, word))
            save(emoji_art.fitted(emoji_art.emoji_text(code), TILE, 8), path)
            written.append(path)
    return written


def snow_cap(w, h, seed):
    """A lumpy white snow layer with a few icicles, to lie over the top of a widget."""
    from PIL import Image, ImageDraw
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    rnd = random.Random(seed)
    d.rounded_rectangle((0, 0, w - 1, h * 0.45), radius=h * 0.2, fill=(250, 252, 255, 255))
    x = h * 0.2
    while x < w - h * 0.2:
        r = rnd.uniform(h * 0.16, h * 0.3)
        d.ellipse((x - r, h * 0.35 - r, x + r, h * 0.35 + r), fill=(250, 252, 255, 255))
        if rnd.random() < 0.4:
            d.polygon([(x - 5, h * 0.5), (x + 5, h * 0.5), (x, h * 0.5 + rnd.uniform(h * 0.2, h * 0.45))],
                      fill=(225, 240, 255, 255))
        x += r * 1.4
    return im


def snow_ground():
    """The board's ground in the Christmas theme: snow with soft blue drifts and sparkles."""
    from PIL import ImageDraw
    im = vertical_gradient((232, 242, 252), (206, 224, 245), 256, 256)
    d = ImageDraw.Draw(im)
    rnd = random.Random(41)
    for _ in range(60):
        x, y, r = rnd.randrange(256), rnd.randrange(256), rnd.choice((1, 2, 2, 3))
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255))
    return im


def write_xmas_sprites(root):
    folder = os.path.join(root, "Sprites", "Xmas")
    pictures = {"play_snow": snow_cap(560, 90, 1), "wc_snow": snow_cap(180, 60, 2),
                "timer_snow": snow_cap(460, 60, 3), "ground": snow_ground()}
    written = []
    for name, im in pictures.items():
        path = os.path.join(folder, name + ".png")
        save(im, path)
        written.append(path)
    return written


def write_all(root):
    written = write_season_tiles(root) + write_xmas_sprites(root)
    for name, draw in THEMES.items():
        path = os.path.join(root, "Theme", name + ".png")
        save(draw(), path)
        written.append(path)
    folder = os.path.join(root, "Sprites", "Theme")
    for i in range(9):
        path = os.path.join(folder, "piece_%d.png" % i)
        save(piece_frame(i), path)
        written.append(path)
    for name, draw in (("cover", cover), ("card", card)):
        path = os.path.join(folder, name + ".png")
        save(draw(), path)
        written.append(path)
    return written


def main():
    emoji_art.write_or_check(write_all, ROOT, 'Writes the theme pictures.', 'gen_theme_art.py')


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
