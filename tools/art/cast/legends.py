"""The later nine of the staff, who come from further and further away, and Zeze and the Mountain Spirit."""
from svg import (BLUE, CREAM, INK, JADE, LANTERN, ROSE, SKIN, SKY, WHITE, WOOD, circle, cord, ellipse, glow, group,
                 line, mirrored, path, rect, shade)

from .face import beak, cheeks, eyes, mouth, snout, whiskers
from .parts import brush_tail, fox_head, parted_hair, pointed_ears, round_ears, skull, tassel, tufted_skull
from .rig import Character, belly, gown, jacket, robe, stick
from .shapes import (GOLD, LEAF, PINK, SCARLET, STRAW, ball, blossom, cloud, dots, drop, even, fluff, form, gleam, leaf,
                     polar, star)


def bobu():
    fur, mask = "#b59068", "#5e4640"

    def head(mood):
        return [round_ears(mask, "#e6cba4", 30, -18, 9), tufted_skull(fur),
                group(mirrored(path("M5 -4 Q18 -14 29 0 Q35 14 24 16 Q10 14 5 -4Z", mask, 0)), x=3),
                eyes(mood, 16, 2, pen=CREAM), snout(mood, 10, "#f7e8cf"),
                group(ellipse(0, 0, 33, 7, STRAW), even("M0 -20 Q15 -20 17 -2 Q8 2 0 2", STRAW),
                      mirrored(fluff(19, -12, 7, 7, WHITE, 7, ink=2.2)), x=2, y=-27, rotate=6)]

    pack = [cord("M-28 -14 L-44 -122", WOOD, 4, 2.5), rect(-66, -62, 42, 28, "#c9564a", 5),
            line("M-46 -60 L-46 -36", GOLD, 3),
            ball(-48, -76, 19, 14, "#6fa8d9"), dots(CREAM, 1.8, (-57, -78), (-49, -72), (-47, -83)),
            ball(-49, -98, 12, 9, "#8fc77a"), tassel(-63, -36)]
    return Character(head, jacket("#5f9a78", STRAW, 27, 56), "#5f9a78", mask, legs=CREAM, shoes=STRAW, neck=56,
                     shoulder=20, pack=pack, colour="#d9a8e0", zoom=0.95,
                     tail=[ball(-36, -16, 17, 10, fur), line("M-44 -22 L-44 -10 M-35 -23 L-35 -9", mask, 4)])


def jara():
    hide, shell, navy = "#8fc48a", "#4f7d5c", "#35487f"

    def head(mood):
        moustache = group(mirrored(path("M0 0 Q10 -5 15 2 Q19 4 22 0 Q20 11 9 7 Q2 6 0 0Z", WHITE, 1.8)), x=4, y=10)
        return [skull(hide, 32, 27), cheeks(mood, 22, 7), eyes(mood, 13, -1, rest="lidded"), mouth(mood, 16, 0.85),
                moustache,
                dots(INK, 1, (2, 6), (6, 6)), leaf(0, -44, 40, -78, JADE, 0.26), circle(-29, -50, 3.4, BLUE, 1.2),
                ellipse(0, -21, 43, 8, navy), even("M0 -46 Q20 -45 22 -23 Q11 -18 0 -18", navy),
                line("M-20 -27 Q0 -21 20 -27", SCARLET, 3.4), circle(0, -48, 4, GOLD, 2),
                star(4, -35, 5.5, 2.6, 5, GOLD, 0)]

    oar = group(stick(-44, 26), even("M0 -78 Q9 -78 9 -68 L6 -42 L0 -38", "#d9a566", 2.6),
                line("M-6 -66 L6 -66", SCARLET, 3), rotate=-16)
    return Character(head, [belly(hide, hide, 25, 54), ball(4, -32, 19, 21, "#f3dc9a", 2.4),
                            line("M-13 -39 L21 -39 M-13 -26 L21 -26 M4 -52 L4 -12", "#c4a45c", 1.8),
                            circle(13, -30, 6.5, GOLD, 2), line("M13 -34 L13 -30 L16 -29", INK, 1.3)],
                     hide, hide, "bare", legs=hide, shoes=hide, hip=16, neck=54, shoulder=20, stance=(-12, 12),
                     tool=oar, pack=[ball(-17, -38, 35, 31, shell),
                           line("M-50 -42 L-40 -46 L-34 -62 M-40 -46 L-35 -28 L-44 -20 M-35 -28 L-20 -24", "#9cc98f",
                                2.2)],
                     colour="#8fc8ee", zoom=0.95)


