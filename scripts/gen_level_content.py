#!/usr/bin/env python3
"""Generates the level content's built-in data under assets/.

    python3 scripts/gen_level_content.py             # rewrites every file below
    python3 scripts/gen_level_content.py --out DIR   # writes them under DIR instead

The face pictures need Pillow and the colour emoji font (Debian: python3-pil,
fonts-noto-color-emoji); the script re-runs itself under /usr/bin/python3 when the python3
on PATH has no Pillow.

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
group finds types in the first packs.

Face pictures. scripts/tile_pictures.csv gives each type one emoji (its code points, its name
and its pack's theme: the tutorial pack its flower names, the others flowers, fruit, animals,
vehicles ...). Within a pack the four pictures differ in main colour and in shape (see
tests/assets/test_generated_pictures.py for the measure), so they stay apart at the holder's size.
The script fails when a type has no picture, or two types share a glyph or a drawing.

LEVEL DESIGN (DefaultLevelData.json; with default remote values it decides levels 2 and up;
level 1 is always the 6-triple tutorial):
  levels 2-10     8 .. 24 triples, 90 .. 200 s: learning the holder
  levels 11-20    24 .. 33 triples, 200 .. 260 s
  levels 21-30    30 .. 39 triples, 240 .. 300 s
  levels 31-50    36 .. 45 triples (cycling), 280 s
  levels 51-100   42 .. 51 triples (cycling), 320 s
  levels 101+     48 .. 57 triples (cycling), 360 s
  every 10th level ("hard") 45 .. 66 triples with 420 s, rising each time it comes round
Extra objects rise with the level: none up to 20; linked 10 % from 21; hidden 10 % from 41
and from 61; from 101 hidden 10 % and linked 10 % on alternate levels (never both on one
board: see tools/level_check and the README's level section).
"""
import argparse
import csv
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

CATEGORIES = ["Rose", "Daisy", "Orchid", "Lys", "OneFlower", "Flowers", "Spike", "Ribbon", "Leaf",
              "Catus", "Mushroom", "Vase", "VaseTree", "VaseFlower"]
PLAIN_COLORS = ["Yellow", "Orange", "Brown", "Red", "Pink", "Purple", "Blue", "Green"]
MIXED_COLORS = ["Hot", "Cold", "WhiteMix", "Pinknpurple", "Yellownpurple", "GreenOrangeYellow",
                "PinkGreen", "GreenRedYel", "GreenBrown", "YellowOrange", "MixColor"]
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
                         "color": plain + ";" + mixed, "category": cat})
    return rows


# --- face pictures ----------------------------------------------------------------------------

FACE_SIZE = 96   # the face texture; the board draws it at about 64..130 screen pixels
FACE_MARGIN = 6
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tile_pictures.csv")


def picture_table(types, path):
    """ID -> emoji code points, from the committed table; every type exactly once, no glyph twice."""
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    by_id = {}
    by_glyph = {}
    for r in rows:
        if r["ID"] in by_id:
            raise SystemExit("%s: %s has two pictures" % (path, r["ID"]))
        if r["Emoji"] in by_glyph:
            raise SystemExit("%s: %s and %s share the picture %s" % (path, by_glyph[r["Emoji"]], r["ID"], r["Emoji"]))
        by_id[r["ID"]] = r["Emoji"]
        by_glyph[r["Emoji"]] = r["ID"]
    ids = [t["id"] for t in types]
    missing = [i for i in ids if i not in by_id]
    extra = sorted(set(by_id) - set(ids))
    if missing or extra:
        raise SystemExit("%s: %d types without a picture (%s); not tile types: %s"
                         % (path, len(missing), " ".join(missing[:5]), " ".join(extra[:5])))
    return by_id


def write_faces(types, folder, pictures):
    table = picture_table(types, pictures)
    os.makedirs(folder, exist_ok=True)
    seen = {}
    for t in types:
        try:
            im = emoji_art.fitted(emoji_art.emoji_text(table[t["id"]]), FACE_SIZE, FACE_MARGIN)
        except ValueError as e:
            raise SystemExit("%s: %s" % (t["id"], e))
        # Two code points can share one drawing in the font; the player could not tell them apart.
        pixels = im.tobytes()
        if pixels in seen:
            raise SystemExit("%s and %s get the same picture" % (seen[pixels], t["id"]))
        seen[pixels] = t["id"]
        im.save(os.path.join(folder, t["id"] + ".png"), "PNG", compress_level=9)


# --- tables -----------------------------------------------------------------------------------

def write_csv(root, name, header, rows):
    os.makedirs(os.path.join(root, "Configs"), exist_ok=True)
    path = os.path.join(root, "Configs", name + ".csv")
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
            # Linked and hidden tiles together on boards of 40 and more kinds left the checker's
            # reference player (tools/level_check) losing nearly every level from 61: one kind of
            # extra object a level from there, alternating from 101. A covered tile is a guess
            # until it lands: 15 % of 48 to 57 kinds (21 to 26 guesses) lost the player most of
            # those levels, though it won them when shown the covered kinds; 10 % as from 61.
            "from101": {"extraObjectPercent": [["Hidden-10"], ["Linked-10"]]},
            "from61": {"extraObjectPercent": [["Hidden-10"]]},
            "from41": {"extraObjectPercent": [["Hidden-10"]]},
            "from21": {"extraObjectPercent": [["Linked-10"]]},
            "to20": {"extraObjectPercent": [[]]},
        },
    }


def main():
    parser = argparse.ArgumentParser(description="Writes the level content's tables and tile pictures.")
    parser.add_argument("--out", default=ROOT, help="the assets folder to write into")
    parser.add_argument("--pictures", default=PICTURES, help="the table of tile pictures")
    args = parser.parse_args()
    root = args.out
    types = tile_types()
    write_csv(root, "ConfigObjects", ["PackID", "ID", "Rarity", "Color", "Category"],
              [[t["pack"], t["id"], t["rarity"], t["color"], t["category"]] for t in types])
    write_csv(root, "ConfigLevels", ["Level", "Prefix", "LevelType", "Tag", "TotalPair", "Time", "Difficulty",
                               "PoolSize", "MaxLoop", "FirstTryReward", "WinReward", "Hidden", "LinkObject"],
              level_rows())
    write_csv(root, "ConfigCollection", ["Idx", "PuzzleName", "LabelColor", "UnlockLevel", "TotalPiece", "Keys", "Rewards"],
              [["C01", "Spring Garden", "#F4A7C0", 5, 4, "1;1;2;2", "1:1:50;2:2:1"],
               ["C02", "Summer Meadow", "#F6D155", 15, 6, "1;2;2;3;3;4", "1:1:100;2:1:1"],
               ["C03", "Autumn Vase", "#D9822B", 30, 8, "2;2;3;3;4;4;5;5", "1:1:150;2:3:1"],
               ["C04", "Winter Orchid", "#7FB3E6", 50, 9, "2;3;3;4;4;5;5;6;6", "1:1:200;2:4:2"]])
    write_csv(root, "ConfigCollectionReward", ["MileStone", "Rewards"],
              [[5, "1:1:50"], [10, "1:1:100;2:2:1"], [20, "1:1:200;2:1:2"], [40, "1:101:30;2:4:2"]])
    with open(os.path.join(root, "DefaultLevelData.json"), "w", newline="\n") as f:
        json.dump(default_level_data(), f, indent=2)
        f.write("\n")
    write_faces(types, os.path.join(root, "Sprites", "Tiles"), args.pictures)


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
