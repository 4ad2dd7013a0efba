"""The icons of upgrades and achievements, and the piles that rewards are shown as."""
from cast.roster import GUESTS, STAFF, VELKA
from deck.kit import *
from deck.kitchenware import brass_kettle, straw_basket
from deck.outfits import drum
from icons import arrow, bolt, card, features, finger, house, measures

GAIN = "#6fe0a0"
METALS = ("#b98654", "#d9834f", SILVER, GOLD, "#9ff3ee")
BACKGROUNDS = ("#f0a672", "#f5c451", "#b08af0", "#f590b5", "#66cdb5", "#8fc46f", "#ee7468", "#62b3ee", "#7f86e0")


def rising(x=36, y=34):
    return big(x, y, arrow(GAIN), 0.46, -90)


def falling(x=36, y=34):
    return big(x, y, arrow(SKY), 0.46, 90)


def clock(x, y, scale):
    return big(x, y, measures()["clock"], scale)


def stones(x, y, scale):
    return big(x, y, features()["wall"], scale)


def calendar(*face):
    return [rect(-34, -32, 68, 70, CREAM, 8), path("M-34 -12 V-24 q0 -8 8 -8 H26 q8 0 8 8 V-12Z", SCARLET),
            mirrored(cord("M17 -39 v11", SILVER, 4, 2.4)), at(0, 13, face)]


def tile(colour, *parts):
    return [rect(-61, -61, 122, 122, radial(0, -6, 84, (0, light(colour, 0.7)), (1, colour)), 20),
            line("M-53 -30 V-40 Q-53 -53 -40 -53 H-24", WHITE, 3, 0.5), parts]


def background(number):
    motif = (rect(-4, -4, 8, 8, WHITE, 1, 0), circle(0, 0, 5, WHITE, 0), sparkle(7, WHITE),
             at(0, 0, heart(WHITE, 0), 0.16), hoop(5, WHITE, 2),
             at(-4, 5, leaf(WHITE, 0), 0.5, 40), at(0, 6, flame(WHITE, WHITE, 0), 0.17),
             line("M-3 -5 l6 5 l-6 5", WHITE, 3), star(6, WHITE, 0))
    steps = spread(-44, 44, 5)
    return tile(BACKGROUNDS[number - 1],
                group([at(x, y, motif[number - 1]) for x in steps for y in steps], opacity=0.35))


def grade_frame(tier):
    metal = METALS[tier - 1]
    border = "M-40 -57 H40 Q57 -57 57 -40 V40 Q57 57 40 57 H-40 Q-57 57 -57 40 V-40 Q-57 -57 -40 -57Z"
    ornament = mirrored(at(-52, -52, [tier > 3 and [feather(0, 0, 8 * tier - 6, a, GOLD, 0.26, 2) for a in (94, 176)],
                                      tier > 1 and circle(1, 1, 2 + tier, (metal, metal, SKY, SCARLET, ROSE)[tier - 1],
                                                          2)]))
    return [cord(border, metal, 5, 2.4), line("M-36 -58 H10", WHITE, 1.6, 0.7), ornament, at(0, 0, ornament, (1, -1)),
            [at((i - (tier - 1) / 2) * 15, 54, star(9, light(metal, 0.3), 2)) for i in range(tier)]]


def medal(tier):
    metal = METALS[tier - 1]
    return [mirrored(path("M4 -10 L28 -44 H8 L-10 -16Z", FIVE_COLOURS[(2, 3, 3, 0, 4)[tier - 1]])),
            tier > 3 and mirrored([feather(16, 18, 30, a, metal, 0.3, 2.2) for a in (110, 80, 50)]),
            at(0, 12,
               [tier > 2 and star(33, shade(metal, 0.1), 2.5, 4 * tier, 0.84), ball(0, 0, 26, 26, metal),
                hoop(20, shade(metal, 0.3), 1.6),
                       [group(at(0, -11 * (tier > 1), star(15 if tier == 1 else 9 - tier / 2, CREAM, 1.5)),
                              rotate=360 * i / tier) for i in range(tier)]])]


def rank_stars(count):
    """Tells apart the steps of a ladder that share a frame."""
    return [at(40 - 22 * i, -40, star(15, LANTERN, 3)) for i in reversed(range(count))]


