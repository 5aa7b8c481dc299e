#!/usr/bin/env python3
"""Draws the levels' difficulty curve from the level checker's table.

    python3 scripts/plot_level_difficulty.py                     # docs/level_check.csv -> docs/level_difficulty.png
    python3 scripts/plot_level_difficulty.py --csv T --out P.png

The table is what `level_check --player both --csv docs/level_check.csv` writes (see the
README's level section). Two panels share the level axis:
  - the clock used as a share of the level's limit: the reference player's median as a line with
    its least-to-most band over the seeds, the random player's median as a thin line;
  - the holder's peak (most tiles in its slots at once) of the reference player, median and most, against
    its 7 slots, and the random player's median.
The special weeks' games follow the levels on the same axis, week by week, each week named
under its first game. A level the reference player lost at some seed is marked with a red bar
across both panels; one the random player lost at every seed is marked with a grey tick under
the axis. Drawn with
Pillow (python3-pil) and DejaVu Sans (fonts-dejavu-core).
"""
import argparse
import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import emoji_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

W, H = 1800, 930
LEFT, RIGHT, TOP = 90, 30, 90
PANEL_H, GAP = 330, 70
HOLDER_SLOTS = 7


WEEK_GAP = 6  # axis places left empty before each week's games


def read(path):
    """Rows by (axis place, player), and the weeks' names by the place of their first game."""
    rows, weeks = {}, {}
    plain = []
    with open(path, newline="") as f:
        table = [r for r in csv.DictReader(f) if r["group"] != "file"]
    last = max([int(r["level"]) for r in table if r["group"] != "week"] or [0])
    for r in table:
        if r["group"] != "week":
            rows[(int(r["level"]), r["player"])] = r
            continue
        week = r["name"].split(":")[0]
        if week not in plain:
            plain.append(week)
        start = last + WEEK_GAP + plain.index(week) * (21 + WEEK_GAP)
        weeks[start + 1] = week
        rows[(start + int(r["level"]), r["player"])] = r
    return rows, weeks


