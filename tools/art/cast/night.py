"""Zeze's night crowd: ghosts and old things come alive, hungry rather than frightening."""
from svg import (BLUE, CREAM, INK, JADE, LANTERN, SKY, WHITE, WOOD, circle, cord, ellipse, glow, group, line, mirrored,
                 path, rect, shade)

from .face import cheeks, eyes, mouth, snout
from .parts import brush_tail, fox_head, horsehair_hat, round_ears, skull
from .rig import Character, belly, gown, jacket, neckerchief, robe, stick
from .shapes import GOLD, LEAF, SCARLET, SOOT, STRAW, ball, blossom, dots, drop, even, fluff, form, gleam, leaf, star

SHROUD = "#e6ecff"


def _ghost_tail(colour, neck):
    return form(f"M-17 {-neck} L17 {-neck} C32 -22 4 -4 -20 -10 Q-36 -14 -42 -28 Q-20 -20 -17 {-neck}Z", colour)


def egg():
    def head(mood):
        # It has no face until it has a reason for one.
        features = dots("#b4aec8", 2.4, (-8, 4), (16, 4)) if mood == "normal" else [eyes(mood, 13, 4), mouth(mood, 15)]
        return [even("M0 -48 C20 -48 35 -14 35 6 C35 26 18 34 0 34", "#fff6e6"), gleam("M13 -35 Q20 -28 23 -18", 4),
                line("M-24 -26 L-15 -22 L-12 -31 L-4 -25 L0 -31", INK, 1.8), cheeks(mood, 21, 14), features]

    return Character(head, [_ghost_tail(SHROUD, 54), line("M-8 -46 L4 -36 L11 -46", "#9aa8e0", 3.4)], SHROUD, "#fff6e6",
                     "wide", neck=54)


def wisp():
    def head(mood):
        return [glow(0, -4, 62, SKY, 0.55),
                form("M0 34 C-44 34 -46 -4 -34 -30 Q-30 -18 -23 -18 C-28 -42 -8 -48 -10 -68 C14 -56 14 -40 16 -30 Q26 -34 27 -45 C48 -14 46 34 0 34Z", "#4fb0f5"),
                path("M2 30 C-30 30 -30 2 -20 -8 Q-8 -8 -3 -32 Q8 -12 22 -14 C36 6 30 30 2 30Z", "#d4f7ff", 0),
                eyes(mood, 12, 7, iris=BLUE), mouth(mood, 17), drop(-50, -26, 6, "#8fe0ff"),
                drop(46, -48, 4.5, "#8fe0ff")]

    return Character(head, form("M-16 -46 L16 -46 C18 -22 -2 -22 -14 -8 Q-10 -24 -16 -46Z", "#4fb0f5"), "#4fb0f5",
                     "#d4f7ff", "bare", neck=46, shoulder=19)


def broom():
    def head(mood):
        return [form("M-15 30 Q-34 0 -42 -44 L-29 -36 L-26 -56 L-14 -42 L-6 -62 L3 -44 L14 -59 L19 -40 L33 -52 L32 -34 L43 -39 Q34 0 15 30Z", STRAW),
                line("M-25 -30 L-21 -16 M-9 -38 L-8 -20 M9 -38 L8 -20 M25 -30 L21 -16", "#b98a3f", 1.8),
                cheeks(mood, 17, 9),
                eyes(mood, 11, -2, rest="lidded", brows="cross"), mouth(mood, 9, 0.9),
                cord("M-16 25 L16 25 M-13 32 L13 32", SCARLET, 3, 2)]

    return Character(head, [rect(-8, -62, 16, 46, "#b9793f", 6), line("M-6 -42 L6 -42 M-6 -28 L6 -28", WOOD, 2),
                            leaf(-7, -30, 16, -65)],
                     "#b9793f", STRAW, "bare", legs="#b9793f", shoes=STRAW, leg_width=4, stance=(-6, 6), shoulder=9)


