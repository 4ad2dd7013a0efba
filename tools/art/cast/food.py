"""What the staff throw and the guests hold. Each dish is centred and about 40 units across."""
from svg import CREAM, INK, LANTERN, WHITE, circle, cord, ellipse, glow, group, line, mirrored, path, rect

from .shapes import GOLD, LEAF, SCARLET, SOOT, ball, blossom, dots, even, fluff, form, gleam, leaf, sparkle, star

CRUST = "#e9a24a"


def hotteok():
    return [ellipse(0, 3.5, 20, 14, "#a8571f", 2.4), ellipse(0, 0, 20, 13, "#f6c56b", 2.4),
            ellipse(0, -0.5, 15, 9, "#dd8f36", 0), ellipse(-1, -1.4, 10, 5.5, "#c4702a", 0),
            path("M4 5 Q10 4 11 9 Q12 16 8.5 16 Q5 16 6 11 Q3 10 4 5Z", "#7a3b1a", 0),
            line("M-15 -4.5 Q-12 -9.5 -5 -10.5", "#fff3cf", 1.8),
            [ellipse(x, y, 1.5, 0.85, "#fff3cf", 0) for x, y in ((-5, -2), (2, -4), (6, 0), (-1, 2))]]


def jar(colour="#8d5234"):
    return [even("M0 -12 L10 -12 C22 -4 17 12 10 17 L0 17", colour, 2.4), ellipse(0, -13, 12, 4, "#b9793f", 2.4),
            line("M-8 4 Q-4 -1 0 3 Q4 7 8 1", "#5e3424", 1.6), gleam("M10 -5 Q13 -1 12 4", 2)]


def bowl(colour="#9fd6c3"):
    return [rect(-6, 5, 12, 6, colour, 2, 2.2), even("M0 -6 L16 -6 Q15 8 0 8", colour, 2.4),
            ellipse(0, -6, 16, 4, CREAM, 2.2), gleam("M10 0 Q8 3 5 4", 1.8)]


def _rice_ball():
    return [even("M0 -17 C9 -17 27 14 12 15 L0 15", WHITE, 2.4), rect(-7, 2, 14, 13, "#2f4a42", 2, 1.6),
            dots(INK, 0.9, (-3, -7), (3, -4), (1, -10))]


def _rice_cake():
    return [form("M-20 6 C-16 -20 16 -20 20 6 Q0 17 -20 6Z", "#b6e0a0", 2.4), line("M-14 4 Q0 10 14 4", LEAF, 1.8),
            blossom(3, -4, 5)]


def _honey_pot():
    return [ball(0, 3, 16, 15, "#fff0cf", 2.4),
            path("M-13 -9 L13 -9 Q16 2 10 0 Q8 -3 6 2 Q4 11 0 3 Q-2 -4 -6 0 Q-15 3 -13 -9Z", "#ffb01f", 1.6),
            ellipse(0, -11, 12, 4.5, GOLD, 2.4), cord("M2 -12 L10 -19", "#b9793f", 2, 1.8)]


def _walnut_cake():
    return [fluff(0, 0, 15, 14, "#c98846", 8, 0.18, 2.4),
            line("M0 -14 Q3 0 0 14 M-6 -8 Q-12 -4 -6 0 Q-11 5 -6 8 M7 -8 Q12 -4 7 0 Q12 4 7 8", "#7a4522", 1.8)]


def _persimmon():
    return [ball(0, 2, 18, 15, "#ff8a2b", 2.4),
            [leaf(0, -11, 12, a, "#6c9a45", 0.5, 1.6) for a in (-95, 95, -150, 150)],
            line("M0 -11 L1 -17", INK, 2.6), gleam("M12 -2 Q14 2 12 6", 2.2)]


def _fish_bun():
    return [form("M20 1 C14 -17 -4 -13 -10 -4 L-20 -11 Q-16 0 -20 11 L-10 5 C-2 15 14 15 20 1Z", CRUST, 2.4),
            circle(11, -2, 1.9, INK, 0), line("M5 -7 Q1 0 5 7 M-1 -5 Q-4 -2 -1 0 Q-4 3 -1 5", "#a8571f", 1.6)]


