"""Full-colour pictures from the Noto colour emoji font (Debian: fonts-noto-color-emoji, SIL OFL 1.1).

Shared by the generators and the picture tests. Needs Pillow (Debian: python3-pil), which
belongs to Debian's own /usr/bin/python3; `use_debian_python()` re-runs a script under it when
the python3 first on PATH has no Pillow.
"""
import os
import sys

FONT_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# The font holds one bitmap strike (136 x 128); this size selects it, anything else fails.
STRIKE = 109


def use_debian_python():
    try:
        import PIL  # noqa: F401
    except ImportError:
        if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != "/usr/bin/python3":
            os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
        raise SystemExit("needs Pillow: apt-get install python3-pil fonts-noto-color-emoji")


_font = None


def font():
    global _font
    if _font is None:
        from PIL import ImageFont
        _font = ImageFont.truetype(FONT_PATH, STRIKE)
    return _font


def glyph(text):
    """The glyph of text (one emoji, given as characters) cropped to its drawn pixels, RGBA."""
    from PIL import Image, ImageDraw
    im = Image.new("RGBA", (STRIKE * 2, STRIKE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((STRIKE // 2, STRIKE // 2), text, font=font(), embedded_color=True)
    box = im.getbbox()
    if box is None:
        raise ValueError("the emoji font has no picture for %r" % text)
    return im.crop(box)


def fitted(text, size, margin):
    """The glyph scaled to fit a size x size square less margin on each side, centred."""
    return fitted_into(glyph(text), size, size, margin)


def fitted_into(g, width, height, margin=0):
    """A glyph picture scaled to fit width x height less margin on each side, centred."""
    from PIL import Image
    k = min((width - 2 * margin) / g.width, (height - 2 * margin) / g.height)
    w, h = max(1, round(g.width * k)), max(1, round(g.height * k))
    # Scaled premultiplied, so transparent pixels do not bleed dark fringes into the edges.
    g = g.convert("RGBa").resize((w, h), Image.LANCZOS).convert("RGBA")
    out = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    out.alpha_composite(g, ((width - w) // 2, (height - h) // 2))
    return out


def emoji_text(codepoints):
    """"1F339" or "2764 FE0F" -> the characters."""
    return "".join(chr(int(c, 16)) for c in codepoints.split())


def write_or_check(write_all, root, description, script, folder="", expected=None):
    """A generator's command line: writes everything under --out (default root), or with --check
    writes into a temporary folder and fails when a committed file differs. With `expected` (the
    file names the script writes into `folder`), --check also fails on any other file there."""
    import argparse
    import filecmp
    import tempfile
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=root, help="the assets folder to write into")
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()
    if not args.check:
        print("wrote %d files under %s" % (len(write_all(args.out)),
                                           os.path.normpath(os.path.join(args.out, folder))))
        return
    with tempfile.TemporaryDirectory() as tmp:
        bad = []
        for path in write_all(tmp):
            rel = os.path.relpath(path, tmp)
            committed = os.path.join(args.out, rel)
            if not os.path.exists(committed) or not filecmp.cmp(path, committed, shallow=False):
                bad.append(rel)
        # A file left over from a name no longer in the table is not what the script writes.
        where = os.path.join(args.out, folder)
        if expected is not None and os.path.isdir(where):
            bad += [os.path.join(folder, f) for f in sorted(os.listdir(where)) if f not in expected]
        if bad:
            sys.exit("not as generated (run scripts/%s): %s" % (script, ", ".join(bad)))
        print("%s: files as generated" % script)


# --- how alike two pictures look ---------------------------------------------------------------

def main_colour(im):
    """Mean colour of the drawn pixels, weighted by their alpha."""
    px = im.convert("RGBA").getdata()
    tot = [0.0, 0.0, 0.0]
    wsum = 0.0
    for r, g, b, a in px:
        tot[0] += r * a
        tot[1] += g * a
        tot[2] += b * a
        wsum += a
    if wsum == 0:
        return (0.0, 0.0, 0.0)
    return tuple(c / wsum for c in tot)


def difference_hash(im):
    """64-bit difference hash of the picture laid on white: its rough shape and shading."""
    from PIL import Image
    base = Image.new("RGBA", im.size, (255, 255, 255, 255))
    base.alpha_composite(im.convert("RGBA"))
    small = list(base.convert("L").resize((9, 8), Image.BOX).getdata())
    bits = 0
    for y in range(8):
        for x in range(8):
            bits = (bits << 1) | (1 if small[y * 9 + x] > small[y * 9 + x + 1] else 0)
    return bits


def colour_distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def hash_distance(a, b):
    return bin(a ^ b).count("1")
