#!/usr/bin/env python3
"""Writes the game's generated UI sprites and sounds (deterministic: same bytes every run).

  assets/Sprites/UI/*.png   panel, button, holder slot, title (white bases, tinted in game);
                            the four in-level booster faces, their count badge, buy mark and lock;
                            the screens' icons (coin, star, clock, chests, toggles ...), bars,
                            popup backs and play buttons
  assets/Sprites/MissionPass/*.png  the mission pass chests, closed and open
  assets/Sprites/Tournament/*.png   the tournament's medals, row backgrounds and gift boxes
  assets/Sounds/*.wav       one short synthesised clip per sound name, two music loops

Shapes are drawn with the standard library; the icons in EMOJI_ICONS are emoji from the colour
emoji font drawn with Pillow (see emoji_art.py; the script re-runs itself under /usr/bin/python3
when the python3 on PATH has no Pillow).

Run from anywhere: python3 scripts/gen_art_and_sounds.py [--out ASSETS_FOLDER]
"""
import argparse
import hashlib
import math
import os
import random
import re
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402
from sound_synth import RATE, delayed, mix, tone, write_wav  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# Every sound the game asks for by name; each becomes Sounds/<name>.wav.
SOUNDS = [
    "Orange Garden", "SpendCoin", "Correct", "Game Bonus_2_Points", "Sparkly Fairy Magic 2",
    "Sound1_BoosterFly", "Sound1_Appear", "GameOver", "Coin Fountain", "Button2", "ui_decline",
    "Update Cut", "ClockEnd", "blaster", "Sound -004", "Sound -008", "Sound -009",
    "Butterfly_Challenge_1", "Butterfly_Challenge_2", "create_bonus", "areablaster_bonus",
    "activate_bonus", "Yorp_bonus_star", "TapTiles", "TapTileLink", "Sound3_CoinFly",
    "PourTiles", "Play_CollectObject", "Pick Coin 3", "Link_Gameplay", "LevelComplete",
    "Game Efx Lightning", "Fail", "Decide", "CrashBrick_BW.16999", "Collecting Points 1",
    "Clock", "Button Click", "Bubble Win 1", "Bright Pop 1", "Basket Bonanza_1",
    "Basket Bonanza_2", "Basket Bonanza_3", "Achievement 2",
    # Named by the live events and the mission pass.
    "button", "open_popup", "BonusBankClicked",
]
# The game's home and level loops, then the Christmas theme's two.
MUSIC = ["MusicBG1", "MusicBG2", "Xmas_BG_Music1", "Xmas_BG_Music2"]


# ---------------------------------------------------------------- pictures