def sami():
    root = "#f7e0b0"

    def head(mood):
        return [cord("M0 -32 L1 -58", LEAF, 2.5, 2),
                [leaf(0, -38, length, angle) for length, angle in ((34, -80), (34, 80), (32, -42), (32, 42))],
                dots(SCARLET, 4.6, (-5, -62), (7, -62), (1, -69), (1, -59), ink=2),
                mirrored(line("M31 12 Q42 12 44 21 M38 13 L44 9", "#c9a468", 2)),
                even("M0 -38 C10 -36 33 -16 33 7 C33 25 16 29 0 29", root),
                line("M-10 -25 Q-2 -22 5 -25 M-19 -15 L-12 -13 M14 -18 L20 -17", "#c9a468", 1.8),
                cheeks(mood, 21, 14), eyes(mood, 13, 4, iris=LEAF), mouth(mood, 14, 0.85)]

    return Character(head, [belly(root, root, 18, 42), path("M2 -42 L17 -28 L2 -12 L-13 -28Z", SCARLET, 2.2),
                            blossom(2, -27, 6, GOLD, 0)],
                     root, root, "bare", legs=root, shoes=root, hip=14, leg_width=7, stance=(-8, 8), neck=42,
                     shoulder=12,
                     tail=line("M-14 -18 Q-30 -10 -36 -20 Q-40 -28 -47 -24 M-30 -15 L-36 -8", "#c9a468", 2.6),
                     colour="#8fd6a8")


def kkaebi():
    hide, hair = "#ef7a62", "#3d5fa3"

    def head(mood):
        return [star(0, -10, 47, 34, 11, hair), mirrored(path("M30 -4 L52 -12 Q48 10 32 12Z", hide)),
                circle(-44, 12, 5, GOLD, 2),
                skull(hide, 35, 29), path("M-27 -18 Q0 -40 28 -18 L16 -20 L10 -12 L2 -21 L-8 -13 L-13 -21Z", hair, 0),
                group(even("M0 -32 Q9 -16 9 0 Q4 3 0 3", LANTERN, 2.6),
                      line("M-6 -8 L6 -11 M-4 -17 L4 -19", "#d9962e", 1.8), x=3, y=-28),
                eyes(mood, 15, 1, iris=GOLD, brows="cross"), ellipse(4, 8, 5, 3.2, shade(hide), 0),
                mouth(mood, 13, 1.25), group(mirrored(path("M9 19 L13 9 L16 18Z", WHITE, 1.6)), x=4)]

    club = group([star(0, y, r, r * 0.55, 6, "#d9dbe8", 2) for y, r in ((-48, 20), (-28, 15))],
                 even("M0 -62 C17 -62 12 -34 4 -8 L3 10 L0 10", "#b9793f"),
                 dots(GOLD, 2.4, (-4, -50), (5, -44), (-2, -33), ink=1.2), rotate=-30)
    return Character(head, [belly(hide, "#f9ab90", 26),
                            path("M-26 -31 Q0 -24 26 -31 L27 -14 L17 -17 L9 -9 L0 -15 L-9 -9 L-17 -17 L-27 -14Z", GOLD,
                                 2.6),
                            line("M-17 -27 L-14 -21 M-3 -25 L-2 -19 M12 -26 L10 -19 M21 -27 L21 -22", INK, 2.4)],
                     hide, hide, "bare", legs=hide, shoes=hide, shoulder=20, stance=(-12, 12), tool=club,
                     colour="#ffdf8f", zoom=0.9)