def totem():
    timber = "#c9784c"

    def head(mood):
        grin = [rect(-14, 14, 36, 13, WHITE, 5, 2.4), line("M-5 15 L-5 26 M4 15 L4 26 M13 15 L13 26", INK, 1.6)]
        return [mirrored(ellipse(28, -48, 14, 6, SOOT, 2.6)), rect(-25, -40, 52, 76, timber, 10),
                rect(-22, -34, 7, 66, shade(timber, 0.17), 3, 0),
                even("M0 -68 Q16 -68 17 -52 L26 -50 L27 -34 L0 -34", SOOT), line("M-23 -40 L23 -40", GOLD, 2.4),
                [circle(x, -12, 10.5, CREAM, 2.2) for x in (-9, 17)], eyes(mood, 13, -12, brows="cross"),
                form("M0 -6 L8 -6 Q18 10 4 10 Q-10 10 0 -6Z", SCARLET, 2.2),
                grin if mood == "normal" else mouth(mood, 14, 1.5)]

    return Character(head, [form("M-21 -60 L23 -60 L25 -2 Q0 4 -23 -2Z", timber),
                            rect(-7, -46, 18, 38, "#ecd0a8", 3, 1.8),
                            dots(SCARLET, 3.2, (2, -38), (2, -27), (2, -16)),
                            [leaf(x, 0, 15, x) for x in (-26, -16, 25)]],
                     WOOD, timber, "bare", shoulder=23)


def reaper():
    def head(mood):
        return [skull("#e9edf7", 32, 29), [ellipse(x, 6, 8, 7, "#aaa4d4", 0) for x in (-10, 18)],
                eyes(mood, 14, 3, rest="lidded", iris="#8f6fd0"),
                ellipse(4, 19, 4.5, 2.6, "#7a4a9a", 0), mouth(mood, 15, 0.8), horsehair_hat(60, "#b76ad9")]

    lantern = [cord("M4 4 L-22 -14", WOOD, 2, 2), line("M-22 -14 L-22 -4", INK, 1.6), glow(-22, 8, 22, SKY),
               ball(-22, 8, 9, 12, "#aee8ff", 2.4), line("M-27 -3 L-17 -3 M-27 19 L-17 19", INK, 3)]
    return Character(head, robe("#4a4468", "#8f86c0", "#b76ad9", 29, 68, 4), "#4a4468", "#e9edf7", "wide", neck=68,
                     tool=lantern, zoom=0.95)


def drowned():
    hair, pale = "#27485c", "#c9ece8"

    def head(mood):
        return [form("M0 -36 C44 -36 40 14 47 54 Q38 62 34 48 Q26 58 22 40 L-22 40 Q-28 66 -36 52 Q-46 68 -51 56 C-40 14 -46 -36 0 -36Z", hair),
                ball(3, 3, 28, 27, pale, 2.4), cheeks(mood, 18, 14), eyes(mood, 12, 4, iris=JADE, brows="pleading"),
                mouth(mood, 15, 0.8),
                path("M10 -30 Q4 -4 -8 6 Q-14 26 -26 34 Q-40 -24 10 -30Z", hair, 0),
                path("M6 -30 Q18 -8 34 -2 Q36 -28 6 -30Z", hair, 0),
                line("M-26 -18 Q-34 10 -36 34", "#4f8598", 2.4), ellipse(2, -35, 23, 6, LEAF, 2.4), blossom(8, -42, 9),
                drop(52, 22, 4), drop(-54, 8, 4)]

    return Character(head, [ellipse(0, -1, 46, 8, "#6fc4e8", 2.2), gown(SHROUD, SHROUD, "#6fc4e8"),
                            line("M-16 -32 Q-8 -24 -16 -16 Q-20 -10 -14 -5", LEAF, 3.4)],
                     SHROUD, pale, "wide")


def dancer():
    def head(mood):
        return [cord("M2 -48 C-20 -78 -60 -66 -53 -36 C-49 -20 -59 -14 -59 -2", WHITE, 3, 1.8),
                ball(0, -2, 36, 32, SOOT),
                form("M3 -27 C36 -27 38 8 26 20 Q18 35 3 35 Q-12 35 -20 20 C-32 8 -30 -27 3 -27Z", "#e8b478", 2.6),
                line("M-8 -20 Q4 -24 16 -20 M-20 14 Q-13 20 -9 13 M27 14 Q21 20 17 13", "#a8703a", 1.8),
                dots(SCARLET, 5, (-16, 7), (24, 7)), eyes(mood, 13, -4, rest="arched", brows="raised"),
                ellipse(4, 6, 5.5, 4.5, "#d9985c", 1.8),
                mouth("happy" if mood == "normal" else mood, 15, 1.2), line("M2 -36 L2 -48", INK, 3),
                [fluff(x, y, 8, 7, colour, 7, ink=2.2)
                 for x, y, colour in ((-16, -33, SCARLET), (20, -33, BLUE), (2, -38, LANTERN))]]

    return Character(head, [jacket(SCARLET, BLUE), line("M15 -56 L-19 -30", LANTERN, 5)], WHITE, arms="streamer",
                     legs=WHITE, shoes=STRAW, leg_width=13, shoulder=19)