def write_png(path, width, height, pixels):
    """pixels: function (x, y) -> (r, g, b, a), each 0..255."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(bytes(max(0, min(255, int(round(c)))) for c in pixels(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def rounded_rect_alpha(x, y, w, h, r):
    """Coverage (0..1) of pixel centre (x, y) in a w x h rectangle with corner radius r."""
    px, py = x + 0.5, y + 0.5
    cx = min(max(px, r), w - r)
    cy = min(max(py, r), h - r)
    d = math.hypot(px - cx, py - cy)
    return max(0.0, min(1.0, r - d + 0.5))


def edge_distance(x, y, w, h, r):
    px, py = x + 0.5, y + 0.5
    cx = min(max(px, r), w - r)
    cy = min(max(py, r), h - r)
    return r - math.hypot(px - cx, py - cy) if (cx != px or cy != py) else min(px, py, w - px, h - py)


def panel(x, y):
    w, h, r = 256, 256, 36
    a = rounded_rect_alpha(x, y, w, h, r)
    d = edge_distance(x, y, w, h, r)
    shade = 235 if d < 8 else 255 - 10 * (y / h)
    return (shade, shade, shade, 255 * a)


def button(x, y):
    w, h, r = 256, 96, 40
    a = rounded_rect_alpha(x, y, w, h, r)
    d = edge_distance(x, y, w, h, r)
    shade = 255 - 55 * (y / h)  # lighter on top, tinted by the game
    if d < 5:
        shade *= 0.8
    return (shade, shade, shade, 255 * a)


def holder_slot(x, y):
    w, h, r = 128, 128, 22
    a = rounded_rect_alpha(x, y, w, h, r)
    d = edge_distance(x, y, w, h, r)
    shade = 250 if d < 7 else 200 + 25 * (y / h)
    return (shade, shade, shade, 255 * a)


# 5x7 letters for the title.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
}
TITLE = "TESSERA"
TITLE_COLORS = [(239, 83, 80), (255, 167, 38), (255, 213, 79), (102, 187, 106),
                (66, 165, 245), (126, 87, 194), (236, 64, 122)]


def title(x, y):
    w, h, cell = 512, 160, 10
    letter_w = 6 * cell
    left = (w - letter_w * len(TITLE) + cell) // 2
    top = (h - 7 * cell) // 2
    i, lx = divmod(x - left, letter_w)
    gy, gx = (y - top) // cell, lx // cell
    inside = 0 <= i < len(TITLE) and 0 <= gy < 7 and gx < 5 and x >= left
    if inside and GLYPHS[TITLE[i]][gy][gx] == "#":
        r, g, b = TITLE_COLORS[i]
        # A lighter top edge gives each block a little depth.
        k = 1.25 if (y - top) % cell < 3 else 1.0
        return (min(255, r * k), min(255, g * k), min(255, b * k), 255)
    # A soft dark shadow below the letters.
    sy = y - 6
    i2, lx2 = divmod(x - left - 4, letter_w)
    gy2, gx2 = (sy - top) // cell, lx2 // cell
    if 0 <= i2 < len(TITLE) and 0 <= gy2 < 7 and gx2 < 5 and x - 4 >= left \
            and GLYPHS[TITLE[i2]][gy2][gx2] == "#":
        return (30, 20, 60, 140)
    return (0, 0, 0, 0)


# ---------------------------------------------------------------- booster buttons

BOOSTER = 180  # the in-level booster buttons' size


def clamp01(v):
    return max(0.0, min(1.0, v))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def stroke(d, width):
    """Coverage of a pixel whose centre is d from a line drawn width wide."""
    return clamp01(width / 2 - d + 0.5)


def over(under, colour, coverage):
    """colour (r, g, b) laid over under (r, g, b, a) with that coverage."""
    r, g, b, a = under
    k = clamp01(coverage)
    return (r + (colour[0] - r) * k, g + (colour[1] - g) * k, b + (colour[2] - b) * k, a + (255 - a) * k)


def ring(px, py, cx, cy, radius, width, start=None, end=None):
    """Coverage of a circle outline, optionally only between two angles (degrees, y down)."""
    if start is not None:
        ang = math.degrees(math.atan2(py - cy, px - cx)) % 360
        if not (start <= ang <= end if start <= end else ang >= start or ang <= end):
            return 0.0
    return stroke(abs(math.hypot(px - cx, py - cy) - radius), width)


def tile_return_icon(px, py):
    arc = ring(px, py, 90, 92, 38, 13, 200, 150)
    # The arrow head at the arc's start, pointing back along it.
    hx, hy = 90 + 38 * math.cos(math.radians(200)), 92 + 38 * math.sin(math.radians(200))
    head = max(stroke(segment_distance(px, py, hx - 22, hy - 2, hx, hy + 20), 13),
               stroke(segment_distance(px, py, hx + 20, hy - 6, hx, hy + 20), 13))
    return max(arc, head)


def booster_face(top, bottom, icon):
    def pixels(x, y):
        a = rounded_rect_alpha(x, y, BOOSTER, BOOSTER, 40)
        d = edge_distance(x, y, BOOSTER, BOOSTER, 40)
        t = y / BOOSTER
        base = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
        if d < 9:  # a light rim
            base = tuple(min(255, c * 0.55 + 255 * 0.45) for c in base)
        r, g, b, _ = over(base + (255,), (255, 255, 255), icon(x + 0.5, y + 0.5))
        return (r, g, b, 255 * a)
    return pixels


def booster_badge(x, y):
    px, py = x + 0.5, y + 0.5
    d = math.hypot(px - 35, py - 35)
    a = clamp01(34 - d + 0.5)
    colour = (255, 255, 255) if d > 28 else (229, 57, 53)
    return colour + (255 * a,)


def booster_buy(x, y):
    px, py = x + 0.5, y + 0.5
    d = math.hypot(px - 35, py - 35)
    a = clamp01(34 - d + 0.5)
    base = ((255, 255, 255) if d > 28 else (67, 160, 71)) + (255,)
    plus = max(stroke(segment_distance(px, py, 35, 20, 35, 50), 9),
               stroke(segment_distance(px, py, 20, 35, 50, 35), 9))
    r, g, b, _ = over(base, (255, 255, 255), plus if d <= 28 else 0)
    return (r, g, b, 255 * a)




# ---------------------------------------------------------------- screen icons
# Each icon is a stack of shapes, painted back to front; a shape is a coverage function of the
# pixel centre and a colour (r, g, b[, a]).

def composite(layers):
    def pixels(x, y):
        px, py = x + 0.5, y + 0.5
        r = g = b = a = 0.0
        for cover, colour in layers:
            k = clamp01(cover(px, py))
            if k <= 0:
                continue
            sa = k * (colour[3] / 255 if len(colour) > 3 else 1.0)
            na = sa + a * (1 - sa)
            if na <= 0:
                continue
            r = (colour[0] * sa + r * a * (1 - sa)) / na
            g = (colour[1] * sa + g * a * (1 - sa)) / na
            b = (colour[2] * sa + b * a * (1 - sa)) / na
            a = na
        return (r, g, b, 255 * a)
    return pixels


def disc(cx, cy, radius):
    return lambda px, py: radius - math.hypot(px - cx, py - cy) + 0.5


def box(x0, y0, w, h, r):
    return lambda px, py: rounded_rect_alpha(px - 0.5 - x0, py - 0.5 - y0, w, h, r)


def line(ax, ay, bx, by, width):
    return lambda px, py: stroke(segment_distance(px, py, ax, ay, bx, by), width)


def arc(cx, cy, radius, width, start=None, end=None):
    return lambda px, py: ring(px, py, cx, cy, radius, width, start, end)


def polygon(points):
    """Coverage of a closed polygon, anti-aliased over about a pixel at its edges."""
    edges = list(zip(points, points[1:] + points[:1]))

    def cover(px, py):
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
                inside = not inside
        d = min(segment_distance(px, py, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
        return 0.5 + d if inside else 0.5 - d
    return cover


def star_points(cx, cy, outer, inner, spikes=5, turn=-90):
    pts = []
    for k in range(spikes * 2):
        rad = outer if k % 2 == 0 else inner
        ang = math.radians(turn + 180 * k / spikes)
        pts.append((cx + rad * math.cos(ang), cy + rad * math.sin(ang)))
    return pts


def graded(cover, top, bottom, y0, y1):
    """Splits a shape into horizontal bands of a vertical gradient (a list of layers)."""
    bands = 12
    out = []
    for i in range(bands):
        t = i / (bands - 1)
        colour = tuple(top[c] + (bottom[c] - top[c]) * t for c in range(3))
        lo = y0 + (y1 - y0) * i / bands
        hi = y0 + (y1 - y0) * (i + 1) / bands
        first, last = i == 0, i == bands - 1
        out.append((lambda px, py, lo=lo, hi=hi, first=first, last=last:
                    cover(px, py) if (first or py >= lo) and (last or py < hi) else 0, colour))
    return out


WHITE = (255, 255, 255)
GOLD = (255, 202, 40)
GOLD_DARK = (196, 128, 16)
INK = (62, 39, 35)


def round_button(size, top, bottom):
    """A round button face: a graded disc with a light rim; icons are laid over it."""
    c, r = size / 2, size / 2 - 2
    return [(disc(c, c + 3, r - 1), (0, 0, 0, 70))] + \
        [(disc(c, c, r), (255, 255, 255))] + graded(disc(c, c, r - 6), top, bottom, 6, size - 6)


def coin_layers(s):
    c = s / 2
    return [(disc(c, c, c - 1), GOLD_DARK), (disc(c, c - 2, c - 5), GOLD),
            (arc(c, c - 2, c * 0.62, s * 0.05), (230, 160, 20)),
            (polygon(star_points(c, c - 2, c * 0.36, c * 0.15)), (255, 236, 150)),
            (arc(c, c - 2, c - 9, s * 0.05, 200, 250), (255, 244, 200))]


def star_layers(s, fill=GOLD, rim=(230, 120, 0)):
    c = s / 2
    return [(polygon(star_points(c, c + 3, c - 1, c * 0.45)), rim),
            (polygon(star_points(c, c + 3, c - 9, c * 0.45 - 5)), fill),
            (polygon(star_points(c - 4, c - 2, c * 0.35, c * 0.15)), (255, 240, 170))]


def pause_layers(s):
    layers = round_button(s, (102, 187, 106), (46, 125, 50))
    w, h = s * 0.13, s * 0.4
    layers += [(box(s * 0.5 - w * 1.6, s * 0.3, w, h, 5), WHITE), (box(s * 0.5 + w * 0.6, s * 0.3, w, h, 5), WHITE)]
    return layers


def chest_layers(s, open_lid=False, band=GOLD):
    wood, dark = (161, 98, 52), (93, 54, 27)
    x0, w = s * 0.12, s * 0.76
    layers = []
    if open_lid:
        layers.append((disc(s / 2, s * 0.5, s * 0.4), (255, 241, 118, 150)))
        layers.append((box(x0, s * 0.14, w, s * 0.26, 10), dark))
        layers.append((box(x0 + 6, s * 0.18, w - 12, s * 0.2, 8), wood))
        layers.append((box(x0 + 8, s * 0.38, w - 16, s * 0.1, 4), (255, 214, 0)))
    else:
        layers.append((box(x0, s * 0.22, w, s * 0.3, 14), dark))
        layers.append((box(x0 + 6, s * 0.26, w - 12, s * 0.24, 10), wood))
    layers += [(box(x0, s * 0.46, w, s * 0.4, 8), dark), (box(x0 + 6, s * 0.5, w - 12, s * 0.32, 6), wood),
               (box(x0, s * 0.44, w, s * 0.07, 2), band), (box(s * 0.43, s * 0.42, s * 0.14, s * 0.18, 4), band),
               (disc(s / 2, s * 0.53, s * 0.03), dark)]
    return layers


def full_tray_layers(s):
    """No room left: a full holder with a red cross over it."""
    layers = [(box(s * 0.08, s * 0.4, s * 0.84, s * 0.3, 10), (93, 54, 27))]
    for k in range(4):
        layers.append((box(s * (0.12 + 0.2 * k), s * 0.44, s * 0.16, s * 0.22, 5), (255, 224, 178)))
    layers += [(line(s * 0.25, s * 0.2, s * 0.75, s * 0.9, s * 0.1), (229, 57, 53)),
               (line(s * 0.75, s * 0.2, s * 0.25, s * 0.9, s * 0.1), (229, 57, 53))]
    return layers


def toggle_layers(s, icon, on):
    top, bottom = ((102, 187, 106), (46, 125, 50)) if on else ((176, 190, 197), (96, 125, 139))
    layers = round_button(s, top, bottom) + icon(s)
    if not on:
        layers.append((line(s * 0.25, s * 0.25, s * 0.75, s * 0.75, s * 0.08), (229, 57, 53)))
    return layers


def sound_icon(s):
    return [(polygon([(s * 0.26, s * 0.4), (s * 0.38, s * 0.4), (s * 0.54, s * 0.26), (s * 0.54, s * 0.74),
                      (s * 0.38, s * 0.6), (s * 0.26, s * 0.6)]), WHITE),
            (arc(s * 0.54, s * 0.5, s * 0.12, s * 0.05, 300, 60), WHITE),
            (arc(s * 0.54, s * 0.5, s * 0.21, s * 0.05, 300, 60), WHITE)]


def music_icon(s):
    return [(disc(s * 0.36, s * 0.68, s * 0.09), WHITE), (disc(s * 0.64, s * 0.62, s * 0.09), WHITE),
            (line(s * 0.43, s * 0.68, s * 0.43, s * 0.28, s * 0.05), WHITE),
            (line(s * 0.71, s * 0.62, s * 0.71, s * 0.22, s * 0.05), WHITE),
            (polygon([(s * 0.41, s * 0.26), (s * 0.73, s * 0.2), (s * 0.73, s * 0.3), (s * 0.41, s * 0.36)]), WHITE)]


def vibrate_icon(s):
    return [(box(s * 0.38, s * 0.26, s * 0.24, s * 0.48, 6), WHITE),
            (box(s * 0.42, s * 0.32, s * 0.16, s * 0.32, 2), (120, 144, 156)),
            (line(s * 0.28, s * 0.36, s * 0.28, s * 0.64, s * 0.04), WHITE),
            (line(s * 0.72, s * 0.36, s * 0.72, s * 0.64, s * 0.04), WHITE)]


def round_back(x, y):
    """A soft light disc behind the home screen's icons."""
    s = 160
    d = math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2)
    a = clamp01(s / 2 - 1 - d + 0.5)
    return (255, 255, 255, 255 * a * (0.75 if d > s / 2 - 7 else 0.22))


