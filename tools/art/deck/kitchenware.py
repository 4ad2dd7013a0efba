"""Facility cards of the first four grades: things a good kitchen has, then things out of tales."""
from .kit import *


def wooden_ladle():
    ladle = [cord("M0 14 V-70", TIMBER, 10), circle(0, -66, 2.6, INK, 0), line("M-4 -44 h8 M-4 -38 h8", SCARLET, 3),
             ball(0, 38, 32, 34, TIMBER), ellipse(0, 38, 23, 25, shade(TIMBER, 0.25), 2),
             ellipse(2, 43, 18, 17, "#c9742c", 0), shine("M-8 38 q3 -6 10 -6", 3)]
    return [at(2, -2, ladle, 1, 38), droplet(22, 54, 1, "#c9742c"), at(-40, -16, steam(), 1.1)]


def gourd_dipper():
    skin = "#efc368"
    return [at(0, 0, [form("M-66 -4 C-66 56 14 60 28 14 Q46 2 64 2 Q74 -8 62 -14Z", skin),
                      path("M-66 -4 C-62 -34 6 -34 26 -16 Q44 -14 62 -16 Q74 -8 62 -3 Q42 -4 26 4 C4 22 -62 22 -66 -4Z",
                           PAPER),
                      ellipse(-20, -4, 36, 14, WATER, 2), shine("M-42 -6 q10 -6 22 -5", 3), at(-16, 0, leaf(), 0.8, 70),
                      shine("M-50 22 q8 12 20 14")], 1, -14),
            line("M62 -24 q6 -20 -8 -22 q-12 0 -6 9", PINE, 3), droplet(-60, 50), droplet(-44, 62, 0.7)]


def straw_basket():
    weave = " ".join(f"M{x + row % 2 * 9} {18 + row * 12} q5 5 11 0" for row in range(3)
                     for x in range(-44 + row * 4, 34 - row * 6, 18))
    return [cord("M-52 4 C-56 -84 56 -84 52 4", STRAW, 6),
            [at(x, y, hotteok(syrup=None), 0.66, turn) for x, y, turn in ((0, -24, 0), (-24, -8, -22), (24, -8, 20))],
            even("M0 4 L60 4 Q58 44 38 58 L0 60", STRAW), line(weave, shade(STRAW, 0.35), 2.5),
            rect(-65, -2, 130, 13, light(STRAW, 0.25), 6),
            line(" ".join(f"M{x} 9 l6 -9" for x in range(-54, 54, 12)), shade(STRAW), 2)]


def clay_bowl():
    clay = "#b8714a"
    return [[at(x, y, steam(), 1.1) for x, y in ((-24, -30), (0, -36), (24, -30))],
            rect(-24, 44, 48, 16, shade(clay), 4),
            even("M0 -8 L64 -8 C62 34 34 52 0 52", clay), ellipse(0, -8, 64, 18, light(clay, 0.3)),
            ellipse(0, -6, 53, 12, CREAM, 2), dots(LEAF, 3, (-12, -7), (4, -3), (12, -9)),
            path("M28 8 L36 18 L43 5", PAPER, 2.4), line("M36 18 l-4 8 l3 5", INK, 2),
            line("M-42 22 q8 -6 14 3 t14 3 t14 2 t14 0", PAPER, 3.5)]


def bamboo_sieve():
    chords = [(d, math.sqrt(46 ** 2 - d * d)) for d in range(-36, 37, 9)]
    mesh = " ".join(f"M{d} {-h * .55:.1f} V{h * .55:.1f} M{-h * 1.15:.1f} {d * .55:.1f} H{h * 1.15:.1f}"
                    for d, h in chords)
    sieve = [path("M-62 0 V20 C-58 60 58 60 62 20 V0Z", BAMBOO),
             line("M-60 14 C-50 48 50 48 60 14", shade(BAMBOO), 2.5),
             ellipse(0, 0, 62, 33, light(BAMBOO)), ellipse(0, 0, 53, 26, PAPER, 2.4), line(mesh, TIMBER, 1.6),
             path("M-22 8 Q-2 -28 24 8 Q0 16 -22 8Z", WHITE, 2)]
    return [at(0, -28, sieve, 1, -10), [circle(x, y, 2.6 * s, WHITE, 0) for x, y, s in scatter(3, 16, -22, 26, 30, 50)],
            form("M-34 68 Q4 34 42 68 Q4 74 -34 68Z", WHITE)]


