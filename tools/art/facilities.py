"""The facilities. Each is a backdrop and four pieces, drawn on a canvas whose origin is the middle of its floor."""
from landscape import moon, stars
from props import *
from taverns import LACQUER, painted_beam, peppers, stairs

WIDTH, HEIGHT, FLOOR = 240, 180, 158


def ripples(*spots):
    return [line(f"M{x} {y} q5 4 10 0 q5 4 10 0", WHITE, 2, 0.6) for x, y in spots]


def logs():
    return [[circle(x, y, 8, WOOD, 2.5), circle(x, y, 4, STRAW, 0)] for x, y in ((-8, -8), (8, -8), (0, -21))]


def griddle():
    pan = [ellipse(0, -48, 74, 22, shade(IRON, 0.4)), ellipse(0, -54, 74, 22, light(IRON, 0.1)),
           ellipse(0, -54, 63, 15, IRON, 0)]
    return [[hearth(108), pan, at(0, -62, hotteok(), 0.62)], mirrored(at(46, -54, hotteok(), 0.36)),
            [at(-88, 8, sack()), at(88, 10, bowl(SYRUP))],
            [at(10, -122, hotteok(), 0.46, -22), at(-26, -88, steam()), at(44, -80, steam())]]


def sauce_jars():
    return [[at(0, 8, plinth(190, 14)), at(0, -6, jar(), 1.45)], at(-66, -3, jar("#b06c42"), 0.95),
            [at(66, -3, jar("#6e4238"), 1.05), at(66, -50, peppers(), 0.8)],
            [at(-32, 14, jar("#c98a4f"), 0.52), at(36, 15, bowl(SCARLET, CREAM), 0.9), at(-100, 5, flower(CREAM, 2))]]


def iron_cauldron():
    return [[hearth(128), at(0, -28, cauldron(), 1.15)], [at(-88, 8, logs(), 1.2)],
            [at(88, 10, bowl()), at(88, -12, bowl(colour=BLUE), 0.8)],
            [at(-42, -92, steam(), 1.2), at(46, -92, steam(), 1.2), at(4, -128, cloud(ink=0), 0.55)]]


def millstone():
    def stone(y):
        return [path(f"M-52 {y} v22 a52 15 0 0 0 104 0 v-22Z", STONE), ellipse(0, y, 52, 15, light(STONE)),
                [circle(x, y + dy, 2, shade(STONE), 0) for x, dy in ((-36, 20), (-12, 27), (16, 23), (38, 21))]]
    mill = [path("M-76 -18 l6 14 a70 16 0 0 0 140 0 l6 -14Z", WOOD), ellipse(0, -18, 76, 17, CREAM), stone(-48),
            stone(-72),
            ellipse(-4, -73, 14, 5, "#e8c86a", 2.5), cord("M36 -72 V-112", WOOD, 8)]
    beans = ellipse(0, 0, 8, 7, "#e8c86a", 2)
    return [mill, at(-90, 12, sack(), 1.05), at(88, 16, basket(beans), 0.9),
            [at(-42, -114, bowl("#e8c86a"), 0.9, 62),
             [at(x, y, beans, 0.45) for x, y in ((-10, -106), (-6, -95), (-9, -85))]]]


def hive():
    coils = [rect(-w, -16 * (i + 1), 2 * w, 17, light(AMBER, 0.12 * (i % 2) + 0.15), 8)
             for i, w in enumerate((36, 35, 29, 18))]
    return [table(84), at(0, -26, [coils, path("M-9 0 V-8 a9 9 0 0 1 18 0 V0Z", INK, 0), shine("M-20 -41 h10", 3)])]


def honey_hives():
    pot = [jar(CREAM), path("M-22 -56 H22 Q24 -40 14 -42 Q10 -22 3 -40 Q-6 -34 -10 -44 Q-24 -38 -22 -56Z", AMBER, 2.5)]
    return [[at(0, -2, hive(), 1.25), at(42, -112, bee())], at(-78, 4, hive(), 0.75), at(78, 4, hive(), 0.75),
            [at(34, 17, pot, 0.58), at(-56, -104, bee(), 1.2, flip=True), at(88, -96, bee()),
             line("M-66 -102 q-20 2 -16 -12 q8 -8 4 8 q-6 8 -18 4", CREAM, 1.5), at(-34, 6, flower(PINK, 2))]]