def green_button(x, y):
    """The popups' wide button: the plain button's shape, coloured, for white captions."""
    r, g, b, a = button(x, y)
    k = r / 255
    return (76 * k, 175 * k, 80 * k, a)


def popup_back(x, y):
    w, h, r = 480, 480, 64
    a = rounded_rect_alpha(x, y, w, h, r)
    d = edge_distance(x, y, w, h, r)
    if d < 9:
        colour = (149, 117, 205)
    else:
        t = y / h
        colour = (69 - 20 * t, 52 - 14 * t, 122 - 30 * t)
    return colour + (255 * a,)


def bar_sprite(w, h, top, bottom, rim=None):
    def pixels(x, y):
        a = rounded_rect_alpha(x, y, w, h, h / 2)
        t = y / h
        colour = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
        if rim and edge_distance(x, y, w, h, h / 2) < 4:
            colour = rim
        return colour + (255 * a,)
    return pixels


def translucent_pill(w, h, alpha):
    return lambda x, y: (20, 30, 40, alpha * rounded_rect_alpha(x, y, w, h, h / 2))


def play_face(top, bottom):
    w, h, r = 560, 180, 60

    def pixels(x, y):
        a = rounded_rect_alpha(x, y, w, h, r)
        d = edge_distance(x, y, w, h, r)
        t = y / h
        colour = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
        if d < 8:
            colour = tuple(min(255, c * 0.6 + 255 * 0.4) for c in colour)
        elif y > h - 22:
            colour = tuple(c * 0.78 for c in colour)
        return colour + (255 * a,)
    return pixels


