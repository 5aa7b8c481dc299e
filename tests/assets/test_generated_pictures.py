"""The generated pictures: the tile faces under assets/Sprites/Tiles, the UI sprites under
assets/Sprites/UI, and the generators that write them.

Runs under Debian's /usr/bin/python3 (Pillow); ctest registers it twice, once for the tile faces
(CommittedFaces TileGenerator) and once for the UI (UiGenerator), so the two run side by side.
"""
import csv
import itertools
import os
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(REPO, "assets")
TILES = os.path.join(ASSETS, "Sprites", "Tiles")
GENERATOR = os.path.join(REPO, "scripts", "gen_level_content.py")
UI_GENERATOR = os.path.join(REPO, "scripts", "gen_art_and_sounds.py")
PICTURES = os.path.join(REPO, "scripts", "tile_pictures.csv")
sys.path.insert(0, os.path.join(REPO, "scripts"))

import emoji_art  # noqa: E402
from PIL import Image  # noqa: E402

# Faces of one pack must differ by at least this much in main colour (RGB distance of the
# alpha-weighted mean) and in shape (bits of the 8x8 difference hash): below that, two faces
# blur together at the holder's size.
MIN_COLOUR = 60
MIN_SHAPE = 18


def tile_types():
    with open(os.path.join(ASSETS, "Configs", "ConfigObjects.csv"), newline="") as f:
        return [(r["PackID"], r["ID"]) for r in csv.DictReader(f)]


def files_under(root):
    out = {}
    for folder, _, names in os.walk(root):
        for n in names:
            path = os.path.join(folder, n)
            with open(path, "rb") as f:
                out[os.path.relpath(path, root)] = f.read()
    return out


def run_generator(out, pictures=PICTURES):
    return subprocess.run([sys.executable, GENERATOR, "--out", out, "--pictures", pictures],
                          capture_output=True, text=True, timeout=120)


