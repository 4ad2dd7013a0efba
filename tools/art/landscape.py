"""Skies, mountains and the battlefield's backdrops."""
from props import *

# The backdrops reach this far beyond the 640 x 380 field, for wide screens, tall screens and camera moves.
LEFT, RIGHT, TOP = -180, 820, -270
WIDTH = RIGHT - LEFT

DUSK = ("#2f2a66", "#54428f", "#dd7a9b", "#ffd08f")
NIGHT = ("#0f0d26", "#191a48", "#393a82", "#7556a8")
DAY = ("#5aa9e6", "#7cc4f2", "#c5ebf7", "#fff3d0")
DUSK_HILLS = ("#b072ad", "#8f62a5", "#62558f", "#3f6f78")
NIGHT_HILLS = ("#4d4590", "#38366f", "#282a58", "#1d3350")
DAY_HILLS = ("#a9cfe3", "#82b4cf", "#6aa99f", "#4b9177")


def sky(colours, left, top, width, height, stops=(0, 0.35, 0.75, 1)):
    return rect(left, top, width, height, linear(0, top, 0, top + height, *zip(stops, colours)), ink=0)


def stars(count, *box):
    return [group(sparkle(6) if size > 0.92 else circle(0, 0, 1.5, CREAM, 0), x=x, y=y, opacity=size - 0.15)
            for x, y, size in scatter(3, count, *box)]


def sun(r=30):
    return [glow(0, 0, r * 3.4, "#ffe2a0", 0.7), circle(0, 0, r * 1.28, "#ffe9b8", 0, 0.3),
            circle(0, 0, r, "#fff3cf", 0)]


def moon(r=32):
    return [glow(0, 0, r * 3, "#b9c6ff", 0.5), circle(0, 0, r, "#f3f1ff", 0),
            [circle(x * r, y * r, k * r, "#d8d6f3", 0)
             for x, y, k in ((-.35, -.3, .2), (.35, .1, .26), (-.2, .5, .13))]]


def mist(colour):
    """A long cloud with a flat underside."""
    return [path("M-80 10 C-92 10 -92 -2 -78 -2 H-52 C-54 -20 -28 -26 -20 -14 C-12 -36 26 -32 26 -12 "
                 "C38 -20 52 -12 50 -2 H84 C96 -2 96 10 84 10Z", colour, 0),
            line("M-10 0 c-2 -16 20 -16 18 -4 c-1 6 -9 5 -9 1 M-58 20 H10 M26 20 H40", light(colour, 0.5), 3)]


def ridge(colour, haze, left, right, foot, height, span, seed):
    """A range of round-shouldered peaks that fade into `haze` at their feet."""
    chance = random.Random(seed)
    outline, x, y = f"M{left} {foot} V{num(foot - height * 0.4)}", left, foot - height * 0.4
    for i in range(2 * math.ceil((right - left) / span) + 4):
        step = span * chance.uniform(0.4, 0.65)
        to = foot - height * (chance.uniform(0.45, 0.62) if i % 2 else chance.uniform(0.78, 1))
        near, far = (0.3, 0.5) if i % 2 else (0.5, 0.7)
        outline += f" C{num(x + step * near)} {num(y)} {num(x + step * far)} {num(to)} {num(x + step)} {num(to)}"
        x, y = x + step, to
    return path(outline + f" V{foot}Z", linear(0, foot - height * 0.8, 0, foot, (0, colour), (1, haze)), 0)


def mountains(colours, left, right, foot, height, seed=1):
    far, middle, near, wood = colours
    chance = random.Random(seed)
    return [ridge(far, light(far, 0.3), left, right, foot, height, height * 1.1, seed),
            ridge(middle, far, left, right, foot, height * 0.74, height * 1.7, seed + 1),
            ridge(near, mix(near, middle, 0.5), left, right, foot, height * 0.46, height * 1.5, seed + 2),
            [at(x + chance.uniform(-25, 25), foot - height * 0.14, pine(wood, shade(wood, 0.4)),
                height / 140 * chance.uniform(0.35, 0.62), flip=chance.random() < 0.5)
             for x in range(left + 20, right, round(height * 0.55))],
            ridge(wood, wood, left, right, foot, height * 0.27, height * 0.4, seed + 3)]


def birds(x, y, colour):
    return [at(x + dx, y + dy, line("M-7 -2 q4 -3 7 2 q3 -5 7 -2", colour, 1.8), k)
            for dx, dy, k in ((0, 0, 1), (20, -9, 0.8), (34, 4, 0.7))]


def fever():
    return [sky(("#8a1f7a", "#f72469", "#ff8a3d", "#ffe27a"), LEFT, TOP, WIDTH, 500, (0, 0.45, 0.78, 1)),
            group(rays(760, LANTERN, 20), x=320, y=220, opacity=0.25), glow(320, 200, 260, CREAM, 0.6),
            [at(x, y, sparkle(13), k) for x, y, k in scatter(8, 46, LEFT, TOP, RIGHT, 170)]]


def draw():
    def backdrop(name, top, height, *parts):
        save(f"field/{name}", WIDTH, height, at(-LEFT, -top, parts))

    stops = (0.1, 0.52, 0.76, 0.92)
    backdrop("sky", TOP, 500, sky(DUSK, LEFT, TOP, WIDTH, 500, stops), stars(90, LEFT, TOP, RIGHT, 45),
             at(345, 112, sun()), birds(262, 108, "#7b4a86"))
    backdrop("sky_night", TOP, 500, sky(NIGHT, LEFT, TOP, WIDTH, 500, stops), stars(190, LEFT, TOP, RIGHT, 140),
             at(566, 28, moon(26)))
    backdrop("fever", TOP, 500, fever())
    backdrop("hills", 80, 150, mountains(DUSK_HILLS, LEFT, RIGHT, 230, 132))
    backdrop("hills_night", 80, 150, mountains(NIGHT_HILLS, LEFT, RIGHT, 230, 132),
             [glow(x, y, 9 * k, SKY, 0.9) for x, y, k in scatter(5, 22, LEFT, 160, RIGHT, 205)])
    backdrop("night_veil", 200, 250, rect(LEFT, 200, WIDTH, 250, linear(
        0, 200, 0, 450, (0, "#1d2450", 0), (0.04, "#1d2450", 0.62), (1, "#2c2470", 0.45)), ink=0))
    save("field/clouds", 700, 260, [group(mist(colour), x=x, y=y, scale=k, opacity=0.5) for x, y, k, colour in (
        (160, 135, 0.9, "#d9a3d0"), (400, 205, 0.62, "#ffd9cf"), (545, 150, 0.75, "#f0b3cf"),
        (340, 45, 1, "#8d79c0"), (110, 215, 0.45, "#ffd9cf"))])