def walnut_grove():
    return [at(0, -4, tree("#4f9d5d", walnut()), 1.15), at(-76, 4, tree("#7cbb5f", walnut()), 0.72),
            at(76, 4, tree("#7cbb5f", walnut()), 0.76, flip=True),
            [at(-34, 17, basket(walnut()), 0.85), at(32, 8, walnut(), 1.2), at(50, 10, walnut())]]


def persimmon_orchard():
    boughs = cord("M-40 0 Q-30 -40 -42 -66 L-74 -92 M-38 -52 Q-16 -80 -22 -122 M-24 -84 Q6 -92 22 -116", "#6b4247", 8)
    fruit = ((-78, -82), (-58, -66), (-62, -104), (-34, -116), (-8, -124), (-2, -76), (26, -102), (-42, -90))
    tree_ = [boughs, [[at(x, y - 6, leaf("#d9a03a"), 0.7, x * 5), at(x, y, persimmon(), 1.15)] for x, y in fruit]]
    rack = [posts((-32, 32), 72, width=6),
            [[line(f"M{x} -68 V-20", INK, 1.5), [at(x, y, persimmon(), 0.72) for y in (-52, -37, -22)]]
                                            for x in (-17, 0, 17)], at(0, -68, thatch(88, 22))]
    ladder = cord("M-8 0 L6 -56 M10 0 L22 -56 M-4 -14 h17 M-1 -28 h17 M3 -42 h16", STRAW, 3, 2)
    return [tree_, at(64, 0, rack), at(-68, 6, ladder), at(0, 17, basket(persimmon()))]


def water_mill():
    wheel = [around(12, rect(-6, -52, 12, 14, light(WOOD, 0.3), 2, 2.5)),
             cord("M-38 0 a38 38 0 0 1 76 0 a38 38 0 0 1 -76 0", WOOD, 8, 2.5),
             around(8, cord("M0 0 V-34", light(WOOD, 0.3), 3.5, 2)), circle(0, 0, 10, WOOD)]
    hut = [plinth(112, 16), rect(-48, -78, 96, 62, PAPER), posts((-48, 48), 78), window(-34, -62, 36, 28),
           at(0, -74, thatch(132, 50))]
    chute = [cord("M104 -112 V-20", WOOD, 4, 2), line("M104 -122 L62 -114 Q48 -110 48 -98", "#4aa8e0", 9),
             cord("M108 -114 L62 -106", WOOD, 6, 2.5)]
    foam = blob(((18, 6, 8), (32, 3, 11), (50, 6, 10), (66, 4, 9), (78, 8, 6)), "#e6f8ff", 2)
    bank = path("M-116 -14 H10 Q20 6 -30 14 H-104 Q-118 10 -116 -14Z", "#9ccb7a", 0)
    return [[bank, at(-38, -6, hut), at(46, -46, wheel)], [chute, foam],
            [at(-92, 6, sack(), 0.8), at(-62, 9, sack(), 0.7)],
            [at(-4, 7, fish(), 0.8, 25), at(98, 12, lotus(), 0.3)]]


def tea_pavilion():
    bamboo = [[cord(f"M{x} 0 V{-h}", "#8cc46a", 5, 2), line(f"M{x - 3} -26 h6 m-6 -26 h6 m-6 -26 h6", INK, 1.5),
               at(x, 10 - h, leaf(), 0.7, -50), at(x, 22 - h, leaf(), 0.7, 45)] for x, h in ((-6, 112), (8, 88))]
    return [[plinth(128, 14), at(0, -14, pavilion(172, 72, "#3f7f8c")), stairs(14, 40), at(0, -14, teapot(), 1.15)],
            at(-96, 8, bamboo), [at(94, 10, stone_lantern(), 0.7), at(30, -46, steam(), 0.6),
                                 at(-34, -50, steam(), 0.6)],
            [at(-52, 17, bowl("#b5d67e", CREAM), 0.7), at(52, 16, lotus(), 0.42),
             mirrored(at(73, -92, lantern(), 0.65))]]


