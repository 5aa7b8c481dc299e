#!/usr/bin/env python3
"""Writes the linking mini-game's sound effects: one short synthesised clip per name the game's
sound facade plays, as assets/Sounds/Linking/<name>.wav (16-bit mono, 22050 Hz).

Each name gets a kind (tap, pop, chime, whoosh, fanfare, failure, noise burst, spin) from the
table below; a hash of the name varies the pitch, so two names of one kind still sound apart.
Everything is computed from the name: the same script writes the same bytes.

Run from anywhere: python3 scripts/gen_linking_sounds.py [--out ASSETS_FOLDER] [--check]
`--check` writes into a temporary folder and fails when a committed file differs.
"""
import functools
import math
import os
import random
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402
import sound_synth  # noqa: E402
from sound_synth import RATE, delayed, mix, write_wav  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
FOLDER = os.path.join("Sounds", "Linking")

# Name -> kind. The facade's table of effects, then the two it plays by their own names.
SOUNDS = {
    "MA_Readsounds_Tap_1": "tap",
    "MA_BANT_Coins_1": "chime",
    "MA_Readsounds_BubblePop_3": "pop",
    "Cartoon Pop Up (1)": "pop",
    "Swoosh Ding": "whoosh",
    "MA_Betacut_CasualGameSound_3": "whoosh",
    "The Wizards Wonderful Wands - Button 1": "spin",
    "MA_Betacut_Fireball_9": "noise",
    "MA_IVLIOR_Fireworks_Whistle_3": "whistle",
    "Star 2": "chime",
    "Pop Bonus 01": "pop",
    "Pop Bonus 02": "pop",
    "Pop Bonus 03": "pop",
    "Pop Bonus 04": "pop",
    "Pop Bonus 05": "pop",
    "Win Linking": "fanfare",
    "Cartoon Failure 4": "failure",
    "Open_Chest_Magic": "spin",
    "MA_Warp-Efx_Loot_Box_Opening_3": "fanfare",
    "Pick Coin Piggy": "chime",
    "Out Coin Piggy": "chime",
    "KeyFly": "whoosh",
    "Coin_Impact": "tap",
    "Heart_Appear": "chime",
    "Heart_Impact": "tap",
    "Booster_Appear": "chime",
    "Booster_Impact": "tap",
    "Star_Appear": "chime",
    "Star_Impact": "tap",
    "StartChest": "spin",
    "Chest_Appear": "chime",
    "Gacha_Spin": "spin",
    "TapTileLink": "pop",
    "Bubble Win 1": "pop",
}


# This game's clips open a little faster than the main game's.
tone = functools.partial(sound_synth.tone, attack=0.004)


def noise(seconds, decay, seed, lowpass=0.0):
    rnd = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = lowpass * last + (1 - lowpass) * rnd.uniform(-1, 1)
        out.append(last * math.exp(-decay * i / RATE))
    return out


def clip(name):
    h = zlib.crc32(name.encode())
    base = 440 * 2 ** ((h % 12) / 12)
    kind = SOUNDS[name]
    if kind == "tap":
        return tone(lambda t: base * 2, 0.06, "tri", decay=70)
    if kind == "pop":
        return tone(lambda t: base * (1 + 2.5 * math.exp(-40 * t)), 0.14, "sine", decay=28)
    if kind == "chime":
        notes = [base, base * 5 / 4, base * 3 / 2]
        return mix(*[delayed(tone(lambda t, f=f: f * 2, 0.3, "tri", decay=9), 0.06 * i)
                     for i, f in enumerate(notes)])
    if kind == "whoosh":
        return mix(noise(0.35, 7, h, lowpass=0.85),
                   delayed(tone(lambda t: base * 3, 0.25, "sine", decay=12), 0.2))
    if kind == "whistle":
        return tone(lambda t: base * (1 + 2 * t), 0.6, "sine", decay=2)
    if kind == "noise":
        return noise(0.4, 8, h, lowpass=0.5)
    if kind == "spin":
        return mix(*[delayed(tone(lambda t, f=base * 2 ** (i / 6): f, 0.12, "tri", decay=20),
                             0.05 * i) for i in range(8)])
    if kind == "fanfare":
        notes = [base, base * 5 / 4, base * 3 / 2, base * 2]
        return mix(*[delayed(tone(lambda t, f=f: f, 0.45, "square", decay=5), 0.12 * i)
                     for i, f in enumerate(notes)])
    if kind == "failure":
        return tone(lambda t: base * (1 - 0.5 * t), 0.7, "square", decay=3)
    raise ValueError(kind)


def write_all(root):
    paths = []
    for name in sorted(SOUNDS):
        path = os.path.join(root, FOLDER, name + ".wav")
        write_wav(path, clip(name))
        paths.append(path)
    return paths


def main():
    emoji_art.write_or_check(write_all, ROOT, "Writes the linking mini-game's sounds.",
                             "gen_linking_sounds.py", folder=FOLDER,
                             expected={n + ".wav" for n in SOUNDS})


if __name__ == "__main__":
    main()
