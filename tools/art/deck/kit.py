"""The props, and the further shapes that cards and reward pictures share."""
from cast.shapes import ball, dots, enlarged, even, fluff, form, polar
from cast.shapes import leaf as feather
from props import *

TIMBER = "#d39a5c"
BRASS = "#e8b04a"
BRONZE = "#6fae9b"
CELADON = "#9ad8c2"
SILVER = "#d5dcf2"
NAVY = "#39437e"
BAMBOO = "#9cc45f"
FIVE_COLOURS = (SCARLET, GOLD, JADE, BLUE, PINK)
GRADES = ("#c9a877", "#6cc070", "#55a8ee", "#a872ee", "#ffc53d", "#ff5470", "#9ff3ee")


def save_centred(name, width, height, picture):
    save(name, width, height, at(width / 2, height / 2, picture))


def big(x, y, thing, scale, rotate=0, flip=False):
    """Like `at`, but keeps the outline fine."""
    return enlarged(thing, scale=scale, x=x, y=y, rotate=rotate, flip=flip)


def hoop(r, colour, width=3, opacity=1, ry=None):
    ry = ry or r
    return line(f"M{-r} 0 A{r} {ry} 0 0 1 {r} 0 A{r} {ry} 0 0 1 {-r} 0Z", colour, width, opacity)


def eye(x, y, r=4):
    return [ellipse(x, y, r * 0.85, r, INK, 0), circle(x - r * 0.25, y - r * 0.35, r * 0.36, WHITE, 0)]


def blush(x, y):
    return ellipse(x, y, 5.5, 3.4, "#f2788b", 0, 0.6)


def smile(gap=12):
    return [eye(-gap, 0), eye(gap, 0), mirrored(blush(gap + 8, 8)), line("M-5 6 Q0 12 5 6", INK, 2.4)]


def droplet(x, y, size=1, colour=SKY, rotate=0):
    return at(x, y, path("M0 -10 C4 -3 11 7 0 8 C-11 7 -4 -3 0 -10Z", colour, 2), size, rotate)


def tassel(x, y, colour=SCARLET, size=1):
    return at(x, y, [line("M0 0 V10", INK, 2.5), path("M-3 12 H3 L7 34 Q0 37 -7 34Z", colour, 2.4),
                     line("M-2 22 V32 M2 22 V32", shade(colour), 1.2), circle(0, 11, 4, GOLD, 2)], size)


def clouds(*spots, fill=CREAM):
    return [at(x, y, cloud(fill, 2.6 / size), size, flip=x > 0) for x, y, size in spots]


def waves(y, width=140, colour=WATER):
    """A band of sea, 24 deep, with its crests at `y`."""
    step = width / 5
    crests = f"q{step * 0.45:.1f} 2 {step * 0.7:.1f} -12 q0 12 {step * 0.3:.1f} 12 " * 5
    curls = " ".join(f"M{x - 7:.1f} {y + 19} q7 3 13 -4" for x in spread(-width * 0.33, width * 0.33, 4))
    return [path(f"M{-width / 2} {y + 12} {crests} q-4 16 -22 16 H{22 - width / 2} q-18 0 -22 -16Z", colour),
            line(curls, CREAM, 2.5)]


def note(x, y, colour=PINK):
    return at(x, y, [cord("M5 0 V-18 q3 6 9 6", colour, 2.5, 1.8), ellipse(0, 1, 6.5, 5, colour, 2)])


def orb(r, colour):
    return [circle(0, 0, r, radial(-r * 0.3, -r * 0.35, r * 1.4, (0, WHITE), (0.45, colour), (1, shade(colour, 0.35)))),
            at(-r * 0.38, -r * 0.42, ellipse(0, 0, r * 0.24, r * 0.13, WHITE, 0), 1, -40)]


def comma_jade(x, y, size=1):
    return at(x, y, path("M0 -6 C9 -6 8 8 -4 10 Q0 5 -3 3 C-8 0 -5 -6 0 -6Z", JADE, 1.8), size)


def woodaxe(steel, haft=WOOD, trim=None):
    """Upright, 130 long, with the blade to the left."""
    return [cord("M0 62 V-56", haft, 9), line("M-4 34 l8 -4 M-4 43 l8 -4 M-4 52 l8 -4", trim or shade(haft), 3),
            form("M15 -50 L15 -20 Q-16 -24 -36 4 Q-66 -30 -40 -68 Q-18 -46 15 -50Z", steel),
            path("M-40 -63 Q-61 -30 -36 -1 L-31 -7 Q-48 -30 -35 -59Z", light(steel, 0.75), 0),
            rect(-7, -53, 15, 35, trim or shade(steel, 0.15), 3, 2.5),
            trim and line("M-16 -30 c-14 4 -18 -14 -7 -13 c5 1 4 7 0 6", shade(steel, 0.35), 2.4)]


def swift(coat=NAVY, breast=CREAM, throat=None):
    """A long-tailed bird in flight to the right, 130 across."""
    return [form("M4 -8 Q4 -44 34 -58 Q30 -26 22 -4Z", shade(coat)),
            path("M-18 6 L-68 14 L-40 21 L-58 44 L-12 22Z", coat),
            form("M-28 16 Q-6 -6 14 -12 C22 -30 52 -24 50 -2 C46 26 4 36 -28 16Z", coat),
            path("M-18 19 Q14 14 28 2 L47 2 C40 24 6 32 -18 19Z", breast, 0),
            throat and ellipse(39, 3, 9, 7, throat, 0), path("M49 -10 L63 -5 L49 1Z", GOLD, 2.4),
            form("M16 2 Q2 -44 -52 -54 Q-44 -40 -36 -35 L-40 -31 Q-32 -20 -24 -18 L-26 -13 Q-10 8 16 2Z",
                 light(coat, 0.12)),
            line("M-28 -38 Q-6 -30 4 -10", light(coat, 0.5), 3), circle(36, -10, 5.5, WHITE, 0), eye(37, -10, 3.8)]
