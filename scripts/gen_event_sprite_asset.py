#!/usr/bin/env python3
"""Writes the live events' inline-icon sprite asset from their reward kind list.

Texts of the events name a reward's icon inline (`<sprite name=C>`); the sprite asset lists one
icon per reward kind, named by the reward name, with its cell in the icon atlas: the kinds'
pictures laid out in rows of COLUMNS cells of CELL pixels, in the kind list's order. The game
draws each icon from its kind's own picture. The same asset is written for the events' tool tip
and, as "reward_sprite_asset", for the mission pass's message bubble (which the daily reward
calendar shares).

Usage: scripts/gen_event_sprite_asset.py [--check]
  --check  exit 1 when the committed asset holds other data than would be written.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIGS = os.path.join(ROOT, "assets", "GameEvent", "Configs")
KINDS = os.path.join(CONFIGS, "GameEventRewardTypeList.json")
OUTS = [
    os.path.join(CONFIGS, "GameEventSpriteAsset.json"),
    os.path.join(ROOT, "assets", "MissionPass", "Configs", "reward_sprite_asset.json"),
]
CELL = 64
COLUMNS = 4


def build(kinds):
    sprites = []
    for i, kind in enumerate(k for k in kinds["DynamicRewards"] if k.get("Sprite")):
        row, column = divmod(i, COLUMNS)
        sprites.append({
            "Name": kind["RewardName"],
            "Sprite": kind["Sprite"],
            "Rect": [column * CELL, row * CELL, CELL, CELL],
        })
    rows = (len(sprites) + COLUMNS - 1) // COLUMNS
    return {
        "Texture": "GameEventSpriteAtlas",
        "Material": "GameEventRewardSpriteMaterial.mat",
        "AtlasSize": [COLUMNS * CELL, rows * CELL],
        "Sprites": sprites,
    }


def main():
    with open(KINDS, encoding="utf-8") as f:
        asset = build(json.load(f))
    if "--check" in sys.argv[1:]:
        stale = 0
        for out in OUTS:
            # Compared as data: a formatter may lay the committed file out its own way.
            try:
                with open(out, encoding="utf-8") as f:
                    same = json.load(f) == asset
            except FileNotFoundError:
                same = False
            if not same:
                print(f"{out} is out of date: run {sys.argv[0]}")
                stale = 1
        return stale
    text = json.dumps(asset, indent=2) + "\n"
    for out in OUTS:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
