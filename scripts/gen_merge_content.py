#!/usr/bin/env python3
"""Writes the merge mode's built-in board data under assets/Merge/.

    python3 scripts/gen_merge_content.py           # writes the files
    python3 scripts/gen_merge_content.py --check   # fails unless the committed files match

BoardDescriptionList.json: one board per board level, in "_boards" (level n is element n - 1).
Cells are 1 x 1 world units; each board is centred on the world origin, so its lower-left cell's
centre is at (-(columns - 1) / 2, -(rows - 1) / 2). The derived fields (cellCenterOffset,
originWorldPos, playBoardSize) are computed here exactly as the game's validation computes them.
The first board is the small one of the first day, the others grow; "initBoardObjects" are the
levels of the "Base" objects a fresh board starts with, and every board keeps their count plus
its blockers within its cells.

RewardConfigs.json: the customers' reward settings until "VeradEvezu" replaces them: a coin range
[x, y) per ordered object level 0 to 7 (level 0 is never ordered, so its range is zero and the
random customers order levels 1 to 7), the grand reward of the day [coins, gems, green hearts]
and the missions per day.

UserCustomerProgress.json: the customer queue's scene data: the static missions (the last ones
of the list come first on a player's first days), the flower branches random customers order
from level 7 on, the quantity range per order line (y exclusive), the order-line count range
(both inclusive) and the number of shown customers.

SO/Merge/FreeGreenHeartCap.json, SO/Merge/GreenHeartDayQuota.json, SO/Merge/GreenHeartGenCooldown.json
(under assets/): the green-heart generator's shared variables: the count up to which hearts
regenerate, the hearts credited per whole day away, and the default seconds per heart until
"VeradEvezu" gives its "regen".

SO/Merge/FreeEnergyClaimCount.json, SO/Merge/SpaceNeedToUnlockBoostButton.json (under assets/):
the free energy refills a new player starts with (buying energy takes one instead of gems while
any is left), and the cells without a bush the current board needs before the seed generator's
boost button shows (the first board's 35 cells less 6 bushes leave 29: three bushes cleared).

FlowerCollection.json: the album's settings until "VeradEvezu" replaces them: the breeding cost
(base, extra per album flower, ceiling), the slot prices (the first slot beyond the initial ones,
and what each bought slot adds) and the initial capacity of 5, which a fresh album starts with.

BoardObjectUpgradeGraph.json: the upgrade graph as a node list; each node's "outputs" are its
edges in connection order, by node index, with their weights. "Base" runs from level 0 to 6, one
certain step at a time; Base 6 forks into the flower branches at level 7 (weights summing to 1),
and each flower branch climbs by single steps to its top level. "Blocker" (the goal blockers) is
one node without edges. Each node names its picture in "sprite", "Sprites/Merge/Objects/<branch>_<level>"
(drawn by scripts/gen_merge_object_art.py). One seed-generator node per boost level ("SeedGenerator", levels 1 to 3)
lists in "_generatedObjects" the Base levels it produces with their weights.

SO/VeradEvezu/LocalRemoteConfigs.json (under assets/): the built-in "VeradEvezu" text, a string
variable, applied when the tile game's remote values carry no "VeradEvezu". It has every key the
remote record reads, from the same numbers as the files above: board level 2's size and
blockers, the inventory slot prices, the album's breeding and slot costs, the heart cooldown,
the energy prices in gems, one [x, y) coin pair per ordered level, the grand reward, the missions
per day, the unlock level and the green hearts a won tile level gives.

SO/VeradEvezu/LevelStart.json (under assets/): the unlock level the merge scene starts with,
before any "VeradEvezu" is applied: the tile-game level the player plays when the merge mode
opens.
"""
import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets/Merge"

# (columns, rows, configured blockers, Base levels of a fresh board)
BOARDS = [
    (5, 7, 6, [0, 0, 1, 1, 2]),
    (7, 9, 14, [0, 0, 0, 1, 1, 2, 2, 3]),
    (8, 10, 20, [0, 0, 1, 1, 2, 2, 3, 3]),
]

BASE_TOP = 6
# What a player calls each Base level (its picture, scripts/gen_merge_object_art.py): the
# lessons say "Merge those " + the name + "s".
BASE_ALIASES = ["Bean", "Seedling", "Herb", "Shamrock", "Clover", "Sheaf", "Potted plant"]
# Where each node's picture is (scripts/gen_merge_object_art.py draws one per node).
SPRITES = "Sprites/Merge/Objects"
# Flower branches that Base 6 forks into at level 7: (name, weight, top level)
FLOWERS = [
    ("Rose", 0.3, 12),
    ("Tulip", 0.25, 11),
    ("Daisy", 0.2, 10),
    ("Lily", 0.15, 12),
    ("Sunflower", 0.1, 11),
]
# Boost level -> Base levels a seed generator produces, with weights
GENERATORS = [
    (1, [(0, 0.7), (1, 0.3)]),
    (2, [(0, 0.4), (1, 0.4), (2, 0.2)]),
    (3, [(1, 0.4), (2, 0.4), (3, 0.2)]),
]
BOARD_TINTS = ({"r": 0.86, "g": 0.93, "b": 0.78, "a": 1.0}, {"r": 0.78, "g": 0.88, "b": 0.69, "a": 1.0})


