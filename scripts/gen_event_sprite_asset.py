#!/usr/bin/env python3
"""Writes the live events' inline-icon sprite asset from their reward kind list.

Texts of the events name a reward's icon inline (`<sprite name=C>`); the sprite asset lists one
icon per reward kind, named by the reward name, with its cell in the icon atlas: the kinds'
pictures laid out in rows of COLUMNS cells of CELL pixels, in the kind list's order.

Usage: scripts/gen_event_sprite_asset.py [--check]
  --check  exit 1 when the committed asset holds other data than would be written.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIGS = os.path.join(ROOT, "assets", "GameEvent", "Configs")
KINDS = os.path.join(CONFIGS, "GameEventRewardTypeList.json")
OUT = os.path.join(CONFIGS, "GameEventSpriteAsset.json")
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
        # Compared as data: a formatter may lay the committed file out its own way.
        with open(OUT, encoding="utf-8") as f:
            if json.load(f) != asset:
                print(f"{OUT} is out of date: run {sys.argv[0]}")
                return 1
        return 0
    text = json.dumps(asset, indent=2) + "\n"
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
