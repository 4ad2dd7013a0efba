"""Facility cards of the three highest grades: the treasures of legend."""
from cast.roster import GUESTS, STAFF

from .kit import *


def talking_persimmon():
    return [big(36, -36, GUESTS["tiger"].head("surprised"), 0.8, 14), droplet(-4, -58),
            at(-16, 24, [ball(0, 0, 52, 44, "#ff8a2e"), at(0, -38, star(30, PINE, 3, 4, 0.45), (1, 0.55), 8),
                         cord("M0 -40 l3 -12", WOOD, 4), shine("M-40 -8 q3 -12 14 -18"),
                         mirrored(eye(17, -2, 6), blush(30, 10), line("M9 -13 l15 -5", INK, 3)),
                         path("M-13 9 H13 C12 34 -12 34 -13 9Z", "#a8324e", 2.5), ellipse(0, 22, 6, 4, PINK, 0)]),
            line("M46 24 l18 -6 M48 38 h20 M44 52 l16 8", CREAM, 4)]


def goblins_club():
    spike = path("M-7 0 L0 -15 L7 0Z", GOLD, 2.5)
    club = [[mirrored(at(x, y, spike, 1, turn)) for x, y, turn in ((14, -58, 35), (25, -34, 85), (20, -6, 100))],
            even("M0 -64 C42 -64 24 -6 8 30 L8 60 L0 60", "#b5673a"),
            dots(GOLD, 5.5, (-8, -44), (10, -30), (-6, -16), (4, 2), ink=2.2),
            rect(-10, 28, 20, 26, SCARLET, 4), line("M-8 37 h16 M-8 45 h16", GOLD, 2), circle(0, 62, 10, GOLD)]
    return [at(-46, -16, flame(SKY, CREAM), 0.55), at(0, 2, club, 1, 30), big(46, 40, hotteok(), 0.5, -20),
            big(14, 58, jade(), 0.3), at(58, 8, star(10, ink=2))]


def bottomless_jar():
    return [even("M0 -10 L32 -10 C70 14 54 56 30 70 L0 70", "#6a4a9c"), line("M-48 22 Q0 36 48 22", GOLD, 3),
            line("M0 48 c-14 -16 -30 10 -12 8 c10 -2 14 -16 24 -16 c16 2 4 24 -12 8", GOLD, 3.5),
            shine("M-42 14 q3 -8 9 -12"),
            ellipse(0, -10, 41, 13, GOLD), ellipse(0, -10, 31, 7, BARS, 2),
            polygon([(-28, -10), (-56, -70), (56, -70), (28, -10)],
                    linear(0, -10, 0, -70, (0, LANTERN, 0.9), (1, LANTERN, 0)), 0),
            [big(x, y, hotteok(), s, x)
             for x, y, s in ((0, -24, 0.5), (-30, -50, 0.55), (30, -52, 0.55), (-60, -16, 0.3), (60, -18, 0.3))]]


def moon_rabbits_mortar():
    return [circle(0, -12, 58, light(LANTERN)), dots(LANTERN, 8, (-38, -24), (-10, -56)),
            big(-24, -14, STAFF["G004"].head("happy"), 0.72, -10), at(22, 0, [
                fluff(0, 8, 26, 12, WHITE, 8), even("M0 12 L38 12 Q36 36 18 46 L28 66 L0 66", CELADON),
                                                                              rect(-41, 8, 82, 10, GOLD, 5),
                at(0, 33, crescent(ink=6), 0.28)]),
            at(38, -30,
               [cord("M0 0 H-34", WOOD, 5), rect(-10, -26, 22, 52, TIMBER, 7), line("M-9 -15 h20 M-9 15 h20", GOLD, 3)],
               1, -18),
            clouds((-34, 52, 0.65))]


