#!/usr/bin/env python3
"""Writes the linking mini-game's built-in data (same bytes every run).

  assets/Collection/CollectionBundle.json  the level collections: the main list of authored
                                           levels 1..40 (board assets and level texts) and the
                                           looping lists for every level after them
  assets/Linking/BallPack.json             the dot pack: five colours with their dot pictures
                                           and the goal-card icons (entry 5 the all-dots icon)
  assets/Linking/MechanicData.json         the pictures of the collectibles and the blockers
  assets/Sprites/Linking/*.png             the pictures those files name

The main list climbs in four bands of ten: two colours and short goals first, then three, four
and five colours with more dots per colour and a few moves less; every fifth level is a board
asset with a shape (holes), random-colour tiles that share one colour per kind, or cakes to
collect; every tenth is "s" (super hard). Past level 40 every tenth level takes the next of the
hard loop (the "u" ultra-hard texts) and every other level the next of the regular loop (level
41 its first entry), so the loop lists carry on the last band's rules.

A level text is "kinds,dots,all-dots,moves,difficulty,goals,dropping%"; with goals given the
kinds and dots follow from them. Every text here keeps at least 6 dots per colour when the dots
are shared out at random (the game refuses fewer).

Dots are shaded circles drawn with Pillow; collectibles and blockers are emoji from the Noto
colour emoji font (SIL OFL 1.1). `--check` writes into a temporary folder and fails when a
committed file differs.

Run from anywhere: python3 scripts/gen_linking_levels.py [--out ASSETS_FOLDER] [--check]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SS = 4

COLOURS = [("Red", (232, 64, 72)), ("Orange", (247, 148, 40)), ("Green", (74, 186, 88)),
           ("Blue", (56, 132, 232)), ("Purple", (156, 84, 214))]
COLLECTIBLES = [("Donut", "1F369"), ("Cake", "1F370"), ("Cupcake", "1F9C1")]
BLOCKERS = [("Grass", "1F33F"), ("Stone", "1FAA8"), ("Wood", "1FAB5")]

# Tile types and goal types as the game numbers them.
COLOR, RANDOM_COLOR, COLLECTIBLE, HOLE = 0, 1, 3, 4
GOAL_COLLECTIBLES, GOAL_MULTI, GOAL_SINGLE = 4, 5, 6


def save(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.convert("RGBA").save(path, format="PNG", optimize=True)


def dot(colour, size=128):
    """A glossy dot: the colour with a darker rim and a soft highlight."""
    from PIL import Image, ImageDraw
    big = size * SS
    im = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    dark = tuple(int(c * 0.7) for c in colour)
    m = big * 0.06
    d.ellipse((m, m, big - m, big - m), fill=dark)
    m2 = big * 0.11
    d.ellipse((m2, m2, big - m2, big - m2), fill=colour)
    light = tuple(min(255, int(c + (255 - c) * 0.55)) for c in colour)
    d.ellipse((big * 0.26, big * 0.2, big * 0.52, big * 0.42), fill=light + (200,))
    return im.resize((size, size), Image.LANCZOS)


def all_dots_icon(size=128):
    """Five small dots in a ring: a goal of dots of any colour."""
    from PIL import Image
    import math
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    small = int(size * 0.42)
    for k, (_, colour) in enumerate(COLOURS):
        a = -math.pi / 2 + 2 * math.pi * k / len(COLOURS)
        x = int(size / 2 + math.cos(a) * size * 0.27 - small / 2)
        y = int(size / 2 + math.sin(a) * size * 0.27 - small / 2)
        im.alpha_composite(dot(colour, small), (x, y))
    return im


def tile(size=128):
    """The board's cell: a pale rounded square."""
    from PIL import Image, ImageDraw
    big = size * SS
    im = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle((big * 0.03, big * 0.03, big * 0.97, big * 0.97), radius=big * 0.16,
                        fill=(236, 228, 246, 255))
    return im.resize((size, size), Image.LANCZOS)


def text_level(kinds, dots, all_dots, moves, difficulty="n", goals=None, dropping=0):
    fields = [str(kinds), str(dots), str(all_dots), str(moves), difficulty]
    if goals or dropping:
        fields.append("-".join(str(g) for g in goals) if goals else "0")
    if dropping:
        fields.append(str(dropping))
    singles = kinds - (1 if all_dots else 0)
    assert goals or dots >= 6 * singles, fields
    assert goals is None or len(goals) <= 5
    return {"text": ",".join(fields)}


def board(width, height, holes=(), random_cells=(), cakes=()):
    """Tiles row by row from the top row; cells are (x, y) with y 0 the bottom row."""
    tiles = []
    for row in range(height):
        y = height - 1 - row
        for x in range(width):
            cell = {"TileType": COLOR}
            if (x, y) in holes:
                cell = {"TileType": HOLE}
            elif (x, y) in random_cells:
                cell = {"TileType": RANDOM_COLOR, "RandomColorTileType": random_cells[(x, y)]}
            elif (x, y) in cakes:
                cell = {"TileType": COLLECTIBLE, "CollectibleType": 1}
            tiles.append(cell)
    return tiles


