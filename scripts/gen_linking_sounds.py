#!/usr/bin/env python3
"""Writes the linking mini-game's sound effects: one short synthesised clip per name the game's
sound facade plays, as assets/Sounds/Linking/<name>.wav (16-bit mono, 22050 Hz).

Each name gets a kind (tap, pop, chime, whoosh, fanfare, failure, noise burst, spin) from the
table below; a hash of the name varies the pitch, so two names of one kind still sound apart.
Everything is computed from the name: the same script writes the same bytes.

Run from anywhere: python3 scripts/gen_linking_sounds.py [--out ASSETS_FOLDER] [--check]
`--check` writes into a temporary folder and fails when a committed file differs.
"""
import argparse
import filecmp
import math
import os
import random
import struct
import sys
import tempfile
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
FOLDER = os.path.join("Sounds", "Linking")
RATE = 22050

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


def tone(freq_at, seconds, kind="sine", decay=6.0, attack=0.004):
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        if kind == "square":
            v = 0.5 if math.sin(phase) >= 0 else -0.5
        elif kind == "tri":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        out.append(v * min(1.0, t / attack) * math.exp(-decay * t))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def delayed(samples, seconds):
    return [0.0] * int(seconds * RATE) + samples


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


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak if peak > 0.8 else 1.0
    data = b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def write_all(root):
    paths = []
    for name in sorted(SOUNDS):
        path = os.path.join(root, FOLDER, name + ".wav")
        write_wav(path, clip(name))
        paths.append(path)
    return paths


def main():
    parser = argparse.ArgumentParser(description="Writes the linking mini-game's sounds.")
    parser.add_argument("--out", default=ROOT, help="the assets folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    if not args.check:
        print("wrote %d files under %s" % (len(write_all(args.out)),
                                           os.path.normpath(os.path.join(args.out, FOLDER))))
        return
    with tempfile.TemporaryDirectory() as tmp:
        bad = []
        for path in write_all(tmp):
            rel = os.path.relpath(path, tmp)
            committed = os.path.join(args.out, rel)
            if not os.path.exists(committed) or not filecmp.cmp(path, committed, shallow=False):
                bad.append(rel)
        # A clip left over from a name no longer in the table is not what the script writes.
        folder = os.path.join(args.out, FOLDER)
        expected = {n + ".wav" for n in SOUNDS}
        bad += [os.path.join(FOLDER, f) for f in sorted(os.listdir(folder))
                if f not in expected] if os.path.isdir(folder) else []
        if bad:
            sys.exit("not as generated (run scripts/gen_linking_sounds.py): " + ", ".join(bad))
        print("gen_linking_sounds.py: files as generated")


if __name__ == "__main__":
    main()