def wave_calming_flute():
    flute = [rect(-80, -9, 160, 18, JADE, 7), line("M-72 -4 H72", light(JADE, 0.5), 2.5),
             dots(INK, 3.2, (-50, 1), (-8, 1), (6, 1), (20, 1), (34, 1)),
             [rect(x, -11, 8, 22, GOLD, 3, 2.4) for x in (-72, -32, 46, 66)]]
    return [form("M-62 54 C-72 10 -44 -14 -16 -4 C-40 4 -34 40 10 50Z", BLUE),
            blob(((-46, 0, 9), (-32, -6, 10), (-17, -3, 9)), CREAM),
            waves(42), tassel(46, -34, SCARLET, 1.5), at(0, -12, flute, 0.95, -33), note(-50, -38, LANTERN),
            note(-20, -52), note(18, 24, LANTERN)]


def spring_of_youth():
    return [big(0, 14, rock("#8f8cb0"), 3), big(-46, 30, rock(), 1.3), big(48, 30, rock(), 1.2),
            ellipse(0, 42, 64, 24, "#7fe3f0"), path("M-12 -34 Q0 -42 12 -34 L18 38 H-18Z", "#b5f3fa", 2.5),
            line("M-5 -26 V4 M6 -10 V24 M-8 14 V28", WHITE, 3),
            blob(((-18, 38, 9), (0, 36, 12), (18, 38, 9)), WHITE, 2.4),
            [line(f"M{-r} -30 A{r} {r - 12} 0 0 1 {r} -30", c, 5, 0.9)
             for r, c in ((54, PINK), (49, LANTERN), (44, SKY))],
            big(-42, 58, lotus(), 0.5), big(44, 56, flower(PINK, 1.5), 1.1), at(34, -22, leaf(), 0.9, 40),
            at(-36, -20, leaf(), 0.8, -40)]


def dragons_wishing_pearl():
    talon = "M0 0 C16 -6 18 -28 8 -40 C8 -24 2 -20 -10 -16Z"
    return [[at(0, -2, at(0, -18, flame(FLAME, LANTERN, 4), 0.66), 1, a) for a in (-84, 84, -42, 42, 0)],
            at(0, -2, orb(36, "#8fe6ff")),
            line("M-14 4 c4 16 30 10 26 -6 c-3 -10 -16 -7 -13 1", WHITE, 3, 0.8),
            mirrored(at(32, 30, path(talon, CREAM), 1, 8), cord("M6 50 Q24 46 31 27", JADE, 14)),
            even("M0 36 L14 40 L16 70 L0 70", JADE), path("M-8 36 Q-6 20 0 12 Q6 20 8 36Z", CREAM),
            circle(0, 40, 10, JADE),
            clouds((-40, 60, 0.56), (40, 60, 0.56))]


def heavenly_peach_tree():
    crown = ((-42, -14, 26), (42, -14, 26), (-24, -42, 27), (22, -44, 28), (0, -14, 28))
    return [form("M-20 56 C4 36 -22 20 -10 -10 L12 -10 C2 16 30 34 18 56Z", "#8a5040"), blob(crown, "#4fb894"),
            [at(x, y, flower(CREAM), 0.6)
             for x, y in ((-56, -20), (0, -60), (56, -24), (-18, -20), (20, -16), (-38, -50))],
            [[glow(x, y, 24), big(x, y, peach(), 1.6)] for x, y in ((-42, 2), (42, 2), (-20, -42), (26, -42), (0, -6))],
            clouds((-32, 56, 0.7), (32, 58, 0.7), fill="#ffe3f0")]