def haechi():
    coat, mane = "#f5cf6b", "#2fa39a"

    def head(mood):
        curls = [group(line("M0 0 Q3 -2 3 1 C0 7 -7 0 -2 -4", "#9be8d4", 1.8), x=x, y=y)
                 for x, y in (polar(angle, 43, 38) for angle in range(45, 330, 30))]
        return [fluff(0, 0, 44, 39, mane, 12, 0.24), curls, round_ears(coat, SCARLET, 27, -23, 8), skull(coat, 34, 28),
                form("M-4 -24 Q-6 -46 8 -56 Q6 -40 11 -24Z", CREAM, 2.6),
                eyes(mood, 15, -2, iris=SCARLET, brows="cross"),
                group(mirrored(fluff(16, -17, 6, 2.6, mane, 5, 0.5, 0)), x=4), snout(mood, 8, CREAM, SCARLET, 6.5),
                group(mirrored(path("M8 14 L10 22 L13 13Z", WHITE, 1.4)), x=4)]

    scales = line(" ".join(f"M{x} {y} Q{x + 4} {y + 6} {x + 8} {y}"
                           for x, y in ((-23, -34), (-20, -25), (-13, -30), (15, -32), (13, -23))),
                  "#d9962e", 1.8)
    flame = "M-20 -18 C-58 -12 -70 -42 -58 -66 Q-56 -54 -50 -52 Q-52 -66 -42 -74 Q-42 -44 -20 -36Z"
    return Character(head, [belly(coat, CREAM, 28), scales, cord("M-18 -49 Q2 -38 20 -49", SCARLET, 4, 2),
                            ball(3, -36, 8, 8, GOLD, 2.2), line("M3 -35 L3 -30", INK, 2)],
                     coat, CREAM, "bare", legs=coat, shoes=CREAM, shoulder=23, stance=(-13, 13), colour="#f29a8a",
                     tail=[form(flame, "#ff7a3c"), path("M-26 -22 Q-54 -22 -55 -44 Q-44 -32 -26 -32Z", LANTERN, 0)])


def nabi():
    def head(mood):
        braid = [ball(x, y - 34, 9, 8, "#4a3350", 2.4)
                 for x, y in (polar(angle, 20, 22) for angle in (-100, 100, -68, 68, -34, 34, 0))]
        butterfly = group(mirrored(ellipse(6, -4, 6, 5, SKY, 1.8), ellipse(4.5, 4, 4, 3.6, LANTERN, 1.8)),
                          line("M0 -5 L0 6", INK, 2.4), x=15, y=-55, rotate=20)
        return [ellipse(0, -36, 18, 18, "#362540", 0), cord("M-42 -48 L38 -38", GOLD, 2.4, 1.8), tassel(-42, -47),
                braid, pointed_ears(WHITE, PINK, 24, 24, 32), tufted_skull(WHITE),
                path("M-32 -6 Q-28 -26 -4 -27.5 Q-4 -10 -18 -9Z", "#f0a860", 0),
                path("M14 -26 Q28 -22 32 -8 Q18 -10 14 -26Z", "#77718c", 0),
                butterfly, cheeks(mood, 23, 12),
                eyes(mood, 15, 2, rest="lidded", iris=JADE, lashes=True, brows="raised"),
                snout(mood, 9, nose=PINK, size=3), whiskers(11, 33)]

    court_jacket = [even("M0 -46 L19 -46 Q17 -30 23 -19 Q10 -11 0 -15", "#7fcfa8", 2.4), circle(2, -28, 6, GOLD, 1.6),
                    blossom(2, -28, 4, ROSE, 0)]
    return Character(head, [gown("#7fcfa8", "#3d4f9e", "#9c1d55", hem=GOLD), court_jacket], "#7fcfa8", WHITE, "wide",
                     colour="#f7b6cb",
                     tail=[cord("M-26 -14 C-62 -16 -40 -52 -58 -62", WHITE, 7),
                           line("M-52 -56 Q-54 -60 -58 -62", "#f0a860", 7)])