def hotteok_press():
    return [at(0, 38, hotteok(), (1.35, 1)), ellipse(0, 6, 50, 17, shade(SILVER)), ball(0, 0, 50, 16, SILVER),
            cord("M-20 0 L-28 -46 M20 0 L28 -46", SILVER, 5), rect(-42, -64, 84, 22, TIMBER, 11), shine("M-30 -57 H6"),
            mirrored(line("M58 -6 l10 -8 M62 10 h11", CREAM, 3.5))]


def rice_cake_stamp():
    stamp = [even("M0 -58 C20 -58 20 -36 9 -30 L10 -12 Q36 -8 36 10 L0 10", WOOD), shine("M-7 -46 q1 -6 6 -6", 3),
             ellipse(0, 12, 36, 19, TIMBER), at(0, 12, flower(WOOD, eye=TIMBER), (2.3, 1.25))]

    def cake(x, y, colour):
        return [ellipse(x, y + 7, 32, 18, shade(colour, 0.15)), ellipse(x, y, 32, 18, colour),
                at(x, y, flower(shade(colour, 0.25), eye=colour), (1.9, 1.1))]
    return [cake(-36, 36, "#b5d67e"), cake(26, 46, PINK), at(4, -14, stamp, 1, 18)]


def brass_kettle():
    return [cord("M-24 -14 C-34 -78 54 -78 42 -14", shade(BRASS), 4), cord("M-6 -57 Q9 -64 24 -57", WOOD, 9),
            form("M-30 42 Q-58 34 -60 0 L-70 -14 L-54 -16 Q-46 10 -30 10Z", BRASS),
            at(10, 0, [even("M0 -20 C44 -20 56 24 50 48 Q46 60 0 60", BRASS), circle(0, -34, 7, WOOD),
                       path("M-26 -14 Q0 -42 26 -14 Q0 -6 -26 -14Z", light(BRASS)),
                       line("M-48 38 Q0 52 48 38", shade(BRASS), 2.5), shine("M-36 22 Q-34 6 -24 0", 5)]),
            note(-62, -36, SKY), note(-44, -52)]


def paper_lantern():
    return [glow(0, 4, 76), cord("M-52 -58 Q0 -72 50 -64", WOOD, 5), line("M0 -64 V-44", INK, 3),
            even("M0 -42 L20 -42 L40 -24 L40 8 L0 8", "#ff6f5b"), even("M0 8 L40 8 L40 26 L22 40 L0 40", BLUE),
            ellipse(0, 0, 25, 32, radial(0, 0, 32, (0, CREAM), (0.5, LANTERN, 0.9), (1, LANTERN, 0)), 0),
            line("M-40 -24 H40 M-16 -24 V40 M16 -24 V40", INK, 1.8), rect(-23, -48, 46, 9, WOOD, 3),
            tassel(0, 40, GOLD, 0.9), mirrored(tassel(42, -24, SCARLET, 0.9)), rect(-24, 37, 48, 7, WOOD, 3)]


def bamboo_steamer():
    def tier(y):
        return [path(f"M-52 {y} v22 q52 18 104 0 v-22Z", STRAW), line(f"M-50 {y + 12} q50 17 100 0", shade(STRAW), 2),
                line(f"M22 {y + 12} v13 M29 {y + 11} v13", WOOD, 2.5)]
    bun = "M-20 0 C-26 -24 -6 -28 0 -33 C6 -28 26 -24 20 0 Q0 6 -20 0Z"
    return [at(-48, -30, steam()), at(50, -32, steam()), tier(40), tier(18), tier(-4),
            ellipse(0, -4, 52, 13, shade(STRAW)),
            [at(x, y, [form(bun, colour), line("M-2 -26 l-7 8 M3 -26 l6 8", shade(colour), 2)])
             for x, y, colour in ((0, -22, CREAM), (-22, 0, PINK), (22, 0, "#b5d67e"))]]


