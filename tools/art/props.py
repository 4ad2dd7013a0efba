"""Things that many pictures share.

Each is drawn about the origin, to be placed with `at`. What stands has its foot there; what floats, its middle.
"""
import math
import random

from svg import *

DOUGH = "#f6c56b"
CRUST = "#a8571f"
SYRUP = "#7a3b1a"
GOLD = "#ffcb45"
CLAY = "#8f5136"
IRON = "#4a4562"
STONE = "#aaa2b8"
STRAW = "#e6b866"
TILE = "#4b5580"
LEAF = "#5fae6b"
PINE = "#35806f"
FLAME = "#ff7a3d"
SCARLET = "#e2493f"
PINK = "#ff9fc0"
WATER = "#58b4dd"
VIOLET = "#8d62c9"


def at(x, y, thing, scale=1, rotate=0, flip=False):
    return group(thing, x=x, y=y, scale=scale, rotate=rotate, flip=flip)


def around(count, thing, start=0):
    """`thing` repeated evenly about the origin."""
    return [group(thing, rotate=start + 360 * i / count) for i in range(count)]


def spread(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def scatter(seed, count, left, top, right, bottom):
    """(x, y, size) at random in a box, the same at every run, far ones first. Sizes run from 0.6 to 1."""
    chance = random.Random(seed)
    spots = [(chance.uniform(left, right), chance.uniform(top, bottom), chance.uniform(0.6, 1)) for _ in range(count)]
    return sorted(spots, key=lambda spot: spot[1])


def blob(circles, fill, ink=3):
    """Circles (x, y, r) melted into one shape with one outline."""
    return [[circle(x, y, r + ink / 2, INK, 0) for x, y, r in circles if ink],
            [circle(x, y, r - ink / 2, fill, 0) for x, y, r in circles]]


def shine(d, width=4):
    return line(d, WHITE, width, 0.6)


def star(r, fill=LANTERN, ink=3, points=5, waist=0.52):
    corners = [(r * (waist if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
    return polygon([(d * math.sin(a), -d * math.cos(a)) for d, a in corners], fill, ink)


def sparkle(r=10, fill=CREAM, ink=0):
    k = num(r * 0.16)
    return path(f"M0 -{r} Q{k} -{k} {r} 0 Q{k} {k} 0 {r} Q-{k} {k} -{r} 0 Q-{k} -{k} 0 -{r}Z", fill, ink)


def sparkles(*spots, fill=CREAM):
    return [at(x, y, sparkle(r, fill)) for x, y, r in spots]


def rays(r, fill, count=12):
    half = r * math.tan(math.pi / count / 2)
    return around(count, polygon([(0, 0), (-half, -r), (half, -r)], fill, 0))


def heart(fill=RED, ink=3):
    return [path("M0 34 C-58 -2 -30 -50 0 -20 C30 -50 58 -2 0 34Z", fill, ink), shine("M-27 -10 Q-26 -21 -16 -21")]


def flame(outer=FLAME, inner=LANTERN, ink=3):
    return [path("M0 0 C-34 0 -38 -32 -24 -52 Q-21 -42 -14 -40 Q-16 -66 6 -80 Q4 -60 20 -48 C38 -32 32 0 0 0Z",
                 outer, ink),
            path("M0 -5 C-20 -5 -18 -26 -8 -32 Q-4 -26 0 -30 Q0 -40 4 -44 C22 -26 20 -5 0 -5Z", inner, 0)]


def steam(colour=WHITE):
    return line("M0 0 q-8 -8 0 -16 t0 -16", colour, 5, 0.75)


def cloud(fill=CREAM, ink=3):
    """A curled cloud, 110 wide."""
    return [path("M-38 18 C-60 18 -58 -10 -36 -8 C-36 -32 -2 -36 6 -16 C20 -28 40 -16 36 -2 C58 -4 60 18 40 18Z",
                 fill, ink),
            line("M-24 4 c-2 -16 20 -16 18 -4 c-1 6 -9 5 -9 1 M14 9 q12 3 16 -5", shade(fill, 0.2), 3)]


def hotteok(dough=DOUGH, toast="#dd8f36", syrup=SYRUP, seeds=True):
    """88 wide. `syrup` may be None."""
    return [ellipse(0, 4, 44, 31, mix(toast, SYRUP, 0.5)), ellipse(0, -3, 44, 29, dough),
            ellipse(0, -4, 33, 20, toast, 0), ellipse(-3, -6, 22, 12, shade(toast, 0.14), 0),
            syrup and path("M8 9 Q22 7 24 17 Q26 31 19 32 Q12 32 13 22 Q6 19 8 9Z", syrup, 0),
            line("M-35 -12 Q-27 -24 -11 -26", light(dough, 0.8), 4),
            [ellipse(x, y, 3, 1.7, "#fff3cf", 0) for x, y in ((-12, -7), (4, -11), (14, -3), (-3, 1)) if seeds]]


def jade(colour=JADE):
    return [polygon([(0, -40), (35, -20), (35, 20), (0, 40), (-35, 20), (-35, -20)], colour, 4),
            polygon([(0, -37), (32, -19), (0, 0), (-32, -19)], light(colour, 0.55), 0),
            polygon([(0, 0), (33, -19), (33, 19), (0, 38)], shade(colour, 0.25), 0),
            polygon([(0, -22), (19, -11), (19, 11), (0, 22), (-19, 11), (-19, -11)], light(colour, 0.25), 0),
            at(-14, -16, sparkle(11))]


def lotus(colour=PINK):
    petal = "M0 0 C-24 -14 -18 -44 0 -60 C18 -44 24 -14 0 0Z"
    return [mirrored(at(2, 0, path(petal, mix(colour, ROSE, 0.55), 4), 0.74, 76),
                     at(2, 0, path(petal, mix(colour, ROSE, 0.2), 3.3), 0.92, 38)),
            path(petal, light(colour)), line("M0 -10 V-30", colour, 3)]


def flower(fill=PINK, ink=0, eye=LANTERN):
    petals = [(6 * math.sin(i * 1.257), -6 * math.cos(i * 1.257), 5 + ink / 2) for i in range(5)]
    return [blob(petals, fill, ink), circle(0, 0, 2.8, eye, 0)]


def leaf(fill=LEAF, ink=2.5):
    return [path("M0 0 Q-13 -14 0 -30 Q13 -14 0 0Z", fill, ink), line("M0 -4 V-20", shade(fill), 1.5)]


def jar(colour=CLAY):
    return [shadow(0, 0, 30), path("M-19 0 C-38 -20 -36 -46 -18 -56 H18 C36 -46 38 -20 19 0Z", colour),
            path("M17 -2 C34 -22 33 -44 17 -54 C24 -36 22 -16 6 -2Z", shade(colour), 0),
            line("M-12 -26 q6 -8 12 0 t12 0", shade(colour, 0.35), 2.5),
            line("M-23 -40 Q-27 -30 -22 -19", light(colour), 4),
            path("M-24 -54 L-19 -65 H19 L24 -54 Q0 -49 -24 -54Z", light(colour, 0.18))]


def lantern(colour="#ff6f5b", lit=True):
    """Hangs from the origin, 46 long."""
    return [lit and glow(0, 22, 28), line("M0 0 V9", INK, 2), line("M0 36 V46", GOLD, 3),
            rect(-11, 9, 22, 26, colour, 10, 2.5), ellipse(0, 22, 4.5, 10, LANTERN, 0),
            rect(-6, 6, 12, 4, INK, 1, 0), rect(-6, 34, 12, 4, INK, 1, 0)]


def garland(width, count, sag=16, size=0.6, colours=("#ff6f5b", AMBER, SKY, PINK)):
    """Lanterns on a string that starts at the origin."""
    steps = spread(0.5 / count, 1 - 0.5 / count, count)
    return [line(f"M0 0 Q{num(width / 2)} {2 * sag} {width} 0", INK, 2),
            [at(width * t, 4 * sag * t * (1 - t), lantern(colours[i % len(colours)]), size)
             for i, t in enumerate(steps)]]


def roof(width, height, colour=TILE, ridge=None):
    """A tiled roof with upturned eaves, resting on the origin."""
    w, top, tip = width / 2, width * 0.29, height * 0.42
    ribs = spread(-1, 1, max(4, round(width / 21)))
    return [path(f"M{-w} {-tip:.1f} Q{-w * .72:.1f} {-tip:.1f} {-top:.1f} {-height} H{top:.1f} "
                 f"Q{w * .72:.1f} {-tip:.1f} {w} {-tip:.1f} Q{w * .9:.1f} 0 {w * .7:.1f} 0 H{-w * .7:.1f} "
                 f"Q{-w * .9:.1f} 0 {-w} {-tip:.1f}Z", colour),
            line(" ".join(f"M{t * top * .88:.1f} {4 - height} Q{t * top:.1f} {-tip:.1f} {t * w * .72:.1f} -6"
                          for t in ribs), light(colour, 0.25), 3.5),
            [circle(t * w * 0.72, -2, 3.6, light(colour, 0.45), 2) for t in ribs],
            path(f"M{-top - 7:.1f} {-height - 10} Q0 {2 - height} {top + 7:.1f} {-height - 10} L{top + 1:.1f} "
                 f"{3 - height} Q0 {10 - height} {-top - 1:.1f} {3 - height}Z", ridge or shade(colour))]


def thatch(width, height, colour=STRAW):
    w, tufts = width / 2, round(width / 20)
    fringe = f"q{-w / tufts:.2f} 8 {-width / tufts:.2f} 0 " * tufts
    return [path(f"M{-w} -4 C{-w * .9:.1f} {-height * 1.3:.1f} {w * .9:.1f} {-height * 1.3:.1f} {w} -4 {fringe}Z",
                 colour),
            line(" ".join(f"M{t * w * .45:.1f} {-height * (.92 - .14 * t * t):.1f} Q{t * w * .72:.1f} "
                          f"{-height * .5:.1f} {t * w * .8:.1f} -7" for t in spread(-1, 1, 7)), shade(colour), 2),
            line(f"M{-w * .8:.1f} {-height * .38:.1f} Q0 {-height * .2:.1f} {w * .8:.1f} {-height * .38:.1f}",
                 shade(colour), 2),
            line(f"M{-w * .6:.1f} {-height * .66:.1f} Q{-w * .4:.1f} {-height * .86:.1f} {-w * .12:.1f} "
                 f"{-height * .88:.1f}", light(colour, 0.6), 4)]


def window(x, y, w, h, frame=WOOD):
    """A lit paper window; x and y are its top left."""
    bars = [f"M{num(b)} {y} v{h}" for b in spread(x, x + w, round(w / 12) + 1)[1:-1]]
    bars += [f"M{x} {num(b)} h{w}" for b in spread(y, y + h, round(h / 13) + 1)[1:-1]]
    return [rect(x, y, w, h, LANTERN, 2, 0), line(" ".join(bars), frame, 1.6), rect(x, y, w, h, "none", 2, 2.5)]


def posts(xs, height, colour=WOOD, width=9):
    return [rect(x - width / 2, -height, width, height, colour, 2) for x in xs]


def railing(width, colour=SCARLET, height=15):
    bars = " ".join(f"M{num(x)} 0 v{-height}" for x in spread(-width / 2, width / 2, round(width / 15) + 1))
    return cord(f"{bars} M{-width / 2 - 3} {-height} h{width + 6}", colour, 3, 2)


def plinth(width, height=14, colour=STONE):
    joints = " ".join(f"M{num(x)} -2 v{4 - height}" for x in spread(-width / 2, width / 2, round(width / 30) + 1)[1:-1])
    return [rect(-width / 2, -height, width, height, colour, 4), line(joints, shade(colour), 2)]


def pavilion(width=130, height=55, tiles=TILE, wood=SCARLET, inside=""):
    span = width * 0.31
    return [inside, posts((-span, span), height, wood), rect(-span - 6, -height - 2, 2 * span + 12, 12, JADE, 2),
            at(0, -height, roof(width, round(width * 0.26), tiles))]


def pine(needles=PINE, bark="#6b4247", ink=0):
    """100 tall."""
    pads = ((-22, -52, 22), (22, -64, 24), (-4, -86, 27))
    return [cord("M2 0 C-10 -26 12 -44 -2 -80 M0 -36 L-20 -50 M3 -52 L20 -62", bark, 6, ink * 0.8) if ink
            else line("M2 0 C-10 -26 12 -44 -2 -80 M0 -36 L-20 -50 M3 -52 L20 -62", bark, 6),
            [[path(f"M{x - r} {y + 4} q-2 -12 {r * .5} -11 q{r * .5} -13 {r} 0 q{r * .55} -1 {r * .5} 11 "
                   f"q{-r} 6 {-2 * r} 0Z", needles, ink),
              line(f"M{x - 8} {y - 6} q6 -5 13 -2", light(needles, 0.2), 3)] for x, y, r in pads]]


def tree(leaves=LEAF, fruit="", bark=WOOD):
    """120 tall, with `fruit` hung about its crown."""
    crown = ((-30, -66, 22), (30, -66, 22), (-18, -92, 23), (17, -94, 24), (0, -66, 24))
    return [shadow(0, 0, 30), path("M-13 0 Q-4 -20 -8 -56 H8 Q4 -20 13 0Z", bark), blob(crown, leaves),
            line("M-42 -56 q10 10 22 3 M12 -52 q16 6 28 -4", shade(leaves, 0.18), 5),
            line("M-31 -98 q5 -10 15 -10 M8 -108 q8 -4 16 -1", light(leaves), 4),
            [at(x, y, fruit) for x, y in ((-32, -70), (-12, -90), (20, -92), (33, -66), (2, -66)) if fruit]]


def rock(colour=STONE):
    return [path("M-18 0 Q-24 -14 -12 -21 Q4 -27 16 -18 Q24 -6 17 0 Q0 4 -18 0Z", colour),
            line("M-12 -13 q5 -6 13 -6", light(colour), 3)]


def grass(colour=LEAF):
    return line("M-3 0 l-4 -8 M0 0 v-11 M3 0 l5 -8", colour, 2.5)


def bowl(heap=CREAM, colour="#8fd0c0"):
    return [path("M-19 -20 C-16 -40 16 -40 19 -20Z", heap, 2.5),
            path("M-23 -21 H23 Q21 -6 9 -3 V0 H-9 V-3 Q-21 -6 -23 -21Z", colour, 2.5), shine("M-15 -15 q2 5 6 6", 3)]


def basket(fruit):
    return [shadow(0, 0, 28), [at(x, y, fruit) for x, y in ((-7, -37), (8, -36), (-15, -26), (15, -26), (0, -26))],
            path("M-27 -22 H27 L20 0 H-20Z", STRAW),
            line("M-22 -11 H22 M-11 -20 l2 18 M0 -20 v18 M11 -20 l-2 18", shade(STRAW), 2)]


def sack(colour="#e8d3a8", filling=CREAM):
    return [shadow(0, 0, 24), path("M-19 0 Q-27 -20 -18 -38 H18 Q27 -20 19 0Z", colour),
            path("M-17 -38 Q0 -60 17 -38Z", filling, 2.5), rect(-22, -41, 44, 9, light(colour), 4, 2.5),
            at(0, -16, flower(SCARLET, eye=colour), 0.8)]


def table(width=90, colour=WOOD):
    return [shadow(0, 0, width / 2, 6), mirrored(cord(f"M{width / 2 - 12} -20 q8 10 0 18", shade(colour), 5, 2.5)),
            rect(-width / 2, -27, width, 9, colour, 4)]


def cauldron(colour=IRON):
    """100 wide."""
    return [path("M-42 -34 Q-44 0 0 0 Q44 0 42 -34Z", colour), path("M-38 -38 Q0 -70 38 -38Z", light(colour, 0.14)),
            rect(-50, -40, 100, 9, shade(colour), 4), rect(-6, -66, 12, 13, colour, 4),
            shine("M-24 -45 q7 -5 14 -6", 3), line("M-32 -24 q2 11 13 15", light(colour, 0.3), 4)]


def hearth(width=110, colour="#c98f6b"):
    """46 high."""
    w = width / 2
    return [shadow(0, 0, w + 8, 8), rect(-w, -46, width, 46, colour, 8),
            mirrored(line(f"M{w - 2} -30 H26 M{w - 2} -15 H26 M{w - 16} -44 v14 M{w - 22} -15 v13", shade(colour), 2)),
            path("M-20 0 V-16 C-20 -40 20 -40 20 -16 V0Z", "#4a2530"), at(0, -2, flame(ink=0), (0.46, 0.36))]


def teapot(colour="#8fd0c0"):
    return [cord("M16 -28 c20 -6 18 20 0 19", colour, 3, 2.5), cord("M-16 -12 q-12 -2 -15 -18", colour, 5, 2.5),
            circle(0, -39, 4, colour, 2.5), ellipse(0, -18, 21, 18, colour), line("M-12 -30 q12 5 24 0", INK, 2),
            at(0, -14, flower(CREAM), 0.6)]


def axe(head=GOLD):
    return [cord("M0 42 V-36", WOOD, 7), path("M9 -32 V-12 Q-12 -14 -24 2 Q-42 -22 -26 -44 Q-12 -30 9 -32Z", head),
            line("M-26 -34 Q-33 -22 -25 -9", light(head, 0.75), 4)]


def stone_lantern(colour=STONE):
    """92 tall."""
    return [glow(0, -52, 40), rect(-7, -38, 14, 32, colour), rect(-20, -9, 40, 9, colour, 3),
            rect(-14, -66, 28, 26, colour), rect(-7, -60, 14, 15, LANTERN, 4, 2), rect(-19, -42, 38, 7, colour, 3),
            circle(0, -86, 5, colour), path("M-28 -70 Q-12 -70 -6 -82 H6 Q12 -70 28 -70 Q24 -63 16 -63 H-16 "
                                            "Q-24 -63 -28 -70Z", shade(colour, 0.15))]


def bell(colour=GOLD):
    return [circle(0, -33, 7, colour), circle(0, 30, 8, shade(colour)),
            path("M-33 26 Q-22 14 -23 -6 C-23 -38 23 -38 23 -6 Q22 14 33 26Z", colour),
            line("M-23 15 H23", shade(colour), 4), shine("M-14 2 Q-15 -16 -6 -20")]


def crescent(colour=LANTERN, ink=3):
    return path("M6 -37 A37 37 0 1 0 36 12 A29 29 0 0 1 6 -37Z", colour, ink)


def boat(width=120, colour=WOOD):
    w = width / 2
    return [path(f"M{-w} -30 Q0 -14 {w} -30 Q{w - 8} 0 {w - 28} 0 H{28 - w} Q{8 - w} 0 {-w} -30Z", colour),
            line(f"M{10 - w} -19 Q0 -7 {w - 10} -19", light(colour, 0.35), 3)]


def sail(colour=PAPER):
    """On a mast 80 tall."""
    return [cord("M0 0 V-80", WOOD, 3, 2), path("M-19 -72 L19 -76 Q32 -46 27 -14 H-23 Q-14 -44 -19 -72Z", colour, 2.5),
            line("M-16 -57 L23 -60 M-16 -43 L26 -45 M-18 -28 L27 -29", shade(colour), 2)]


def bee():
    return [ellipse(-2, -8, 4, 6, WHITE, 1.5), ellipse(4, -7, 4, 5, WHITE, 1.5), ellipse(0, 0, 9, 6.5, GOLD, 2),
            line("M0 -5 v10 M5 -4 v8", INK, 2.2), circle(-5, -1, 1.1, INK, 0)]


def walnut():
    return [ellipse(0, 0, 9, 8.5, "#d2a065", 2.2), line("M0 -8 V8 M-4 -4 q-3 3 0 7 M4 -4 q3 3 0 7", WOOD, 1.5)]


def persimmon():
    return [ellipse(0, 0, 9.5, 8, "#ff8a2e", 2.2), at(0, -6, star(6, PINE, 1.2, 4), (1, 0.6)), shine("M-5 0 v2", 2)]


def peach():
    return [path("M2 -11 C16 -4 12 10 0 9 C-13 10 -15 -6 2 -11Z", "#ffc2a8", 2.2), circle(3, -2, 5, "#ff9a9a", 0),
            at(-1, 8, leaf(ink=4), 0.4, -70)]


def ginseng():
    """Its root stands 46 tall, under leaves and berries."""
    return [line("M0 -44 V-70", PINE, 3), [at(0, -58, leaf(), 0.72, turn) for turn in (-95, -50, 50, 95)],
            blob(((-4, -73, 4.5), (4, -73, 4.5), (0, -79, 4.5)), SCARLET, 2),
            mirrored(cord("M5 -16 q7 6 7 15 M9 -28 q8 0 11 8", "#f6dfae", 3.5, 2.2)),
            ellipse(0, -30, 12, 17, "#f6dfae", 2.5),
            mirrored(circle(4.5, -34, 1.5, INK, 0)), line("M-3 -29 q3 4 6 0", INK, 1.3)]


def fish(colour=FLAME):
    return [path("M8 0 L20 -8 V8Z", colour, 2), ellipse(0, 0, 13, 8, colour, 2), circle(-6, -1, 1.5, INK, 0),
            line("M2 -5 q3 5 0 10", CREAM, 2.5)]


def steamer(tiers=2):
    return [[[rect(-24, -14 * (i + 1), 48, 14, STRAW, 3, 2.5), line(f"M-21 {-7 - 14 * i} h42", shade(STRAW), 1.5)]
             for i in range(tiers)],
            [at(x, -14 * tiers, path("M-9 0 C-12 -16 12 -16 9 0Z", colour, 2))
             for x, colour in ((-13, PINK), (13, "#b5d67e"), (0, CREAM))]]


def stall(cloth, goods):
    """A market booth, 92 wide and 92 tall."""
    stripes = [path(f"M{x * .8:.1f} -92 h14.4 L{x + 18} -68 a9 8 0 0 1 -18 0Z", (cloth, CREAM)[i % 2], 2.5)
               for i, x in enumerate(range(-45, 45, 18))]
    return [shadow(0, 0, 48, 6), glow(0, -46, 46), posts((-36, 36), 72, width=6), stripes, at(0, -28, goods),
            rect(-40, -26, 80, 26, WOOD, 2), rect(-26, -26, 52, 17, cloth, 2, 2.5),
            rect(-44, -30, 88, 6, light(WOOD), 2, 2.5)]


def question_mark(colour="#b9b3d6"):
    return line("M-16 -17 C-16 -39 19 -37 17 -15 C15 -3 0 -5 0 9 M0 27 v1", colour, 11)