# The star multiplier's paid zones: (upper border as a share of the strip's width, multiplier),
# as the popup reads them (StateStarMultiple::MultipleAt); the last zone runs to the end.
MULTIPLIER_BORDERS = [(0.1211632, 2), (0.2471729, 3), (0.4038772, 4), (0.5961228, 5),
                      (0.7528271, 4), (0.8788368, 3), (1.0, 2)]
MULTIPLIER_COLOURS = {2: (66, 165, 245), 3: (102, 187, 106), 4: (255, 202, 40), 5: (255, 112, 67)}


def multiplier_scale(x, y):
    """The star multiplier's strip: its seven paid zones from cool (x2) to hot (x5 in the middle)."""
    w, h = 620, 90
    a = rounded_rect_alpha(x, y, w, h, h / 2)
    r = (x + 0.5) / w
    colour = next(MULTIPLIER_COLOURS[m] for upto, m in MULTIPLIER_BORDERS if r <= upto)
    if edge_distance(x, y, w, h, h / 2) < 5:
        colour = (255, 255, 255)
    return colour + (255 * a,)


def pointer_layers(s):
    return [(polygon([(s * 0.5, s * 0.06), (s * 0.9, s * 0.6), (s * 0.1, s * 0.6)]), WHITE),
            (polygon([(s * 0.5, s * 0.2), (s * 0.76, s * 0.54), (s * 0.24, s * 0.54)]), (229, 57, 53))]


def glow(x, y):
    s = 256
    d = math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2) / (s / 2)
    ang = math.atan2(y + 0.5 - s / 2, x + 0.5 - s / 2)
    rays = 0.5 + 0.5 * math.cos(ang * 10)
    return (255, 241, 118, 255 * clamp01(1 - d) * (0.35 + 0.45 * rays))


PIGGY_BACK = composite([(disc(260, 250, 200), (216, 94, 140)), (disc(260, 246, 188), (236, 135, 170))])


PIGGY_FRONT = composite([(polygon([(150, 120), (185, 40), (235, 105)]), (216, 94, 140)),
                      (box(300, 170, 150, 110, 40), (216, 94, 140)),
                      (disc(350, 225, 12), INK), (disc(400, 225, 12), INK),
                      (disc(230, 190, 16), INK), (box(200, 70, 120, 22, 10), INK),
                      (box(130, 380, 60, 60, 20), (216, 94, 140)), (box(320, 380, 60, 60, 20), (216, 94, 140))])


def close_layers(s):
    layers = round_button(s, (239, 83, 80), (183, 28, 28))
    a, b = s * 0.33, s * 0.67
    return layers + [(line(a, a, b, b, s * 0.11), WHITE), (line(a, b, b, a, s * 0.11), WHITE)]


def check_layers(s):
    c = s / 2
    return [(disc(c, c, c - 2), (46, 125, 50)), (disc(c, c, c - 6), (102, 187, 106)),
            (line(s * 0.28, s * 0.52, s * 0.44, s * 0.68, s * 0.11), WHITE),
            (line(s * 0.44, s * 0.68, s * 0.74, s * 0.34, s * 0.11), WHITE)]


SPINNER_FRAMES = 8


def spinner_layers(s, frame):
    """Eight dots on a ring; the brightest sits at `frame`, the others fade behind it."""
    c = s / 2
    layers = []
    for k in range(SPINNER_FRAMES):
        ang = math.radians(-90 + 360 * k / SPINNER_FRAMES)
        age = (frame - k) % SPINNER_FRAMES
        alpha = int(255 * max(0.15, 1 - age / SPINNER_FRAMES))
        layers.append((disc(c + s * 0.36 * math.cos(ang), c + s * 0.36 * math.sin(ang), s * 0.08),
                       (255, 255, 255, alpha)))
    return layers


def title_ribbon(x, y):
    """A red ribbon with folded-back tails, wider than tall; the title is written on its band."""
    w, h = 640, 160
    px, py = x + 0.5, y + 0.5
    band = polygon([(70, 20), (570, 20), (570, 130), (70, 130)])(px, py)
    tails = max(polygon([(0, 50), (110, 50), (110, 150), (0, 150), (30, 100)])(px, py),
                polygon([(640, 50), (530, 50), (530, 150), (640, 150), (610, 100)])(px, py))
    folds = max(polygon([(70, 130), (110, 130), (110, 150)])(px, py),
                polygon([(570, 130), (530, 130), (530, 150)])(px, py))
    colour = (0, 0, 0, 0)
    for cover, c in ((tails, (183, 28, 28)), (folds, (120, 16, 16)), (band, (229, 57, 53))):
        k = clamp01(cover)
        if k > 0:
            colour = (c[0], c[1], c[2], 255 * k + colour[3] * (1 - k))
    if clamp01(band) > 0.5:
        shade = 1.0 + 0.12 * (1 - (py - 20) / 110)  # lighter towards the top
        if py < 30 or py > 120:
            shade = 0.85
        colour = tuple(min(255, colour[i] * shade) for i in range(3)) + (colour[3],)
    return colour


def daily_cell(w, h, top, bottom, rim):
    """A day of the daily reward: a rounded card with a rim, lighter on top."""
    def pixels(x, y):
        a = rounded_rect_alpha(x, y, w, h, 30)
        d = edge_distance(x, y, w, h, 30)
        t = y / h
        colour = rim if d < 7 else tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
        return colour + (255 * a,)
    return pixels


def daily_item(w, h, colour, left, right):
    """A reward slot of the seventh day; a row joins them, so only the row's ends are round."""
    r = 22

    def pixels(x, y):
        cx = x if (x < w / 2 and not left) or (x >= w / 2 and not right) else None
        a = 1.0 if cx is not None and 0 <= y < h else rounded_rect_alpha(x, y, w, h, r)
        shade = 1.0 - 0.18 * (y / h)
        return tuple(c * shade for c in colour) + (255 * a,)
    return pixels


def booster_slot(x, y):
    w, h, r = 300, 300, 44
    a = rounded_rect_alpha(x, y, w, h, r)
    d = edge_distance(x, y, w, h, r)
    if d < 8:
        return (255, 213, 79, 255 * a)
    shade = (255 - 30 * (y / h), 248 - 40 * (y / h), 225 - 30 * (y / h))
    return shade + (255 * a,)


