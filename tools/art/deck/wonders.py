"""Staff cards of the three highest grades: enchanted gear and the beasts of the five directions."""
from cast.face import eyes, snout
from cast.parts import brush_tail, round_ears, tufted_skull

from .kit import *
from .outfits import apron


def generals_armour():
    return [mirrored(at(40, 12,
                        [rect(-14, -14, 40, 30, NAVY, 12), line("M-4 -10 V12 M6 -11 V13 M16 -10 V12", GOLD, 2.5)], 1,
                        35)),
            even("M0 -4 L34 -4 L46 66 L0 70", SCARLET),
            dots(GOLD, 2.6, *((x, y) for x in (-28, -16, 16, 28) for y in (18, 30, 56))),
            line("M0 10 V68", CREAM, 5), rect(-41, 38, 82, 10, NAVY, 3, 2.5), circle(0, 43, 9, GOLD),
            mirrored(form("M20 -24 L32 -24 L38 8 L16 6Z", SCARLET)), ellipse(0, -10, 21, 17, INK),
            mirrored(line("M5 -8 l8 -3", LANTERN, 3.5)),
            form("M0 -58 Q18 -82 40 -62 Q22 -64 14 -48Z", RED), even("M0 -56 Q28 -50 32 -20 L0 -20", SILVER),
            path("M-34 -18 V-27 Q-14 -26 0 -36 Q14 -26 34 -27 V-18Z", GOLD), path("M-4 -54 L0 -72 L4 -54Z", GOLD, 2.4)]


def fox_bead():
    return [[big(0, 34, brush_tail(CREAM, "#b184f0"), 1.8 - abs(a) / 170, a)
             for a in (-88, 88, -66, 66, -44, 44, -22, 22, 0)],
            glow(0, 24, 52, SKY, 0.9), at(0, 26, orb(36, "#b184f0")), at(0, 48, flame(SKY, CREAM, 0), 0.52)]


def winged_robe():
    silk = "#ffc7e0"
    return [cord("M-58 62 C-82 20 -30 30 -40 -20 C-44 -82 44 -82 40 -20 C30 30 82 20 58 62", "#b9a0f5", 6, 2.2),
            mirrored([feather(14, -24, n, a, WHITE, 0.26) for a, n in ((122, 46), (102, 54), (82, 60), (60, 66))]),
            even("M0 -20 L16 -20 Q30 20 46 54 Q34 68 22 58 Q10 72 0 64", silk),
            mirrored(line("M8 -4 Q12 30 21 54", shade(silk), 2)),
            even("M0 -40 L14 -42 Q24 -30 21 -12 L0 -10", CREAM), line("M-10 -40 L2 -22 L10 -40", SKY, 4),
            cord("M0 -12 Q-12 10 -4 28 M0 -12 Q12 6 8 20", GOLD, 3, 1.8), big(0, -12, flower(ROSE, 1.5), 0.8)]


def mountain_spirits_staff():
    return [form("M-70 58 L-40 6 L-22 30 L4 -6 L34 34 L48 18 L70 58Z", "#5fb8a5"),
            cord("M-10 68 C4 30 -14 6 2 -22 C40 -28 34 -70 4 -66 C-22 -62 -18 -36 2 -42", "#b5733f", 10),
            line("M-6 44 q3 -10 0 -18 M12 -60 q10 2 11 12", TIMBER, 2.5),
            at(26, -56, leaf(), 0.9, 60), at(-14, -58, leaf(), 0.7, -55),
            cord("M0 -18 Q-24 -26 -36 -14", SCARLET, 2.5, 1.8),
            blob(((-38, -6, 10), (-40, 14, 15)), AMBER), line("M-46 1 h15", SCARLET, 3), tassel(10, -20, JADE, 1.2),
            clouds((38, 58, 0.6), (-44, 60, 0.5))]