def feature_upgrades():
    wheel = [circle(0, 0, 14, WOOD), around(3, line("M0 -12 V12", INK, 2)), circle(0, 0, 4, GOLD, 2)]
    crown = [path("M-22 10 L-26 -14 L-11 -3 L0 -20 L11 -3 L26 -14 L22 10Z", GOLD), circle(0, 2, 3.5, ROSE, 1.5)]
    return {
        "tally": [at(0, 0, [rect(-42, -14, 84, 28, "#d9a066", 9, 3.5), circle(-33, 0, 3.5, INK, 0),
                            line("M-19 -7 v14 m9 -14 v14 m9 -14 v14 m9 -14 v14 M-24 5 L13 -5 M23 -7 v14 m9 -14 v14",
                                 INK, 2.6)], 1, -28), at(22, 28, hotteok(), 0.42)],
        "town_talk": [at(0, 32, flame(), 0.92), mirrored(at(27, 42, flame(SCARLET), 0.5, 12))],
        "kingdom_talk": [at(0, 44, flame(ROSE, AMBER), 1.1), mirrored(at(30, 44, flame(), 0.42, 14)),
                         at(0, 29, crown, 0.95)],
        "cart": [cord("M28 10 L44 -4", WOOD, 4, 2.5), at(-20, 8, sack(), 0.62), at(12, 8, jar(), 0.72),
                 rect(-40, 2, 72, 22, "#c98a4f", 4), line("M-38 13 H30", WOOD, 2), at(-4, 29, wheel)],
        "shopping_list": [rect(-30, -40, 60, 80, PAPER, 6, 3.5),
                          [[line(f"M-21 {y} l5 6 l9 -12", JADE, 4.5), line(f"M1 {y} h20", WOOD, 4)]
                           for y in (-22, 0, 22)]],
        "treasure_cards": [at(-14, -1, card(WOOD), 1, -15), at(11, 3, card(AMBER, at(0, 13, teapot(), 0.48)), 1.1, 10)],
        "helper_cards": [at(-14, -1, card(VIOLET), 1, -15),
                         at(11, 3, card(BLUE, at(0, 4, GUESTS["rabbit"].head("happy"), 0.42)), 1.1, 10)],
    }


def rebirth_upgrades():
    griddle = [cord("M36 14 L50 -8", WOOD, 7), ellipse(-4, 22, 48, 24, shade(IRON)), ellipse(-4, 16, 48, 23, "#6a6488"),
               big(-4, 6, hotteok(), 0.76)]
    bundle = [mirrored(feather(0, -24, 30, 62, PINK, 0.45)), rect(-38, -22, 76, 60, ROSE, 14),
              mirrored(line("M0 -22 Q12 6 35 20", INK, 2.2)),
              circle(0, -24, 7, PINK), dots(CREAM, 3, (-24, -6), (24, -6), (0, 12), (-14, 26), (14, 26))]
    skewer = [cord("M0 52 V-50", TIMBER, 3, 2.2),
              [ball(0, y, 15, 13, c) for y, c in ((20, "#b5d67e"), (-4, CREAM), (-28, PINK))]]
    tag = [cord("M0 -32 Q-6 -56 -26 -44", SCARLET, 2.5, 2), path("M-26 -22 L0 -44 L26 -22 V42 H-26Z", PAPER),
           circle(0, -28, 4, INK, 0),
           big(0, 0, hotteok(), 0.42), line("M-14 28 H14", SCARLET, 6)]
    return [
        [griddle, at(-22, -22, steam(), 0.9), at(12, -24, steam(), 0.9), rising()],
        [big(-12, 52, [VELKA.body, at(0, -84, VELKA.head("determined"))], 0.72),
         line("M14 6 L28 -14 M24 12 L38 -8", CREAM, 3.5),
         big(34, -30, hotteok(), 0.44, -30), rising()],
        [at(-20, 2, skewer, 0.92, -10), at(12, 0, skewer, 0.92, 14), falling()],
        [at(-4, 0, bundle), falling(20, 38), falling(40, 32)],
        [at(-6, 4, tag, 1, -18), falling()],
        [big(6, -14, brass_kettle(), 0.6, -14), at(-30, 48, bowl("#c9863c"), 0.95), falling()],
        [big(0, 48, jar(), 1.15), big(-14, -30, hotteok(), 0.46, -20), big(16, -34, hotteok(), 0.46, 16),
         path("M-54 44 Q-44 22 -24 28 Q0 38 24 28 Q44 22 54 44 Q0 62 -54 44Z", "#b98654"), at(42, 26, grass(), 1.5),
         at(-42, 26, grass(), 1.5)],
        [big(-2, 0, house(), 1.05), sparkles((-40, -38, 11), (40, -42, 9)), rising()],
        [big(-24, 22, calendar(line("M-12 -12 l24 24 m0 -24 l-24 24", STONE, 6)), 0.62),
         big(28, 24, calendar(star(17, ink=2.5)), 0.62),
         cord("M-42 -14 C-34 -54 20 -52 28 -26", GAIN, 8), path("M10 -24 L46 -34 L35 -4Z", GAIN)],
    ]