def vec(*values):
    return dict(zip("xyz", values))


def board(index, columns, rows, blockers, init):
    if len(init) + min(blockers, columns * (rows - 1)) > columns * rows:
        sys.exit(f"board {index + 1}: more objects than cells")
    cell = (1.0, 1.0)
    bottom_left = (-(columns - 1) / 2 * cell[0], -(rows - 1) / 2 * cell[1], 0.0)
    physical = (columns * cell[0] + 0.5, rows * cell[1] + 0.5)
    offset = (cell[0] * 0.5, cell[1] * 0.5)
    origin = (bottom_left[0] - offset[0], bottom_left[1] - offset[1], bottom_left[2])
    margin = (physical[0] * 0.5 - abs(origin[0]), physical[1] * 0.5 - abs(origin[1]))
    play = (physical[0] - 2 * margin[0], physical[1] - 2 * margin[1])
    return {
        "boardName": f"Level {index + 1}",
        "size": vec(columns, rows),
        "boardPhysicalSize": vec(*physical),
        "cellSize": vec(*cell),
        "bottomLeftCellPos": vec(*bottom_left),
        "environmentBg": "",
        "board": "",
        "oddCell": BOARD_TINTS[0],
        "evenCell": BOARD_TINTS[1],
        "playBoardSize": vec(*play),
        "cellCenterOffset": vec(*offset),
        "originWorldPos": vec(*origin),
        "existings": [],
        "configBlockerCount": blockers,
        "initBoardObjects": init,
    }


def graph():
    nodes = []

    def add(branch, level, kind=None):
        alias = BASE_ALIASES[level] if branch == "Base" else branch
        node = {"name": f"{branch} Level {level}", "branchName": branch, "aliasName": alias,
                "level": level, "sprite": f"{SPRITES}/{branch}_{level}", "outputs": []}
        if kind:
            node["kind"] = kind
        nodes.append(node)
        return len(nodes) - 1

    base = [add("Base", level) for level in range(BASE_TOP + 1)]
    for a, b in zip(base, base[1:]):
        nodes[a]["outputs"].append({"node": b, "ratio": 1.0})
    if abs(sum(w for _, w, _ in FLOWERS) - 1.0) > 1e-9:
        sys.exit("flower weights must sum to 1")
    for name, weight, top in FLOWERS:
        chain = [add(name, level) for level in range(BASE_TOP + 1, top + 1)]
        nodes[base[-1]]["outputs"].append({"node": chain[0], "ratio": weight})
        for a, b in zip(chain, chain[1:]):
            nodes[a]["outputs"].append({"node": b, "ratio": 1.0})
    add("Blocker", 0)
    for boost, produces in GENERATORS:
        if abs(sum(w for _, w in produces) - 1.0) > 1e-9:
            sys.exit(f"generator {boost}: weights must sum to 1")
        node = nodes[add("SeedGenerator", boost, "SeedGenerator")]
        node["_generatedObjects"] = [{"branchName": "Base", "level": level, "ratio": w}
                                     for level, w in produces]
    return {"nodes": nodes}


# Coins [x, y) a customer pays per ordered object of a level, levels 0 to 7.
MISSION_COINS = [(0, 0), (2, 4), (4, 7), (7, 11), (11, 16), (16, 23), (23, 31), (31, 41)]
DAILY_BONUS = [200, 10, 30]  # coins, gems, green hearts
DAILY_MISSION_CAP = 12
# Static missions: each a list of (branch, level, quantity) orders and its coins. Easy first
# days take the last ones, so the list ends with the gentlest orders.
STATIC_MISSIONS = [
    ([("Base", 6, 1)], 31), ([("Base", 5, 2)], 40), ([("Base", 4, 1), ("Base", 5, 1)], 30),
    ([("Base", 4, 2)], 28), ([("Base", 3, 2), ("Base", 4, 1)], 27), ([("Base", 3, 3)], 24),
    ([("Base", 2, 2), ("Base", 3, 1)], 16), ([("Base", 3, 1)], 8), ([("Base", 2, 2)], 10),
    ([("Base", 1, 1), ("Base", 2, 1)], 8), ([("Base", 2, 1)], 5), ([("Base", 1, 2)], 6),
]


# The green-heart generator's variables: (asset name, value, what it is).
GREEN_HEART = [
    ("FreeGreenHeartCap", 100, "hearts regenerate up to this count"),
    ("GreenHeartDayQuota", 50, "hearts credited per whole day away"),
    ("GreenHeartGenCooldown", 1800, "seconds per heart until the remote record gives its regen"),
]

# The merge panels' variables: (asset name, value, what it is).
MERGE_PANELS = [
    ("FreeEnergyClaimCount", 1, "free energy refills a new player starts with"),
    ("SpaceNeedToUnlockBoostButton", 32, "cells without a bush needed for the boost button"),
]


