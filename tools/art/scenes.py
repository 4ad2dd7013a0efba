"""The title's three layers and the story's backgrounds."""
import facilities
from landscape import (DAY, DAY_HILLS, DUSK, DUSK_HILLS, NIGHT, NIGHT_HILLS, birds, mist, moon, mountains, sky, stars,
                       sun)
from props import *
from scenery import blossom_tree, duck_poles, flagstone_court, moon_pagoda, palace_paving, wayside_bench
from taverns import LACQUER, flag, flagpole, golden_palace, peppers, tiled_tavern, two_storeys

TITLE = (852, 1136)
STORY = (640, 480)


def land(top, far, near, size=STORY):
    width, height = size
    return path(f"M0 {top} Q{width / 4} {top - 14} {width / 2} {top - 4} T{width} {top - 6} V{height} H0Z",
                linear(0, top, 0, height, (0, far), (1, near)), 0)


def strew(seed, count, thing, *box):
    return [at(x, y, thing, k) for x, y, k in scatter(seed, count, *box)]


def mists(colour, *spots):
    return [group(mist(colour), x=x, y=y, scale=k, opacity=0.55) for x, y, k in spots]


def open_tavern():
    return [glow(0, -40, 190, LANTERN, 0.45), at(18, 0, flagpole()), tiled_tavern(), at(154, -113, flag())]


def bough(length):
    """A flowering branch that reaches right from the origin."""
    wood = f"M0 0 Q{length * .4} 44 {length} 22 M{length * .3} 22 q26 36 70 46 M{length * .55} 30 q30 -34 66 -38"
    blooms = ((.16, 4, 2), (.34, 34, 2.3), (.5, 20, 1.7), (.56, 68, 2.1), (.68, 4, 1.8), (.8, -10, 2.2), (.82, 34, 1.6),
              (1, 22, 2.2))
    return [cord(wood, "#6b4247", 7), [at(length * t, y, flower(light(PINK, 0.3 * (i % 2)), 1.5), k, 25 * i)
                                       for i, (t, y, k) in enumerate(blooms)]]


def bush(colour):
    return [blob(((-52, 0, 40), (0, -22, 50), (54, 0, 42)), colour),
            [at(x, y, flower(PINK, 0), 1.2) for x, y in ((-56, -12), (-16, -44), (22, -28), (58, -14), (-14, -4))]]


def title_back():
    return [sky(DUSK, 0, 0, 852, 1136, (0, 0.2, 0.46, 0.62)), stars(110, 0, 0, 852, 330), at(640, 540, sun(50)),
            mists("#f0b3cf", (170, 470, 1.4), (700, 450, 1.1), (110, 250, 1), (760, 190, 1.2)),
            birds(500, 470, "#7b4a86"),
            mountains(DUSK_HILLS, 0, 852, 800, 290, 4), land(780, "#3f6f78", LEAF, TITLE)]


def title_middle():
    road = path("M150 830 Q426 790 700 830 Q840 870 700 930 Q620 990 760 1136 H90 Q230 990 150 930 Q10 870 150 830Z",
                linear(0, 820, 0, 1136, (0, "#f0cf98"), (0.45, "#c99f86"), (1, "#5d4570")), 0)
    treats = [table(110), [at(-22, -36 - 8 * i, hotteok(), (0.42, 0.34)) for i in range(3)], at(26, -27, teapot(), 0.7),
              at(-22, -66, steam(), 0.7)]
    return [land(790, "#579a72", "#2a3f58", TITLE), road, strew(2, 60, grass("#7dbb7f"), 0, 795, 852, 830),
            at(104, 812, blossom_tree(), 2.1), at(762, 812, pine(ink=3), 2.3), at(416, 846, open_tavern(), 1.75),
            [ellipse(416 + 12 * (-1) ** i, 872 + 27 * i, 34 + 4 * i, 8 + i, "#e3d6d0", 0, 0.8 - 0.12 * i)
             for i in range(4)],
            at(246, 930, treats, 1.2),
            at(612, 928, [hearth(90), at(0, -32, cauldron(), 0.85), at(-26, -84, steam()), at(28, -84, steam())], 0.9)]


def title_front():
    return [at(-10, 20, garland(872, 9, 26, 1.35)), at(-10, 470, bough(210), 0.9, 4),
            at(862, 440, bough(190), 0.8, -4, flip=True),
            strew(4, 22, at(0, 0, ellipse(0, 0, 7, 4, PINK, 0), 1, -30), 20, 430, 832, 960),
            [glow(x, y, 14 * k, LANTERN, 0.9) for x, y, k in scatter(9, 16, 20, 860, 832, 1060)],
            at(426, 0, mirrored(at(400, 1040, bush("#2f6660"), 1.3), at(330, 1130, bush("#27525a"), 1.4)))]


