"""The stand and the kinds of hotteok. A kind is drawn about its middle and fits in 92 x 92."""
from props import *


def thick(outline, dough, side):
    """A flat shape given a side, as if it were a cake."""
    return [at(0, 7, path(outline, side)), path(outline, dough)]


def split(filling, dough=DOUGH):
    """A hotteok folded in half, with `filling` bursting from it."""
    return [path("M-44 -6 C-46 44 46 44 44 -6 C30 -26 -30 -26 -44 -6Z", shade(dough, 0.25)), filling,
            path("M-44 -6 Q0 14 44 -6 C46 46 -46 46 -44 -6Z", dough), ellipse(0, 18, 23, 8, "#dd8f36", 0),
            line("M-36 6 q2 9 9 14", light(dough, 0.8), 4)]


def seed():
    kernels = [at(x, y, ellipse(0, 0, 7, 4, (LEAF, CREAM, "#d9a05b")[i % 3], 1.8), 1, i * 47)
               for i, (x, y) in enumerate(((-8, -32), (7, -33), (-21, -24), (-3, -23), (19, -25), (-31, -13),
                                           (-14, -14),
                                           (10, -15), (30, -14), (-1, -10), (21, -7), (-21, -5)))]
    cup = [path("M-35 8 Q0 20 35 8 L26 42 Q0 47 -26 42Z", CREAM), line("M-29 26 Q0 35 29 26", ROSE, 5)]
    return [split([path("M-36 0 C-34 -44 34 -44 36 0Z", SYRUP), kernels]), cup]


def green_tea():
    return [hotteok("#b5d67e", "#7fae52", None, False),
            line("M-1 -5 c8 -6 13 5 0 7 c-24 2 -22 -18 2 -17 c26 2 28 24 -4 25", CREAM, 3),
            at(22, -14, leaf(PINE), 0.95, 38), at(22, -14, leaf(), 0.8, -18)]


def red_bean():
    body = "M-43 0 C-36 -34 8 -32 24 -8 L42 -22 Q36 0 43 18 L24 8 C8 30 -34 30 -43 0Z"
    return [path("M-14 -22 Q0 -42 16 -14Z", "#dd8f36"), thick(body, DOUGH, CRUST), circle(-28, -5, 3.2, INK, 0),
            line("M-17 -16 q9 15 0 30 M-4 -13 q7 4 0 9 q7 4 0 9 M7 -7 q7 4 0 9 M29 -5 l7 -5 M29 3 l7 4", "#c4702a",
                 2.5),
            [at(x, y, [ellipse(0, 0, 8, 5.5, "#97303f", 2.5), shine("M-3 -1 h3", 2)], 1, turn)
             for x, y, turn in ((8, 30, 20), (24, 32, -25), (16, 22, 0))]]


def cheese():
    melt = "M-32 -4 C-30 -26 30 -26 32 -4 Q32 6 26 8 V20 a5 5 0 0 1 -10 0 Q14 10 6 14 V30 a6 6 0 0 1 -12 0 V16 " \
           "Q-12 8 -16 16 a5 5 0 0 1 -10 -2 Q-24 6 -32 -4Z"
    wedge = [path("M-20 -4 L8 -18 Q18 -14 20 -4 V12 H-20Z", AMBER, 2.5),
             path("M-20 -4 L8 -18 Q18 -14 20 -4Z", "#fff0a0", 2.5),
             [circle(x, y, r, "#d07f1e", 0) for x, y, r in ((-10, 4, 3), (3, 6, 2), (12, 2, 3))]]
    return [at(0, 6, [hotteok(syrup=None), path(melt, "#ffe666", 2.5)]), at(0, -18, wedge, 1.05, -6)]


def glass_noodle():
    noodles = cord("M-32 -2 c-4 -26 18 -26 14 -6 c0 -32 26 -32 20 -4 c2 -26 24 -22 16 2 c6 -16 20 -8 12 8", "#d9a56c",
                   4, 2)
    return [split([noodles, cord("M-22 -24 l9 14 M16 -12 l12 -14", FLAME, 3.5, 2),
                   cord("M2 -34 l-3 22", LEAF, 3.5, 2)]),
            cord("M24 -3 q12 8 7 20 q-3 8 3 13", "#d9a56c", 4, 2),
            cord("M-8 -18 L-32 -42 M-2 -22 L-20 -44", SCARLET, 2, 2)]


