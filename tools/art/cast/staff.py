"""The first nine of the staff: Velka and the neighbours from her own valley."""
from svg import (BLUE, CREAM, INK, JADE, LANTERN, ROSE, WHITE, WOOD, circle, cord, ellipse, group, line, mirrored, path,
                 rect, shade)

from .face import TONGUE, beak, cheeks, eyes, mouth, snout, whiskers
from .food import jar
from .parts import long_ear, parted_hair, pointed_ears, round_ears, skull, tassel
from .rig import Character, belly, gown, jacket, neckerchief, robe, stick
from .shapes import GOLD, PINK, SCARLET, SOOT, STRAW, ball, blossom, dots, even, fluff, form, gleam, leaf, star

HAIR = "#4a3350"


def velka():
    def head(mood):
        return [ball(-27, -29, 17, 16, HAIR), line("M-37 -33 Q-30 -42 -20 -38", "#8a6a96", 2.4),
                cord("M-51 -19 L-10 -45", JADE, 3, 1.8), tassel(-51, -18, ROSE), circle(-51, -19, 4.2, LANTERN, 2.2),
                parted_hair(HAIR), blossom(-26, -16, 7), cheeks(mood, 22, 18), eyes(mood, 14, 8, lashes=True),
                mouth(mood, 17, 0.9)]

    return Character(head, gown(LANTERN, ROSE, ROSE, apron=CREAM), LANTERN, colour="#8fd0c0")


def dubu():
    hide = "#b39a52"

    def head(mood):
        return [mirrored(circle(20, -17, 14, hide)), ball(0, 7, 43, 24, hide), mirrored(circle(20, -17, 12.4, hide, 0)),
                path("M-32 17 Q4 24 38 15 Q28 29 2 29.4 Q-22 29 -32 17Z", "#f6e6b4", 0),
                dots(shade(hide, 0.3), 2.2, (-34, 2), (-28, -3), (-36, 9), (36, 1), (0, -10)),
                group(eyes(mood, 20, -16, rest="lidded", iris=GOLD), x=-3), dots(INK, 1.1, (0, 0), (8, 0)),
                cheeks(mood, 26, 8), mouth(mood, 7, 1.5)]

    return Character(head, [belly(hide, "#f6e6b4", 33, 46), neckerchief(BLUE, 44)], hide, hide, "bare", legs=hide,
                     shoes=hide, stance=(-17, 17), hip=16, neck=46, shoulder=27, colour="#f5b98a", zoom=0.92,
                     pack=group(jar(), line("M-9 -8 L-6 -3 L-10 0", INK, 1), x=-38, y=-72, scale=1.75, rotate=-20))


def nuri():
    coat, dark = "#e8c99a", "#b98a5a"

    def head(mood):
        # His fringe only flies up when he is startled.
        fringe = form("M-32 -8 Q-30 -34 0 -33 Q32 -34 35 -6 L31 5 L25 -2 L20 7 L13 -1 L6 5 L-1 -1 L-8 7 L-14 -1 L-21 7 "
                      "L-26 -2 L-31 4Z", "#f7e3bd", 2.4)
        return [fluff(0, 2, 33, 27, coat, 13, 0.2), mood in ("surprised", "sad") and eyes(mood, 14, 1),
                cheeks(mood, 23, 14),
                mood == "normal" and path("M0 19 L0 25 Q4 31 8 25 L8 19Z", TONGUE, 1.8), snout(mood, 11, size=6.5),
                group(fringe, line("M-14 -22 L-17 -8 M2 -24 L1 -9 M17 -22 L20 -8", dark, 1.6),
                      y=-13 if mood == "surprised" else 1.5),
                mirrored(form("M24 -27 Q48 -26 51 6 L46 4 L46 19 L40 12 L35 18 Q29 -4 24 -27Z", dark)),
                [leaf(0, -33, 17, angle, "#f7e3bd", 0.45) for angle in (-45, 45, 0)],
                rect(-5, -37, 10, 5, SCARLET, 2, 2)]

    ladle = group(stick(-34, 10), ball(0, -42, 10, 11, "#d9dbe8", 2.6), ellipse(1, -42, 5.5, 6.5, "#9a9cb8", 0),
                  rotate=-38)
    return Character(head, [fluff(0, -35, 23, 23, coat, 11, 0.2),
                            even("M0 -46 L13 -46 L18 -18 Q9 -13 0 -13", CREAM, 2.4),
                            rect(-6, -30, 14, 9, "#f0d9b5", 3, 1.6), neckerchief(SCARLET)],
                     coat, "#f7e3bd", "bare", legs=coat, shoes="#f7e3bd", tool=ladle, colour="#9cc2ee",
                     tail=fluff(-33, -22, 11, 9, dark, 7))


