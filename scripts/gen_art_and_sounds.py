#!/usr/bin/env python3
"""Writes the game's generated UI sprites and sounds (standard library only, deterministic).

  assets/Sprites/UI/*.png   panel, button, holder slot, title (white bases, tinted in game);
                            the four in-level booster faces, their count badge, buy mark and lock
  assets/Sounds/*.wav       one short synthesised clip per sound name, two music loops

Run from anywhere: python3 scripts/gen_art_and_sounds.py
"""
import math
import os
import random
import struct
import wave
import zlib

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
MUSIC = ["MusicBG1", "MusicBG2"]
RATE = 22050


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


def hint_icon(px, py):
    glass = ring(px, py, 80, 78, 34, 13)
    handle = stroke(segment_distance(px, py, 106, 104, 136, 134), 18)
    return max(glass, handle)


def tile_return_icon(px, py):
    arc = ring(px, py, 90, 92, 38, 13, 200, 150)
    # The arrow head at the arc's start, pointing back along it.
    hx, hy = 90 + 38 * math.cos(math.radians(200)), 92 + 38 * math.sin(math.radians(200))
    head = max(stroke(segment_distance(px, py, hx - 22, hy - 2, hx, hy + 20), 13),
               stroke(segment_distance(px, py, hx + 20, hy - 6, hx, hy + 20), 13))
    return max(arc, head)


def freeze_icon(px, py):
    cx, cy, arm = 90, 90, 52
    best = 0.0
    for k in range(6):
        a = math.radians(60 * k)
        ex, ey = cx + arm * math.cos(a), cy + arm * math.sin(a)
        best = max(best, stroke(segment_distance(px, py, cx, cy, ex, ey), 10))
        # Two twigs on each arm.
        mx, my = cx + arm * 0.6 * math.cos(a), cy + arm * 0.6 * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(45)
            best = max(best, stroke(segment_distance(px, py, mx, my, mx + 18 * math.cos(b),
                                                     my + 18 * math.sin(b)), 8))
    return best


def extra_box_icon(px, py):
    tray = rounded_rect_alpha(px - 40.5, py - 88.5, 100, 46, 10)
    plus = max(stroke(segment_distance(px, py, 90, 30, 90, 72), 14),
               stroke(segment_distance(px, py, 69, 51, 111, 51), 14))
    return max(tray, plus)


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


def booster_locked(x, y):
    a = rounded_rect_alpha(x, y, BOOSTER, BOOSTER, 40)
    px, py = x + 0.5, y + 0.5
    base = (120, 124, 132, 255)
    body = rounded_rect_alpha(px - 66.5, py - 34.5, 48, 32, 6)
    shackle = ring(px, py, 90, 36, 14, 8, 180, 360)
    shackle = max(shackle, stroke(segment_distance(px, py, 76, 36, 76, 40), 8),
                  stroke(segment_distance(px, py, 104, 36, 104, 40), 8))
    r, g, b, _ = over(base, (235, 235, 240), max(body, shackle))
    return (r, g, b, 255 * a)


BOOSTER_FACES = {
    "BoosterHint": ((255, 202, 40), (245, 124, 0), hint_icon),
    "BoosterTileReturn": ((79, 195, 247), (21, 101, 192), tile_return_icon),
    "BoosterFreeze": ((128, 222, 234), (0, 131, 143), freeze_icon),
    "BoosterExtraBox": ((186, 104, 200), (106, 27, 154), extra_box_icon),
}


# ---------------------------------------------------------------- sounds

def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak if peak > 0.8 else 1.0
    data = b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def tone(freq_at, seconds, wave_kind="sine", decay=6.0, attack=0.005):
    out, phase = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        if wave_kind == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.5
        elif wave_kind == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out.append(v * env)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def delayed(samples, seconds):
    return [0.0] * int(seconds * RATE) + samples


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


def main():
    ui = os.path.join(ROOT, "Sprites", "UI")
    write_png(os.path.join(ui, "Panel.png"), 256, 256, panel)
    write_png(os.path.join(ui, "Button.png"), 256, 96, button)
    write_png(os.path.join(ui, "HolderSlot.png"), 128, 128, holder_slot)
    write_png(os.path.join(ui, "Title.png"), 512, 160, title)
    for name, (top, bottom, icon) in BOOSTER_FACES.items():
        write_png(os.path.join(ui, name + ".png"), BOOSTER, BOOSTER, booster_face(top, bottom, icon))
    write_png(os.path.join(ui, "BoosterBadge.png"), 70, 70, booster_badge)
    write_png(os.path.join(ui, "BoosterBuy.png"), 70, 70, booster_buy)
    write_png(os.path.join(ui, "BoosterLocked.png"), BOOSTER, BOOSTER, booster_locked)
    sprites = 4 + len(BOOSTER_FACES) + 3
    sounds = os.path.join(ROOT, "Sounds")
    for name in SOUNDS:
        write_wav(os.path.join(sounds, name + ".wav"), sound_for(name))
    for i, name in enumerate(MUSIC):
        write_wav(os.path.join(sounds, name + ".wav"), music(i + 1))
    print(f"wrote {sprites} sprites and {len(SOUNDS) + len(MUSIC)} sounds under {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    main()
