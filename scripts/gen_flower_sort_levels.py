#!/usr/bin/env python3
"""Writes the flower-sort game's level list, assets/GameLevelDesignJSON.json (same bytes every
run): {"levelList": [...]} with one entry per level, in play order.

Entry 1 is the first-play level: a 3 x 3 grid with the tutorial. The grids grow from 3 x 3 to
5 x 5, the countdown shortens and more full baskets are asked for as the levels go on. Every
entry's flower-id range (after the game widens a range of fewer than five ids, wrapping past 18
to 1) holds more than half as many ids as its grid has baskets, so a grid is never filled with
mostly one flower.

Run from anywhere: python3 scripts/gen_flower_sort_levels.py [--check]
(--check fails when the committed file differs from what the script writes)
"""
import json
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets",
                   "GameLevelDesignJSON.json")
MAX_FLOWER = 18

# (grid, seconds, baskets to win, min and max flowers a basket asks for, first id, last id)
LEVELS = [
    ("Grid3x3", 120, 3, 1, 2, 1, 5),
    ("Grid3x3", 100, 4, 1, 2, 2, 7),
    ("Grid3x4", 100, 5, 1, 3, 4, 10),
    ("Grid4x3", 95, 6, 1, 3, 6, 12),
    ("Grid4x4", 95, 7, 2, 3, 8, 16),
    ("Grid3x5", 90, 8, 2, 3, 10, 18),
    ("Grid5x3", 90, 9, 2, 3, 10, 18),
    ("Grid4x5", 85, 10, 2, 3, 1, 12),
    ("Grid5x4", 85, 11, 2, 3, 7, 18),
    ("Grid5x5", 80, 12, 2, 3, 1, 14),
    ("Grid4x4", 80, 12, 3, 3, 3, 14),
    ("Grid5x5", 75, 14, 3, 3, 5, 18),
]


def ids_in_range(start, end):
    """The ids the game draws from, after its widening of short ranges."""
    if end - start <= 3:
        end = start - 14 if start + 4 >= MAX_FLOWER + 1 else start + 4
    if end >= start:
        return end - start + 1
    return (MAX_FLOWER - start + 1) + end


def baskets(grid):
    cols, rows = grid[len("Grid"):].split("x")
    return int(cols) * int(rows)


def entries():
    out = []
    for i, (grid, secs, win, lo, hi, start, end) in enumerate(LEVELS, start=1):
        assert lo <= hi, f"level {i}: min flowers above max"
        assert ids_in_range(start, end) * 2 > baskets(grid), f"level {i}: too few flower ids"
        out.append({"level": i, "isShowGameTutorial": i == 1, "waitToEndTime": secs,
                    "numberBasketToWin": win, "minFlowerPerSlot": lo, "maxFlowerPerSlot": hi,
                    "startIndexFlowerTaken": start, "endIndexFlowerTaken": end,
                    "gridSizeType": grid})
    assert out[0]["gridSizeType"] == "Grid3x3" and out[0]["isShowGameTutorial"]
    return out


def text():
    return json.dumps({"levelList": entries()}, indent=2) + "\n"


if __name__ == "__main__":
    if "--check" in sys.argv[1:]:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text():
                sys.exit(f"{os.path.relpath(OUT)} differs from what the script writes")
        print("flower-sort levels: up to date")
    else:
        with open(OUT, "w", encoding="utf-8") as f:
            f.write(text())
        print("wrote", os.path.relpath(OUT), f"({len(LEVELS)} levels)")