def loading_background(x, y):
    w, h = 270, 480
    t = y / h
    base = (38 + 30 * t, 70 + 40 * t, 60 + 30 * t)
    # A faint diagonal lattice of tiles.
    u, v = (x + y) % 45, (x - y) % 45
    k = 1.08 if u < 3 or v < 3 else 1.0
    return tuple(min(255, c * k) for c in base) + (255,)


SCREEN_ICONS = {
    # name: (size, layers)
    "coin": (96, coin_layers),
    "Pause": (140, pause_layers),
    "chest": (150, chest_layers),
    "chest_open": (150, lambda s: chest_layers(s, True)),
    "star_chest": (150, lambda s: chest_layers(s, False, (126, 200, 255))),
    "star_chest_open": (150, lambda s: chest_layers(s, True, (126, 200, 255))),
    "out_of_space": (360, full_tray_layers),
    "pointer": (80, pointer_layers),
    "close_button": (120, close_layers),
    "booster_on": (90, check_layers),
    "play_icon_minigame": (120, lambda s: star_layers(s, (129, 212, 250), (2, 119, 189))),
    # A star of the rating popup not chosen yet.
    "star_empty": (150, lambda s: star_layers(s, (215, 215, 225), (140, 140, 155))),
    "sound_on": (150, lambda s: toggle_layers(s, sound_icon, True)),
    "sound_off": (150, lambda s: toggle_layers(s, sound_icon, False)),
    "music_on": (150, lambda s: toggle_layers(s, music_icon, True)),
    "music_off": (150, lambda s: toggle_layers(s, music_icon, False)),
    "vibrate_on": (150, lambda s: toggle_layers(s, vibrate_icon, True)),
    "vibrate_off": (150, lambda s: toggle_layers(s, vibrate_icon, False)),
}

SCREEN_PICTURES = {
    # name: (width, height, pixels)
    "popup_back": (480, 480, popup_back),
    "ButtonGreen": (256, 96, green_button),
    "round_back": (160, 160, round_back),
    "time_bar": (520, 90, bar_sprite(520, 90, (255, 248, 230), (255, 224, 178), (141, 110, 99))),
    "coin_bar": (360, 110, translucent_pill(360, 110, 150)),
    "progress_back": (400, 40, bar_sprite(400, 40, (40, 40, 56), (70, 70, 90))),
    "progress_fill": (400, 40, bar_sprite(400, 40, (174, 234, 0), (67, 160, 71))),
    "progress_band": (400, 150, lambda x, y: (40, 30, 80, 200)),
    "loading_bar_back": (400, 40, bar_sprite(400, 40, (40, 40, 56), (70, 70, 90))),
    "loading_bar_fill": (400, 40, bar_sprite(400, 40, (255, 213, 79), (255, 143, 0))),
    "loading_background": (270, 480, loading_background),
    "star_multiplier_scale": (620, 90, multiplier_scale),
    "new_tile_glow": (256, 256, glow),
    "piggy_back": (520, 460, PIGGY_BACK),
    "piggy_front": (520, 460, PIGGY_FRONT),
    "play_normal": (560, 180, play_face((124, 205, 80), (46, 125, 50))),
    "play_hard": (560, 180, play_face((255, 138, 101), (216, 67, 21))),
    "play_super_hard": (560, 180, play_face((186, 104, 200), (106, 27, 154))),
    "title_ribbon": (640, 160, title_ribbon),
    "booster_slot": (300, 300, booster_slot),
    "daily_cell": (240, 280, daily_cell(240, 280, (121, 134, 203), (63, 81, 181), (159, 168, 218))),
    "daily_cell_today": (240, 280, daily_cell(240, 280, (186, 104, 200), (123, 31, 162), (255, 213, 79))),
    "daily_cell_big": (880, 360, daily_cell(880, 360, (121, 134, 203), (63, 81, 181), (159, 168, 218))),
    "daily_cell_big_today": (880, 360, daily_cell(880, 360, (186, 104, 200), (123, 31, 162), (255, 213, 79))),
    "daily_outline": (256, 256, lambda x, y: (255, 213, 79, 255 * rounded_rect_alpha(x, y, 256, 256, 36))),
    "daily_overlay": (240, 280, lambda x, y: (20, 20, 40, 255 * rounded_rect_alpha(x, y, 240, 280, 30))),
}
for _set, _colour in (("blue", (66, 165, 245)), ("purple", (171, 71, 188))):
    for _k, (_left, _right) in enumerate(((True, False), (False, False), (False, True), (True, True))):
        _part = ("first", "middle", "last", "single")[_k]
        SCREEN_PICTURES[f"daily_item_{_set}_{_part}"] = (130, 138, daily_item(130, 138, _colour, _left, _right))
    SCREEN_PICTURES[f"daily_item_{_set}_big"] = (280, 138, daily_item(280, 138, _colour, True, True))


# ---------------------------------------------------------------- emoji icons
# Icons of things the colour emoji font draws well (scripts/emoji_art.py: Noto Color Emoji, SIL
# OFL 1.1, drawn with Pillow). Each is a shape-drawn base (a button face) or nothing, with emoji
# laid over it. Names listed here are drawn this way instead of by shapes.

def pixels_image(w, h, pixels):
    from PIL import Image
    raw = bytearray()
    for y in range(h):
        for x in range(w):
            raw.extend(bytes(max(0, min(255, int(round(c)))) for c in pixels(x, y)))
    return Image.frombytes("RGBA", (w, h), bytes(raw))


def turn_reds(im, hue):
    """The picture with its red parts turned to another hue (degrees): a gift box in another colour."""
    from PIL import Image
    rgb, alpha = im.convert("RGB"), im.getchannel("A")
    h, s_, v = rgb.convert("HSV").split()
    shift = round(hue * 255 / 360)
    # Reds only (near 0 on the hue circle), so gold ribbons and white highlights keep their colour.
    h = Image.eval(h, lambda x: (x + shift) % 256 if x < 14 or x > 241 else x)
    out = Image.merge("HSV", (h, s_, v)).convert("RGB").convert("RGBA")
    out.putalpha(alpha)
    return out