def tavern():
    return [sky(DUSK, 0, 0, 640, 300), stars(30, 0, 0, 640, 90), at(530, 150, sun(34)),
            mists("#f0b3cf", (120, 60, 1), (520, 80, 0.8)),
            mountains(DUSK_HILLS, 0, 640, 310, 170), land(300, "#4f8f72", LEAF), land(335, "#dcb686", "#edcb96"),
            strew(1, 22, ellipse(0, 0, 16, 4, "#d3a86f", 0), 0, 370, 640, 470), at(570, 340, blossom_tree(), 1.5),
            at(250, 356, open_tavern(), 1.5), at(560, 410, wayside_bench(), 1.3)]


def kitchen():
    shelf = [at(-70, 0, jar(), 0.6), at(-22, 0, bowl(), 0.9), at(28, 0, teapot(), 0.8), at(76, 0, jar("#8fd0c0"), 0.5),
             rect(-104, 0, 208, 10, WOOD, 3)]
    return [rect(0, 0, 640, 340, "#efd3a0", ink=0),
            rect(0, 330, 640, 150, linear(0, 330, 0, 480, (0, "#a8734f"), (1, "#cf9d6c")), ink=0),
            line("M0 366 H640 M0 412 H640 M0 466 H640 M150 366 v46 M470 412 v54 M380 332 v34", "#96633f", 3),
            glow(180, 150, 170), at(100, 92, window(0, 0, 96, 66), 1.7),
            at(0, 334, posts((14, 330, 626), 340, width=24)),
            rect(-5, 24, 650, 26, WOOD), at(478, 140, shelf), [at(x, 50, peppers(), 1.7) for x in (56, 296)],
            [[line(f"M{x} 50 v40", INK, 2), at(x, 68, persimmon()), at(x, 88, persimmon())] for x in (366, 590)],
            at(160, 372, [hearth(150), at(0, -30, cauldron(), 1.05), at(-40, -90, steam()), at(40, -90, steam())],
               1.45),
            at(470, 366, [table(130), at(-30, -27, steamer(), 0.9),
                          [at(30, -35 - 7 * i, hotteok(), (0.42, 0.32)) for i in range(4)]], 1.6),
            at(596, 410, sack(), 1.5), at(36, 430, jar(), 1.4)]


def road():
    way = path("M352 292 Q250 322 330 350 Q420 384 130 480 H520 Q600 372 400 338 Q330 318 384 292Z", "#eed6a4", 0)
    return [sky(DAY, 0, 0, 640, 300), mists(WHITE, (130, 70, 1.2), (500, 50, 0.9)), birds(330, 70, "#4d7fa8"),
            mountains(DAY_HILLS, 0, 640, 310, 230, 7), land(300, "#6fb37a", "#a8d37f"), way,
            strew(3, 40, grass("#58a060"), 0, 310, 240, 420),
            strew(4, 26, at(0, 0, flower(CREAM), 0.7), 520, 320, 640, 470),
            at(80, 380, pine(ink=2.5), 2.8), at(560, 350, duck_poles(), 1.5), at(170, 392, rock(), 1.6),
            at(205, 398, rock(), 0.8)]


def market():
    booths = ((90, BLUE, steamer(1)), (245, ROSE, at(0, 0, basket(persimmon()), 0.7)),
              (400, JADE, [at(x, 0, jar(), 0.4) for x in (-16, 16)]), (555, AMBER, at(0, 0, teapot(), 0.7)))
    houses = [at(x, 290, [rect(-58, -74, 116, 74, "#4d3f78", ink=0), window(-22, -52, 44, 26, "#4d3f78"),
                          at(0, -70, roof(170, 44, "#3a3768"))], k)
              for x, k in ((20, 1.2), (320, 1.4), (620, 1.2), (170, 1), (470, 1))]
    return [sky(NIGHT, 0, 0, 640, 260), stars(50, 0, 0, 640, 170), houses, at(0, 66, flagstone_court()),
            rect(0, 272, 640, 208, "#3a2c70", ink=0, opacity=0.55),
            [[glow(x, 370, 90, LANTERN, 0.35), at(x, 362, stall(cloth, goods), 1.5)] for x, cloth, goods in booths],
            at(-10, 20, garland(660, 8, 26, 1.2)), at(-10, 110, garland(330, 5, 16, 0.75)),
            at(320, 110, garland(330, 5, 16, 0.75))]


