"""The parts of the yard that enhancements switch, step by step, and their icons."""
from landscape import DUSK, LEFT, RIGHT, WIDTH, sky
from props import *
from taverns import LACQUER, TAVERNS, flag, flagpole, painted_beam

# The wall runs towards the viewer, so it is drawn as sections that each overlap the one behind.
WALL_SECTIONS = 8
# The ship and the ornaments are across the road, and so drawn smaller.
FAR = 0.7


def field_stones(i):
    return [at(4 * (-1) ** i, -2, rock(shade(STONE, 0.08 * (i % 3))), 0.85 + 0.1 * (i % 2), flip=i % 3 == 0),
            i % 3 == 1 and at(20, 0, grass())]


def stacked_stones(i):
    tones = [shade(STONE, 0.07 * ((i + n) % 4)) for n in range(3)]
    return [at(-10, 0, rock(tones[0]), 0.72), at(11, 0, rock(tones[1]), 0.72),
            at(i % 2 * 4 - 2, -13, rock(tones[2]), 0.85),
            i % 3 == 1 and ellipse(3, -31, 8, 3.5, LEAF, 2)]


def wall_section(face, height, cap, ornament=""):
    """The sunlit side, the end that faces the viewer and the cap; the next section hides most of the end."""
    return [polygon([(12, 0), (24, -21), (24, -21 - height), (12, -height)], shade(face, 0.2), 2.5),
            rect(-16, -height, 30, height, face, 2, 2.5), ornament, at(0, -height, cap)]


def tiled_cap(colour, ridge):
    return [path("M-23 3 L-1 -9 L21 3 L29 -19 L6 -30 L-17 -19Z", colour, 2.5),
            path("M0 -9 L20 2 L28 -19 L6 -29Z", shade(colour, 0.2), 0),
            line("M-18 -6 L1 -15 L22 -6 M-16 -13 L3 -22 L25 -13", light(colour, 0.3), 2),
            cord("M-1 -9 L6 -29", ridge, 3, 2)]


def clay_wall(_):
    cap = [path("M-22 2 Q0 -12 22 2 L28 -20 Q6 -36 -16 -20Z", STRAW, 2.5),
           line("M-1 -8 L5 -26 M-16 -6 l10 -6 M-14 -14 l10 -6 M18 -6 l-10 -6 M20 -14 l-10 -6", shade(STRAW), 2)]
    pebbles = [ellipse(x, y, 5, 3.2, STONE, 1.5) for x, y in ((-7, -6), (6, -7), (-1, -15))]
    return wall_section("#d9a273", 26, cap, pebbles)


def tiled_wall(_):
    return wall_section(CREAM, 32, tiled_cap(TILE, light(TILE)), at(-1, 0, plinth(30, 13)))


def flower_wall(i):
    bricks = [line("M-14 -7 H12 M-14 -29 H12", CREAM, 1.5), at(-1, -18, flower(CREAM), 0.8)]
    return [wall_section("#e58468", 38, tiled_cap("#3f7f8c", CREAM), bricks),
            at(-20 if i % 2 else 25, -38, [at(0, 0, leaf(), 0.5, 150), flower(PINK, 2)], 0.75)]


def jade_rampart(i):
    tower = [rect(-9, -30, 22, 22, LACQUER, 2, 2.5), glow(2, -20, 24), rect(-3, -25, 10, 11, LANTERN, 3, 2),
             at(2, -29, roof(92, 22, GOLD), 0.48)]
    cap = [tiled_cap(JADE, GOLD), i % 3 == 1 and at(0, 0, tower, 0.8)]
    return wall_section("#e3f3e6", 42, cap, [at(-1, 0, plinth(34, 10, GOLD)), at(-1, -25, jade(), 0.24)])


WALLS = (field_stones, stacked_stones, clay_wall, tiled_wall, flower_wall, jade_rampart)


def wall(section, first, last):
    return [at(65 - 4.2 * i, 66 + 18.5 * i, [shadow(6, -4, 28, 9), section(i)], 0.78 + 0.035 * i)
            for i in range(first, last)]


