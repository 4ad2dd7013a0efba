"""The ten kinds of guest who come by day."""
from svg import (BLUE, CREAM, INK, JADE, LANTERN, ROSE, WHITE, WOOD, circle, cord, ellipse, group, line, mirrored, path,
                 rect, shade)

from .face import beak, cheeks, eyes, mouth, snout, whiskers
from .parts import horsehair_hat, long_ear, round_ears, skull, tufted_skull
from .rig import Character, belly, gown, jacket, neckerchief, robe, stick
from .shapes import GOLD, LEAF, PINK, SCARLET, SOOT, STRAW, ball, blossom, dots, even, fluff, form, leaf


def tiger():
    fur = "#ff9a3c"

    def head(mood):
        return [round_ears(fur, CREAM), tufted_skull(fur),
                line("M-5 -22 L13 -22 M-3 -15 L11 -15 M4 -27 L4 -11", INK, 2.6),
                mirrored(path("M35 -3 L25 1 L36 3Z", INK, 1), path("M37 10 L28 12 L37 15Z", INK, 1)),
                cheeks(mood, 21, 13), eyes(mood, 14, 0, iris=GOLD), snout(mood, 8, CREAM, "#d9566a")]

    tail = "M-18 -22 C-52 -12 -40 -52 -56 -58"
    return Character(head, jacket(BLUE, CREAM, 25), BLUE, fur, legs=fur, shoes=CREAM, shoulder=19, colour="#c9303f",
                     tail=[cord(tail, fur, 8), line("M-35 -27 L-39 -20 M-40 -37 L-48 -35 M-44 -49 L-51 -46", INK, 3)])


def rabbit():
    def head(mood):
        return [long_ear(-12, -20, 54, -10, WHITE), long_ear(14, -20, 54, 14, WHITE), skull(WHITE, 32, 27),
                cheeks(mood, 21, 11),
                eyes(mood, 13, 0, iris=ROSE), rect(1, 14, 6, 6, WHITE, 1.5, 1.5), snout(mood, 7, nose=PINK, size=3)]

    bundle = [cord("M4 8 L-22 -44", WOOD, 2.5, 2.2), leaf(-21, -42, 10, -60, "#f2879a", 0.6),
              ball(-24, -29, 13, 12, "#f2879a", 2.6), dots(CREAM, 1.8, (-29, -31), (-21, -24), (-20, -34))]
    return Character(head, jacket(JADE, CREAM, 20, 52), JADE, WHITE, legs=WHITE, shoes=WHITE, leg_width=9, neck=52,
                     shoulder=14, tail=fluff(-24, -20, 7, 7, WHITE, 7), tool=bundle, crown=-26, colour="#d83073")


def bear():
    fur = "#9a6644"

    def head(mood):
        return [round_ears(fur, "#d9ab80", 35, -12, 9), skull(fur, 38), cheeks(mood, 25, 13), eyes(mood, 15, 1),
                snout(mood, 10, "#ecd0a8", size=5.5), horsehair_hat()]

    pipe = [cord("M6 4 L-26 -20", "#d9a566", 1.8, 2), rect(-32, -29, 9, 10, GOLD, 3, 2),
            line("M-28 -34 Q-34 -40 -28 -45 Q-23 -50 -28 -55", WHITE, 2.4, 0.7)]
    return Character(head, robe("#e9e2f7", WHITE, BLUE, 35, 64), "#e9e2f7", fur, "wide", legs=fur, shoes=SOOT, neck=64,
                     shoulder=24, stance=(-13, 13), tool=pipe, crown=-42, colour="#3d4f9e", zoom=0.9)