def abacus():
    beads = [ellipse(x, y, 9, 5.5, FIVE_COLOURS[i], 2) for i, x in enumerate(range(-44, 45, 22))
             for y in [(-32, -25)[i % 2]] + [-6 + 10 * n + (9 if n >= (1, 3, 0, 2, 4)[i] else 0) for n in range(4)]]
    return at(0, 0, [rect(-66, -49, 132, 98, WOOD, 9), rect(-57, -40, 114, 80, PAPER, 3, 2.5),
                     line(" ".join(f"M{x} -40 V40" for x in range(-44, 45, 22)), WOOD, 2.5),
                     rect(-57, -19, 114, 6, WOOD, 0, 2),
                     beads, dots(GOLD, 4, (-60, -43), (60, -43), (-60, 43), (60, 43), ink=2)], 1, -10)


def celadon_teapot():
    return [cord("M34 -14 C76 -34 76 36 36 30", CELADON, 6),
            form("M-34 36 Q-62 28 -60 -8 L-70 -22 L-54 -22 Q-46 4 -34 2Z", CELADON),
            rect(-24, 48, 48, 12, shade(CELADON), 4), ball(0, 12, 46, 42, CELADON),
            mirrored(line("M14 -24 Q40 10 18 48", shade(CELADON, 0.2), 2)), big(0, -30, lotus(CELADON), 0.5),
            rect(-22, -33, 44, 9, light(CELADON), 4), big(0, 12, flower(CREAM), 1.3), shine("M-36 6 q2 -12 10 -19"),
            at(-60, -30, steam())]


def moon_jar():
    return [rect(-38, 58, 76, 11, WOOD, 5), rect(-22, -64, 44, 16, "#eef0fb", 4),
            form("M-22 -52 C-76 -38 -70 40 -24 58 L24 58 C76 36 70 -42 22 -52Z", "#f7f6ff"),
            line("M-16 46 Q0 14 34 -8 M4 18 Q-10 6 -10 -8 M18 4 Q30 10 38 20", "#5b76c4", 3),
            [at(x, y, flower("#7f9be0", eye=WHITE), s)
             for x, y, s in ((-10, -10, 1), (34, -10, 0.9), (36, 22, 0.7), (-8, 30, 0.7))],
            line("M-44 -10 Q-40 -30 -24 -38", WHITE, 6)]


def pearl_inlay_chest():
    lacquer, nacre = "#4a2c4e", ("#bff5ec", "#ffd0ec", "#d5c8ff")
    return [mirrored(rect(38, 44, 20, 14, GOLD, 4)), rect(-62, -8, 124, 56, lacquer, 5),
            path("M-66 -8 V-26 L-48 -48 H48 L66 -26 V-8Z", light(lacquer, 0.1)), line("M-64 -26 H64", GOLD, 2),
            mirrored(line("M14 34 C30 44 30 6 50 14 M6 -37 q10 -8 18 0 t18 0", nacre[0], 2),
                     at(38, 22, flower(nacre[1], eye=WHITE), 1.25),
                     at(22, 34, leaf(nacre[2], 0), 0.5, -20), path("M62 32 V48 H46Z", GOLD, 2),
                     dots(nacre[2], 2.2, (26, -17), (40, -17), (54, -17))),
            at(0, -37, flower(nacre[1]), 0.7), fluff(0, -6, 12, 12, GOLD, 6), tassel(0, -4, SCARLET, 1.1)]


def bronze_wind_chime():
    return [big(0, -50, roof(110, 16), 1), line("M0 -50 V40", INK, 2.5),
            even("M0 -40 C26 -40 26 -16 28 0 L38 16 Q26 10 19 19 Q9 10 0 20", BRONZE),
            line("M-26 0 Q0 6 26 0", GOLD, 3.5),
            dots(GOLD, 2.6, (-12, -14), (0, -12), (12, -14), (-6, -24), (6, -24)), big(-2, 52, fish(GOLD), 2.2, 12),
            line("M-68 0 q14 -10 26 -2 M-64 14 q8 -6 16 -2 M46 -10 q14 6 22 -4 M50 6 q10 4 18 -2", CREAM, 3)]


