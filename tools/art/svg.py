"""The palette and the drawing words that every picture is made of.

Each function returns SVG markup as a string. Only what the game's rasteriser understands is offered:
paths, basic shapes, groups, transforms, opacity and gradients.
"""
import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "data" / "art"

INK = "#3b2a35"
BARS = "#1f1c35"
PAGE = "#2b2747"
ROW = "#4a4470"
PAPER = "#fdeebe"
CREAM = "#fff8ec"
LANTERN = "#ffd978"
WOOD = "#9a5b34"
AMBER = "#ffb53d"
BLUE = "#5b86d1"
ROSE = "#d83073"
RED = "#f72469"
SKY = "#5dc5ff"
JADE = "#3dbb8f"
SKIN = "#ffe0c4"
WHITE = "#ffffff"

_gradients = {}


def num(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def mix(colour, other, amount):
    a, b = ([int(c[i:i + 2], 16) for i in (1, 3, 5)] for c in (colour, other))
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def shade(colour, amount=0.22):
    return mix(colour, "#3b1f45", amount)


def light(colour, amount=0.4):
    return mix(colour, CREAM, amount)


def _paint(fill, ink, opacity, stroke=INK):
    """`ink` is the outline's width; 0 leaves it off."""
    paint = f'fill="{fill}"'
    if ink:
        paint += f' stroke="{stroke}" stroke-width="{num(ink)}"'
    return paint + (f' opacity="{num(opacity)}"' if opacity != 1 else "")


def path(d, fill, ink=3, opacity=1):
    return f'<path d="{d}" {_paint(fill, ink, opacity)}/>'


def line(d, colour=INK, width=3, opacity=1):
    return f'<path d="{d}" {_paint("none", width, opacity, colour)}/>'


def cord(d, colour, width, ink=3):
    """A thick line with an outline: a limb, a rope, a handle."""
    return line(d, INK, width + 2 * ink) + line(d, colour, width)


def ellipse(x, y, rx, ry, fill, ink=3, opacity=1):
    return f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" {_paint(fill, ink, opacity)}/>'


def circle(x, y, r, fill, ink=3, opacity=1):
    return ellipse(x, y, r, r, fill, ink, opacity)


def rect(x, y, w, h, fill, r=0, ink=3, opacity=1):
    corner = f' rx="{num(r)}"' if r else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} '
            f'{_paint(fill, ink, opacity)}/>')


def polygon(points, fill, ink=3, opacity=1):
    return path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z", fill, ink, opacity)


def shadow(x, y, rx, ry=None):
    return ellipse(x, y, rx, ry or rx / 4, INK, 0, 0.22)


def _join(parts):
    return "\n".join(p if isinstance(p, str) else _join(p) for p in parts if p)


def group(*parts, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1):
    """Parts are markup or lists of it, drawn in order. `scale` is a number or an (x, y) pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    sx = -sx if flip else sx
    steps = [f"translate({num(x)} {num(y)})" if x or y else "",
             f"rotate({num(rotate)})" if rotate else "",
             f"scale({sx:.4g} {sy:.4g})" if (sx, sy) != (1, 1) else ""]
    transform = " ".join(filter(None, steps))
    attributes = (f' transform="{transform}"' if transform else "") + (
        f' opacity="{num(opacity)}"' if opacity != 1 else "")
    return f"<g{attributes}>\n{_join(parts)}\n</g>"


def mirrored(*parts):
    """The parts and their reflection in x = 0."""
    return _join([parts, group(*parts, flip=True)])


def _gradient(tag, geometry, stops):
    body = "".join(f'<stop offset="{num(s[0])}" stop-color="{s[1]}" stop-opacity="{num(s[2] if len(s) > 2 else 1)}"/>'
                   for s in stops)
    markup = f'<{tag} id="@" gradientUnits="userSpaceOnUse" {geometry}>{body}</{tag}>'
    return f"url(#g{_gradients.setdefault(markup, len(_gradients))})"


def linear(x1, y1, x2, y2, *stops):
    """A fill. Each stop is (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"', stops)


def radial(x, y, r, *stops):
    return _gradient("radialGradient", f'cx="{num(x)}" cy="{num(y)}" r="{num(r)}"', stops)


def glow(x, y, r, colour=LANTERN, strength=0.6):
    return circle(x, y, r, radial(x, y, r, (0, colour, strength), (1, colour, 0)), 0)


def save(name, width, height, *parts):
    """Writes data/art/<name>.svg, which the game knows as the sprite `name`."""
    body = _join(parts)
    # Gradients are numbered per file, so that one picture's change leaves the others' files alone.
    used = list(dict.fromkeys(re.findall(r"url\(#g(\d+)\)", body)))
    markups = list(_gradients)
    defs = "".join(markups[int(n)].replace("@", f"g{i}") for i, n in enumerate(used))
    body = re.sub(r"url\(#g(\d+)\)", lambda m: f"url(#g{used.index(m[1])})", body)
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        + (f"<defs>{defs}</defs>\n" if defs else "")
        + f'<g stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n</svg>\n')
