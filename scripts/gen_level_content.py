#!/usr/bin/env python3
"""Generates the level content's built-in data under assets/ (Python 3 standard library only).

    python3 scripts/gen_level_content.py          # rewrites every file below

Writes:
  assets/Configs/ConfigObjects.csv           134 packs (Pack00 tutorial, Pack01..Pack133) x 4 tile types
  assets/Configs/ConfigLevels.csv            a designed level table (used only when remote config turns it on)
  assets/Configs/ConfigCollection.csv        the puzzle collections
  assets/Configs/ConfigCollectionReward.csv  the collection milestones
  assets/DefaultLevelData.json               the default per-level design (see LEVEL DESIGN below)
  assets/Sprites/Tiles/<ID>.png              one face picture per tile type

Tile types. Type number i (0..535) runs through the packs in order, four per pack. Its ID is
"T" + i (three digits) + its category name, so IDs are unique, sort in pack order and name the
template "Packs/<PackID>/<ID>". Its category cycles through the 14 real categories (Rose ..
VaseFlower), its colours pair one plain colour (Yellow .. Green, the super-hard group) with one
mixed colour (Hot .. MixColor, the colour group), so every level tag and every placeholder
group finds types in the first packs. The face picture is a shape (8 kinds) in the plain
colour's tint with the type number printed on it, so no two faces are alike.

LEVEL DESIGN (DefaultLevelData.json; with default remote values it decides levels 2 and up;
level 1 is always the 6-triple tutorial):
  levels 2-10     8 .. 24 triples, 90 .. 200 s: learning the holder
  levels 11-20    24 .. 33 triples, 200 .. 260 s
  levels 21-30    30 .. 39 triples, 240 .. 300 s
  levels 31-50    36 .. 45 triples (cycling), 280 s
  levels 51-100   42 .. 51 triples (cycling), 320 s
  levels 101+     48 .. 57 triples (cycling), 360 s
  every 10th level ("hard") 45 .. 66 triples with 420 s, rising each time it comes round
Extra objects rise with the level: none up to 20; linked 10 % from 21; hidden 10 % from 41;
linked 15 % + hidden 10 % from 61; from 101 two alternating mixes of up to 20 % each.
"""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

CATEGORIES = ["Rose", "Daisy", "Orchid", "Lys", "OneFlower", "Flowers", "Spike", "Ribbon", "Leaf",
              "Catus", "Mushroom", "Vase", "VaseTree", "VaseFlower"]
PLAIN_COLORS = ["Yellow", "Orange", "Brown", "Red", "Pink", "Purple", "Blue", "Green"]
MIXED_COLORS = ["Hot", "Cold", "WhiteMix", "Pinknpurple", "Yellownpurple", "GreenOrangeYellow",
                "PinkGreen", "GreenRedYel", "GreenBrown", "YellowOrange", "MixColor"]
RGB = {"Yellow": (240, 200, 40), "Orange": (240, 140, 30), "Brown": (130, 80, 40),
       "Red": (210, 40, 40), "Pink": (240, 120, 170), "Purple": (140, 60, 180),
       "Blue": (40, 100, 220), "Green": (50, 160, 70)}
SHAPES = ["circle", "square", "diamond", "triangle", "hexagon", "star", "ring", "cross"]
PACKS = ["Pack00"] + ["Pack%02d" % (k + 1) for k in range(133)]
TYPES_PER_PACK = 4