def pond():
    pad = path("M0 0 L26 -5 A28 10 0 1 0 27 3Z", LEAF, 2)
    fall = [path("M262 130 H378 L392 310 H248Z", "#b8e8f5", 0),
            line("M284 150 l-6 90 M320 190 v100 M352 146 l7 110", WHITE, 4, 0.8),
            blob([(x, 308, 18 + 5 * (i % 2)) for i, x in enumerate(range(244, 400, 25))], WHITE, 0)]
    boulders = ((270, 170, 5.2, 0), (150, 190, 4.6, 0.08), (236, 262, 4.6, 0.16), (118, 270, 3.6, 0.04),
                (300, 322, 3.8, 0.1),
                (186, 318, 3, 0), (96, 322, 2.2, 0.14))
    crag = "M-18 0 Q-24 -14 -12 -21 Q4 -27 16 -18 Q24 -6 17 0 Q0 4 -18 0Z"
    cliff = [path("M0 136 H320 V312 H0Z", "#587584", 0), at(160, 92, pine(), 0.75), at(262, 62, pine(), 0.55),
             [at(x, y, [path(crag, shade("#8fadb5", tone), 0),
                        path("M-16 -18 Q0 -31 17 -17 Q8 -14 3 -18 Q-6 -13 -16 -18Z", LEAF, 0)], k)
              for x, y, k, tone in boulders]]
    return [sky(("#7fc9c9", "#b5e6d5", "#e6f7d9", CREAM), 0, 0, 640, 240), mountains(DAY_HILLS, 0, 640, 220, 170, 3),
            land(290, "#5fa376", "#84c27a"),
            ellipse(320, 378, 300, 84, linear(0, 294, 0, 462, (0, "#a5e3f0"), (1, "#3f9fcf")), 0),
            at(320, -6, mirrored(cliff)), fall,
            glow(320, 372, 90, CREAM, 0.8), at(322, 352, axe(), 0.9, 20), ellipse(310, 388, 30, 7, "#dff6fb", 0),
            [[at(x, y, pad, k), i % 2 == 0 and at(x - 4, y, lotus(), 0.45 * k)] for i, (x, y, k) in enumerate(
                ((140, 372, 1.1), (200, 414, 1.3), (480, 404, 1.4), (520, 358, 1)))],
            at(34, 440, rock(), 2.4), at(606, 452, rock(), 2.2), sparkles((270, 340, 9), (372, 326, 11), (384, 372, 6))]


def fox_inn():
    tail = [path("M0 0 C-46 -70 -34 -150 0 -200 C34 -150 46 -70 0 0Z", "#b9a6f0", 0, 0.45),
            path("M-24 -152 Q-14 -182 0 -200 Q14 -182 24 -152 L10 -160 L0 -146 L-10 -160Z", CREAM, 0, 0.6)]
    return [sky(NIGHT, 0, 0, 640, 300), stars(70, 0, 0, 640, 220), at(560, 76, moon(36)),
            mountains(NIGHT_HILLS, 0, 640, 330, 170, 5),
            land(322, "#2c2c60", "#54468a"), [at(320, 300, tail, 1.42, turn) for turn in spread(-76, 76, 9)],
            polygon([(286, 366), (354, 366), (420, 480), (220, 480)], "#a82a5e", 0),
            at(320, 368, two_storeys("#6b45a8", PINK, "#f3dff0", ROSE), 1.3),
            at(320, 0, mirrored(at(170, 440, stone_lantern("#8d84b8"), 1.1))),
            [[glow(x, y - 14, 40, SKY), at(x, y, flame(SKY, CREAM, 0), 0.42)]
             for x, y in ((60, 300), (104, 370), (560, 330), (596, 400))]]


def palace():
    banner = [cord("M0 0 V-150", LACQUER, 3, 2), path("M3 -146 H44 L34 -128 L44 -110 H3Z", BLUE, 2.5),
              at(19, -128, flower(GOLD), 0.8)]
    wing = [rect(-110, -56, 220, 56, "#e58468"), [at(x, -24, flower(CREAM), 1.2) for x in range(-88, 100, 44)],
            at(0, -52, roof(300, 24))]
    return [sky(DAY, 0, 0, 640, 300), mists(WHITE, (100, 70, 1), (550, 100, 1)),
            mountains(DAY_HILLS, 0, 640, 300, 190, 2),
            at(0, 56, palace_paving(), (1, 1.12)), at(320, 312, mirrored(at(250, 0, wing))),
            at(320, 336, golden_palace(), 1.35), at(320, 380, mirrored(at(246, 0, banner, 1.25)))]


def heaven():
    def bank(y, r, colour):
        return [blob([(x, y + 12 * math.sin(x), r) for x in range(0, 700, round(r * 1.3))], colour, 0),
                rect(0, y, 640, 480 - y, colour, ink=0)]
    return [sky(("#6f7fe0", "#a9a6f5", "#ffd3e6", "#fff0c9"), 0, 0, 640, 340), stars(40, 0, 0, 640, 160),
            group(rays(520, WHITE, 14), x=320, y=290, opacity=0.14), bank(320, 40, "#e3cff5"),
            at(320, 316, facilities.cloud_bakery()[0], 1.6), at(90, 220, [moon_pagoda(), at(0, 8, cloud(), 0.9)], 0.9),
            at(552, 236, [tree("#8fd6a5", peach()), at(0, 6, cloud())], 0.95), bank(400, 48, "#f5e6fa"),
            bank(470, 56, CREAM),
            at(90, 400, cloud("#ffe3ef"), 1.3), at(560, 420, cloud("#ffe3ef"), 1.1, flip=True)]


def draw():
    for name, layer in (("back", title_back), ("middle", title_middle), ("front", title_front)):
        save(f"title/{name}", *TITLE, layer())
    for scene in (tavern, kitchen, road, market, pond, fox_inn, palace, heaven):
        save(f"story/{scene.__name__}", *STORY, scene())