def emoji_layer(size, emoji, share, dx=0.0, dy=0.0, hue=None):
    """One emoji scaled to share x size, centred, moved by (dx, dy) x size, on a clear size x size."""
    from PIL import Image
    box_ = max(1, round(size * share))
    pic = emoji_art.fitted(emoji_art.emoji_text(emoji), box_, 0)
    if hue is not None:
        pic = turn_reds(pic, hue)
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.alpha_composite(pic, (round((size - box_) / 2 + dx * size), round((size - box_) / 2 + dy * size)))
    return out


def emoji_icon(size, base, layers):
    from PIL import Image
    im = pixels_image(size, size, base) if base else Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for layer in layers:
        im.alpha_composite(emoji_layer(size, *layer))
    return im


def round_base(top, bottom):
    return lambda s: composite(round_button(s, top, bottom))


def booster_base(top, bottom):
    return lambda s: booster_face(top, bottom, lambda px, py: 0.0)


def plate_base(s):
    """The face-down tile plate of the mystery tile and the classic play icon."""
    return composite([(box(4, 8, s - 8, s - 8, s * 0.16), (141, 110, 99)),
                      (box(4, 2, s - 8, s - 10, s * 0.16), (255, 243, 224))])


# name: (size, base (size -> pixel function) or None, [(emoji code points, share of the size,
#        dx, dy[, hue turn of the reds])])
EMOJI_ICONS = {
    "BoosterHint": (BOOSTER, booster_base((255, 202, 40), (245, 124, 0)), [("1F50D", 0.6)]),
    "BoosterFreeze": (BOOSTER, booster_base((128, 222, 234), (0, 131, 143)), [("1F9CA", 0.62)]),
    "BoosterExtraBox": (BOOSTER, booster_base((186, 104, 200), (106, 27, 154)), [("1F4E6", 0.62)]),
    "BoosterMagnet": (BOOSTER, booster_base((239, 154, 154), (198, 40, 40)), [("1F9F2", 0.62)]),
    # The caption "LV n" is written under the lock.
    "BoosterLocked": (BOOSTER, booster_base((176, 180, 188), (100, 104, 112)), [("1F512", 0.34, 0, -0.24)]),
    "Settings": (110, None, [("2699", 0.9)]),
    "Mail": (110, round_base((79, 195, 247), (2, 119, 189)), [("2709", 0.62, 0, 0.02)]),
    "NoAds": (110, round_base((239, 83, 80), (183, 28, 28)), [("1F4FA", 0.5), ("1F6AB", 0.78)]),
    "Shop": (140, round_base((255, 183, 77), (239, 108, 0)), [("1F6CD", 0.6)]),
    "piggy": (130, None, [("1F437", 0.9)]),
    "prize_blue": (130, None, [("1F381", 0.9, 0, 0, 215)]),
    "prize_red": (130, None, [("1F381", 0.9)]),
    "daily": (160, None, [("1F4C6", 0.86)]),
    "event": (130, None, [("1F6A9", 0.86)]),
    # The merge mode's button: the potted plant its board's seeds grow into, not a flag that
    # would pass for a live event's.
    "merge": (130, None, [("1FAB4", 0.86)]),
    "mission_pass": (130, None, [("1F39F", 0.9)]),
    "green_heart": (120, None, [("1F49A", 0.9)]),
    "fail": (320, None, [("1F494", 0.9)]),
    "time_up": (360, None, [("23F3", 0.86)]),
    "clock": (120, None, [("23F0", 0.92)]),
    "star": (96, None, [("2B50", 0.96)]),
    "mystery_tile": (150, plate_base, [("2753", 0.56, 0, -0.02)]),
    "hand": (160, None, [("1F446", 0.9)]),
    "play_icon_classic": (120, plate_base, [("1F339", 0.6, 0, -0.02)]),
    "lock": (128, None, [("1F512", 0.9)]),
    "booster_thunder": (200, round_base((149, 117, 205), (69, 39, 160)), [("26A1", 0.56)]),
    "magnet": (120, None, [("1F9F2", 0.9)]),
    # The basket feature's loss panels.
    "basket": (200, None, [("1F9FA", 0.9)]),
    "video": (90, None, [("1F3AC", 0.9)]),
    "booster_extra_time": (200, round_base((129, 199, 132), (46, 125, 50)), [("23F1", 0.56)]),
    # The tabs of the home screen's bottom bar (the shop's is "Shop") and their notification dot.
    "tab_collection": (120, None, [("1F3A8", 0.9)]),
    "tab_home": (120, None, [("1F3E0", 0.9)]),
    "tab_guild": (120, None, [("1F465", 0.9)]),
    "tab_leaderboard": (120, None, [("1F3C6", 0.9)]),
    "notification_dot": (48, None, [("1F534", 0.96)]),
    # The rating popup's title when fewer than five stars were chosen.
    "star_sad": (180, None, [("1F622", 0.9)]),
}


def write_screen_sprites(ui):
    for name, (size, layers) in SCREEN_ICONS.items():
        write_png(os.path.join(ui, name + ".png"), size, size, composite(layers(size)))
    for name, (size, base, layers) in EMOJI_ICONS.items():
        emoji_icon(size, base and base(size), layers).save(os.path.join(ui, name + ".png"), "PNG", compress_level=9)
    for name, (w, h, pixels) in SCREEN_PICTURES.items():
        write_png(os.path.join(ui, name + ".png"), w, h, pixels)
    for frame in range(SPINNER_FRAMES):
        write_png(os.path.join(ui, f"spinner_{frame}.png"), 128, 128, composite(spinner_layers(128, frame)))
    return len(SCREEN_ICONS) + len(SCREEN_PICTURES) + len(EMOJI_ICONS) + SPINNER_FRAMES


# ---------------------------------------------------------------- sounds

def sound_for(name):
    """A short clip whose character follows its name; the name's hash varies the pitch."""
    h = zlib.crc32(name.encode())
    base = 330 * 2 ** ((h % 12) / 12)
    low = name.lower()
    if any(k in low for k in ("fail", "gameover", "decline")):
        return tone(lambda t: base * (1 - 0.45 * t), 0.6, "square", decay=3)
    if any(k in low for k in ("crash", "blaster", "lightning", "pour")):
        rnd = random.Random(h)
        n = int(0.35 * RATE)
        return [rnd.uniform(-1, 1) * math.exp(-9 * i / RATE) for i in range(n)]
    if "clock" in low:
        return tone(lambda t: 1800, 0.06, "square", decay=60)
    if any(k in low for k in ("coin", "points", "bonus", "correct", "complete", "achievement",
                              "win", "star", "magic", "bonanza", "butterfly")):
        notes = [base, base * 5 / 4, base * 3 / 2, base * 2]
        return mix(*[delayed(tone(lambda t, f=f: f, 0.25, "tri", decay=10), 0.07 * i)
                     for i, f in enumerate(notes)])
    if any(k in low for k in ("fly", "appear", "link", "open", "cut")):
        return tone(lambda t: base * (1 + 2.5 * t), 0.3, "sine", decay=7)
    # Taps, buttons, pops: a short blip.
    return tone(lambda t: base * 2, 0.09, "sine", decay=35)


