"""The tavern, from straw hut to palace. Each stands on the origin and is at most 290 wide and 228 high."""
from props import *

LACQUER = "#c9403c"


def door(height, curtain=BLUE, width=34):
    w = width / 2
    return [rect(-w, -height, width, height, linear(0, -height, 0, 0, (0, "#6b3a2e"), (1, AMBER)), 2),
            mirrored(rect(0, -height, w, 21, curtain, 2, 2.5)), at(0, 10 - height, flower(CREAM, eye=curtain), 0.55)]


def storey(width, height, plaster=PAPER, wood=WOOD, windows=1, curtain=BLUE):
    """A wall between posts, with `windows` on each side of the door."""
    w = width / 2
    bay = (w - 26) / windows
    return [rect(-w, -height, width, height, plaster), rect(-w, -height, width, 17, shade(plaster, 0.18), ink=0),
            rect(-w, -13, width, 13, light(wood, 0.2), ink=2.5),
            mirrored([window(round(26 + i * bay), 23 - height, round(bay - 11), height - 42) for i in range(windows)],
                     posts([21 + (i + 1) * bay for i in range(windows)], height, wood, 8)),
            door(height - 19, curtain)]


def painted_beam(width):
    """The five-coloured band under a grand roof."""
    return [rect(-width / 2, -4, width, 15, "#2f9c85", 2),
            [[rect(x - 7, -2, 14, 11.5, (LACQUER, BLUE)[i % 2], ink=0), circle(x, 5, 2.6, LANTERN, 0)]
             for i, x in enumerate(spread(13 - width / 2, width / 2 - 13, round(width / 44) * 2 + 1))]]


def stairs(height, width=50):
    return [rect(-width / 2 - i * 4, -height + i * 7, width + i * 8, 8, light(STONE), 2, 2.5)
            for i in range(height // 7)]


def signboard():
    return [rect(-23, -13, 46, 26, BARS, 4), rect(-19, -9, 38, 18, GOLD, 2, 0), rect(-17.5, -7.5, 35, 15, BARS, 2, 0),
            at(0, 0, hotteok(), 0.2)]


def peppers():
    return [line("M0 0 V30", INK, 1.5), [mirrored(path(f"M0 {y} q7 0 7 9 q-7 -2 -7 -9Z", SCARLET, 1.5))
                                         for y in (6, 14, 22)]]


def gourd():
    return [at(-8, 4, leaf(), 0.55, -75), at(8, 4, leaf(), 0.55, 70), circle(0, 0, 8, "#e7f0c0", 2.5)]


def lanterns(x, y, colour="#ff6f5b", size=0.9):
    return mirrored(at(x, y, lantern(colour), size))


def straw_hut():
    return [shadow(0, 0, 112, 10), rect(52, -122, 14, 50, "#c98f6b", 3), at(60, -128, steam(), 0.8),
            at(0, 0, plinth(166, 10)), at(0, -10, storey(146, 70, "#e9c592")), at(0, -72, thatch(196, 54)),
            at(-34, -100, [rect(-12, -9, 24, 18, "#c79a55", 2, 2), line("M-15 -3 h6 M9 4 h6 M0 -12 v6", INK, 1.5)], 1,
               -12),
            at(-86, -72, lantern(), 0.85), at(98, 3, jar(), 0.46)]


def thatched_inn():
    return [shadow(0, 0, 132, 10), at(0, 0, plinth(212, 14)), at(0, -14, storey(190, 78, windows=2)),
            at(0, -86, thatch(250, 70, "#efc775")), line("M-80 -118 q20 -18 40 -8 t46 -14", PINE, 2.5),
            at(-64, -124, gourd()), at(-12, -132, gourd(), 1.25), at(58, -112, gourd(), 0.9), stairs(14),
            at(-91, -80, peppers()), at(91, -80, peppers()), lanterns(111, -87),
            at(-112, 4, jar(), 0.55), at(112, 4, jar(), 0.5), at(90, 7, jar("#b06c42"), 0.36)]


def tiled_tavern():
    return [shadow(0, 0, 135, 10), at(0, 0, plinth(220, 15)), at(0, -15, storey(196, 86, windows=2)), stairs(15),
            at(0, -95, roof(272, 64)), at(0, -99, signboard()), lanterns(116, -101),
            at(-116, 4, jar(), 0.55), at(116, 4, jar(), 0.55)]


def painted_hall():
    return [shadow(0, 0, 140, 10), at(0, 0, plinth(240, 22)), at(0, -22, storey(206, 94, CREAM, LACQUER, 2, ROSE)),
            at(0, -106, painted_beam(222)), at(0, -110, roof(286, 66, "#3f7f8c", CREAM)),
            path("M-40 -132 L0 -166 L40 -132Z", LACQUER), at(0, -144, flower(GOLD, eye=CREAM), 0.9),
            cord("M-50 -132 Q-22 -142 0 -170 Q22 -142 50 -132", "#7fb3b8", 5, 2.5), at(0, -108, signboard()),
            mirrored(at(76, -22, railing(80, LACQUER, 13))), stairs(22), lanterns(124, -117),
            mirrored(at(126, 5, stone_lantern(), 0.52))]


def two_storeys(tiles, ridge, plaster, curtain):
    return [shadow(0, 0, 142, 10), at(0, 0, plinth(250, 22, light(STONE, 0.3))),
            at(0, -122, storey(136, 60, plaster, LACQUER, 2, curtain)), at(0, -174, painted_beam(148)),
            at(0, -177, roof(214, 38, tiles, ridge)), lanterns(92, -180, AMBER, 0.7),
            at(0, -22, storey(216, 82, plaster, LACQUER, 3, curtain)), at(0, -94, painted_beam(230)),
            at(0, -97, roof(288, 30, tiles, ridge)), at(0, -127, railing(150, LACQUER, 12)), at(0, -100, signboard()),
            mirrored(at(80, -22, railing(84, light(STONE, 0.6), 12))), stairs(22), lanterns(128, -99)]


def two_storey_house():
    return [two_storeys("#3f5fa8", None, PAPER, VIOLET),
            mirrored(at(126, 6, [at(0, -12, pine(ink=4), 0.45), path("M-13 -14 H13 L9 0 H-9Z", "#8fd0c0", 2.5)]))]


def golden_palace():
    fin = path("M0 4 Q-4 -12 10 -16 Q5 -8 14 -8 Q8 -4 12 4Z", GOLD, 2.5)
    return [glow(0, -110, 118, LANTERN, 0.7), two_storeys(GOLD, LACQUER, CREAM, JADE),
            mirrored(at(58, -216, fin, 0.8), at(128, -110, fin), at(94, -193, fin, 0.8),
                     at(122, 0, cloud(), 0.42), at(92, 2, cloud("#ffd9e6"), 0.3)),
            at(0, -203, jade(), 0.34), rect(-13, -22, 26, 24, LACQUER, 2, 2),
            sparkles((-120, -160, 9), (116, -146, 7), (126, -200, 9), (-84, -216, 6))]


TAVERNS = (straw_hut, thatched_inn, tiled_tavern, painted_hall, two_storey_house, golden_palace)


def flagpole():
    return [cord("M136 0 V-113", WOOD, 2.5, 2), circle(136, -115, 4, GOLD, 2)]


def flag():
    """Hangs from the origin."""
    return [line("M-13 13 L0 2 L13 13", INK, 2), path("M-16 14 H16 V62 L0 53 L-16 62Z", CREAM, 2.5),
            rect(-14.5, 15, 29, 8, ROSE, ink=0), cord("M-18 14 H18", WOOD, 2, 2), at(0, 37, hotteok(), 0.28)]