def phoenix_incense_burner():
    peak = path("M-11 0 Q-8 -16 0 -21 Q8 -16 11 0Z", GOLD, 2.4)
    bird = [[feather(0, 0, 30, a, c, ink=2) for a, c in ((-80, SCARLET), (80, SCARLET), (-50, AMBER), (50, AMBER))],
            ellipse(0, -4, 7, 11, GOLD, 2.2), feather(0, -20, 10, -20, SCARLET, ink=1.6),
            path("M4 -21 l9 3 l-9 3Z", FLAME, 1.5),
            circle(0, -17, 6, GOLD, 2.2), circle(2, -18, 1.3, INK, 0)]
    return [mirrored(cord("M30 -4 C66 -6 42 -30 60 -38 c12 -8 2 -22 -6 -14", "#e6d8ff", 5, 2)),
            mirrored(cord("M0 46 C4 66 24 70 34 60 q4 -10 -6 -10", GOLD, 6)), cord("M0 40 V66", GOLD, 8),
            [at(x, y, peak)
             for x, y in ((0, -20), (-12, -10), (12, -10), (-23, 0), (23, 0), (0, -2), (-31, 10), (31, 10), (-11, 10),
                          (11, 10))],
            even("M0 12 L42 12 C40 40 18 48 0 48", AMBER),
            [feather(x * 0.5, 45, 29, x * 1.5, LANTERN, ink=2) for x in (-30, 30, -15, 15, 0)],
            rect(-45, 8, 90, 8, JADE, 4), at(0, -44, bird)]


def sky_rope():
    strands = [at(8 * math.sin(y / 24), y, ellipse(0, 0, 11, 6.5, GOLD, 2.4), 1, -28) for y in range(44, -44, -9)]
    return [polygon([(-24, -44), (24, -44), (62, 72), (-62, 72)], linear(0, -44, 0, 72, (0, CREAM, 0.9), (1, CREAM, 0)),
                    0),
            tassel(8, 26, SCARLET, 1.3), strands,
            at(-46, 14, [star(23, AMBER, 2.5, 10, 0.72), circle(0, 0, 13, SCARLET, 2)]),
            big(48, 10, crescent(), 0.5), clouds((-32, -42, 0.75), (32, -42, 0.75), (0, -50, 0.85))]


def big_dipper_ladle():
    stars = ((64, -56), (38, -52), (20, -32), (2, -8), (2, 38), (-44, 48), (-60, 2))
    night = linear(0, -4, 0, 56, (0, "#8ff0f0"), (1, "#3f9fdf"))
    return [cord("M2 -4 L20 -32 L38 -52 L62 -56", "#6fd6ee", 11), path("M-66 0 L12 -12 C26 66 -58 84 -66 0Z", night),
            at(-27, -6, [ellipse(0, 0, 40, 12, "#c9b5ff"), ellipse(0, 0, 28, 6, CREAM, 0)], 1, -9),
            line("M" + " L".join(f"{x} {y}" for x, y in stars), LANTERN, 2),
            [[glow(x, y, 15), at(x, y, star(11, ink=2))] for x, y in stars],
            sparkles((-40, -32, 10), (-22, -46, 7), (-26, 26, 6), (42, 24, 9))]


def magpie_bridge():
    def lover(top, skirt):
        return [even("M0 -18 L7 -18 L15 8 L0 10", skirt, 2.4), rect(-8, -20, 16, 9, top, 3, 2),
                circle(0, -29, 11, "#4a3350", 2.4),
                ellipse(2, -26, 8, 7, SKIN, 0), dots(INK, 1.2, (0, -26), (6, -26))]
    magpie = [feather(-8, 2, 18, -90, SKY, 0.3, 2), circle(0, 0, 12, "#454a85", 2.2), ellipse(3, 6, 7, 5, WHITE, 0),
              feather(-3, 2, 17, -50, WHITE, 0.4, 2), circle(5, -4, 3.4, WHITE, 0), circle(5.6, -4, 1.9, INK, 0),
              path("M10 -4 l6 3 l-6 3Z", GOLD, 1.2)]
    river = linear(0, 20, 0, 70, (0, "#8f7bf0"), (1, NAVY))
    return [circle(0, -26, 44, light(LANTERN, 0.5)), path("M-70 50 Q0 -30 70 50 Q0 90 -70 50Z", river),
            sparkles((-20, 54, 7), (6, 44, 8), (26, 56, 5)), at(-17, -8, lover(CREAM, BLUE), 1.1),
            at(17, -8, lover(LANTERN, ROSE), 1.1, flip=True),
            big(0, -58, heart(), 0.26),
            mirrored([at(x, y, magpie, 1, turn) for x, y, turn in ((-54, 42, -24), (-37, 27, -16), (-13, 18, 0))])]


