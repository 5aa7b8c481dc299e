#!/usr/bin/env python3
"""Writes the special week's built-in data of every theme under assets/SpecialWeek/<theme>/:
SpecialWeekMapData.json (3 games x 7 days, in play order, over the layered-board shapes) and
SpecialWeekRewardData.json (the chest of each of the 7 days). Run from the repository root."""
import json
import os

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
    "xmas": ["christmas_snow_flake", "christmas_candy_cane", "christmas_tree", "christmas_bell",
             "christmas_reindeer", "christmas_stocking", "christmas_tree"],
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


def main():
    for theme in THEMES:
        folder = os.path.join("assets", "SpecialWeek", theme)
        os.makedirs(folder, exist_ok=True)
        for name, data in (("SpecialWeekMapData", maps_of(theme)),
                           ("SpecialWeekRewardData", rewards_of(theme))):
            with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
                json.dump(data, f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