def integer_variable(value, explanation):
    return {"Explanation": explanation, "_value": value, "_defaultValue": value, "_valueWhenInit": 1}


def reward_configs():
    return {"_rewards": [{"rewardIds": [], "rewardCounts": [{"x": x, "y": y}]} for x, y in MISSION_COINS],
            "_bigRewardIds": [], "_bigRewardCount": DAILY_BONUS, "_dailyMissionCap": DAILY_MISSION_CAP}


def customer_progress():
    if len(STATIC_MISSIONS) < 10:
        sys.exit("at least 10 static missions are needed")
    missions = [{"id": i + 1, "level": 0,
                 "orders": [{"branchName": b, "level": l, "quantity": q} for b, l, q in orders],
                 "rewardIds": [0], "rewardQuantities": [coins]}
                for i, (orders, coins) in enumerate(STATIC_MISSIONS)]
    return {"_maxCustomerShow": 3, "_firstStaticMissions": missions,
            "branchs": [name for name, _, _ in FLOWERS],
            "quantityRange": {"x": 1, "y": 3}, "productTypeCountRange": {"x": 1, "y": 3}}


# [base, extra per flower, ceiling] gems of a breeding; [first slot, added per bought slot] gems.
CROSSBREED_COST = (10, 5, 50)
ALBUM_SLOT_COST = (50, 25)
ALBUM_INITIAL_SLOTS = 5


def flower_collection():
    base, extra, ceiling = CROSSBREED_COST
    slot, added = ALBUM_SLOT_COST
    return {"_baseFusionCost": base, "_baseExtraFusionCost": extra, "_maxFusionCost": ceiling,
            "_initCapacity": ALBUM_INITIAL_SLOTS, "_capacity": ALBUM_INITIAL_SLOTS,
            "_collectionSlotBaseCost": slot, "_collectionSlotExtraCostMultiplier": added}


# The merge mode opens when the tile-game level being played reaches this one.
UNLOCK_LEVEL = 10
# Inventory slots: [base price, extra price per slot beyond the base capacity] in gems.
INVENTORY_SLOT_COST = (10, 5)
# Energy bought with gems: [gem cost, extra per purchase, cost cap]; green hearts an ad gives;
# green hearts a won tile level gives.
ENERGY_GEM_CONVERT = (10, 5, 50)
REWARD_ENERGY = 20
ENERGY_PER_LEVEL = 20


def built_in_remote_configs():
    columns, rows, blockers, _ = BOARDS[1]
    cooldown = next(value for name, value, _ in GREEN_HEART if name == "GreenHeartGenCooldown")
    return {"boardsize": [columns, rows], "blocker": blockers, "rare": 0,
            "capacity_cost": list(INVENTORY_SLOT_COST), "crossbreed_cost": list(CROSSBREED_COST),
            "album_slot_cost": list(ALBUM_SLOT_COST), "regen": cooldown,
            "gem_convert": list(ENERGY_GEM_CONVERT), "reward_energy": REWARD_ENERGY,
            "mission": [[x, y] for x, y in MISSION_COINS], "bonus": DAILY_BONUS,
            "dailyMissionCap": DAILY_MISSION_CAP, "level_unlock": UNLOCK_LEVEL,
            "energy_per_level": ENERGY_PER_LEVEL}


def string_variable(value, explanation):
    return {"Explanation": explanation, "_value": value, "_defaultValue": value, "_valueWhenInit": 1}


def files():
    boards = {"_boards": [board(i, *b) for i, b in enumerate(BOARDS)]}
    return {
        OUT / "BoardDescriptionList.json": json.dumps(boards, indent=1) + "\n",
        OUT / "BoardObjectUpgradeGraph.json": json.dumps(graph(), indent=1) + "\n",
        OUT / "RewardConfigs.json": json.dumps(reward_configs(), indent=1) + "\n",
        OUT / "FlowerCollection.json": json.dumps(flower_collection(), indent=1) + "\n",
        OUT / "UserCustomerProgress.json": json.dumps(customer_progress(), indent=1) + "\n",
        **{ROOT / "assets/SO/Merge" / f"{name}.json": json.dumps(integer_variable(value, text), indent=1) + "\n"
           for name, value, text in GREEN_HEART + MERGE_PANELS},
        ROOT / "assets/SO/VeradEvezu/LocalRemoteConfigs.json": json.dumps(string_variable(
            json.dumps(built_in_remote_configs(), separators=(",", ":")),
            "the built-in \"VeradEvezu\" text"), indent=1) + "\n",
        ROOT / "assets/SO/VeradEvezu/LevelStart.json": json.dumps(integer_variable(
            UNLOCK_LEVEL, "the merge mode's unlock level before \"VeradEvezu\" is applied"),
            indent=1) + "\n",
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    check = parser.parse_args().check
    for path, text in files().items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                sys.exit(f"{path.relative_to(ROOT)} differs: rerun {pathlib.Path(__file__).name}")
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote {path.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