def night_market():
    skewers = [[line(f"M{x} 0 V-32", STRAW, 2),
                [circle(x, -10 - 9 * i, 5, c, 1.8) for i, c in enumerate(("#b5d67e", CREAM, PINK))]]
               for x in (-18, 0, 18)]
    return [at(0, -8, stall(ROSE, at(0, 0, steamer(1))), 1.12), at(-76, 12, stall(BLUE, skewers), 0.8),
            at(76, 12, stall(JADE, [at(-16, 0, jar(), 0.36), at(14, 0, basket(persimmon()), 0.55)]), 0.8),
            at(-112, -150, garland(224, 7, 10, 0.62))]


def ferry_landing():
    pier = [[rect(x, -36, 8, 46, shade(WOOD), 2, 2.5) for x in (-108, -78, -48)],
            rect(-114, -28, 82, 10, light(WOOD, 0.25), 2)]
    ferry = [at(36, -16, sail(), 1.5), path("M36 -138 l24 6 l-24 7Z", ROSE, 2), at(40, 8, boat(142)),
             ripples((0, 12), (60, 13))]
    gull = line("M-12 -3 q7 -6 12 3 q5 -9 12 -3", WHITE, 3)
    return [[pier, ferry], [at(-86, -28, sack(), 0.7), at(-58, -28, jar(), 0.5)],
            [cord("M-108 -36 V-112 h22", WOOD, 4, 2), at(-88, -112, lantern(), 0.9)],
            [at(-44, -122, gull), at(98, -112, gull, 0.8), at(-22, 12, fish(GOLD), 0.7, 20),
             at(88, -18, basket(at(0, 0, fish(SKY), 0.7, 70)), 0.55)]]


def ginseng_garden():
    def bed(width):
        return path(f"M{-width} 6 Q0 -16 {width} 6 Q0 12 {-width} 6Z", "#7a4a45", 2.5)
    awning = [posts((-100, 100), 122, width=6), path("M-112 -118 L-98 -144 H98 L112 -118Z", STRAW),
              line(" ".join(f"M{x} -141 L{x * 1.12:.0f} -121" for x in range(-84, 85, 14)), shade(STRAW), 2)]
    return [[glow(0, -52, 70), bed(44), at(0, 0, ginseng(), 1.42)], at(-66, 8, [bed(34), ginseng()], 0.9),
            at(66, 8, [bed(34), ginseng()], 0.9),
            [at(0, -2, awning), sparkles((-38, -50, 8), (38, -62, 7), (82, -90, 6), fill=LANTERN)]]


def goblin_forge():
    furnace = [glow(0, -50, 90, SKY, 0.5), at(0, -100, flame(SKY, CREAM), 0.62),
               mirrored(path("M30 -92 Q58 -98 56 -130 Q76 -96 50 -72Z", CREAM)),
               path("M-62 0 C-72 -142 72 -142 62 0Z", "#c2524f"),
               mirrored(circle(22, -72, 11, LANTERN), circle(20, -71, 4, INK, 0), line("M10 -85 L36 -90", INK, 5)),
               rect(-38, -50, 76, 50, "#2c1c3a", 16), at(0, -2, flame(SKY, CREAM, 0), (0.8, 0.52)),
               mirrored(path("M14 -50 L22 -34 L29 -49Z", CREAM, 2.5))]
    anvil = [path("M-32 -34 H26 V-22 Q10 -22 12 -8 H20 V0 H-18 V-8 H-10 Q-8 -20 -32 -34Z", "#8b86a6"),
             at(2, -41, hotteok(GOLD), 0.36)]
    club = [[mirrored(path(f"M{w} {y} l10 4 l-9 6Z", CREAM, 2)) for w, y in ((12, -74), (11, -56), (8, -38))],
            path("M-4 0 L-14 -70 C-14 -92 14 -92 14 -70 L4 0Z", GOLD), shine("M-6 -72 l3 24", 3)]
    return [furnace, at(-80, 14, anvil), at(78, 14, club, 1, 12),
            [[at(x, y, flame(SKY, CREAM, 5), 0.34) for x, y in ((-92, -70), (96, -104))],
             sparkles((-62, -44, 7), (-98, -40, 6), (-84, -122, 7), fill=LANTERN)]]