def shop_upgrades():
    cart = [cord("M30 16 L54 6", WOOD, 5), at(-4, 8, heap(hotteok_piece, 3), 0.52), rect(-48, 0, 86, 28, TIMBER, 4),
            line("M-46 14 H36", WOOD, 2),
            at(-6, 34, [circle(0, 0, 19, WOOD), circle(0, 0, 12, PAPER, 2), around(3, line("M0 -12 V12", INK, 2.5))])]
    syrup = [cord("M6 -16 L26 -50", TIMBER, 6), ball(-4, 14, 38, 34, CREAM), big(-4, 28, hotteok(), 0.36),
             path("M-34 -16 Q-4 -32 26 -16 Q30 8 20 6 Q14 4 12 -2 Q6 -4 4 8 Q-6 16 -10 0 Q-18 -6 -22 2 Q-38 6 -34 -16Z",
                  "#c9742c"), shine("M-22 -15 q10 -5 22 -4")]
    ginger = [blob(((-26, 26, 16), (-8, 18, 18), (12, 10, 16), (30, 0, 13), (-16, -4, 13), (-22, -18, 11),
                    (12, -10, 12), (14, -24, 10)), "#eec583"),
              line("M-22 16 l8 14 M-2 8 l7 15 M-24 -8 l13 -4 M6 -14 h13", TIMBER, 2.4)]
    pod = [cord("M0 14 Q-4 36 -12 48", LEAF, 6), even("M0 -22 L38 -22 Q30 18 0 22", LEAF),
           ellipse(0, -22, 38, 19, "#c5e68a"),
           dots(GOLD, 5.5, (0, -22), (-22, -22), (22, -22), (-11, -32), (11, -32), (-11, -12), (11, -12), ink=2)]
    flag = [path("M-52 44 Q-10 22 52 44 Q0 60 -52 44Z", LEAF), cord("M18 38 V-48", WOOD, 4),
            path("M20 -46 L52 -32 L20 -16Z", RED),
            big(-32, 8, arrow(GAIN), 0.52), big(-6, 8, arrow(GAIN), 0.52)]
    candle = [glow(-12, -34, 28), ellipse(-12, 44, 30, 8, BRASS), rect(-23, -20, 22, 64, CREAM, 4),
              line("M-16 -18 v14 M-8 -18 v7", PINK, 4),
              at(-12, -22, flame(ink=5), 0.4), clock(28, 14, 0.56)]
    sugar = [big(-4, 26, hotteok(), 0.9), cord("M12 -36 L48 -46", TIMBER, 5),
             path("M-26 -36 Q-8 -62 12 -40Z", WHITE, 2.5),
             path("M-30 -35 L16 -40 Q-4 -10 -30 -35Z", TIMBER),
             dots(WHITE, 3, (-28, -20), (-20, -10), (-32, -6), (-14, 2), (-24, 8), ink=1.2)]
    return [
        big(0, 2, straw_basket(), 0.78), cart, [syrup, rising()],
            [at(16, 14, flame(), 0.85), at(-4, 8, ginger), rising()],
        [at(2, -6, pod), big(-30, 48, lotus(), 0.46), rising()], flag,
        [big(24, -26, crescent(), 0.66), big(-10, 14, STAFF["G004"].head("happy"), 0.76), big(34, 38, hotteok(), 0.42)],
            candle,
        [big(-8, -22, hotteok(syrup=None), 0.86), big(-8, 14, finger(), 0.82), clock(34, 32, 0.46),
         big(38, -30, bolt(), 0.44)],
        [sugar, rising()], [big(0, -4, drum(), 0.76, -14), rising()],
        [big(0, 52, flame(SCARLET, AMBER), 1.32), big(2, 8, VELKA.head("angry"), 0.88), rising()],
    ]