def yard(soil, verge=LEAF):
    waves = "q25 7 50 2 t50 -1 " * (WIDTH // 100)
    return [rect(LEFT, 222, WIDTH, 228, linear(0, 222, 0, 400, (0, shade(soil, 0.1)), (1, light(soil, 0.12))), ink=0),
            path(f"M{LEFT} 236 " + waves.replace("t50 -1", "t50 -2") + f"V208 H{LEFT}Z",
                 linear(0, 208, 0, 240, (0, mix(verge, "#3f6f78", 0.7)), (1, verge)), 0)]


def strew(seed, count, thing, top=246, bottom=445):
    return [at(x, y, thing, k) for x, y, k in scatter(seed, count, LEFT, top, RIGHT, bottom)]


def paving(colours, joint, rows=(240, 258, 280, 306, 337, 374, 416, 452), stagger=True):
    """Slabs that grow towards the viewer."""
    def across(column, y):
        return 320 + column * (44 + (y - 240) * 0.2)

    slabs = []
    for row, (top, bottom) in enumerate(zip(rows, rows[1:])):
        for column in range(-12, 12):
            c = column + (row % 2 / 2 if stagger else 0)
            corners = [(across(c + .03, top), top + 1), (across(c + .97, top), top + 1),
                       (across(c + .97, bottom), bottom - 1), (across(c + .03, bottom), bottom - 1)]
            if corners[1][0] > LEFT and corners[0][0] < RIGHT:
                slabs.append(polygon(corners, colours[(column + row * (2 if stagger else 1)) % len(colours)], 0))
    return [yard(joint), slabs]


def dirt_yard():
    return [yard("#e9c48c"), strew(1, 46, ellipse(0, 0, 12, 3, "#d3a86f", 0)), strew(2, 26, grass("#a9ad62")),
            strew(3, 20, ellipse(0, 0, 4, 2.6, "#b79b8a", 0)), strew(4, 40, grass(), 232, 242)]


def stepping_stones():
    stone = [ellipse(0, 3, 24, 9, "#ab98a0", 0), ellipse(0, 0, 24, 9, "#d8cdd0", 0)]
    return [dirt_yard(), strew(5, 14, [ellipse(0, 0, 38, 8, "#b5c078", 0), grass()]),
            [at(x, y + 9 * math.sin(x / 45), stone, k) for y, k in ((282, 0.8), (345, 1.05))
             for x in range(LEFT, RIGHT, round(58 * k))]]


def flower_meadow():
    lane = path(f"M{LEFT} 280 Q100 262 320 280 T{RIGHT} 270 V352 Q560 372 320 352 T{LEFT} 360Z", "#ecd09c", 0)
    return [yard("#93c777"), strew(6, 70, grass("#6fae62")), lane,
            strew(1, 24, ellipse(0, 0, 12, 3, "#dab985", 0), 295, 340),
            [strew(seed, 26, at(0, 0, flower(colour), 0.6), *band)
             for seed, colour in enumerate((PINK, CREAM, "#c9a6ff"))
             for band in ((232, 266), (364, 440))]]


def flagstone_court():
    return [paving(("#d6c8c2", "#cbbcbd", "#ddd1c6", "#d0c3c8", "#d9c9b8"), "#a3969c"),
            strew(7, 30, at(0, 0, flower(), 0.6), 222, 236), strew(8, 30, ellipse(0, 0, 4, 2, PINK, 0))]


def palace_paving():
    return [paving(("#f5ecd6", "#c4e2cf"), "#cfa95c", stagger=False), rect(LEFT, 290, WIDTH, 52, "#cf5560", ink=0),
            line(f"M{LEFT} 295 H{RIGHT} M{LEFT} 337 H{RIGHT}", GOLD, 3),
            [at(x, 316, flower("#e8878a", eye=GOLD), (1.7, 0.95)) for x in range(LEFT, RIGHT, 64)],
            [at(x, 234, railing(92, CREAM, 13)) for x in range(LEFT + 50, RIGHT, 100)]]


GROUNDS = (dirt_yard, stepping_stones, flower_meadow, flagstone_court, palace_paving)


def kite_raft():
    kite = [rect(-19, -24, 38, 48, CREAM, 2, 2.5), line("M-19 -24 L19 24 M19 -24 L-19 24", WOOD, 1.5),
            path("M-11 -23 A11 10 0 0 0 11 -23Z", SCARLET, 0), circle(0, 2, 7, BLUE, 2),
            mirrored(line("M17 24 q8 8 2 14", ROSE, 3))]
    return [line("M-30 -14 L8 -66 L30 -14", INK, 1.5), at(10, -80, kite, 0.9, 14), at(-10, -15, jar(), 0.36),
            at(14, -15, sack(), 0.42), [rect(-40 + i * 3, -19 + i * 7, 76, 8, light(WOOD, 0.1 * i), 4, 2.5)
                                        for i in (0, 1)]]


def cloud_skiff():
    return [at(2, -20, sail(), 1.05), path("M2 -106 l20 5 l-20 6Z", ROSE, 2), at(0, -4, boat(104)),
            at(-24, 0, cloud(), 0.5), at(28, 2, cloud("#ffd9e6"), 0.42)]


def lantern_junk():
    return [at(-30, -22, sail(AMBER), 0.8), at(14, -22, sail("#ef6a5a"), 1.1), rect(36, -46, 26, 24, PAPER, 2, 2.5),
            window(42, -40, 14, 12), at(49, -44, roof(70, 18), 0.6), at(0, -4, boat(136, "#7a4a45")),
            at(-56, -28, garland(112, 5, 6, 0.42)), at(-36, 3, cloud(), 0.45), at(32, 4, cloud(), 0.5)]


def dragon_head(colour=JADE):
    """Faces left, with its neck's foot at the origin."""
    return [cord("M4 0 C-12 -10 6 -26 -4 -38", colour, 11, 2.5), cord("M0 -50 l9 -11 m-5 6 l8 1", GOLD, 2.5, 2),
            path("M6 -46 Q-4 -58 -14 -48 L-25 -47 Q-30 -38 -22 -34 Q-6 -28 5 -35Z", colour, 2.5),
            circle(-8, -45, 3.6, CREAM, 1.5), circle(-9, -45, 1.4, INK, 0), line("M-24 -38 h11", INK, 1.8),
            line("M-20 -35 q-6 8 0 12", GOLD, 2)]


def dragon_ship():
    return [glow(0, -52, 68), at(-18, -26, sail(CREAM), 0.95), at(24, -26, sail(GOLD), 1.08),
            at(28, -73, flower(SCARLET), 0.9), cord("M58 -22 q18 -6 12 -28", JADE, 7, 2.5), at(70, -46, flame(), 0.24),
            at(-52, -18, dragon_head()), at(4, -4, boat(128, LACQUER)), cord("M-54 -33 Q4 -19 64 -33", GOLD, 3, 2),
            [circle(x, -14, 3.6, LANTERN, 2) for x in (-24, -5, 14, 33)],
            at(-40, 3, cloud("#ffe9a8"), 0.45), at(42, 3, cloud("#ffe9a8"), 0.45), at(2, 7, cloud(), 0.36)]


def plum_sapling():
    return [shadow(0, 0, 18), cord("M0 0 Q-6 -30 6 -62 M-1 -26 Q-14 -32 -20 -48 M1 -40 Q14 -42 22 -52", "#7a4a45", 3.5,
                                   2.5),
            [at(x, y, flower(PINK, 2), 0.72) for x, y in ((6, -64), (-20, -50), (22, -53), (-9, -34), (5, -45))],
            at(10, 2, rock(), 0.45)]


def blossom_tree():
    return [at(0, 0, tree("#ffb3cd", at(0, 0, flower(CREAM), 0.7), "#7a4a45"), 0.92),
            [ellipse(x, y, 3.5, 2, PINK, 0) for x, y in ((-30, -28), (34, -20), (22, -2), (-22, 0), (44, -36))]]


def wishing_tree():
    ribbons = [cord(f"M{x} -58 q-4 10 0 18 t0 12", colour, 3, 1.5)
               for x, colour in ((-48, BLUE), (-22, SCARLET), (24, CREAM), (50, JADE))]
    return [glow(0, -70, 64), ribbons, at(-35, -60, lantern(), 0.6), at(37, -60, lantern(), 0.6),
            at(0, 0, tree("#ffcf5e", sparkle(7)), (1.14, 1.08)), cord("M-9 -26 q9 6 18 0", STRAW, 3, 2),
            [at(x, y, rock(), k) for x, y, k in ((-22, 2, 0.55), (-22, -9, 0.4), (-22, -17, 0.26), (22, 2, 0.45))]]


def duck_poles():
    duck = [path("M14 -9 Q10 3 -2 2 Q-11 1 -9 -9 L-16 -11 L-10 -14 Q-4 -20 -2 -12 L-2 -7Z", light(WOOD, 0.35), 2.2)]
    return [[[cord(f"M{x / 2} 0 L{x} {-h}", WOOD, 2.5, 2), at(x, -h, duck)] for x, h in ((-22, 54), (0, 82), (22, 64))],
            at(-10, 2, rock(), 0.55), at(10, 3, rock(), 0.5)]


def moon_pagoda():
    tiers = [at(0, -10 - 25 * i, [rect(-17, -20, 34, 20, CREAM), rect(-5, -13, 10, 13, LANTERN, 4, 2),
                                  path("M-36 -26 Q-18 -24 -13 -32 H13 Q18 -24 36 -26 "
                                       "Q32 -17 22 -17 H-22 Q-32 -17 -36 -26Z",
                                       "#9fb0e0")], (1 - 0.16 * i, 0.92)) for i in (2, 1, 0)]
    return [glow(0, -80, 44), cord("M0 -86 V-100", GOLD, 3, 2), at(0, -109, crescent(ink=7), 0.34), tiers,
            plinth(62, 11)]


def wayside_bench():
    shade_cloth = [path("M-42 0 Q0 -44 42 0 Q0 8 -42 0Z", "#ef6a5a", 2.5),
                   line("M0 -21 L-18 3 M0 -21 L18 3 M0 -21 V4", CREAM, 2)]
    return [cord("M22 0 L12 -64", WOOD, 2.5, 2), at(12, -60, shade_cloth, 1, -9), at(-6, 0, table(92), 0.85),
            at(-24, -23, teapot(), 0.45), at(2, -23, bowl(), 0.4)]


def village_well():
    return [shadow(0, 0, 44, 6), posts((-30, 30), 68, width=7), line("M0 -62 V-44", INK, 2),
            path("M-9 -46 H9 L7 -33 H-7Z", light(WOOD), 2.5), ellipse(0, -24, 29, 7, WATER),
            [at(x, y, rock(), 0.52) for y, xs in ((-11, (-18, 0, 18)), (0, (-27, -9, 9, 27))) for x in xs],
            at(0, -62, thatch(94, 27)), at(48, 2, jar(), 0.36)]


def bell_pavilion():
    return [glow(0, -44, 48), plinth(98, 12), at(0, -12, [at(0, -26, bell(), 0.56), posts((-36, 36), 58, LACQUER, 8),
                                                          at(0, -54, painted_beam(86), (1, 0.8)),
                                                          at(0, -57, roof(124, 32, "#3f7f8c", GOLD))]),
            mirrored(at(53, -74, lantern(), 0.55))]


# Part: canvas, the origin on it, the icon's scale and the looks from the first step on.
STANDING = {
    "Jumak": ((300, 240), (150, 230), 0.48, dict(enumerate(TAVERNS))),
    "Ship": ((170, 140), (85, 122), 0.84, dict(enumerate((kite_raft, cloud_skiff, lantern_junk, dragon_ship), 1))),
    "A": ((130, 140), (65, 134), 0.88, dict(enumerate((plum_sapling, blossom_tree, wishing_tree), 1))),
    "B": ((90, 130), (45, 125), 0.95, dict(enumerate((duck_poles, stone_lantern, moon_pagoda), 1))),
    "C": ((130, 120), (65, 114), 1, dict(enumerate((wayside_bench, village_well, bell_pavilion), 1))),
}


def icon(name, *parts, horizon=104):
    # The look that a part starts with is not for sale.
    if name.endswith("_00"):
        return
    save(f"enhance/{name}", 150, 150, sky(DUSK[1:], 0, 0, 150, horizon + 12, (0, 0.6, 1)),
         rect(0, horizon, 150, 150, "#e9c48c", ink=0), rect(0, horizon, 150, 9, LEAF, ink=0), parts,
         rect(1.5, 1.5, 147, 147, "none", 3))


def draw():
    for part, (canvas, origin, scale, looks) in STANDING.items():
        for step, look in looks.items():
            save(f"scenery/{part}_{step:02}", *canvas, at(*origin, [flagpole(), look()]) if part == "Jumak"
                 else at(*origin, look(), FAR))
            icon(f"{part}_{step:02}", at(75, 128 if part == "Ship" else 134, look(), scale),
                 horizon=150 if part == "Ship" else 104)
    for step, section in enumerate(WALLS):
        half = WALL_SECTIONS // 2
        save(f"scenery/Wall_{step:02}", 100, 210, wall(section, 0, half))
        save(f"scenery/Wall_{step:02}F", 100, 210, wall(section, half, WALL_SECTIONS))
        icon(f"Wall_{step:02}", [at(96 - 14 * i, 86 + 18 * i, section(i), 1 + 0.1 * i) for i in range(4)],
             horizon=64)
    for step, ground in enumerate(GROUNDS):
        save(f"scenery/Ground_{step:02}", WIDTH, 250, at(-LEFT, -200, ground()))
        icon(f"Ground_{step:02}", at(-165, -128, ground(), 0.72))
    save("enhance/None", 150, 150, rect(1.5, 1.5, 147, 147, ROW, 3), at(75, 78, cloud(light(ROW, 0.15), 0), 1.15),
         at(75, 75, question_mark()))
    save("field/sign", 44, 70, at(22, 0, flag()))