def ironeater():
    iron, bright = "#7f89a8", "#c3c8dc"

    def head(mood):
        return [round_ears(iron, "#c9784c", 33, -16, 11),
                [path(f"M{x - 7} -24 L{x} {top} L{x + 7} -24Z", bright, 2.4)
                 for x, top in ((-14, -42), (16, -42), (1, -49))],
                skull(iron, 38), dots(bright, 1.8, (-20, -17), (-9, -22), (4, -23), (17, -21)),
                eyes(mood, 17, -3, iris="#ff8a2b", brows="cross"),
                group(mouth(mood, 17), x=-6), group(mirrored(path("M15 20 Q28 22 28 6 Q23 13 15 13Z", CREAM, 2)), x=2),
                cord("M6 6 C10 26 40 30 44 8", iron, 10, 2.6),
                line("M16 15 L13 21 M26 18 L26 25 M35 15 L39 20", shade(iron, 0.4), 1.6)]

    bitten_pan = group(stick(-18, 8, SOOT),
                       form("M0 -14 C-22 -14 -22 -46 -2 -46 Q-2 -38 5 -39 Q5 -31 15 -32 Q16 -14 0 -14Z", SOOT, 2.6),
                       rotate=-50)
    return Character(head, [belly(iron, bright, 34, 58), line("M-12 -37 L20 -37 M-13 -27 L21 -27", iron, 2)], iron,
                     bright, "bare", legs=iron,
                     shoes=bright, hip=16, leg_width=15, stance=(-16, 16), neck=58, shoulder=28, tool=bitten_pan,
                     pack=star(-14, -42, 42, 30, 10, bright, 2.6))


def centipede():
    shell = "#c9485c"

    def segment(x, y, r, feet):
        return [[[cord(f"M{x} {y} L{x + dx} {y + dy}", GOLD, 2, 2), ellipse(x + dx + 1, y + dy, 4.6, 3, STRAW, 1.8)]
                 for dx, dy in feet],
                ball(x, y, r, r * 0.86, shell), ellipse(x + 3, y + 2, r * 0.5, r * 0.4, "#f7b070", 0)]

    def head(mood):
        return [mirrored(line("M10 -24 Q12 -54 32 -52", INK, 3), circle(34, -51, 5, GOLD, 2.2)), skull(shell, 32, 27),
                ellipse(4, 7, 25, 17, "#f7c590", 0), gleam("M10 -21 Q19 -19 23 -13"), cheeks(mood, 19, 13),
                eyes(mood, 12, 2), mouth(mood, 12, 0.9), mirrored(path("M22 20 Q26 34 10 35 Q17 29 14 24Z", GOLD, 2))]

    on_ground = ((-5, 12), (5, 13))
    body = [[segment(x, y, r, on_ground)
             for x, y, r in ((-62, -17, 10), (-46, -14, 12), (-27, -14, 14), (-6, -15, 16))],
            segment(2, -35, 17, ((-25, 6), (24, 6))), segment(1, -55, 17, ())]
    return Character(head, body, GOLD, STRAW, "bare", neck=66, shoulder=14)


def foxkit():
    fur = "#f58f45"

    def head(mood):
        return [fox_head(fur, SOOT, 38), leaf(-6, -25, 25, 48, LEAF, 0.5), cheeks(mood, 23, 13),
                eyes(mood, 15, 1, iris=GOLD), snout(mood, 10, size=3)]

    return Character(head, [belly(fur, CREAM, 18, 42), neckerchief("#7a4ac0", 41)], fur, SOOT, "bare", legs=fur,
                     shoes=SOOT, hip=14, leg_width=7,
                     stance=(-8, 8), neck=42, shoulder=13,
                     tail=group(brush_tail(fur, CREAM, 62), x=-10, y=-16, rotate=-62))


NIGHT = [egg, wisp, broom, totem, reaper, drowned, dancer, ironeater, centipede, foxkit]