def wind_gods_fan():
    gust = "M-68 44 H-40 c16 0 14 -18 2 -16 M-64 58 H-26 M34 40 H58 c16 0 14 -18 2 -16 M40 54 H64"
    return [cord(gust, "#d5f6ff", 3.5, 1.8), at(0, 26, [
        [feather(0, 0, 94 - abs(a) * 0.36, a, c, 0.24)
         for a, c in zip((-64, 64, -43, 43, -21, 21, 0), ("#5fc9c0",) * 2 + ("#a5ecdf",) * 2 + (WHITE,) * 3)],
        [group(ellipse(0, -70 + abs(a) * 0.3, 4.5, 7, BLUE, 0), rotate=a) for a in (-43, -21, 0, 21, 43)],
        cord("M0 0 V40", SCARLET, 8), fluff(0, -6, 19, 19, GOLD, 8),
                                                        line("M-11 -2 c-2 -20 26 -18 21 -1 c-3 8 -14 5 -11 -3", BLUE,
                                                             3.5), circle(0, 41, 6, GOLD)])]


def cloud_boots():
    def boot(colour):
        return [[feather(-16, -22, 34, a, WHITE) for a in (-100, -72, -44)],
                form("M-20 -52 L18 -52 L14 -10 Q32 0 46 -14 C52 16 30 22 10 22 L-22 22 Q-16 -14 -20 -52Z", colour),
                rect(-24, -58, 46, 13, GOLD, 5), line("M-19 15 H14 Q36 15 43 2", CREAM, 4),
                line("M-8 -8 c-6 -18 18 -20 14 -6 c-2 5 -8 3 -7 -1", GOLD, 3)]
    return [at(20, -6, boot(shade(BLUE)), 1, -6), at(-18, 12, boot(BLUE), 1, 6), clouds((34, 44, 0.7), (-26, 52, 0.85))]


def thousand_mile_horse():
    coat = "#fff3e6"
    return [form("M-38 0 C-56 -34 -62 -6 -74 -22 C-76 14 -56 22 -38 10Z", FLAME),
            cord("M-24 22 L-38 38 L-54 36 M24 20 L46 22 L52 36", shade(coat, 0.15), 8),
            cord("M-26 20 L-26 42 L-40 54 M18 22 L32 40 L24 52", coat, 9),
            dots(GOLD, 6.5, (-56, 36), (53, 38), (-42, 55), (23, 54), ink=2.5),
            form("M34 -56 Q10 -72 4 -54 L-8 -54 Q0 -46 -12 -34 L-4 -30 L-12 -12 L16 -10Z", FLAME),
            feather(28, -50, 22, -8, coat, 0.45),
            form("M-42 8 C-42 -14 -10 -10 4 -14 C8 -44 22 -58 40 -52 Q52 -46 68 -28 C74 -12 56 -8 38 -20 C42 10 34 32 0 32 C-24 34 -42 28 -42 8Z", coat),
            path("M-24 -10 L4 -13 L6 14 Q-8 22 -22 14Z", BLUE, 2.5), at(-9, 3, star(7, GOLD, 0)),
            line("M54 -40 L46 -17 Q24 -6 6 -12", SCARLET, 3),
            eye(39, -36, 4.5), circle(62, -24, 1.8, INK, 0), clouds((-4, 62, 0.42))]


def golden_antler_crown():
    return [mirrored(cord("M40 20 C62 0 50 -24 62 -54 M52 -8 L68 -18 M55 -30 L42 -48", GOLD, 5)),
            cord("M0 20 V-62 M-24 -10 V0 H24 V-10 M-21 -32 V-22 H21 V-32 M-17 -54 V-44 H17 V-54", GOLD, 6),
            droplet(0, -66, 1, GOLD),
            mirrored(comma_jade(24, 8), comma_jade(32, -24), comma_jade(66, -4),
                     dots(LANTERN, 4.5, (62, -56), (42, -50), ink=2),
                     line("M46 34 V62", INK, 2), dots(GOLD, 4, (46, 46), (46, 54), ink=2), comma_jade(46, 64, 1.1)),
            even("M0 22 Q30 22 52 14 L52 34 Q30 44 0 44", GOLD),
            [big(x, 33 - abs(x) / 8, jade(c), 0.2) for x, c in ((-30, JADE), (0, RED), (30, JADE))]]