def miru():
    hide, fin = "#74c7e8", "#c9f3ee"

    def head(mood):
        return [mirrored(cord("M14 -24 Q18 -42 28 -52 M19 -38 L11 -48 M22 -45 L33 -41", "#ff9a8a", 4, 2.4),
                         form("M30 -10 L52 -20 L47 -8 L56 -3 L46 3 L50 12 L32 12Z", fin, 2.4)),
                skull(hide, 34, 29), [leaf(2, -22, 17, angle, WHITE, 0.45) for angle in (-35, 35, 0)],
                ellipse(4, 16, 19, 11, fin, 0), dots(INK, 1.2, (-1, 10), (9, 10)), cheeks(mood, 25, 9),
                eyes(mood, 15, -1, iris=BLUE, brows="pleading"), mouth(mood, 14, 0.9),
                group(mirrored(line("M18 16 Q32 14 34 23 Q35 30 42 27", GOLD, 2.2)), x=3),
                cloud(-44, -53, 36, "#c3c8e8"),
                [drop(x, y, 3, SKY, 0) for x, y in ((-55, -39), (-46, -35), (-37, -39))]]

    tail = [[leaf(x, y, 13, angle, fin, 0.6, 2.2) for x, y, angle in ((-32, -20, 10), (-43, -24, 35))],
            [leaf(-58, -44, 20, angle, fin, 0.45) for angle in (-55, -10, 35)],
            form("M-16 -28 C-36 -14 -50 -22 -57 -48 C-72 -14 -44 2 -14 -10Z", hide)]
    return Character(head, [robe("#f3eeff", "#4f6fd0", GOLD, 25, 54),
                            line("M-17 -17 Q-12 -26 -7 -18 Q-2 -26 3 -17", SKY, 2.2)],
                     "#f3eeff", hide, "wide", legs=hide, shoes=hide, neck=54, shoulder=15, tail=tail, colour="#7f8fdc",
                     zoom=0.95)


def areum():
    hair = "#3d3f73"

    def head(mood):
        return [mirrored(cord("M5 -34 C0 -72 46 -66 16 -31", hair, 6.5, 2.6)), parted_hair(hair),
                path("M-11 -33 L-8 -42 L-3 -37 L2 -47 L7 -37 L12 -42 L15 -33 Q2 -36 -11 -33Z", GOLD, 2),
                circle(4, -8, 1.8, ROSE, 0), blossom(-33, -8, 6, WHITE), tassel(-35, -3, SKY), cheeks(mood, 22, 18),
                eyes(mood, 14, 8, iris="#8f8fe8", lashes=True), mouth(mood, 17, 0.8)]

    shawl = mirrored(cord("M0 -70 C50 -136 78 -84 48 -56 C30 -40 66 -40 60 -20", "#ffc2dc", 6, 2.2))
    return Character(head, [gown(WHITE, "#a99af0", "#f2679a", hem="#ffc2dc"), cloud(0, -11, 80)], WHITE, arms="wide",
                     tail=shawl, colour="#a8e0f5", zoom=0.95)


def samjok():
    black = "#38344f"

    def head(mood):
        return [[leaf(-2, -22, length, angle, colour, 0.3)
                 for length, angle, colour in ((32, -50, SCARLET), (32, 12, SCARLET), (40, -20, GOLD))],
                tufted_skull(black), line("M-24 -14 Q-17 -23 -7 -24", "#7a6fb5", 3),
                eyes(mood, 15, -1, rest="lidded", iris=GOLD, pen=CREAM),
                group(mirrored(path("M8 -15 Q22 -24 36 -10 Q22 -15 9 -11Z", WHITE, 1.4)), x=4),
                circle(4, -19, 3.4, SCARLET, 1.4), beak(mood, 5, 13, 27)]

    sun = [glow(0, -88, 74, strength=0.7), star(0, -88, 66, 52, 16, "#ff8a2b", 2.6), circle(0, -88, 50, LANTERN, 2.4)]
    return Character(head, [belly(black, "#4f4a70", 29, 62),
                            [leaf(2 + angle * -0.2, -60, 22, 180 + angle, GOLD, 0.4, 2)
                             for angle in (-42, 42, -20, 20, 0)]],
                     black, GOLD, "wing", legs=GOLD, shoes=ROSE, leg_width=3, stance=(-21, -1, 19), neck=62,
                     shoulder=24, pack=sun,
                     tail=[leaf(-18, -24, 46, angle, colour, 0.25)
                           for angle, colour in ((-62, SCARLET), (-102, SCARLET), (-82, black))],
                     colour="#e8705f", zoom=0.95)