def asset_level(number, width, height, moves, goals, true_goal, difficulty=0, dropping=0,
                colours=5, **cells):
    kinds = len(true_goal) + (1 if any(g["Type"] == GOAL_MULTI for g in goals) else 0)
    return {"asset": {
        "Number": number, "Width": width, "Height": height, "Moves": moves,
        "UiDifficult": difficulty, "Tiles": board(width, height, **cells), "Goals": goals,
        "AvailableColors": list(range(colours)), "totalTypeDots": kinds,
        "trueGoal": true_goal, "droppingPercent": dropping}}


def main_list():
    levels = []
    for n in range(1, 41):
        band = (n - 1) // 10              # 0..3
        step = (n - 1) % 10               # 0..9
        singles = 2 + band                # colours to collect: 2..5
        moves = 20 - band * 2 - (step // 4)
        difficulty = "s" if step == 9 else "n"
        if n % 5 == 0 and n % 10 != 0:
            levels.append(board_level(n, band, moves))
            continue
        per_colour = 8 + band * 3 + step
        all_dots = 0 if step < 5 else 20 + band * 10 + step * 2
        kinds = singles + (1 if all_dots else 0)
        if step % 3 == 2:
            # Fixed goals: the same count for every colour, one colour a little more.
            goals = [per_colour] * singles
            goals[0] += 4
            levels.append(text_level(kinds, 0, all_dots, moves, difficulty, goals, 40 + band * 5))
        else:
            levels.append(text_level(kinds, per_colour * singles, all_dots, moves, difficulty))
    return levels


def board_level(n, band, moves):
    multi = {"Type": GOAL_MULTI, "Amount": 30 + band * 10}
    if band == 0:
        # A cross: the corners are holes.
        holes = {(x, y) for x in (0, 5) for y in (0, 5)}
        return asset_level(n, 6, 6, moves, [multi], [12, 12], holes=holes)
    if band == 1:
        # Two random-colour kinds: the cells of one kind share their colour.
        cells = {(x, 3): 0 for x in range(1, 4)}
        cells.update({(x, 1): 1 for x in range(1, 4)})
        return asset_level(n, 5, 7, moves, [multi], [14, 14, 14], random_cells=cells)
    if band == 2:
        cakes = {(1, 6), (3, 6), (5, 6)}
        goals = [multi, {"Type": GOAL_COLLECTIBLES, "CollectibleType": 1, "Amount": 3}]
        return asset_level(n, 7, 7, moves, goals, [16, 16, 16, 16], cakes=cakes)
    # A wide board with a hole in the middle.
    holes = {(3, 1), (4, 1), (3, 2), (4, 2)}
    return asset_level(n, 8, 5, moves, [multi], [18, 18, 18, 18, 18], holes=holes, dropping=50)


def loop_lists():
    hard = [text_level(5, 0, 70 + 5 * k, 16, "u", [20 + k] * 4, 50) for k in range(6)]
    regular = []
    for k in range(12):
        singles = 3 + k % 3
        per_colour = 14 + k
        all_dots = 0 if k % 2 else 50 + 5 * k
        regular.append(text_level(singles + (1 if all_dots else 0), per_colour * singles,
                                  all_dots, 18 - k % 4))
    return [
        {"LoopConditionList": [{"currentLoopType": 1, "value": 41},
                               {"currentLoopType": 0, "value": 10}],
         "LevelDataList": hard},
        {"LoopConditionList": [{"currentLoopType": 1, "value": 41}], "LevelDataList": regular},
    ]


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(value, f, indent=1, sort_keys=False)
        f.write("\n")


def write_all(root):
    written = []
    sprites = os.path.join(root, "Sprites", "Linking")

    def picture(name, im):
        path = os.path.join(sprites, name + ".png")
        save(im, path)
        written.append(path)
        return "Sprites/Linking/" + name

    dots = [picture("Dot" + name, dot(colour)) for name, colour in COLOURS]
    goal_icons = [picture("Goal" + name, dot(colour, 96)) for name, colour in COLOURS]
    goal_icons.append(picture("GoalAllDots", all_dots_icon(96)))
    picture("Tile", tile())
    collectibles = [picture(name, emoji_art.fitted(emoji_art.emoji_text(cp), 128, 6))
                    for name, cp in COLLECTIBLES]
    blockers = [picture(name, emoji_art.fitted(emoji_art.emoji_text(cp), 128, 6))
                for name, cp in BLOCKERS]

    def data(path, value):
        full = os.path.join(root, path)
        write_json(full, value)
        written.append(full)

    data(os.path.join("Linking", "BallPack.json"), {
        "sprites": dots, "BallGoalSprites": goal_icons,
        "packs": [{"name": "Classic", "packType": 1, "previews": dots[:3],
                   "colors": ["#%02X%02X%02X" % c for _, c in COLOURS]}]})
    data(os.path.join("Linking", "MechanicData.json"),
         {"collectibleObjectSprites": collectibles, "blockerSprites": blockers})
    data(os.path.join("Collection", "CollectionBundle.json"), {
        "CollectionMain": {"LevelDataList": main_list()},
        "CollectionLoop": {"LoopTypeList": loop_lists()}})
    return written


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the linking mini-game's built-in data.",
                             "gen_linking_levels.py")


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