def black_tortoise():
    shell, hide = "#3f4470", "#6a8fa8"
    plate = polygon([polar(a + 30, 13) for a in range(0, 360, 60)], "#565c96", 0)
    return [cord("M-44 20 C-84 -10 -52 -62 -18 -52 C0 -46 4 -62 18 -58", JADE, 9), line("M36 -54 l9 3 l3 -3", RED, 2),
            ball(24, -56, 14, 10, JADE), eye(27, -58, 3),
            [rect(x, 24, 22, 26, hide, 9) for x in (-46, 8)], cord("M24 20 Q46 20 48 -2", hide, 17),
            at(-12, 0, [even("M0 -36 C36 -36 48 -6 48 22 L0 26", shell),
                        [at(x, y, [plate, hoop(6, GOLD, 1.6)])
                         for x, y in ((-26, 4), (0, 6), (26, 4), (-13, -16), (13, -16))],
                        rect(-52, 19, 104, 11, GOLD, 5)]),
            feather(44, -24, 18, -25, GOLD), ball(52, -10, 20, 18, hide), eye(55, -14),
            line("M48 -22 l13 1", WHITE, 3.5), line("M56 -1 q8 2 13 -4", INK, 2.4), waves(44)]


def white_tiger():
    fur = "#f7f8ff"
    head = [round_ears(fur, SKY), tufted_skull(fur), line("M-5 -22 H13 M-3 -15 H11 M4 -27 V-11", NAVY, 2.6),
            mirrored(path("M35 -3 L25 1 L36 3Z M37 10 L28 12 L37 15Z", NAVY, 1)), eyes("determined", iris=SKY),
            snout("determined", 8, nose="#d9566a")]
    paw = [ball(0, 0, 15, 11, fur), line("M-5 3 v7 M5 3 v7", INK, 2)]
    return [mirrored(at(40, 26, flame(SKY, CREAM), 0.85, 16)), cord("M34 40 C76 44 48 -2 66 -14", fur, 9),
            line("M52 34 l6 5 M55 20 h8 M56 4 l8 2", INK, 3),
            ball(0, 30, 42, 32, fur), mirrored(path("M40 18 L24 24 L41 28Z M40 36 L26 38 L35 46Z", INK, 1)),
            cord("M-24 10 Q0 28 24 10", SCARLET, 5),
            circle(0, 28, 8, GOLD), big(0, -22, head, 1.2), clouds((-38, 60, 0.6), (38, 60, 0.6)),
            mirrored(at(20, 52, paw))]


def red_bird():
    plume = [cord("M0 0 Q8 18 0 34", AMBER, 4, 2.2),
             at(0, 44, [droplet(0, 0, 1.7, SCARLET), circle(0, 4, 4.5, SKY, 1.6)])]
    return [[at(0, 14, plume, 1, a) for a in (-56, 56, -28, 28, 0)],
            mirrored([feather(10, 0, n, a, SCARLET, 0.26) for a, n in ((100, 54), (80, 64), (60, 72), (40, 78))],
                     [feather(10, 0, 42, a, AMBER, 0.3, 2) for a in (90, 66, 42)]),
            at(0, -42, flame(GOLD, CREAM), 0.4), ball(0, 4, 18, 26, SCARLET), ellipse(0, 8, 10, 16, LANTERN, 0),
            ball(0, -28, 20, 18, SCARLET),
            mirrored(ellipse(9, -30, 6, 5.5, CREAM, 0), eye(8.5, -30, 3.8)),
            path("M-6 -24 Q0 -29 6 -24 L0 -13Z", GOLD, 2.2)]


def dragon_face(hide, mane):
    return [star(42, mane, 3, 11, 0.72),
            mirrored(cord("M12 -22 Q16 -38 28 -48 M17 -35 L10 -47", PAPER, 4.5, 2.5),
                     feather(24, -8, 22, 70, hide, 0.45)),
            ball(0, -2, 28, 25, hide), path("M-15 20 Q0 46 15 20Z", "#a8324e", 2.4),
            mirrored(path("M6 23 l3 8 l4 -9Z", WHITE, 1.2)),
            mirrored(cord("M16 14 C34 6 34 30 50 22", CREAM, 2, 1.6)), ball(0, 13, 21, 11, light(hide, 0.45)),
            mirrored(circle(7, 11, 2, INK, 0), ellipse(12, -5, 7, 6.5, WHITE, 2), eye(11, -4, 4.2),
                     cord("M5 -12 L21 -18", CREAM, 3, 1.6))]