def dali():
    fur, night = "#f3eeff", "#6468c4"

    def head(mood):
        return [long_ear(-24, -20, 54, -152, fur, width=10), long_ear(25, -20, 52, 150, fur, width=10), skull(fur, 34),
                form("M-28 -18 Q-30 -40 -34 -42 Q-42 -42 -46 -36 Q-44 -62 -14 -56 Q20 -50 29 -18Z", night),
                dots(LANTERN, 1.6, (-20, -44), (-28, -50), (14, -30), (-18, -32)),
                path("M2 -46 C-12 -44 -10 -28 3 -31 Q-6 -36 2 -46Z", LANTERN, 0),
                cord("M-28 -16 Q0 -27 29 -16", CREAM, 5, 2.4), star(-47, -32, 8.5, 4.5, 5, LANTERN, 2),
                cheeks(mood, 22, 13), eyes(mood, 14, 3, rest="lidded", iris="#d96a9a"),
                snout(mood, 10, nose=PINK, size=3)]

    mallet = group(stick(-30, 16), rect(-15, -44, 30, 17, "#d9a566", 5, 2.6),
                   line("M-8 -42 L-8 -29 M8 -42 L8 -29", WOOD, 1.8), rotate=-62)
    return Character(head, jacket(night, LANTERN, 22, 56), night, fur, legs=fur, shoes=fur, neck=56, tool=mallet,
                     colour="#f6d98a", zoom=0.95)


def osori():
    fur = "#77718c"

    def head(mood):
        bee = group(ellipse(-1, -6, 3.4, 4.6, WHITE, 1.4), ellipse(0, 0, 7, 5, GOLD, 1.8),
                    line("M-2 -4 L-2 4 M2 -4 L2 4", INK, 1.6), x=46, y=-46, rotate=-15)
        return [form("M-47 -20 L47 -20 Q52 6 44 24 L-44 24 Q-52 6 -47 -20Z", "#dfe9ee", 2),
                line("M-45 -6 L45 -6 M-46 8 L46 8 M-41 -18 L-40 22 M41 -18 L40 22", "#aebccb", 1.2),
                skull(CREAM, 37, 29),
                group(mirrored(path("M7 -24 L20 -24 Q29 -4 27 17 Q14 20 8 8Z", "#565068", 0)), x=4),
                eyes(mood, 17, 2, rest="lidded", pen=CREAM, brows="cross"), snout(mood, 12, size=5.5),
                ellipse(0, -23, 54, 9, STRAW), even("M0 -50 Q23 -50 25 -25 Q12 -20 0 -20", STRAW),
                line("M-22 -32 Q0 -26 22 -32 M-18 -41 Q0 -36 18 -41", "#b98a3f", 2), bee]

    dipper = group(stick(-26, 12), [ellipse(0, y, r, 4, "#ffb01f", 2.2) for y, r in ((-24, 7), (-30, 9), (-36, 7))],
                   rotate=-40)
    return Character(head, [belly(fur, fur, 30, 56), even("M0 -50 L14 -50 L23 -20 Q12 -12 0 -12", "#f0a92e", 2.4),
                            star(2, -30, 8, 7, 3, "#fff0cf", 1.6)],
                     fur, SOOT, "bare", legs=SOOT, shoes=SOOT, neck=56, shoulder=23, stance=(-13, 13), tool=dipper,
                     colour="#b5d98a", zoom=0.95)


def tori():
    fur = "#e0803c"

    def head(mood):
        return [pointed_ears(fur, "#ffd9b0", 30, 19, 16), mirrored(leaf(27, -46, 13, 35, "#8d4a26")),
                skull(fur, 33, 27), path("M-29 14 Q-16 0 4 7 Q22 0 31 14 Q24 26 2 25.5 Q-20 26 -29 14Z", "#ffeccf", 0),
                cheeks(mood, 22, 12), eyes(mood, 14, 0), rect(1, 14, 6, 6, WHITE, 1.5, 1.5), snout(mood, 8, size=3),
                line("M2 -38 Q2 -45 8 -46", INK, 4), even("M0 -39 Q17 -38 18 -24 Q9 -19 0 -19", "#8d5a34", 2.6),
                line("M-10 -33 L-4 -23 M-2 -36 L5 -23 M7 -35 L12 -25", "#c08a52", 1.5)]

    tail = [form("M-12 -14 C-56 -8 -62 -46 -52 -68 C-70 -58 -80 -76 -72 -94 C-60 -122 -14 -112 -22 -70 Q-26 -44 -10 -34Z", fur),
            line("M-34 -26 C-52 -44 -30 -76 -44 -92 Q-56 -102 -63 -86", "#ffd9b0", 6)]
    return Character(head, [belly(fur, "#ffeccf", 20, 46), line("M-12 -44 L14 -24", "#4f8f56", 3.6),
                            rect(7, -28, 16, 13, "#6fb56a", 4, 2.2)],
                     fur, fur, "bare", legs=fur, shoes="#ffeccf", hip=16, leg_width=8, neck=46, shoulder=14, tail=tail,
                     colour="#a5dbe0", zoom=0.88)