def main():
    from PIL import Image, ImageDraw, ImageFont

    parser = argparse.ArgumentParser(description="Draws the levels' difficulty curve.")
    parser.add_argument("--csv", default=os.path.join(ROOT, "docs", "level_check.csv"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "level_difficulty.png"))
    args = parser.parse_args()
    rows, weeks = read(args.csv)
    levels = sorted({lv for lv, _ in rows})
    if not levels:
        raise SystemExit("%s: no levels" % args.csv)
    first, last = levels[0], levels[-1]
    font = ImageFont.truetype(FONT, 20)
    small = ImageFont.truetype(FONT, 16)
    im = Image.new("RGB", (W, H), "white")
    d = ImageDraw.Draw(im)
    span = max(1, last - first)

    def x(lv):
        return LEFT + (lv - first) * (W - LEFT - RIGHT) / span

    panels = [(TOP, 1.0, "clock used (share of the limit)"),
              (TOP + PANEL_H + GAP, 10.0, "holder peak (tiles; 7 slots)")]

    def y(panel, v):
        top, top_value, _ = panel
        return top + PANEL_H - min(v, top_value) / top_value * PANEL_H

    # Lost levels first, under the curves.
    for lv in levels:
        ref = rows.get((lv, "reference"))
        if ref and int(ref["won"]) < int(ref["seeds"]):
            for p in panels:
                d.rectangle([x(lv) - 2, p[0], x(lv) + 2, p[0] + PANEL_H], fill=(255, 190, 190))
        rnd = rows.get((lv, "random"))
        if rnd and int(rnd["won"]) == 0:
            d.line([x(lv), panels[1][0] + PANEL_H + 6, x(lv), panels[1][0] + PANEL_H + 14],
                   fill=(150, 150, 150), width=2)
    for p in panels:
        top, top_value, title = p
        d.rectangle([LEFT, top, W - RIGHT, top + PANEL_H], outline=(0, 0, 0))
        d.text((LEFT, top - 28), title, fill=(0, 0, 0), font=font)
        for i in range(0, 6 if top_value > 1 else 5):
            v = top_value * i / (5 if top_value > 1 else 4)
            d.line([LEFT - 6, y(p, v), LEFT, y(p, v)], fill=(0, 0, 0))
            d.text((8, y(p, v) - 10), ("%.2f" % v) if top_value <= 1 else "%d" % v, fill=(0, 0, 0),
                   font=small)
    # The 7 slots.
    d.line([LEFT, y(panels[1], HOLDER_SLOTS), W - RIGHT, y(panels[1], HOLDER_SLOTS)],
           fill=(200, 120, 0), width=1)
    first_week = min(weeks) if weeks else last + 1
    for lv, week in weeks.items():
        d.line([x(lv), panels[1][0] + PANEL_H, x(lv), panels[1][0] + PANEL_H + 5], fill=(0, 0, 0))
        d.text((x(lv) - 4, panels[1][0] + PANEL_H + 18), week, fill=(0, 0, 0), font=small)
    for lv in range(first, min(last, first_week - 1) + 1):
        if lv % 10 == 0 or lv == first:
            d.line([x(lv), panels[1][0] + PANEL_H, x(lv), panels[1][0] + PANEL_H + 5], fill=(0, 0, 0))
            d.text((x(lv) - 12, panels[1][0] + PANEL_H + 18), str(lv), fill=(0, 0, 0), font=small)

    def series(player, field):
        return [(lv, float(rows[(lv, player)][field])) for lv in levels if (lv, player) in rows]

    def runs(points):
        """The points in runs of neighbouring places: no line crosses the gap between weeks."""
        out = []
        for p in points:
            if out and p[0] - out[-1][-1][0] <= 1:
                out[-1].append(p)
            else:
                out.append([p])
        return out

    # Clock panel: the reference band and median, the random median.
    for top_run, low_run in zip(runs(series("reference", "time_max")),
                                runs(series("reference", "time_min"))):
        band = [(x(lv), y(panels[0], v)) for lv, v in top_run]
        band += [(x(lv), y(panels[0], v)) for lv, v in reversed(low_run)]
        if len(band) > 2:
            d.polygon(band, fill=(200, 220, 255))
    for player, field, panel, colour, width in [
            ("random", "time_median", 0, (150, 150, 150), 1),
            ("reference", "time_median", 0, (30, 80, 200), 3),
            ("random", "holder_peak_median", 1, (150, 150, 150), 1),
            ("reference", "holder_peak_max", 1, (120, 170, 240), 1),
            ("reference", "holder_peak_median", 1, (30, 80, 200), 3)]:
        for run in runs(series(player, field)):
            pts = [(x(lv), y(panels[panel], v)) for lv, v in run]
            if len(pts) > 1:
                d.line(pts, fill=colour, width=width)
    legend = [((30, 80, 200), "reference player, median over seeds (band: least to most)"),
              ((120, 170, 240), "reference player, most"),
              ((150, 150, 150), "random player, median (grey tick: lost at every seed)"),
              ((255, 150, 150), "lost by the reference player at some seed")]
    lx, ly = LEFT, 8
    for colour, text in legend:
        width = 28 + d.textlength(text, font=small) + 30
        if lx + width > W - RIGHT:
            lx, ly = LEFT, ly + 24
        d.rectangle([lx, ly + 4, lx + 22, ly + 20], fill=colour)
        d.text((lx + 28, ly), text, fill=(0, 0, 0), font=small)
        lx += width
    d.text((W // 2 - 20, H - 30), "level, then the special weeks' games", fill=(0, 0, 0),
           font=font)
    im.save(args.out, "PNG", optimize=True)


if __name__ == "__main__":
    emoji_art.use_debian_python()
    main()