def crane():
    return [line("M-2 14 V40 M6 14 l6 12 l-10 4", INK, 2), path("M14 -2 L32 14 L8 14Z", INK, 2),
            cord("M-10 0 C-24 -12 -4 -22 -12 -34", WHITE, 4, 2), ellipse(2, 4, 17, 11, WHITE, 2.2),
            path("M-17 -38 L-32 -33 L-16 -31Z", GOLD, 1.6), circle(-12, -35, 6, WHITE, 2),
            circle(-11, -40, 3, SCARLET, 0),
            circle(-14, -35, 1.3, INK, 0), line("M-4 2 q8 8 16 2", INK, 1.6)]


def crane_folding_screen():
    def panel(i):
        x, near, far = -68 + 34 * i, 6 * (i % 2), 6 * (1 - i % 2)
        silk = shade(LANTERN, 0.1 * (i % 2))
        return [polygon([(x, -58 + near), (x + 34, -58 + far), (x + 34, 52 + far), (x, 52 + near)], SCARLET),
                polygon([(x + 3, -50 + near), (x + 31, -51 + far), (x + 31, 40 + far), (x + 3, 41 + near)], silk, 0)]
    return [[panel(i) for i in range(4)], circle(46, -30, 12, SCARLET, 0), at(-44, 42, pine(), (0.45, 0.8)),
            big(10, 0, crane(), 1.12)]


def swallows_gourd():
    skin = "#cfe39a"
    return [at(0, 6, rays(70, radial(0, 0, 70, (0, LANTERN), (1, LANTERN, 0)))),
            [big(x, y, jade(c), s, x)
             for x, y, c, s in ((-28, 6, JADE, 0.45), (30, 6, RED, 0.42), (2, -8, GOLD, 0.52))],
            dots(GOLD, 8, (-44, 14), (-12, 14), (14, 16), (44, 16), ink=2.4),
            form("M-56 14 L-38 24 L-26 16 L-10 28 L6 18 L22 28 L38 18 L56 16 C56 84 -56 84 -56 14Z", skin),
            line("M-28 34 Q-26 50 -14 60 M28 36 Q26 50 14 60 M0 36 V60", shade(skin), 2),
            at(-46, -22, form("M-28 8 L-14 2 L-2 10 L12 2 L28 8 C28 -30 -28 -30 -28 8Z", skin), 0.9, -48),
            big(34, -42, swift(throat=SCARLET), 0.5)]


def silver_axe():
    return [at(0, 54, [ellipse(0, 0, 58, 15, WATER), hoop(34, CREAM, 2.5, ry=7)]),
            at(14, -2, woodaxe(SILVER, NAVY, SKY), 0.95, 20),
            droplet(-44, 28, rotate=-30), droplet(42, 26, rotate=30)]


def golden_axe():
    return [at(0, -8, star(64, light(GOLD, 0.6), 0, 12, 0.7)),
            at(-14, 2, woodaxe(GOLD, SCARLET, AMBER), 1.05, -24, flip=True),
            big(-30, -32, jade(), 0.2), tassel(22, 30, JADE, 1.05)]


def endless_salt_mill():
    def stone(y):
        return [path(f"M-46 {y} v20 c4 22 88 22 92 0 v-20Z", STONE), ellipse(0, y, 46, 15, light(STONE))]
    return [waves(44), stone(-2), stone(-26), ellipse(-4, -27, 11, 5, IRON, 2), cord("M32 -28 V-62", WOOD, 8),
            dots(shade(STONE), 2, (-30, -6), (20, -2), (34, -8), (30, 20)),
            form("M-26 6 Q-12 14 4 12 Q2 36 26 58 Q-14 68 -56 56 Q-28 40 -26 6Z", WHITE),
            line("M-14 22 q-2 16 -10 26", SILVER, 3),
            [at(x, y, rect(-4, -4, 8, 8, WHITE, 1, 2), 1, x)
             for x, y in ((-20, -52), (-4, -62), (-58, 20), (58, 26), (-40, -58))]]


CARDS = [wooden_ladle, gourd_dipper, straw_basket, clay_bowl, bamboo_sieve,
         hotteok_press, rice_cake_stamp, brass_kettle, paper_lantern, bamboo_steamer,
         abacus, celadon_teapot, moon_jar, pearl_inlay_chest, bronze_wind_chime,
         crane_folding_screen, swallows_gourd, silver_axe, golden_axe, endless_salt_mill]