def magpies():
    black, sheen = "#3f4166", "#4f8fe0"

    def twin(mood, crest):
        return [crest, ball(0, 0, 23, 22, black), line("M-14 -11 Q-9 -17 -2 -17", sheen, 2.6),
                group(cheeks(mood, 19, 11), eyes(mood, 12, -2, pen=CREAM), beak(mood, y=11), scale=0.8)]

    def head(mood):
        quiff = [leaf(0, -18, 19, angle, black) for angle in (-35, 0, 30)]
        bow = group(mirrored(path("M0 0 L12 -8 Q15 0 12 6Z", ROSE, 2.2)), circle(0, 0, 3.4, ROSE, 2), x=4, y=-24,
                    rotate=15)
        return [group(twin(mood, quiff), x=-21, y=0, rotate=-6),
                group(twin("wink" if mood == "normal" else mood, None), bow, x=22, y=8, rotate=7)]

    body = [group(belly(black, WHITE, 18, height), neckerchief(colour, height - 1), x=x, scale=(0.92, 1))
            for x, height, colour in ((-19, 54, JADE), (20, 47, GOLD))]
    tails = [leaf(-26, -20, 50, -72, sheen, 0.2), leaf(-26, -18, 46, -90, "#3fb0a8", 0.2),
             leaf(26, -18, 40, 82, sheen, 0.22)]
    return Character(head, body, black, WHITE, "wing", legs=GOLD, shoes=GOLD, leg_width=2.5, hip=14,
                     stance=(-26, -11, 13, 28), neck=46, shoulder=31, tail=tails, colour="#ffc27a", zoom=0.95)


def sudal():
    fur, denim = "#96694c", "#3f8fb0"

    def head(mood):
        goggles = [cord("M-33 -14 Q0 -26 33 -14", SOOT, 4, 2),
                   [[circle(x, -25, 11, GOLD, 2.6), circle(x, -25, 7, "#aee8ff", 1.6),
                     gleam(f"M{x - 3} -24 L{x + 1} -29", 2)]
                    for x in (-9, 16)]]
        return [round_ears(fur, shade(fur, 0.4), 35, -9, 7), skull(fur, 38, 26),
                path("M-33 12 Q-14 4 4 4 Q22 4 35 12 Q28 25 2 24.5 Q-24 25 -33 12Z", "#f5e2c6", 0), goggles,
                cheeks(mood, 24, 11), eyes(mood, 17, -2), snout(mood, 6, size=5.5), whiskers(10, 31)]

    spanner = group(stick(-24, 10, "#c3c8dc", 5),
                    path("M-5 -42 L-4 -32 L4 -32 L5 -42 C18 -36 12 -20 0 -20 C-12 -20 -18 -36 -5 -42Z",
                                                     "#c3c8dc", 2.5), rotate=-38)
    overalls = [belly(fur, "#f5e2c6", 21, 66), even("M0 -46 L11 -46 L13 -36 L22 -34 Q24 -10 0 -9", denim, 2.6),
                line("M-9 -46 L-11 -62 M9 -46 L11 -62", denim, 3.6), star(1, -28, 7, 5, 7, GOLD, 1.4),
                circle(1, -28, 2, INK, 0)]
    return Character(head, overalls, fur, fur, "bare", legs=denim, shoes=fur, hip=16, neck=63, shoulder=15,
                     tool=spanner, tail=form("M-14 -30 Q-34 -14 -66 -22 Q-52 2 -10 -12Z", fur), colour="#f7cf8f")


def hak():
    def head(mood):
        cap = [path("M-22 -30 L-28 -52 L-13 -44 L0 -60 L13 -44 L28 -52 L22 -30Z", SOOT, 2.6),
               path("M-20 -22 L-22 -38 L-9 -33 L0 -43 L9 -33 L22 -38 L20 -22 Q0 -27 -20 -22Z", "#5d577e", 2.4)]
        return [cord("M0 34 Q-7 22 -2 10", SOOT, 11), ball(0, -6, 26, 23, WHITE), cap,
                ellipse(3, -21, 9, 4.4, SCARLET, 0),
                group(cheeks(mood, 19, 10), eyes(mood, 12, 0, rest="shut", brows="raised"),
                      [circle(x, 0.5, 9.5, "none", 1.4) for x in (-8, 16)], y=-7, scale=0.88),
                beak(mood, 8, 4, 42, "#e8b850")]

    scroll = group(rect(-26, 0, 22, 30, CREAM, 0, 2.2), line("M-20 7 L-20 22 M-15 7 L-15 16 M-10 7 L-10 20", SOOT, 1.6),
                   cord("M-30 0 L0 0 M-29 30 L-1 30", WOOD, 3, 2))
    return Character(head, robe(WHITE, SOOT, BLUE, 25, 70, 26), WHITE, SOOT, "wing", legs="#8b86a6", shoes="#8b86a6",
                     hip=30, leg_width=2.5, neck=72, shoulder=14, tool=scroll, colour="#a9b4ee",
                     tail=[leaf(-16, -38, 30, angle, SOOT) for angle in (-125, -100, -75)])