def dragon_body(d, hide, belly):
    return [cord(d, hide, 20), line(d, shade(hide, 0.15), 12), line(d, belly, 7)]


def blue_dragon():
    hide = "#4f9df0"
    return [at(54, -2, flame(JADE, CELADON), 0.52, 10),
            dragon_body("M-22 -8 C-72 30 -40 66 -10 44 C14 24 22 62 44 52 C62 42 52 20 54 0", hide, "#c9f0ff"),
            clouds((-48, 60, 0.48), (44, -50, 0.52)), [droplet(x, y, 0.6) for x, y in ((34, -28), (66, -30))],
            cord("M-30 22 L-6 22", hide, 8), at(8, 20, orb(12, PINK)), at(-20, -22, dragon_face(hide, JADE), 1, -8)]


def yellow_dragon():
    return [star(76, SCARLET, 2.5, 22, 0.82), circle(0, 0, 48, "#8c2248", 0),
            dragon_body("M0 -10 C-30 10 -20 30 -40 34 A53 53 0 1 1 10 52 Q-10 56 -24 50", GOLD, CREAM),
            mirrored(cord("M30 26 L18 44", GOLD, 8)), at(0, 52, orb(17, "#8fe6ff")),
            mirrored(dots(CREAM, 3.6, (15, 42), (18, 50), ink=2)),
            big(0, -8, dragon_face(GOLD, FLAME), 1.15), big(0, -32, jade(RED), 0.17)]


def jade_emperors_robe():
    return [mirrored(form("M18 -28 L66 -12 Q76 20 64 44 Q40 40 28 12Z", JADE), line("M62 -8 Q71 18 61 39", GOLD, 6),
                     at(46, 8, cloud(CREAM, 0), 0.22)),
            even("M0 -32 L22 -30 L42 66 Q20 72 0 70", JADE), line("M-37 62 Q0 70 37 62", GOLD, 6),
            rect(-11, 26, 22, 42, SCARLET, 2, 2.4),
            cord("M-14 -30 L0 -14 L14 -30", GOLD, 5, 2.2), circle(0, 4, 15, GOLD, 2.4),
            at(0, 4, star(11, SCARLET, 0, 8, 0.6)), rect(-34, 22, 68, 9, GOLD, 4, 2.4),
            rect(-14, -64, 28, 24, NAVY, 4), path("M-38 -62 L-30 -72 H30 L38 -62Z", GOLD),
            [dots(FIVE_COLOURS[i % 5], 2.8, (x, -56), (x, -49), (x, -42), ink=1.3)
             for i, x in enumerate(range(-33, 34, 11))]]


def grandmothers_apron():
    return [around(16, feather(0, -40, 36, 0, LANTERN, 0.4, 2.4)), circle(0, 0, 54, CREAM, 0),
            fluff(0, 50, 44, 12, WHITE, 14), at(0, -2, apron("#f58fb0", ROSE), 0.95),
            [at(x, y, flower(CREAM), 0.55) for x, y in ((-30, 14), (30, 12), (-32, 44), (8, 52), (-10, -30), (9, -22))],
            at(28, 40, [rect(-8, -8, 16, 16, SKY, 2, 2), line("M-11 0 h6 M5 0 h6 M0 -11 v6", INK, 1.4)], 1, 12),
            big(0, 12, hotteok(), 0.4), big(0, 28, heart(), 0.56)]


CARDS = [generals_armour, fox_bead, winged_robe, mountain_spirits_staff, wind_gods_fan,
         cloud_boots, thousand_mile_horse, golden_antler_crown, black_tortoise, white_tiger,
         red_bird, blue_dragon, yellow_dragon, jade_emperors_robe, grandmothers_apron]