def sweet_potato():
    return [at(0, 2, [thick("M-46 4 C-30 -34 26 -32 46 -6 C32 28 -26 32 -46 4Z", "#a560b5", "#6d3a85"),
                      blob(((-14, -4, 13), (2, -9, 16), (17, -5, 12), (0, 2, 13)), GOLD, 2.5),
                      line("M-35 6 l5 3 M28 9 l5 -4 M-12 19 h7", "#6d3a85", 2.5),
                      rect(-6, -17, 15, 11, "#fff3b8", 3, 2)], 0.98, -12),
            at(-22, -18, steam(), 0.7)]


def honeycomb():
    def cell(r):
        return "M" + " L".join(f"{num(r * math.cos(i * math.pi / 3))} {num(r * .76 * math.sin(i * math.pi / 3))}"
                               for i in range(6)) + "Z"
    cells = [at(21.5 * math.sin(i * math.pi / 3), 16.5 * math.cos(i * math.pi / 3), path(cell(10), "#e8921f", 0))
             for i in range(6)]
    return [at(0, -3, [thick(cell(45), "#ffd75e", "#d07f1e"), cells, path(cell(10), "#e8921f", 0)]),
            path("M4 23 H22 V38 a5 5 0 0 1 -10 0 V32 Q4 32 4 23Z", AMBER, 2.5), at(28, -30, bee(), 1.1)]


def strawberry_heart():
    berry = [path("M0 14 C-22 0 -14 -16 0 -12 C14 -16 22 0 0 14Z", SCARLET, 2.5),
             at(0, -12, star(9, LEAF, 2), (1, 0.6)),
             [circle(x, y, 1.2, LANTERN, 0) for x, y in ((-6, -2), (5, -3), (0, 5))]]
    outline = "M0 32 C-72 -6 -34 -50 0 -22 C34 -50 72 -6 0 32Z"
    return [thick(outline, DOUGH, CRUST), at(0, -2, path(outline, PINK, 0), 0.8), shine("M-29 -10 q1 -11 11 -11"),
            blob(((-9, 0, 9), (9, 0, 9), (0, 4, 9)), CREAM, 2.5), at(2, -12, berry, 1.1, 14)]


def blossom():
    petals = [(25 * math.sin(i * 1.257), -19 * math.cos(i * 1.257), 20) for i in range(5)]
    return [at(0, 6, blob(petals, "#d98f9f")), blob(petals, "#fff0ee"), at(6, 2, leaf(ink=0), 0.95, 115),
            at(-6, 2, leaf(ink=0), 0.95, -120), at(0, -3, flower("#f0609a"), (1.9, 1.6))]


def ice_cream():
    return [at(0, 15, hotteok(syrup=None), (1, 0.8)), cord("M14 -12 L30 -38", "#e0a868", 6, 2.5),
            blob(((0, -12, 22), (-17, 4, 10), (0, 8, 10), (17, 4, 10)), CREAM),
            path("M-19 -20 C-10 -36 10 -36 19 -20 Q18 -8 11 -15 Q7 2 1 -14 Q-6 -6 -9 -17 Q-17 -10 -19 -20Z", SYRUP, 0),
            circle(0, -36, 7, RED, 2.5)]


def crescent_moon():
    return [at(3, 5, crescent("#6f62b8"), 1.05), at(0, -1, crescent("#e2dcff"), 1.05),
            [circle(x, y, r, "#b9aef0", 0) for x, y, r in ((-25, -2, 5), (-12, 20, 6), (10, 26, 3.5))],
            at(19, -14, star(16), 1, 14), sparkles((38, -34, 7), (-36, -33, 6))]


def rainbow_stack():
    layers = ("#b184f0", SKY, "#8fd98a", "#ffe666", "#ff8f8f")
    return [[[ellipse(2 * (-1) ** i, 26 - 10 * i, 42 - 2.5 * i, 17, colour)] for i, colour in enumerate(layers)],
            shine("M-22 -18 q5 -7 14 -8", 3), at(2, -21, cloud(ink=6), 0.42), at(4, -36, star(9, ink=2))]


def golden_sun():
    return [around(12, path("M-9 -29 Q-8 -40 2 -46 Q2 -38 9 -29Z", FLAME, 2.5)), circle(0, 0, 32, GOLD),
            circle(0, 0, 24, AMBER, 0),
            mirrored(line("M6 -3 q5 -7 10 0", INK, 2.5), ellipse(17, 6, 4.5, 3, FLAME, 0)),
            path("M-6 6 H6 Q0 17 -6 6Z", SYRUP, 2),
            line("M-25 -10 q4 -12 16 -16", CREAM, 3.5), sparkles((35, -35, 9), (-37, 34, 7))]