class CommittedFaces(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.types = tile_types()
        cls.faces = {}
        for _, tid in cls.types:
            path = os.path.join(TILES, tid + ".png")
            if os.path.exists(path):
                cls.faces[tid] = Image.open(path).convert("RGBA")

    def test_every_tile_type_has_one_picture_and_nothing_else(self):
        self.assertEqual(len(self.types), 536)
        ids = {tid for _, tid in self.types}
        self.assertEqual(set(self.faces), ids, "types without a face picture")
        on_disk = {n[:-4] for n in os.listdir(TILES) if n.endswith(".png")}
        self.assertEqual(on_disk - ids, set(), "face pictures of no tile type")
        for tid, im in self.faces.items():
            self.assertEqual(im.size, (96, 96), tid)
            self.assertIsNotNone(im.getbbox(), tid + " is blank")

    def test_no_two_pictures_are_equal(self):
        seen = {}
        for tid, im in self.faces.items():
            px = im.tobytes()
            self.assertNotIn(px, seen, "%s looks exactly like %s" % (tid, seen.get(px)))
            seen[px] = tid

    def test_faces_of_one_pack_differ_in_colour_and_shape(self):
        packs = {}
        for pack, tid in self.types:
            packs.setdefault(pack, []).append(tid)
        measure = {tid: (emoji_art.main_colour(im), emoji_art.difference_hash(im))
                   for tid, im in self.faces.items()}
        close = []
        for pack, ids in packs.items():
            for a, b in itertools.combinations(ids, 2):
                colour = emoji_art.colour_distance(measure[a][0], measure[b][0])
                shape = emoji_art.hash_distance(measure[a][1], measure[b][1])
                if colour < MIN_COLOUR or shape < MIN_SHAPE:
                    close.append("%s: %s ~ %s (colour %.0f, shape %d)" % (pack, a, b, colour, shape))
        self.assertEqual(close, [])


class SeasonFaces(unittest.TestCase):
    """The seasonal packs' faces under assets/Sprites/SeasonTiles (written by gen_theme_art.py)."""
    # As many as each season's pack draws from in game (SeasonalTiles).
    PACKS = {"Xmas": 28, "Valentine": 40, "Easter": 40, "MotherDay": 40, "Summer": 40}
    # Two faces of one pack closer than this in both main colour and shape read as one at tile
    # size (a seasonal pack is a picture set of its own, looser than the level packs' rule).
    NEAR_COLOUR = 30
    NEAR_SHAPE = 14

    def test_each_pack_has_a_face_at_every_position_and_no_two_look_alike(self):
        folder = os.path.join(ASSETS, "Sprites", "SeasonTiles")
        found = {}
        for n in sorted(os.listdir(folder)):
            stem, _, word = n[:-len(".png")].partition("_")
            found.setdefault(word, []).append(stem)
        self.assertEqual(set(found), set(self.PACKS))
        for word, count in self.PACKS.items():
            self.assertEqual(found[word], ["Cube.%03d" % i for i in range(count)], word)
            faces = []
            for stem in found[word]:
                im = Image.open(os.path.join(folder, "%s_%s.png" % (stem, word))).convert("RGBA")
                self.assertEqual(im.size, (96, 96), stem + word)
                self.assertIsNotNone(im.getbbox(), stem + word)
                faces.append((stem, emoji_art.main_colour(im), emoji_art.difference_hash(im)))
            close = ["%s ~ %s" % (a[0], b[0]) for a, b in itertools.combinations(faces, 2)
                     if emoji_art.colour_distance(a[1], b[1]) < self.NEAR_COLOUR
                     and emoji_art.hash_distance(a[2], b[2]) < self.NEAR_SHAPE]
            self.assertEqual(close, [], word)


class TileGenerator(unittest.TestCase):
    def test_two_runs_write_the_same_bytes_as_the_committed_files(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            with ThreadPoolExecutor(2) as pool:
                runs = list(pool.map(run_generator, [a, b]))
            for r in runs:
                self.assertEqual(r.returncode, 0, r.stderr)
            first, second = files_under(a), files_under(b)
        self.assertEqual(len(first), 536 + 5)
        self.assertEqual(first.keys(), second.keys())
        differ = [k for k in first if first[k] != second[k]]
        self.assertEqual(differ, [], "a second run wrote other bytes")
        self.assertEqual(stale_files(first), [], "committed files differ from the generator's output: rerun it")

    def test_refuses_a_table_that_would_give_two_types_one_picture_or_none(self):
        with open(PICTURES, newline="") as f:
            header, *rows = list(csv.reader(f))
        # Glyphs the table leaves unused, so an edit trips only the fault it is meant to show.
        used = {r[1] for r in rows}
        spare = [g for g in ("1F4AF", "2B55", "1F6D1") if g not in used][:2]
        self.assertEqual(len(spare), 2)
        first, second = rows[0][0], rows[1][0]

        def with_glyphs(glyphs):
            # glyphs: type ID -> new glyph; any other row already using one of them gets a spare one.
            taken = {g.split()[0] for g in glyphs.values()}
            return [[r[0], glyphs.get(r[0], r[1] if r[1].split()[0] not in taken else spare[0])] + r[2:]
                    for r in rows]

        cases = [
            ("a glyph twice", [rows[0], [second, rows[0][1]] + rows[1][2:]] + rows[2:],
             "%s and %s share the picture" % (first, second)),
            ("a glyph the font lacks", with_glyphs({first: "1F6D4"}), "%s: the emoji font has no picture" % first),
            ("a type left out", rows[1:], "without a picture (%s)" % first),
            ("a type twice", rows + [[first, spare[0], "n", "t"]], "%s has two pictures" % first),
            ("an unknown type", rows + [["T999Rose", spare[0], "n", "t"]], "not tile types: T999Rose"),
            # U+2764 with and without the emoji selector: two spellings, one drawing.
            ("one drawing under two spellings", with_glyphs({first: "2764", second: "2764 FE0F"}),
             "%s and %s get the same picture" % (first, second)),
        ]
        for name, table_rows, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as out:
                table = os.path.join(out, "pictures.csv")
                with open(table, "w", newline="") as f:
                    csv.writer(f, lineterminator="\n").writerows([header] + table_rows)
                r = run_generator(out, table)
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(message, r.stderr)


class UiGenerator(unittest.TestCase):
    def test_writes_the_committed_sprites_and_sounds_and_no_others(self):
        with tempfile.TemporaryDirectory() as out:
            r = subprocess.run([sys.executable, UI_GENERATOR, "--out", out], capture_output=True, text=True,
                               timeout=300)
            self.assertEqual(r.returncode, 0, r.stderr)
            written = files_under(out)
        self.assertEqual(stale_files(written), [], "committed files differ from the generator's output: rerun it")
        # Sounds/Linking is written by scripts/gen_linking_sounds.py, checked by its own --check.
        others = {"Sounds/Linking"}
        for folder in ("Sprites/UI", "Sprites/Flags", "Sprites/MissionPass", "Sprites/Tournament", "Sounds"):
            committed = {os.path.join(folder, n) for n in os.listdir(os.path.join(ASSETS, folder))} - others
            self.assertEqual(committed - set(written), set(), "committed files the generator no longer writes")


def stale_files(written):
    """Files of written (relative path -> bytes) whose committed copy under assets/ differs."""
    stale = []
    for rel, data in written.items():
        path = os.path.join(ASSETS, rel)
        if not os.path.exists(path):
            stale.append(rel)
            continue
        with open(path, "rb") as f:
            if f.read() != data:
                stale.append(rel)
    return stale


if __name__ == "__main__":
    unittest.main(verbosity=2)