def lantern_tower():
    def tier(width):
        return [glow(0, -18, width * 0.7), rect(-width / 2, -32, width, 32, LACQUER),
                window(-width // 2 + 8, -25, width - 16, 20, LACQUER),
                at(0, -29, roof(width + 52, 13, "#5b6cb5")), mirrored(at(width / 2 + 21, -32, lantern(), 0.55))]
    floating = [glow(0, 0, 20), path("M-6 9 L-9 -6 Q0 -14 9 -6 L6 9Z", AMBER, 2), ellipse(0, 4, 3, 4, CREAM, 0)]
    return [[at(0, 14, plinth(124, 14)), tier(92)], at(0, -44, tier(64)),
            [at(0, -87, tier(38), 0.92), glow(0, -140, 17), at(0, -130, lotus(AMBER), 0.36)],
            [at(x, y, floating, k) for x, y, k in ((-92, -50, 1.3), (-76, -116, 1), (90, -92, 1.3), (96, -26, 1),
                                                   (62, -132, 0.8))]]


def royal_kitchen():
    hall = [rect(-84, -92, 168, 80, "#ffe9a8"), rect(-34, -84, 68, 60, "#3a4f9c", 2, 2.5),
            circle(-18, -68, 5, CREAM, 0), circle(18, -68, 5, SCARLET, 0),
            path("M-33 -26 L-22 -54 L-11 -42 L0 -64 L11 -42 L22 -54 L33 -26Z", JADE, 2),
            mirrored(window(48, -76, 26, 40, LACQUER)),
            at(0, -12, posts((-84, -40, 40, 84), 80, LACQUER, 8)), at(0, -94, painted_beam(184)),
            at(0, -98, roof(228, 38, TILE, GOLD)), plinth(204, 14)]
    hotpot = [rect(-6, -40, 12, 20, GOLD, 2, 2.5), path("M-8 -8 L-13 0 H13 L8 -8Z", GOLD, 2.5), bowl(SCARLET, GOLD)]
    feast = [table(116, LACQUER), at(0, -27, [hotpot, rect(-4, -46, 8, 16, GOLD, 2, 2.5)], 0.8),
             at(-38, -27, bowl(CREAM, GOLD), 0.6), at(38, -27, bowl(LEAF, GOLD), 0.6)]
    return [hall, at(0, 16, feast), at(-88, 16, steamer(3), 0.85),
            [at(88, 16, basket(peach()), 0.85), mirrored(at(101, -102, lantern(BLUE), 0.75))]]


def undersea_pantry():
    shell = [[at(0, -16, path("M-12 0 L-21 -84 C-18 -112 18 -112 21 -84 L12 0Z", light("#f59ac0", 0.2 * (i % 2))), k,
                 turn)
              for i, (turn, k) in enumerate(((-58, .78), (58, .78), (-39, .92), (39, .92), (-19, 1.04), (19, 1.04),
                                             (0, 1.1)))],
             [[rect(-w, y, 2 * w, 6, CREAM, 3, 2.5),
               [at(x, y, jar(c), 0.34) for x, c in zip(spread(12 - w, w - 12, n), (JADE, GOLD, BLUE, VIOLET))]]
              for y, w, n in ((-88, 38, 3), (-56, 52, 4))],
             path("M-70 -22 Q0 -34 70 -22 Q56 6 0 6 Q-56 6 -70 -22Z", "#e878a8"),
             line("M-36 -20 l8 20 M0 -24 V2 M36 -20 l-8 20", shade(PINK), 2),
             glow(0, -32, 34, WHITE), circle(0, -32, 15, "#f6f3ff"), shine("M-7 -34 q1 -5 6 -6", 3)]
    coral = [cord("M0 0 Q4 -18 -6 -32 L-16 -44 M-6 -32 L-2 -54 M1 -14 Q12 -22 14 -42 "
                  "M11 -26 l10 -4 M0 -10 Q-12 -12 -18 -24",
                  "#ff7d6b", 4.5, 2.2), at(14, 0, star(11, GOLD, 2), 1, 20)]
    kelp = [path(f"M{x} 4 q-12 -18 -2 -34 q8 -14 0 {-h} q18 16 9 {h + 2} q-6 14 1 32Z", JADE, 2.2)
            for x, h in ((88, 22), (100, 36))]
    chest = [blob(((-12, -27, 7), (0, -31, 8), (12, -27, 7)), "#f6f3ff", 2), rect(-22, -25, 44, 25, LACQUER, 3),
             rect(-5, -25, 10, 13, GOLD, 2, 2)]
    return [shell, at(-92, 12, coral), [kelp, at(84, 16, chest)],
            [at(-86, -112, fish(GOLD), 1, flip=True), at(90, -124, fish()),
             [circle(x, y, r, WHITE, 0, 0.5) for x, y, r in ((-62, -132, 4), (-54, -143, 3), (98, -94, 5),
                                                             (-104, -78, 4))]]]


def cloud_bakery():
    rainbow = [line(f"M{-r} 0 a{r} {r} 0 0 1 {2 * r} 0", colour, 8)
               for r, colour in ((92, "#ff9aa8"), (84, "#ffe38a"), (76, "#9fe3b0"), (68, "#9cc9ff"))]
    shop = [at(0, -52, rainbow), rect(-52, -84, 104, 72, CREAM, 6),
            path("M-15 -14 V-44 a15 15 0 0 1 30 0 V-14Z", AMBER),
            mirrored(circle(34, -48, 10, LANTERN), line("M24 -48 h20 M34 -58 v20", INK, 1.5)),
            at(0, -76, roof(156, 36, "#f08fb8", CREAM)),
            at(0, -78, hotteok(), 0.42), at(-46, -8, cloud(), 0.9), at(46, -8, cloud(), 0.9, flip=True),
            at(0, 2, cloud(), 0.8)]
    return [shop, at(-84, -44, [at(0, -6, steamer(), 0.75), at(0, 0, cloud("#ffe3ef"), 0.55)]),
            at(84, -44, [at(0, -6, basket(peach()), 0.8), at(0, 0, cloud("#ffe3ef"), 0.55)]),
            [at(x, y, [mirrored(path("M36 -6 Q60 -44 78 -26 Q72 4 38 8Z", WHITE, 5)), hotteok()], 0.32, turn)
             for x, y, turn in ((-86, -128, -14), (86, -130, 14))]]


def sun_oven():
    oven = [glow(0, 0, 86, CREAM, 0.9), around(14, path("M-13 -50 Q-14 -66 3 -76 Q2 -62 13 -50Z", FLAME)),
            circle(0, 0, 54, GOLD),
            line("M-42 -16 q6 -22 28 -28", CREAM, 5),
            mirrored(line("M12 -20 q8 -10 16 0", INK, 3.5), ellipse(36, -8, 7, 4, FLAME, 0)),
            path("M-32 34 V22 C-32 -14 32 -14 32 22 V34Z", "#a82f35"), glow(0, 20, 26),
            at(0, 20, hotteok(GOLD, AMBER), 0.5), rect(-40, 32, 80, 9, LACQUER, 4)]
    brazier = [at(0, -52, flame(), 0.46), rect(-5, -40, 10, 36, LACQUER), rect(-15, -7, 30, 7, GOLD, 3),
               path("M-21 -54 H21 Q18 -36 0 -36 Q-18 -36 -21 -54Z", GOLD)]
    return [at(0, -76, oven), [at(0, 16, plinth(130, 12, GOLD)), at(0, 4, plinth(96, 12, GOLD)),
                               mirrored(at(58, 4, cloud("#ffe9a8"), 0.5))],
            mirrored(at(96, 14, brazier)), [mirrored(at(92, -122, hotteok(GOLD, AMBER), 0.36, 20)),
                                            sparkles((-66, -140, 8), (70, -142, 7), (-104, -92, 7), (106, -94, 8))]]


def hills(colour):
    return path("M-120 -24 V-56 Q-84 -104 -44 -58 Q-10 -84 24 -52 Q76 -112 120 -60 V-24Z", colour, 0)


def lattice(colour):
    return line(" ".join(f"M{x} -154 V-28"
                         for x in range(-96, 97, 32)) + " M-116 -122 H116 M-116 -90 H116 M-116 -58 H116", colour, 2.5)


def starry():
    return stars(26, -110, -150, 110, -50)


def sunbeams():
    return [polygon([(x, -158), (x + 22, -158), (x - 8, -26), (x - 44, -26)], WHITE, 0, 0.12) for x in (-70, -4, 62)]


# The pieces, the backdrop's upper and lower tint, the floor's colour and what lies in the distance.
FACILITIES = (
    (griddle, PAPER, "#ffdf9e", "#dcaa6c", lattice("#f3d794")),
    (sauce_jars, "#8fd0c0", "#d9f0d0", "#e3c591", hills("#84c2a8")),
    (iron_cauldron, "#f7b98c", "#ffd9ae", "#c99872", lattice("#eeab7e")),
    (millstone, "#8f95dc", "#dcd0f5", "#b9a0c0", [at(80, -122, moon(14)), hills("#a59cdc")]),
    (honey_hives, "#8fd3f5", "#fff3b8", "#a5d17a", hills("#c5e3a0")),
    (walnut_grove, "#c9ecc0", "#f5f7cf", "#8fbd6b", [hills("#a8d6a0"), sunbeams()]),
    (persimmon_orchard, "#7fc0ee", "#ffe6bd", "#dcb264", hills("#f0b684")),
    (water_mill, "#a5dcf5", "#eaf8e6", WATER, [hills("#93cba5"), ripples((-100, 14), (84, -12))]),
    (tea_pavilion, "#f7c3d4", "#fff0dc", "#9ccb9a", hills("#dcb5d6")),
    (night_market, "#2b2760", "#84508f", "#6b5585", starry()),
    (ferry_landing, "#d9799a", "#ffd08f", "#5f93cf",
     [glow(-30, -70, 50, CREAM, 0.9), hills("#a873ab"), ripples((-90, 12), (-20, -16))]),
    (ginseng_garden, "#2f7570", "#9fd6a5", "#5f9463", [hills("#5aa383"), sunbeams()]),
    (goblin_forge, "#241c45", "#5d3f85", "#4f4070", [starry(), hills("#3d2f66")]),
    (lantern_tower, "#1c2258", "#5560b0", "#3a3f7d", [starry(), hills("#343b85")]),
    (royal_kitchen, "#d9566a", "#ffc58f", "#e8d9c5", hills("#e8907f")),
    (undersea_pantry, "#3fb5d9", "#24589f", "#e3d3a0", [hills("#26589a"), sunbeams()]),
    (cloud_bakery, "#7fb5f5", "#ecd9ff", "#e6dcff", starry()),
    (sun_oven, "#a82f6e", "#ff9a4d", "#ffcf8f", starry()),
)


def backdrop(upper, lower, floor, distance, top=-FLOOR, bottom=HEIGHT - FLOOR, corner=16):
    return [rect(-120, top, WIDTH, bottom - top, linear(0, top, 0, -24, (0, upper), (1, lower)), corner, 0), distance,
            rect(-120, -26, WIDTH, bottom + 26, floor, corner, 0), rect(-120, -26, WIDTH, corner + 4, floor, ink=0),
            rect(-120, -26, WIDTH, 4, shade(floor, 0.12), ink=0)]


def save_icon(name, scene, subject):
    save(f"facility/{name}", 128, 128,
         at(64, 100, [backdrop(*scene, top=-187.5, bottom=52.5, corner=28), at(0, 8, subject, 1.02)], 128 / WIDTH))


def draw():
    for number, (facility, *scene) in enumerate(FACILITIES):
        name, pieces = f"E{number:03}", facility()
        for suffix, picture in (("bg", backdrop(*scene)), *enumerate(pieces, 1)):
            save(f"facility/{name}_{suffix}", WIDTH, HEIGHT, at(WIDTH / 2, FLOOR, picture))
        save_icon(name, scene, pieces)
    save_icon("None", (PAGE, ROW, PAGE, hills(mix(PAGE, ROW, 0.4))), at(0, -76, question_mark(), 1.7))