def challenge_upgrades():
    shield = [even("M0 -30 Q14 -22 26 -22 C28 6 18 22 0 32", BLUE), at(0, 0, heart(), 0.4)]
    mallet = [cord("M0 40 V-10", WOOD, 6), rect(-22, -26, 44, 24, TIMBER, 7), mirrored(line("M13 -25 v22", INK, 2))]
    return [
        [stones(-2, 0, 1.12), big(26, -22, shield, 0.95)],
        [stones(-4, 8, 1), at(24, -24, mallet, 0.9, -40), at(-34, -32, cord("M-11 0 H11 M0 -11 V11", GAIN, 8))],
        [big(-4, 6, GUESTS["foxkit"].head("bliss"), 0.92), path("M-22 34 H16 L-3 55Z", CREAM, 2.5), falling()],
        [clock(-6, 8, 1), big(32, -32, crescent(), 0.52), rising()],
        [[big(x, y, rock(shade(STONE, t)), 1.1) for x, y, t in ((0, -14, 0), (-20, 8, 0.1), (20, 8, 0.2))],
         rect(-46, 2, 92, 44, TIMBER, 4),
         line("M-44 17 H44 M-44 31 H44", WOOD, 2), mirrored(rect(34, 2, 12, 44, WOOD, 3))],
    ]


def achievements():
    steps = [rect(-42 + 28 * i, 18 - 20 * i, 28, 22 + 20 * i, c, 3) for i, c in enumerate((SKY, BLUE, VIOLET))]
    chest = [at(-16, -14, arrow(SKY), 0.6, -90), big(18, -16, star(20), 1), rect(-40, -4, 80, 44, WOOD, 6),
             rect(-43, -6, 86, 13, TIMBER, 4), rect(-8, 0, 16, 20, GOLD, 4)]
    return [
        [big(0, -18, hotteok(syrup=None), 0.76), big(8, 13, finger(), 0.68),
         mirrored(line("M38 -34 l5 -5 M41 -16 h4", CREAM, 3.5))],
        [big(0, 42, cauldron("#7a75a0"), 0.86), clouds((-20, -26, 0.42), (22, -30, 0.36))],
        [at(0, 36, heap(hotteok_piece, 3), 0.56), cord("M0 -18 V-42", WOOD, 2, 1.8),
         path("M1 -43 L24 -34 L1 -26Z", RED, 2.4)],
        [steps, big(-18, -20, arrow(GAIN), 0.6, -42)],
        [at(0, 4, [star(42, AMBER, 3, 12, 0.74), circle(0, 0, 25, LANTERN), at(0, -8, smile(9), 0.85)]),
         clouds((0, 31, 0.72))],
        [big(-2, -2, GUESTS["tiger"].head("bliss"), 0.88), big(-20, 44, bowl(), 0.72), big(30, 28, heart(), 0.38)],
        chest,
        [big(0, -8, features()["gift"], 0.78), clouds((0, 28, 0.78))],
        [big(-8, -6, features()["gift"], 0.82), circle(23, 22, 20, JADE), line("M13 22 l7 8 l13 -16", CREAM, 5.5)],
        calendar(at(0, 0, heart(), 0.56)),
        [big(-8, 38, flame(), 0.98), clock(23, 22, 0.52)],
        [cord("M30 22 A37 37 0 1 1 24 -28", SKY, 6), path("M40 -38 V-10 L14 -16Z", SKY), big(-1, 20, lotus(), 0.62)],
        [ellipse(0, 26, 44, 16, WATER), big(0, 8, lotus(), 0.8), mirrored(big(23, 34, lotus("#ffc7e0"), 0.46))],
        at(0, 36, heap(jade_piece, 2), 0.8),
        [big(-20, -8, medal(2), 0.72, 14), big(20, -8, medal(3), 0.72, -14), big(0, 6, medal(4), 0.85)],
    ]


def hotteok_piece(turn):
    return at(0, -20, hotteok(syrup=SYRUP if turn > 6 else None), 0.68, turn)


