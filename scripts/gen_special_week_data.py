#!/usr/bin/env python3
"""Writes the special week's built-in data of every theme (same bytes every run):

  assets/SpecialWeek/<theme>/SpecialWeekMapData.json     3 games x 7 days, in play order, over the
                                                         layered-board shapes
  assets/SpecialWeek/<theme>/SpecialWeekRewardData.json  the chest of each of the 7 days
  assets/Sprites/SpecialWeekTiles/<theme>_NN.png         the theme's 24 tile faces (emoji)
  assets/SpecialWeek/<theme>/Background.png              the in-level background (540 x 960)
  assets/SpecialWeek/<theme>/Board.png                   the board plane's picture (256 x 256)
  assets/SpecialWeek/<theme>/Chest.png, ChestOpen.png     the day chest, closed and open, in the
                                                         theme's colour with its first face
  assets/SpecialWeek/<theme>/SpecialChest.png, ...Open    the last day's chest, in gold (150 x 150)

The faces are emoji of the Noto colour font drawn with Pillow; the script re-runs itself under
/usr/bin/python3 when the python3 on PATH has no Pillow. `--check` writes into a temporary folder
and fails when a committed file differs.

Run from anywhere: python3 scripts/gen_special_week_data.py [--out ASSETS_FOLDER] [--check]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

GAMES_PER_DAY = 3
DAYS = 7

# Cells of each shape by its number of layers, as the layered-board generator lays them out; a
# game's tiles fill its board.
CELLS = {
    "pyramid2": {2: 147}, "rectangle": {2: 126}, "star": {2: 48, 3: 72}, "heart": {2: 66, 3: 96},
    "house": {2: 66, 3: 99}, "flower": {2: 60, 3: 90}, "gift": {2: 84, 3: 126},
    "christmas_tree": {2: 78, 3: 114}, "christmas_snow_flake": {2: 60, 3: 90},
    "christmas_bell": {2: 78, 3: 117}, "christmas_stocking": {2: 99, 3: 147},
    "christmas_candy_cane": {2: 72, 3: 105}, "christmas_reindeer": {2: 96, 3: 144},
    "valentine_heart": {2: 66, 3: 96}, "valentine_house": {2: 66, 3: 99},
    "valentine_flower": {2: 60, 3: 90}, "valentine_gift_box": {2: 84, 3: 126},
    "valentine_cupid_bow": {2: 48, 3: 72}, "valentine_ring": {2: 48, 3: 72},
    "valentine_heart_key": {2: 60, 3: 90},
}

# The shape of each day, smallest boards first; each day's games have 2, 2 and 3 layers.
COMMON = ["star", "flower", "heart", "house", "gift", "heart", "gift"]
THEMED = {
    # The stocking (147 tiles at three layers) lost the level checker's reference player at
    # every pile it tried, and a second tree at three layers at four of five: the last two days
    # are the gift and the bell.
    "xmas": ["christmas_snow_flake", "christmas_candy_cane", "christmas_tree", "christmas_bell",
             "christmas_reindeer", "gift", "christmas_bell"],
    "valentine": ["valentine_ring", "valentine_cupid_bow", "valentine_flower",
                  "valentine_heart_key", "valentine_heart", "valentine_house",
                  "valentine_gift_box"],
}
LAYERS = [2, 2, 3]
THEMES = ["autumn", "halloween", "xmas", "newyear", "thanksgiving", "valentine"]

# Reward kinds: 1 coin, 2 hint, 3 freeze, 4 extra time, 5 thunder, 6 extra box, 7 tile return.
REWARDS = [
    [(1, 50), (2, 1)],
    [(1, 60), (3, 1), (7, 1)],
    [(1, 80), (2, 1), (4, 1)],
    [(1, 100), (3, 1), (6, 1), (7, 1)],
    [(1, 120), (2, 1), (4, 1), (5, 1), (6, 1)],
    [(1, 150), (2, 2), (3, 1), (5, 1), (6, 1), (7, 1)],
    [(1, 300), (2, 2), (3, 2), (4, 2), (5, 2), (6, 2)],
]


def maps_of(theme):
    out = []
    for day, shape in enumerate(THEMED.get(theme, COMMON)):
        for game in range(GAMES_PER_DAY):
            layer = LAYERS[game]
            triples = CELLS[shape][layer] // 3
            out.append({
                "DisplayName": "Day %d" % (day + 1),
                "MapType": shape,
                "Layer": layer,
                # About five seconds a triple, in whole ten seconds.
                "Time": 60 + (triples * 5 + 9) // 10 * 10,
                "ObjectTripleCount": triples,
                "Customs": [],
            })
    return {"Maps": out}


def rewards_of(theme):
    return {"Rewards": [{"PackName": "%s_day_%d" % (theme, d + 1),
                         "Rewards": [{"rewardType": t, "amount": a} for t, a in REWARDS[d]]}
                        for d in range(DAYS)]}


# Each theme's tile faces, by pack position. The game counts a theme's faces from the files
# there, so a theme is playable with any number of them.
TILES = {
    "autumn": ["1F342", "1F341", "1F344", "1F330", "1F34E", "1F350", "1F347", "1F33D", "1F994",
               "1F43F FE0F", "1F989", "1F9E3", "1F302", "2602 FE0F", "1F327 FE0F", "1F95C",
               "1F360", "1F967", "1F36F", "1F41E", "1F33E", "1F98A", "1F343", "1F375"],
    "halloween": ["1F383", "1F47B", "1F987", "1F577 FE0F", "1F578 FE0F", "1F480", "2620 FE0F",
                  "1F9D9", "1F9DB", "1F9DF", "1F36C", "1F36D", "1F36B", "1F52E", "26B0 FE0F",
                  "1F56F FE0F", "1F315", "1F408", "1F9F9", "1F47D", "1F47E", "1F47A", "1F9B4",
                  "1F921"],
    "xmas": ["1F384", "1F385", "1F936", "26C4", "1F9C1", "1F381", "1F514", "2B50", "1F98C",
             "1F36A", "1F56F FE0F", "1F9E6", "1F380", "2744 FE0F", "1F427", "1F36C", "1F36D",
             "1F9E3", "1F9E4", "1F6F7", "1F3BF", "1F95B", "1F47C", "1F9F8"],
    "newyear": ["1F386", "1F387", "1F389", "1F38A", "1F942", "1F37E", "1F973", "1F388", "23F0",
                "1F570 FE0F", "1F4C5", "1F38D", "1F9E7", "1F3EE", "1F409", "1F9E8", "1F38F",
                "1F95F", "1F3B5", "1F3B7", "1F3A9", "1F4AB", "2728", "1F320"],
    "thanksgiving": ["1F983", "1F967", "1F33D", "1F360", "1F35E", "1F950", "1F357", "1F356",
                     "1F954", "1F955", "1F96C", "1F33E", "1F34F", "1F34A", "1F347", "1F966",
                     "1F9C8", "1F36F", "1F957", "1F9C0", "1F95B", "1F342", "1F3E1", "1F64F"],
    "valentine": ["2764 FE0F", "1F495", "1F496", "1F498", "1F49D", "1F48C", "1F339", "1F490",
                  "1F36B", "1F48D", "1F48E", "1F618", "1F60D", "1F970", "1F48B", "1F9F8", "1F370",
                  "1F353", "1F352", "1F337", "1F49E", "1F49F", "1F9C1", "1F491"],
}
TILE = 96

# Each theme's sky (top, bottom) and board colour; a few of its faces float faintly over both.
LOOK = {
    "autumn": ((250, 196, 120), (190, 96, 48), (214, 150, 92)),
    "halloween": ((58, 32, 86), (20, 12, 36), (92, 60, 110)),
    "xmas": ((120, 170, 220), (228, 240, 250), (206, 226, 240)),
    "newyear": ((24, 30, 80), (90, 50, 130), (70, 66, 130)),
    "thanksgiving": ((246, 210, 150), (176, 110, 60), (200, 150, 100)),
    "valentine": ((250, 190, 210), (210, 80, 120), (240, 170, 190)),
}


def gradient(top, bottom, w, h):
    from PIL import Image
    im = Image.new("RGBA", (w, h))
    px = im.load()
    for y in range(h):
        t = y / (h - 1)
        c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        for x in range(w):
            px[x, y] = c
    return im


def scatter(im, theme, spots, size, alpha):
    """The theme's faces at fixed spots, faint, so the picture stays behind the tiles."""
    for i, (x, y) in enumerate(spots):
        face = emoji_art.fitted(emoji_art.emoji_text(TILES[theme][i % len(TILES[theme])]), size, 4)
        a = face.getchannel("A").point(lambda v: v * alpha // 255)
        face.putalpha(a)
        im.alpha_composite(face, (x - size // 2, y - size // 2))
    return im


# The band of each theme's day chest; the last day's chest is gold.
CHEST_BAND = {
    "autumn": (230, 120, 40), "halloween": (255, 140, 0), "xmas": (211, 47, 47),
    "newyear": (171, 71, 188), "thanksgiving": (124, 170, 60), "valentine": (236, 64, 122),
}
CHEST = 150
# A face that reads on a chest where the theme's first one does not (a dark square).
CHEST_FACE = {"newyear": "1F389"}


def chest(theme, open_lid, special):
    """The game's chest drawing, banded in the theme's colour, its first face on the front."""
    import gen_art_and_sounds as art
    from PIL import Image
    band = art.GOLD if special else CHEST_BAND[theme]
    pixels = art.composite(art.chest_layers(CHEST, open_lid, band))
    im = Image.new("RGBA", (CHEST, CHEST))
    im.putdata([tuple(round(v) for v in pixels(x, y)) for y in range(CHEST) for x in range(CHEST)])
    size = 64 if special else 52
    face = emoji_art.fitted(emoji_art.emoji_text(CHEST_FACE.get(theme, TILES[theme][0])), size, 2)
    im.alpha_composite(face, ((CHEST - size) // 2, round(CHEST * 0.66) - size // 2))
    return im


def background(theme):
    top, bottom, _ = LOOK[theme]
    spots = [(80, 120), (460, 210), (150, 420), (420, 560), (90, 760), (470, 880), (270, 300)]
    return scatter(gradient(top, bottom, 540, 960), theme, spots, 120, 70)


def board(theme):
    c = LOOK[theme][2]
    spots = [(64, 64), (192, 192), (192, 64), (64, 192)]
    return scatter(gradient(c, c, 256, 256), theme, spots, 96, 40)


def save_png(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Always RGBA: the renderer reads 32-bit pixels.
    im.convert("RGBA").save(path, format="PNG", optimize=True)


def save_json(data, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_all(root):
    written = []
    for theme in THEMES:
        folder = os.path.join(root, "SpecialWeek", theme)
        for name, data in (("SpecialWeekMapData", maps_of(theme)),
                           ("SpecialWeekRewardData", rewards_of(theme))):
            path = os.path.join(folder, name + ".json")
            save_json(data, path)
            written.append(path)
        for i, code in enumerate(TILES[theme]):
            path = os.path.join(root, "Sprites", "SpecialWeekTiles", "%s_%02d.png" % (theme, i))
            save_png(emoji_art.fitted(emoji_art.emoji_text(code), TILE, 8), path)
            written.append(path)
        for name, picture in (("Background", background), ("Board", board)):
            path = os.path.join(folder, name + ".png")
            save_png(picture(theme), path)
            written.append(path)
        for name, open_lid, special in (("Chest", False, False), ("ChestOpen", True, False),
                                        ("SpecialChest", False, True),
                                        ("SpecialChestOpen", True, True)):
            path = os.path.join(folder, name + ".png")
            save_png(chest(theme, open_lid, special), path)
            written.append(path)
    return written


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the special week's data and pictures.", 'gen_special_week_data.py')


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
