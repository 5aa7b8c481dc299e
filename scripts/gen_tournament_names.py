#!/usr/bin/env python3
"""Writes the tournament's opponent names, assets/TextFiles/names.txt, one name a line.

    python3 scripts/gen_tournament_names.py           # writes the file
    python3 scripts/gen_tournament_names.py --check   # fails unless the committed file matches

The names are the fake players' name table (game/events/fakeplayers/FakeNames.inc, itself made by
scripts/gen_fake_names.py), trimmed of the trailing blank the live events' leaderboards show, in
the same order. The last line ends without a line feed, so splitting at line feeds gives no
empty name.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "game/events/fakeplayers/FakeNames.inc"
OUT = ROOT / "assets/TextFiles/names.txt"


def names():
    entries = re.findall(r'^"([^"]*)",?$', SOURCE.read_text(encoding="ascii"), re.MULTILINE)
    if not entries:
        sys.exit(f"no names in {SOURCE}")
    return [e.strip() for e in entries]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    text = "\n".join(names())
    if parser.parse_args().check:
        if OUT.read_text(encoding="ascii") != text:
            sys.exit(f"{OUT} differs from the name table: rerun {pathlib.Path(__file__).name}")
        return
    OUT.write_text(text, encoding="ascii")
    print(f"wrote {text.count(chr(10)) + 1} names to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