def folding_fan(colour=ROSE):
    ribs = line(" ".join("M0 0 L{:.1f} {:.1f}".format(*polar(angle, 26)) for angle in (-30, 0, 30)), GOLD, 1.3)
    return group(path("M0 2 L-24 -16 Q0 -42 24 -16Z", colour, 2.4), ribs, line("M-19 -17 Q0 -36 19 -17", GOLD, 2),
                 rotate=25)


def zeze():
    fur, plum = "#fff3ea", "#5a3596"

    def head(mood):
        return [fox_head(fur, "#b76ad9", 40), form("M-16 -25 Q4 -40 20 -24 Q16 -10 2 -9 Q8 -18 -16 -25Z", "#e3d0f5", 2),
                blossom(-26, -22, 9, ROSE), tassel(-37, -19, "#b76ad9"),
                group(mirrored(line("M23 -1 L30 -6", ROSE, 2.4)), x=4), cheeks(mood, 24, 13),
                eyes(mood, 15, 3, rest="lidded", iris=GOLD, lashes=True, brows="cross"), snout(mood, 11, size=3),
                circle(20, 19, 1, INK, 0)]

    tails = [group(brush_tail(fur, "#b76ad9", 96), x=-4, y=-50),
             mirrored([group(brush_tail(fur, "#b76ad9", length), y=-24, rotate=angle)
                       for angle, length in ((-32, 98), (-52, 84), (-74, 72), (-98, 62))])]
    return Character(head, gown("#3a2c5e", plum, ROSE, hem=GOLD), "#3a2c5e", fur, "wide", tail=tails, zoom=0.9)


def spirit():
    def head(mood):
        return [mirrored(fluff(31, -2, 7, 12, WHITE, 6, ink=2.4)), ball(0, -43, 9, 8, WHITE, 2.4),
                cord("M-16 -41 L17 -46", GOLD, 2, 1.6),
                ball(0, -6, 32, 32, SKIN), gleam("M10 -31 Q19 -28 23 -21", 3.6),
                line("M-6 -24 Q3 -27 12 -24", "#e0b090", 1.5),
                form("M-29 6 Q4 20 32 6 C34 34 14 42 8 60 C-8 46 -32 36 -29 6Z", WHITE, 2.6),
                line("M-10 30 L-4 40 M16 29 L12 40", "#cfc8e0", 1.8),
                cheeks(mood, 21, 4), eyes(mood, 13, -4, rest="arched"), mouth(mood, 16),
                group(mirrored(path("M7 -17 Q22 -25 33 -6 Q22 -15 8 -13Z", WHITE, 1.6),
                               path("M0 8 Q14 4 22 20 Q8 19 0 12Z", WHITE, 1.8)), x=4),
                ellipse(4, 5, 5, 4, "#f7b8a0", 1.6)]

    staff = group(cord("M0 28 L0 -56 C0 -76 -22 -72 -17 -60 Q-13 -55 -9 -61", WOOD, 4, 2.4),
                  ball(-15, -44, 4.5, 4.5, "#f0a860", 2), ball(-15, -34, 7, 7, "#f0a860", 2), rotate=-14)
    return Character(head, robe("#cdeedd", JADE, None, 31, hem=3), "#cdeedd", arms="wide", shoulder=21, tool=staff)