KINDS = (hotteok, seed, green_tea, red_bean, cheese, glass_noodle, sweet_potato, honeycomb, strawberry_heart, blossom,
         ice_cream, crescent_moon, rainbow_stack, golden_sun)


def plate(colour):
    return [shadow(0, 16, 84, 28), ellipse(0, 7, 88, 38, shade(colour)), ellipse(0, 0, 90, 38, colour),
            ellipse(0, 1, 68, 26, shade(colour, 0.12), 0)]


def griddle():
    return [shadow(180, 112, 172, 16), rect(62, 72, 236, 52, "#c98f6b", 14), glow(180, 108, 22, FLAME),
            [[rect(x - 13, 102, 26, 18, "#4a2530", 6, 2.5), at(x, 119, flame(ink=0), (0.28, 0.2))]
             for x in (104, 142, 180, 218, 256)],
            at(180, 52, mirrored(cord("M150 -12 C180 -16 180 18 150 14", IRON, 5))),
            ellipse(180, 58, 158, 43, shade(IRON, 0.45)), ellipse(180, 49, 158, 43, light(IRON, 0.12)),
            ellipse(180, 50, 143, 34, shade(IRON, 0.25), 0), ellipse(180, 54, 96, 24, "#6b5560", 0, 0.7),
            line("M44 38 Q70 18 126 13", light(IRON, 0.5), 4),
            at(78, 50, hotteok(syrup=None), (0.62, 0.5)), at(282, 50, hotteok(syrup=None), (0.62, 0.5)),
            [circle(x, y, r, LANTERN, 0, 0.6) for x, y, r in ((116, 68, 2.5), (124, 73, 1.5), (244, 70, 2.5),
                                                              (236, 30, 2))]]


def hand():
    return [ellipse(52, 127, 46, 17, "#8b86a6"), ellipse(52, 121, 46, 17, "#cfd3ec"), shine("M18 119 q6 -8 20 -9"),
            cord("M52 120 V96", "#cfd3ec", 6), rect(42, 40, 20, 60, WOOD, 8),
            path("M84 42 L136 6 Q166 14 164 50 Q140 82 98 82Z", "#ffd966"),
            line("M121 19 Q140 40 139 68", JADE, 8), line("M133 12 Q152 32 151 58", ROSE, 7),
            path("M84 42 L136 6 Q166 14 164 50 Q140 82 98 82Z", "none"),
            path("M86 48 Q60 42 44 54 Q30 72 42 88 Q70 96 94 76Z", SKIN), line("M38 66 h18 M38 77 h18", INK, 2.5),
            path("M72 50 Q56 42 52 50 Q52 58 68 62", SKIN, 2.5),
            path("M78 44 L90 37 Q106 56 105 81 L91 84 Q90 60 78 44Z", CREAM)]


def backdrop():
    bars = " ".join(f"M{x} 2 V128" for x in range(52, 618, 52)) + " M2 44 H616 M2 88 H616"
    return [rect(0, 0, 618, 204, PAPER, 20, 0), line(bars, "#f6e0a6", 3), glow(220, 110, 105, CREAM, 0.9),
            at(24, 134, jar(), 0.56), at(418, 134, sack(), 0.9),
            path("M0 130 H618 V184 Q618 204 598 204 H20 Q0 204 0 184Z", "#dcaa6c", 0),
            rect(0, 130, 618, 6, "#c48f52", ink=0),
            line("M14 158 H150 M330 152 H520 M430 182 H598 M24 186 H90", "#cc985b", 3)]


def draw():
    for number, kind in enumerate(KINDS):
        name = f"hotteok/Gold_{number:02}"
        save(name, 96, 96, at(48, 48, kind()))
        save(name + "B", 192, 192, at(96, 128, plate((CREAM, "#a9dccd", GOLD)[number // 5])), at(96, 92, kind(), 1.55))
        save(name + "P", 160, 128, at(80, 64, kind(), (1.45, 1.25)))
    save("stand/griddle", 360, 130, griddle())
    save("stand/hand", 170, 150, hand())
    save("stand/backdrop", 618, 204, backdrop())
