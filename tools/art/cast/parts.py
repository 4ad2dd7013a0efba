"""Heads, ears, hats and tails that more than one character has."""
from svg import CREAM, SKIN, circle, cord, ellipse, group, line, mirrored, path

from .shapes import GOLD, PINK, SCARLET, SOOT, ball, dots, even, form, gleam, symmetric


def skull(colour, width=36, height=30):
    """Fuller at the cheeks than at the brow."""
    return even(f"M0 {-height} C{width * 0.7} {-height} {width} {-height * 0.4} {width} 5 "
                f"C{width} {height * 0.85} {width * 0.5} {height} 0 {height}", colour)


def tufted_skull(colour):
    return even("M0 -29 C22 -29 33 -16 35 -1 L44 7 L37 11 L41 18 Q24 31 0 30", colour)


def round_ears(colour, inner=PINK, x=26, y=-24, r=11):
    return mirrored(circle(x, y, r, colour), circle(x, y, r * 0.55, inner, 0))


def pointed_ears(colour, inner=PINK, length=30, x=21, splay=20):
    return mirrored(group(path(symmetric(f"M0 {-length} Q15 {-length * 0.55} 13 5"), colour),
                          path(symmetric(f"M0 {9 - length} Q8 {-length * 0.4} 7 0"), inner, 0), x=x, y=-20,
                          rotate=splay))


def long_ear(x, y, length, angle, colour, inner=PINK, width=9):
    return group(ellipse(0, -length / 2, width, length / 2, colour),
                 ellipse(0, -length / 2, width * 0.45, length * 0.34, inner, 0), x=x, y=y, rotate=angle)


def parted_hair(colour):
    """A human face under a centre parting."""
    return [ball(0, -3, 39, 34, colour),
            form("M-30 1 Q-10 -3 4 -22 Q16 -4 35 1 C37 24 18 31 3 31 C-14 31 -32 24 -30 1Z", SKIN, 2.6),
            line("M4 -22 L3 -34", "#2c2033", 1.8),
            line("M14 -28 Q25 -24 30 -14 M-12 -28 Q-18 -26 -22 -22", "#9a7aa8", 3.4, 0.8)]


def horsehair_hat(brim=50, beads=GOLD):
    return [dots(beads, 2.2,
                 *((side * x, y) for side in (-1, 1) for x, y in ((36, -12), (37, -5), (37, 2), (36, 9), (34, 16))),
                 ink=1),
            ellipse(0, -23, brim, 10, SOOT), even("M0 -55 Q13 -55 14 -52 L17 -26 Q9 -21 0 -21", SOOT),
            line("M-15 -30 Q0 -25 15 -30", "#7b74a0", 2.4),
            line(f"M24 -27 Q{brim - 10} -26 {brim - 7} -23", "#7b74a0", 1.8), gleam("M8 -49 L10 -36", 2)]


def headband(colour=CREAM, y=-17, width=32):
    return [form(f"M{-width} {y + 3} Q{-width - 16} {y - 14} {-width - 19} {y - 2} Q{-width - 12} {y + 4} {-width} {y + 3} "
                 f"Q{-width - 17} {y + 8} {-width - 11} {y + 17} Q{-width - 2} {y + 14} {-width} {y + 3}Z", colour,
                 2.4),
            cord(f"M{-width} {y + 3} Q0 {y - 6} {width} {y + 3}", colour, 5, 2.4)]


def brush_tail(colour, tip, length=56):
    """A fox's, growing up from (0, 0) and curling to the right."""
    outline = "M-3 0 C-16 -20 -20 -52 8 -57 C4 -48 22 -34 3 0Z"
    return group(form(outline, colour, 0),
                 path("M-11.5 -41 Q-7 -54 8 -57 C6 -52 10 -47 11 -38 L5 -42 L0 -37 L-4 -44Z", tip, 0),
                 path(outline, "none", 150 / length), scale=length / 56)


def fox_head(colour, ears, ear_length):
    return [pointed_ears(colour, ears, ear_length), tufted_skull(colour),
            path("M-37 16 Q-20 2 -4 10 L4 4 L12 10 Q24 2 38 16 Q22 29 0 28.4 Q-22 29 -37 16Z", CREAM, 0)]


def tassel(x, y, colour=SCARLET):
    return [line(f"M{x} {y} L{x} {y + 7}", colour, 1.8),
            path(f"M{x} {y + 6} L{x + 3.5} {y + 17} L{x - 3.5} {y + 17}Z", colour, 1.6),
            circle(x, y + 6, 2.4, GOLD, 1.2)]