def music(seed, bars=4, bpm=100):
    """A short loop: a bass line and an arpeggio over four chords, ending where it starts."""
    rnd = random.Random(seed)
    root = 220 * 2 ** (rnd.randrange(0, 5) / 12)
    progressions = [[0, 5, 7, 5], [0, 9, 5, 7], [0, 3, 8, 7]]
    prog = progressions[seed % len(progressions)]
    beat = 60 / bpm
    total = int(bars * 4 * beat * RATE)
    out = [0.0] * total
    for bar, step in enumerate(prog[:bars]):
        chord = [root * 2 ** ((step + k) / 12) for k in (0, 4, 7)]
        start = bar * 4 * beat
        bass = tone(lambda t, f=chord[0] / 2: f, 4 * beat, "tri", decay=0.6, attack=0.02)
        for i, v in enumerate(bass):
            j = int(start * RATE) + i
            if j < total:
                out[j] += 0.5 * v
        for k in range(8):
            f = chord[k % 3] * (2 if k >= 4 else 1)
            note = tone(lambda t, f=f: f, beat * 0.5, "sine", decay=5, attack=0.01)
            at = int((start + k * beat * 0.5) * RATE)
            for i, v in enumerate(note):
                if at + i < total:
                    out[at + i] += 0.35 * v
    # Fade the last 20 ms into the first so the loop does not click.
    fade = int(0.02 * RATE)
    for i in range(fade):
        out[total - fade + i] *= 1 - i / fade
    return out


FLAG_W, FLAG_H = 48, 32
FLAG_COLOURS = [(200, 16, 46), (0, 56, 168), (255, 255, 255), (0, 122, 61), (252, 209, 22),
                (0, 0, 0), (255, 130, 0), (116, 172, 223), (128, 0, 32), (0, 150, 136)]


def country_codes():
    """The fake players' country codes, in table order, from the game's own table."""
    source = os.path.join(os.path.dirname(ROOT), "game", "events", "fakeplayers", "GESocial_Adapter.cpp")
    with open(source, encoding="ascii") as f:
        text = f.read()
    table = text[text.index("kFakeCountries[]"):]
    table = table[:table.index("};")]
    return re.findall(r'"([A-Z]+)"', table)