def pig():
    hide = "#f9b4b4"

    def head(mood):
        return [skull(hide, 38, 29), mirrored(form("M26 -18 Q46 -22 50 -2 Q36 0 30 -8Z", "#f0949c", 2.6)),
                cheeks(mood, 26, 11),
                eyes(mood, 17, -1), mouth(mood, 18, 0.85), ellipse(5, 9, 11, 7.5, "#f0949c", 2.2),
                dots(INK, 1.8, (1, 9), (9, 9)),
                even("M0 -52 L47 -21 Q24 -13 0 -14", STRAW),
                line("M0 -50 L-24 -18 M0 -50 L0 -16 M0 -50 L24 -18", "#b98a3f", 1.6)]

    hoe = group(stick(-52), path("M2 -56 L-20 -54 L-22 -40 L-12 -47 L2 -48Z", "#b4b9d0", 2.4), rotate=-22)
    return Character(head, [belly(hide, "#ffd6d0", 31, 54),
                            mirrored(form("M8 -55 L20 -55 Q32 -40 30 -24 L16 -22Z", "#a8794c", 2.4))],
                     hide, hide, "bare", legs="#7a8fb5", shoes=SOOT, hip=16, neck=54, shoulder=25, stance=(-13, 13),
                     tool=hoe,
                     tail=cord("M-28 -20 C-48 -16 -46 -34 -39 -28 Q-38 -16 -51 -16", hide, 2.5, 2), crown=-40,
                     colour="#3f8f5a", zoom=0.95)


def deer():
    fur = "#d99a5c"

    def head(mood):
        return [mirrored(cord("M11 -24 Q14 -48 32 -64 M15 -41 L6 -54 M22 -53 L20 -68 M19 -48 L36 -47", "#f3dcb4", 3.6,
                              2.4),
                         long_ear(24, -12, 30, 68, fur, "#ffe0c4", 8)),
                even("M0 -28 C22 -28 32 -12 30 4 Q24 30 0 31", fur),
                dots(CREAM, 2, (-6, -19), (4, -22), (13, -18), (3, -14)),
                blossom(-19, -24, 7), cheeks(mood, 20, 12), eyes(mood, 14, 1, lashes=True),
                snout(mood, 13, "#ffeccf", size=3.6)]

    return Character(head, gown(CREAM, "#f2879a", JADE), CREAM, fur, crown=-26, colour="#2f9a94")


def rooster():
    def head(mood):
        return [form("M-16 -20 C-36 -38 -16 -48 -11 -36 C-16 -62 8 -60 6 -39 C16 -58 34 -40 15 -20Z", SCARLET),
                even("M0 -27 C22 -27 30 -10 30 6 L35 28 L23 25 L19 37 L9 30 L0 40", "#fff0d6"), cheeks(mood, 20, 9),
                eyes(mood, 13, -3, brows="cross"), ellipse(7, 22, 5.5, 8, SCARLET, 2.2), beak(mood, 5, 8, 19)]

    plumes = [cord(d, colour, 8, 2.5)
              for d, colour in (("M-18 -28 C-40 -44 -62 -38 -60 -16", "#2f6f8f"),
                                ("M-18 -32 C-34 -66 -66 -66 -68 -42", "#2f9a7a"),
                                                       ("M-18 -36 C-26 -78 -48 -90 -62 -74", "#35487f"))]
    return Character(head, belly("#d9683a", "#f0a04c", 26), "#b5482e", GOLD, "wing", legs=GOLD, shoes=GOLD, leg_width=3,
                     shoulder=21, tail=plumes, crown=-42, colour="#6a3fa8")


def ox():
    hide = "#c4803f"

    def head(mood):
        return [mirrored(form("M20 -26 Q42 -26 44 -50 C62 -30 48 -12 26 -13Z", CREAM, 2.6),
                         long_ear(30, -4, 24, 100, hide, "#f0c49c", 7)),
                skull(hide, 35), fluff(2, -26, 11, 5, "#7a4a2a", 7, 0.5, 2.2), eyes(mood, 15, -4, rest="lidded"),
                ball(4, 17, 25, 14, "#f3d3ac", 2.4), dots(INK, 2, (-6, 11), (14, 11)), mouth(mood, 19, 0.9),
                line("M-1 11 C-3 20 11 20 9 11", "#e0a020", 2.4)]

    sack = group(rect(-17, -27, 34, 54, STRAW, 13), line("M-16 -12 L16 -12 M-16 12 L16 12", "#a8743a", 3), x=-38, y=-52,
                 rotate=-14)
    return Character(head, [jacket("#ece0c8", SCARLET, 34, 66), ball(4, -47, 6, 6, GOLD, 2)], hide, "#7a4a2a", "bare",
                     legs="#6f7fa8",
                     shoes=SOOT, leg_width=14, neck=66, shoulder=28, stance=(-15, 15), pack=sack, colour="#b5482e",
                     tail=[cord("M-28 -22 Q-44 -22 -48 -12", hide, 2.5, 2.2), leaf(-47, -14, 13, -150, "#7a4a2a", 0.6)])