def tile_types():
    rows = []
    for p, pack in enumerate(PACKS):
        for j in range(TYPES_PER_PACK):
            i = p * TYPES_PER_PACK + j
            cat = CATEGORIES[i % len(CATEGORIES)]
            plain = PLAIN_COLORS[i % len(PLAIN_COLORS)]
            mixed = MIXED_COLORS[(i // len(PLAIN_COLORS)) % len(MIXED_COLORS)]
            if i % 97 == 96:
                rarity = "Legendary"
            elif i % 29 == 28:
                rarity = "Epic"
            elif i % 7 == 6:
                rarity = "Rare"
            else:
                rarity = "Normal"
            rows.append({"i": i, "pack": pack, "id": "T%03d%s" % (i, cat), "rarity": rarity,
                         "color": plain + ";" + mixed, "category": cat,
                         "shape": SHAPES[(i // 3) % len(SHAPES)], "rgb": RGB[plain]})
    return rows


# --- PNG faces -------------------------------------------------------------------------------

FONT = {  # 3x5 digits
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}
SIZE = 64


def inside(shape, x, y):
    cx = cy = SIZE / 2 - 0.5
    dx, dy = (x - cx) / 28.0, (y - cy) / 28.0
    if shape == "circle":
        return dx * dx + dy * dy <= 1
    if shape == "square":
        return abs(dx) <= 0.85 and abs(dy) <= 0.85
    if shape == "diamond":
        return abs(dx) + abs(dy) <= 1
    if shape == "triangle":
        return dy <= 0.85 and abs(dx) <= (dy + 1) / 2 * 1.0
    if shape == "hexagon":
        return abs(dy) <= 0.87 and abs(dx) * 0.87 + abs(dy) * 0.5 <= 0.87
    if shape == "star":
        import math
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        return r <= 0.55 + 0.45 * abs(math.cos(2.5 * a))
    if shape == "ring":
        r2 = dx * dx + dy * dy
        return 0.3 <= r2 <= 1
    if shape == "cross":
        return (abs(dx) <= 0.35 and abs(dy) <= 1) or (abs(dy) <= 0.35 and abs(dx) <= 1)
    raise ValueError(shape)


def face_pixels(t):
    px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    r, g, b = t["rgb"]
    for y in range(SIZE):
        for x in range(SIZE):
            if inside(t["shape"], x, y):
                px[y][x] = (r, g, b, 255)
    # The type number in white on a dark plate, so every face is unique.
    text = "%03d" % t["i"]
    scale = 3
    w = len(text) * 4 * scale - scale
    ox, oy = (SIZE - w) // 2, (SIZE - 5 * scale) // 2
    for y in range(oy - 2, oy + 5 * scale + 2):
        for x in range(ox - 2, ox + w + 2):
            px[y][x] = (30, 30, 30, 230)
    for n, ch in enumerate(text):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for sy in range(scale):
                        for sx in range(scale):
                            px[oy + row * scale + sy][ox + (n * 4 + col) * scale + sx] = (255, 255, 255, 255)
    return px


def write_png(path, px):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- tables -----------------------------------------------------------------------------------

def write_csv(name, header, rows):
    path = os.path.join(ROOT, "Configs", name + ".csv")
    with open(path, "w", newline="\n") as f:
        f.write(",".join(header) + "\n")
        for r in rows:
            f.write(",".join(str(c) for c in r) + "\n")


def level_rows():
    # Levels 1-30 are Unique; from 31 a Loop section that the level model repeats for ever.
    rows = []
    for v in range(1, 61):
        prefix = "From" if v == 31 else ""
        unique = v <= 30
        hard = v % 10 == 0
        pairs = 6 if v == 1 else min(60, 8 + v + (12 if hard else 0))
        time = 10000 if v == 1 else 60 + pairs * 5 + (60 if hard else 0)
        tag = "Hard" if hard else ("Color" if v % 3 == 0 else ("Category" if v % 3 == 1 else ""))
        if v <= 5:
            tag = ""
        pool = pairs if unique else max(8, pairs // 3)
        hidden = 0 if v < 41 else 10
        linked = 0 if v < 21 else (10 if v < 61 else 15)
        rows.append([v, prefix, 1 if unique else 2, tag, pairs, time, 1 if hard else 0, pool,
                     0 if unique else 3, 20 if hard else 10, 10, hidden, linked])
    return rows


def default_level_data():
    return {
        "level": {
            "count": [24], "time": [200],
            "hard": {"count": [45, 48, 51, 54, 57, 60, 63, 66], "time": [420]},
            "from101": {"count": [48, 51, 54, 57], "time": [360]},
            "from51": {"count": [42, 45, 48, 51], "time": [320]},
            "from31": {"count": [36, 39, 42, 45], "time": [280]},
            "from21": {"count": [30, 31, 32, 33, 34, 35, 36, 37, 38, 39],
                       "time": [240, 245, 250, 255, 260, 265, 270, 280, 290, 300]},
            "from11": {"count": [24, 25, 26, 27, 28, 29, 30, 31, 32, 33],
                       "time": [200, 205, 210, 215, 220, 230, 240, 245, 250, 260]},
            "to10": {"count": [6, 8, 10, 12, 14, 16, 18, 20, 22, 24],
                     "time": [10000, 90, 100, 110, 120, 140, 150, 170, 180, 200]},
        },
        "extraObject": {
            "from101": {"extraObjectPercent": [["Linked-20", "Hidden-15"], ["Linked-15", "Hidden-20"]]},
            "from61": {"extraObjectPercent": [["Linked-15", "Hidden-10"]]},
            "from41": {"extraObjectPercent": [["Hidden-10"]]},
            "from21": {"extraObjectPercent": [["Linked-10"]]},
            "to20": {"extraObjectPercent": [[]]},
        },
    }


def main():
    types = tile_types()
    write_csv("ConfigObjects", ["PackID", "ID", "Rarity", "Color", "Category"],
              [[t["pack"], t["id"], t["rarity"], t["color"], t["category"]] for t in types])
    write_csv("ConfigLevels", ["Level", "Prefix", "LevelType", "Tag", "TotalPair", "Time", "Difficulty",
                               "PoolSize", "MaxLoop", "FirstTryReward", "WinReward", "Hidden", "LinkObject"],
              level_rows())
    write_csv("ConfigCollection", ["Idx", "PuzzleName", "LabelColor", "UnlockLevel", "TotalPiece", "Keys", "Rewards"],
              [["C01", "Spring Garden", "#F4A7C0", 5, 4, "1;1;2;2", "1:1:50;2:2:1"],
               ["C02", "Summer Meadow", "#F6D155", 15, 6, "1;2;2;3;3;4", "1:1:100;2:1:1"],
               ["C03", "Autumn Vase", "#D9822B", 30, 8, "2;2;3;3;4;4;5;5", "1:1:150;2:3:1"],
               ["C04", "Winter Orchid", "#7FB3E6", 50, 9, "2;3;3;4;4;5;5;6;6", "1:1:200;2:4:2"]])
    write_csv("ConfigCollectionReward", ["MileStone", "Rewards"],
              [[5, "1:1:50"], [10, "1:1:100;2:2:1"], [20, "1:1:200;2:1:2"], [40, "1:101:30;2:4:2"]])
    with open(os.path.join(ROOT, "DefaultLevelData.json"), "w", newline="\n") as f:
        json.dump(default_level_data(), f, indent=2)
        f.write("\n")
    tiles = os.path.join(ROOT, "Sprites", "Tiles")
    os.makedirs(tiles, exist_ok=True)
    for t in types:
        write_png(os.path.join(tiles, t["id"] + ".png"), face_pixels(t))


if __name__ == "__main__":
    main()