def flag(code):
    """A made-up flag (three bands, picked from the code's hash) for a code the emoji font has no
    flag for; "OTH" is a plain grey one."""
    if code == "OTH":
        bands, vertical = [(190, 190, 200), (235, 235, 240), (190, 190, 200)], False
    else:
        h = int(hashlib.sha256(code.encode()).hexdigest(), 16)
        vertical = h % 2 == 0
        first = (h >> 4) % len(FLAG_COLOURS)
        second = (first + 1 + (h >> 8) % (len(FLAG_COLOURS) - 1)) % len(FLAG_COLOURS)
        third = (h >> 12) % len(FLAG_COLOURS)
        if third == second:
            third = first
        bands = [FLAG_COLOURS[first], FLAG_COLOURS[second], FLAG_COLOURS[third]]

    def pixels(x, y):
        if x == 0 or y == 0 or x == FLAG_W - 1 or y == FLAG_H - 1:
            return (60, 60, 60, 255)
        i = min(2, (x * 3) // FLAG_W) if vertical else min(2, (y * 3) // FLAG_H)
        return bands[i] + (255,)
    return pixels


# The mission pass's chests: the free track's in silver, then one band colour per chest rank.
PASS_CHEST_BANDS = [("ChestFree", (207, 216, 220)), ("Chest1", (129, 199, 132)), ("Chest2", (79, 195, 247)),
                    ("Chest3", (186, 104, 200)), ("Chest4", (255, 183, 77)), ("Chest5", (239, 83, 80)),
                    ("Chest6", GOLD)]


def write_pass_chests(folder):
    for name, band in PASS_CHEST_BANDS:
        for suffix, open_lid in (("", False), ("_Open", True)):
            write_png(os.path.join(folder, f"KVRQ_MPass_{name}{suffix}.png"), 150, 150,
                      composite(chest_layers(150, open_lid, band)))
    return 2 * len(PASS_CHEST_BANDS)


def medal_layers(s, metal, dark):
    """A round medal on a two-tailed ribbon: the top three places of the tournament."""
    c = s / 2
    red, blue = (229, 57, 53), (30, 136, 229)
    return [(polygon([(s * 0.3, 0), (s * 0.48, 0), (s * 0.58, s * 0.5), (s * 0.4, s * 0.5)]), red),
            (polygon([(s * 0.52, 0), (s * 0.7, 0), (s * 0.6, s * 0.5), (s * 0.42, s * 0.5)]), blue),
            (disc(c, s * 0.62, s * 0.34), dark), (disc(c, s * 0.62, s * 0.29), metal),
            (polygon(star_points(c, s * 0.63, s * 0.17, s * 0.07)), dark)]


def gift_layers(s, open_lid=False, red=(229, 57, 53), dark=(160, 27, 27), ribbon=GOLD):
    """A tournament gift box (red with a gold ribbon unless told), its lid raised when opened."""
    x0, w = s * 0.16, s * 0.68
    lid_y = s * 0.1 if open_lid else s * 0.3
    layers = []
    if open_lid:
        layers.append((disc(s / 2, s * 0.5, s * 0.42), (255, 241, 118, 150)))
    layers += [(box(x0, s * 0.44, w, s * 0.46, 8), dark), (box(x0 + 5, s * 0.48, w - 10, s * 0.38, 6), red),
               (box(s * 0.44, s * 0.44, s * 0.12, s * 0.46, 2), ribbon),
               (box(x0 - s * 0.04, lid_y, w + s * 0.08, s * 0.16, 6), dark),
               (box(x0 - s * 0.02, lid_y + 4, w + s * 0.04, s * 0.16 - 8, 5), red),
               (box(s * 0.44, lid_y, s * 0.12, s * 0.16, 2), ribbon),
               (disc(s * 0.4, lid_y - s * 0.03, s * 0.07), ribbon), (disc(s * 0.6, lid_y - s * 0.03, s * 0.07), ribbon)]
    return layers


# The tournament window: medals for places 1 to 3, a row's background (the player's row stands
# out in gold) and the gift boxes of a pack of several rewards.
TOURNAMENT_ICONS = {
    "medal_1": (120, lambda s: medal_layers(s, GOLD, GOLD_DARK)),
    "medal_2": (120, lambda s: medal_layers(s, (207, 216, 220), (120, 144, 156))),
    "medal_3": (120, lambda s: medal_layers(s, (215, 140, 80), (141, 85, 36))),
    "gift_box": (150, gift_layers),
    "gift_box_open": (150, lambda s: gift_layers(s, True)),
    # The first place's own: a gold box with a red ribbon.
    "gift_box_first": (150, lambda s: gift_layers(s, False, GOLD, GOLD_DARK, (229, 57, 53))),
    "gift_box_first_open": (150, lambda s: gift_layers(s, True, GOLD, GOLD_DARK, (229, 57, 53))),
}
TOURNAMENT_ROWS = {
    "row_normal": ((250, 250, 245), (224, 222, 210), (190, 180, 160)),
    "row_player": ((255, 236, 150), (255, 202, 40), (230, 140, 0)),
}


def write_tournament_sprites(folder):
    for name, (size, layers) in TOURNAMENT_ICONS.items():
        write_png(os.path.join(folder, name + ".png"), size, size, composite(layers(size)))
    for name, (top, bottom, rim) in TOURNAMENT_ROWS.items():
        write_png(os.path.join(folder, name + ".png"), 256, 64, bar_sprite(256, 64, top, bottom, rim))
    return len(TOURNAMENT_ICONS) + len(TOURNAMENT_ROWS)


# The merge panels' slots: an inventory or album slot, the padlock on the slot for sale, and
# the dark veil over a slot that cannot be chosen.
MERGE_SLOT = 150


def merge_panel_sprite_layers():
    s = MERGE_SLOT
    slot = [(box(4, 4, s - 8, s - 8, 24), (190, 160, 120)), (box(10, 10, s - 20, s - 20, 20), (255, 246, 225))]
    lock = [(arc(s / 2, s * 0.42, s * 0.17, s * 0.06, 180, 360), (120, 144, 156)),
            (box(s * 0.26, s * 0.42, s * 0.48, s * 0.38, 10), GOLD_DARK),
            (box(s * 0.29, s * 0.45, s * 0.42, s * 0.32, 8), GOLD),
            (disc(s / 2, s * 0.58, s * 0.05), INK), (box(s * 0.48, s * 0.58, s * 0.04, s * 0.12, 1), INK)]
    dim = [(box(4, 4, s - 8, s - 8, 24), (20, 20, 30, 150))]
    return {"FlowerSlot": slot, "SlotLock": lock, "SlotDim": dim}


def write_merge_panel_sprites(folder):
    layers = merge_panel_sprite_layers()
    for name, parts in layers.items():
        write_png(os.path.join(folder, name + ".png"), MERGE_SLOT, MERGE_SLOT, composite(parts))
    return len(layers)


def emoji_flag(code):
    """The country's flag from the colour emoji font, fitted into FLAG_W x FLAG_H and centred;
    None for a code the font draws no flag for (it then draws two letters side by side)."""
    if len(code) != 2:
        return None
    g = emoji_art.glyph("".join(chr(0x1F1E6 + ord(c) - ord("A")) for c in code))
    if g.width > 1.5 * emoji_art.STRIKE:
        return None
    return emoji_art.fitted_into(g, FLAG_W, FLAG_H)


def write_flags(folder):
    """Each country's own flag from the emoji font; a made-up one where the font has none
    ("OTH", other regions, is the plain grey one)."""
    codes = country_codes()
    os.makedirs(folder, exist_ok=True)
    for code in codes:
        path = os.path.join(folder, code + ".png")
        picture = emoji_flag(code)
        if picture is None:
            write_png(path, FLAG_W, FLAG_H, flag(code))
        else:
            picture.save(path, "PNG", compress_level=9)
    return len(codes)


def main():
    parser = argparse.ArgumentParser(description="Writes the UI sprites and the sounds.")
    parser.add_argument("--out", default=ROOT, help="the assets folder to write into")
    root = parser.parse_args().out
    ui = os.path.join(root, "Sprites", "UI")
    write_png(os.path.join(ui, "Panel.png"), 256, 256, panel)
    write_png(os.path.join(ui, "Button.png"), 256, 96, button)
    write_png(os.path.join(ui, "HolderSlot.png"), 128, 128, holder_slot)
    write_png(os.path.join(ui, "Title.png"), 512, 160, title)
    # A white undo arrow says "take back" better than any emoji; the other boosters are emoji icons.
    write_png(os.path.join(ui, "BoosterTileReturn.png"), BOOSTER, BOOSTER,
              booster_face((79, 195, 247), (21, 101, 192), tile_return_icon))
    write_png(os.path.join(ui, "BoosterBadge.png"), 70, 70, booster_badge)
    write_png(os.path.join(ui, "BoosterBuy.png"), 70, 70, booster_buy)
    sprites = 5 + 2 + write_screen_sprites(ui)
    sprites += write_flags(os.path.join(root, "Sprites", "Flags"))
    sprites += write_pass_chests(os.path.join(root, "Sprites", "MissionPass"))
    sprites += write_tournament_sprites(os.path.join(root, "Sprites", "Tournament"))
    sprites += write_merge_panel_sprites(os.path.join(root, "Sprites", "Merge", "Panels"))
    sounds = os.path.join(root, "Sounds")
    for name in SOUNDS:
        write_wav(os.path.join(sounds, name + ".wav"), sound_for(name))
    for i, name in enumerate(MUSIC):
        write_wav(os.path.join(sounds, name + ".wav"), music(i + 1))
    print(f"wrote {sprites} sprites and {len(SOUNDS) + len(MUSIC)} sounds under {os.path.normpath(root)}")


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