def _tea():
    return [ellipse(0, 13, 17, 4, "#6fb8a2", 2.2), group(bowl(), y=3), ellipse(0, -2.6, 12, 2.2, "#9ab847", 0),
            line("M-5 -10 Q-9 -14 -4 -19 M5 -10 Q1 -14 6 -19", WHITE, 2.4)]


def _taffy():
    return group(rect(-21, -6, 42, 12, "#fff0cf", 5, 2.4), line("M-13 4 L-8 -4 M-3 4 L2 -4 M7 4 L12 -4", CRUST, 3),
                 rotate=-35)


def _dumpling():
    return [form("M-20 5 Q-20 -6 -12 -8 Q-9 -15 -4 -12 Q0 -17 4 -12 Q9 -15 12 -8 Q20 -6 20 5 Q0 21 -20 5Z", CREAM, 2.4),
            line("M-11 -7 L-8 0 M-4 -11 L-3 -2 M4 -11 L3 -2 M11 -7 L8 0", "#c9ae94", 1.8)]


def _ginseng_sweet():
    return group(mirrored(path("M8 0 L20 -8 Q17 0 20 8Z", GOLD, 2.2)), ball(0, 0, 12, 10, SCARLET, 2.4),
                 leaf(-4, 4, 12, 45, "#ffe9b0", 0.4, 0), rotate=-20)


def _honey_cookie():
    return [fluff(0, 0, 15, 15, "#c9742c", 10, 0.3, 2.4), star(0, 0, 11, 6, 10, CRUST, 0),
            circle(0, 0, 3.5, CREAM, 1.2)]


def _sweet_potato():
    return group(form("M-21 0 Q-8 -16 8 -10 L8 10 Q-8 15 -21 0Z", "#9b4470", 2.4),
                 form("M6 -10 Q22 -9 21 0 Q22 9 6 10 L9 4 L4 0 L9 -4Z", GOLD, 2.4),
                 line("M-10 -3 L-7 -3 M-4 4 L-1 4", "#5e2848", 1.6), rotate=-35)


def _flower_pancake():
    return [ellipse(0, 3, 19, 15, "#ecd2a6", 2.4), ellipse(0, 0, 19, 14, CREAM, 2.4),
            leaf(3, 2, 13, 110, LEAF, 0.4, 0), leaf(-3, 2, 12, -115, LEAF, 0.4, 0), blossom(0, -1, 9, "#f2679a", 0)]


def _pearl():
    return [fluff(0, 5, 16, 10, "#8fb5f2", 9, 0.3, 2.4), ball(0, -3, 12, 12, "#fdf0ff", 2.4),
            sparkle(5, -7, 6, "#8fe0ff")]


def _peach():
    return [leaf(0, 13, 20, -85), leaf(0, 13, 20, 85), even("M0 -19 C6 -11 18 -10 17 3 Q14 16 0 15", "#ffb3b8", 2.4),
            line("M0 -15 Q-8 -2 -3 11", "#e5678a", 1.8), gleam("M9 -5 Q12 -1 11 4", 2.2)]


def _sun_bun():
    return [glow(0, 0, 24), star(0, 0, 21, 14, 10, "#ff8a2b", 2), ball(0, 0, 13, 13, LANTERN, 2.2),
            line("M0 0 Q4 -1 3 3 C-2 8 -9 0 -3 -5 Q3 -9 7 -4", "#dd7f26", 1.8)]


def griddle():
    return [ellipse(0, 7, 60, 19, "#2b2740"), ellipse(0, 0, 60, 18, SOOT), ellipse(0, 0, 52, 13.5, "#332e4a", 0)]


DISHES = [hotteok, jar, _rice_ball, _rice_cake, _honey_pot, _walnut_cake, _persimmon, _fish_bun, _tea, _taffy,
          _dumpling, _ginseng_sweet, _honey_cookie, _sweet_potato, _flower_pancake, _pearl, _peach, _sun_bun]