def jade_piece(turn):
    return at(0, -24, jade(), 0.7, turn)


def heap(piece, rows):
    """A pyramid standing on the origin, 48 wide for each row."""
    chance = random.Random(rows)
    return [at((i - row / 2) * 48, (row + 1 - rows) * 30, piece(chance.uniform(-16, 16))) for row in range(rows)
            for i in range(row + 1)]


def jade_piles():
    pouch = [at(0, -4, heap(jade_piece, 2), 0.9), even("M0 -8 L52 -16 L40 6 C78 36 62 76 0 76", ROSE),
             cord("M-40 6 Q0 16 40 6", GOLD, 5),
             big(0, 46, flower(GOLD, 1.5, CREAM), 1.5), tassel(34, 8, GOLD), at(-60, 80, jade_piece(-14), 0.8)]
    chest = [path("M-70 6 L-62 -70 Q0 -88 62 -70 L70 6Z", SCARLET),
             path("M-58 6 L-52 -61 Q0 -76 52 -61 L58 6Z", "#7a2440", 2),
             at(0, 28, heap(jade_piece, 4), 0.7), rect(-74, 14, 148, 60, SCARLET, 7), rect(-78, 10, 156, 13, GOLD, 5),
             mirrored(rect(46, 22, 12, 52, GOLD), at(68, 86, jade_piece(12), 0.8)), fluff(0, 38, 12, 12, GOLD, 6),
             circle(0, 38, 4, INK, 0)]
    return [[shadow(0, 50, 56), at(0, 52, heap(jade_piece, 2), 1.15)], [shadow(0, 74, 60), pouch],
            [shadow(0, 78, 56), at(0, 12, heap(jade_piece, 3), 0.78), even("M0 0 L56 0 C88 36 56 78 0 78", "#6878b8"),
             rect(-64, -6, 128, 14, GOLD, 7),
             at(0, 42, cloud(ink=0), 0.6), mirrored(at(62, 84, jade_piece(14), 0.85))],
            [glow(0, 0, 95, "#b5ffe0"), chest]]


def hotteok_piles():
    return [big(0, 6, straw_basket(), 1.2),
            [big(0, 82, table(130), 1.3), at(0, 48, heap(hotteok_piece, 4), 0.8), at(0, -62, steam(), 0.8)],
            [glow(0, 0, 95), at(0, 82, heap(hotteok_piece, 6), (0.6, 0.74)), cord("M0 -58 V-88", WOOD, 3, 2),
             path("M2 -89 L34 -78 L2 -66Z", RED)]]


def draw():
    for number in range(1, len(BACKGROUNDS) + 1):
        save_centred(f"icon/BG_{number}", 128, 128, background(number))
    for tier in range(1, len(METALS) + 1):
        save_centred(f"icon/Grade_{tier}", 128, 128, grade_frame(tier))
    for rank in range(1, 4):
        save_centred(f"icon/Rank_{rank}", 128, 128, rank_stars(rank))
    for name, picture in feature_upgrades().items():
        save_centred(f"icon/{name}", 96, 96, picture)
    # Stands in for all three layers at once, so it is a plain shade that only deepens when stacked.
    save_centred("icon/None", 128, 128, rect(-61, -61, 122, 122, BARS, 20, 0, 0.3))
    for letter, colours, pictures in (("R", ("#f09ac0", "#c9a0f0"), rebirth_upgrades()),
                                      ("S", ("#5fc9ae", "#6fbfe6"), shop_upgrades()),
                                      ("H", ("#6f72d0",), challenge_upgrades())):
        for index, picture in enumerate(pictures):
            save_centred(f"icon/{letter}{index:03}", 128, 128, tile(colours[index // 2 % len(colours)], picture))
    for number, picture in enumerate(achievements(), 1):
        save_centred(f"icon/Ach_{number:02}", 96, 96, picture)
    for name, smallest, piles in (("jade", 1, jade_piles()), ("hotteok", 2, hotteok_piles())):
        for size, pile in enumerate(piles, smallest):
            save_centred(f"pile/{name}_{size}", 192, 192,
                         [pile, sparkles(*((-66, -40, 11), (68, -52, 9), (80, -8, 8), (-48, -78, 9))[:size])])