def frog():
    hide = "#7fd06a"

    def head(mood):
        return [mirrored(circle(17, -16, 13, hide)), ball(0, 7, 34, 22, hide),
                mirrored(circle(17, -16, 11.4, hide, 0), circle(17, -16, 9, WHITE, 0)),
                group(eyes(mood, 17, -16, iris=JADE), x=-3), cheeks(mood, 22, 9), mouth(mood, 7, 1.5)]

    umbrella = [cord("M2 10 Q-16 -40 -2 -88", LEAF, 2.5, 2),
                group(form("M-40 6 Q-30 -20 0 -19 Q30 -20 40 6 Q30 1 22 8 Q10 1 0 8 Q-10 1 -22 8 Q-30 1 -40 6Z",
                           "#4fa878"),
                      line("M0 -17 L-21 3 M0 -17 L0 3 M0 -17 L21 3", "#9be0a8", 1.6), x=2, y=-90, rotate=-10)]
    return Character(head, [belly(hide, "#f0f7c4", 19, 44), neckerchief(LANTERN, 43)], hide, hide, "bare", legs=hide,
                     shoes="#f0a04c",
                     leg_width=5, stance=(-13, 13), neck=44, shoulder=14, tool=umbrella, crown=-32, colour="#d9608f")


def mouse():
    fur = "#b4aec8"

    def head(mood):
        return [round_ears(fur, PINK, 29, -22, 20), even("M0 -23 C20 -23 30 -8 30 6 Q24 26 0 28", fur),
                cheeks(mood, 19, 13),
                eyes(mood, 12, 2), rect(1.5, 17, 5, 6, WHITE, 1.5, 1.4), snout(mood, 11, nose="#f2788b", size=3.6),
                whiskers(12, 25)]

    spoon = group(stick(-40, 14, GOLD, 3), ball(0, -51, 10, 14, GOLD, 2.6), ellipse(1, -51, 5, 8, "#e0a020", 0),
                  rotate=-42)
    return Character(head, jacket("#f0a04c", CREAM, 18, 42), "#f0a04c", PINK, legs=fur, shoes=PINK, hip=16, leg_width=6,
                     stance=(-7, 7),
                     neck=42, shoulder=12, tool=spoon, tail=cord("M-14 -18 C-34 0 -44 -26 -62 -12", PINK, 2.5, 2),
                     crown=-22, colour="#3d6fc4")


def goat():
    wool = "#f0ebe0"

    def head(mood):
        return [mirrored(cord("M12 -24 C20 -54 54 -44 46 -22 Q41 -14 35 -21", "#a8907a", 8),
                         line("M22 -41 L25 -35 M36 -43 L35 -36 M48 -33 L42 -31", shade("#a8907a", 0.4), 1.6),
                         long_ear(24, -6, 26, 118, wool, width=6.5)),
                form("M-6 24 Q-8 42 6 50 Q6 40 14 24Z", WHITE, 2.4),
                even("M0 -28 C22 -28 31 -12 28 4 Q22 30 0 31", wool),
                fluff(1, -25, 9, 4, WHITE, 6, 0.5, 2), cheeks(mood, 19, 12),
                eyes(mood, 13, 0, rest="lidded", iris=GOLD, brows="pleading"),
                snout(mood, 13, nose="#c98a8a", size=3.4)]

    return Character(head, robe("#8a6fb0", CREAM, GOLD, 25), "#8a6fb0", SOOT, legs=wool, shoes=SOOT, leg_width=6,
                     shoulder=15, tool=cord("M-4 30 L-2 -12 C-2 -26 -20 -24 -17 -12", WOOD, 3.4, 2.4), colour="#c9742c")


DAY = [tiger, rabbit, bear, pig, deer, rooster, ox, frog, mouse, goat]