def sun_and_moon_screen():
    def peak(x, top, colour):
        return [path(f"M{x - 22} 36 Q{x - 16} {top + 14} {x} {top} Q{x + 16} {top + 14} {x + 22} 36Z", colour, 2.4),
                line(f"M{x - 8} {top + 20} q8 -14 16 0 M{x - 11} {top + 32} q11 -14 22 0", GOLD, 1.6)]
    return [mirrored(rect(40, 52, 22, 14, GOLD, 4)), rect(-72, -56, 144, 112, SCARLET, 6),
            rect(-65, -49, 130, 98, "#2f4fa8", 2, 2),
            glow(42, -30, 22, FLAME), circle(42, -30, 12, RED, 2), circle(-42, -30, 12, CREAM, 2),
            peak(-42, -8, PINE), peak(42, -8, PINE), peak(-22, -20, JADE), peak(22, -20, JADE), peak(0, -38, "#4fb0b8"),
            mirrored(line("M18 6 V34", WHITE, 3)), rect(-65, 32, 130, 17, WATER, 0, 2),
            line("M-60 44 " + "q7.5 -10 15 0 " * 8, CREAM, 2),
            mirrored(path("M72 -56 V-38 L54 -56Z", GOLD, 2.4), path("M72 56 V38 L54 56Z", GOLD, 2.4)),
            path("M-30 -56 Q-20 -68 -10 -63 Q0 -78 10 -63 Q20 -68 30 -56Z", GOLD)]


def cauldron_of_the_four_seas():
    def surge(colour):
        return [form("M-10 0 C-14 -44 22 -62 44 -40 C24 -42 18 -20 34 0Z", colour),
                blob(((20, -50, 7), (32, -48, 8), (43, -40, 7)), CREAM, 2.4)]
    return [mirrored(at(8, -12, surge(BLUE), 1.05, -14)), mirrored(at(26, 0, surge("#5fd6e0"), 0.82, 8)),
            big(0, -40, fish(), 1.2, 70),
            mirrored(cord("M30 44 q14 8 10 22", GOLD, 9), at(60, 18, [hoop(9, INK, 9), hoop(9, GOLD, 4)])),
            even("M0 0 L52 0 C64 44 30 60 0 60", GOLD), rect(-60, -6, 120, 12, AMBER, 6),
            line("M-42 44 " + "q7 -9 14 0 " * 6, shade(GOLD, 0.3), 2.4),
            [big(x, 22, jade(c), 0.24) for x, c in ((-36, SKY), (-12, RED), (12, JADE), (36, VIOLET))]]


def the_first_hotteok():
    return [at(0, -6, [star(70, AMBER, 3, 16, 0.78), star(60, LANTERN, 0, 16, 0.8), circle(0, 0, 46, CREAM, 0)]),
            big(0, 68, lotus(), 0.95), big(0, -6, hotteok("#ffdf80", "#f5a52e"), 1.25), at(-2, -12, smile(13)),
            at(0, -52, [hoop(24, INK, 9, ry=7), hoop(24, WHITE, 4.5, ry=7)]), clouds((-50, 48, 0.46), (50, 48, 0.46))]


CARDS = [talking_persimmon, goblins_club, bottomless_jar, moon_rabbits_mortar, wave_calming_flute,
         spring_of_youth, dragons_wishing_pearl, heavenly_peach_tree, phoenix_incense_burner, sky_rope,
         big_dipper_ladle, magpie_bridge, sun_and_moon_screen, cauldron_of_the_four_seas, the_first_hotteok]
