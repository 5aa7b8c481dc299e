"""Set-up shared by the generators that draw their pictures with Pillow (Debian: python3-pil).

Each picture is drawn at SS times its size on a clear canvas and scaled down for smooth edges;
it is saved as a 32-bit PNG, the pixels the renderer reads.
"""
import os

# The assets folder the generators write into unless told otherwise.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SS = 4  # drawn at four times the size


def canvas(width, height):
    """A clear picture of SS times the size given, and a pen on it."""
    from PIL import Image, ImageDraw
    im = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 0))
    return im, ImageDraw.Draw(im)


def shrink(im, width, height):
    """The drawn picture at its own size."""
    from PIL import Image
    return im.resize((width, height), Image.LANCZOS)


def save(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Always RGBA: the renderer reads 32-bit pixels.
    im.convert("RGBA").save(path, format="PNG", optimize=True)
