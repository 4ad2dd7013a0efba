"""Shaded and repeating shapes that the cast is made of. Paths use absolute M, L, Q, C and Z only."""
import math
import re

from svg import INK, LANTERN, RED, SKY, WHITE, circle, ellipse, group, line, mix, num, path, polygon, radial, shade

GOLD = "#ffc94a"
PINK = "#f7a3b0"
STRAW = "#e9c06c"
SOOT = "#3f3a56"
LEAF = "#58b368"
SCARLET = "#e2483f"


def _segments(d):
    for command, numbers in re.findall(r"([MLQC])([^MLQCZ]+)", d):
        values = [float(n) for n in numbers.split()]
        yield command, list(zip(values[::2], values[1::2]))


def _text(points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def polar(angle, rx, ry=None):
    """The point at `angle` degrees clockwise from the top of an ellipse."""
    return rx * math.sin(math.radians(angle)), -(ry or rx) * math.cos(math.radians(angle))


def symmetric(half):
    """Closes an outline's right half with its reflection."""
    segments = list(_segments(half))
    x, y = segments[-1][1][-1]
    d = half + (f" L{_text([(-x, y)])}" if x else "")
    for (command, points), (_, before) in zip(segments[:0:-1], segments[-2::-1]):
        d += f" {command}" + _text((-x, y) for x, y in points[-2::-1] + before[-1:])
    return d + "Z"


def _lit(colour, x, y, width, height):
    """A fill with a crescent of shade on the lower left."""
    radius = 0.56 * max(width, height) + 0.04 * min(width, height)
    return radial(x + 0.12 * width, y - 0.16 * height, radius, (0.9, colour), (0.925, mix(colour, "#7a2a55", 0.17)))


def form(d, colour, ink=3):
    """A path, shaded as a rounded solid."""
    xs, ys = zip(*(points[-1] for _, points in _segments(d)))
    for _, points in _segments(d):
        if len(points) > 1:
            xs += tuple((x + points[-1][0]) / 2 for x, _ in points[:-1])
            ys += tuple((y + points[-1][1]) / 2 for _, y in points[:-1])
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    return path(d, _lit(colour, (left + right) / 2, (top + bottom) / 2, right - left, bottom - top), ink)


def even(half, colour, ink=3):
    return form(symmetric(half), colour, ink)


def ball(x, y, rx, ry, colour, ink=3):
    return ellipse(x, y, rx, ry, _lit(colour, x, y, 2 * rx, 2 * ry), ink)


def fluff(x, y, rx, ry, colour, tufts=10, depth=0.3, ink=3):
    """An ellipse with a scalloped edge: wool, a mane, a cloud."""
    def at(step, reach):
        dx, dy = polar(360 * step / tufts, rx * reach, ry * reach)
        return x + dx, y + dy

    d = "M" + _text([at(0, 1)]) + "".join(
        " C" + _text([at(i + 0.1, 1 + depth), at(i + 0.9, 1 + depth), at(i + 1, 1)]) for i in range(tufts))
    return form(d + "Z", colour, ink)


def star(x, y, outer, inner, points, colour, ink=3):
    corners = (polar(180 * i / points, inner if i % 2 else outer) for i in range(2 * points))
    return polygon([(x + dx, y + dy) for dx, dy in corners], colour, ink)


def leaf(x, y, length, angle, colour=LEAF, width=0.36, ink=2.5):
    """A pointed leaf or feather growing from (x, y); angle 0 is straight up."""
    half = f"M0 0 Q{num(length * width * 1.2)} {num(-length * 0.5)} 0 {num(-length)}"
    return group(path(symmetric(half), colour, ink), line(f"M0 -2 L0 {num(-length * 0.65)}", shade(colour), 1.5),
                 x=x, y=y, rotate=angle)


def blossom(x, y, r, colour=PINK, ink=1.5):
    return [fluff(x, y, r * 0.6, r * 0.6, colour, 5, 1.2, ink), circle(x, y, r * 0.28, LANTERN, 0)]


def dots(colour, r, *points, ink=0):
    return [circle(x, y, r, colour, ink) for x, y in points]


def gleam(d, width=3):
    return line(d, WHITE, width, 0.5)


def sparkle(x, y, r, colour=LANTERN, ink=0):
    return group(path(symmetric("M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10"), colour, ink), x=x, y=y, scale=r / 10)


def heart(x, y, r, colour=RED, tilt=0):
    return group(path(symmetric("M0 -4 C4 -13 19 -3 0 10"), colour, 2), gleam("M-6 -2 Q-6 -4 -4 -4", 1.8),
                 x=x, y=y, scale=r / 10, rotate=tilt)


def drop(x, y, r, colour=SKY, ink=2):
    return group(path(symmetric("M0 -10 C4 -3 11 7 0 8"), colour, ink), x=x, y=y, scale=r / 8)


def cloud(x, y, width, colour=WHITE):
    outline = ("M-38 12 C-56 12 -54 -8 -39 -6 C-38 -20 -20 -19 -15 -11 C-10 -21 9 -21 14 -11 C22 -20 39 -16 38 -5 "
               "C54 -7 56 13 37 12 C32 22 16 21 12 15 C6 23 -10 23 -14 15 C-20 21 -34 21 -38 12Z")
    return group(form(outline, colour, 2.6),
                 line("M-28 8 C-38 0 -24 -9 -19 -1 Q-18 4 -24 3 M26 9 C38 2 26 -9 19 -1 Q18 4 24 3",
                      mix(colour, SKY, 0.6), 2),
                 x=x, y=y, scale=width / 100)


def enlarged(*parts, scale, **placing):
    """A group for close-ups, with the ink thinned so that it does not grow as fast as the drawing."""
    keep = scale ** -0.42

    def thin(match):
        width = float(match[1])
        # An ink line wider than any pen is the outline under a cord.
        return f'stroke="{INK}" stroke-width="{num(width * keep if width <= 5 else width - 5 * (1 - keep))}"'

    return re.sub(f'stroke="{INK}" stroke-width="([\\d.]+)"', thin, group(*parts, scale=scale, **placing))
