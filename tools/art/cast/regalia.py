"""What turns a guest into a sub-boss (a magistrate) or a boss (royalty)."""
from dataclasses import replace

from svg import JADE, WHITE, circle, glow, group, light, line, mirrored, path, rect

from .food import bowl, hotteok
from .parts import tassel
from .rig import stick
from .shapes import GOLD, SCARLET, SOOT, dots, even, fluff, form, leaf, polar


def _cape(who, flare):
    top, side = -who.neck, who.shoulder
    return [form(f"M{side} {top} L{-side} {top} Q{-side - flare * 0.7} {top * 0.6} {-side - flare} -10 Q-10 -4 {side + 16} -12Z", who.colour),
            line(f"M{-side - flare + 5} -14 Q-10 -9 {side + 12} -16", GOLD, 3.4)]


def _with_headgear(who, headgear):
    return lambda mood: [who.head(mood), group(headgear, x=2, y=who.crown)]


def magistrate(who):
    hat = [mirrored(leaf(10, -8, 26, 80, SOOT, 0.4)), even("M0 -24 Q10 -24 11 -13 Q17 -11 17 3 Q8 6 0 6", SOOT, 2.6),
           line("M-14 0 Q0 4 14 0", GOLD, 2.4), circle(0, -8, 3.4, JADE, 1.4)]
    banner = group(stick(-150, -20), form("M-2 -148 L-40 -146 L-31 -132 L-40 -118 L-2 -116Z", who.colour, 2.6),
                   group(hotteok(), x=-17, y=-133, scale=0.5), circle(0, -153, 4, GOLD, 2), x=-20, rotate=-8)
    beads = [circle(x + 2, y - who.neck + 3, 3.2, GOLD, 1.5)
             for x, y in (polar(angle, 17, 19) for angle in range(100, 261, 20))]
    return replace(who, head=_with_headgear(who, hat), pack=[banner, _cape(who, 32), who.pack], body=[who.body, beads])


def monarch(who):
    crown = [path("M-19 4 L-25 -20 L-11 -10 L0 -27 L11 -10 L25 -20 L19 4 Q0 9 -19 4Z", GOLD, 2.6),
             line("M-16 0 Q0 4 16 0", "#d9962e", 2),
             dots(JADE, 3.2, (-25, -21), (25, -21), ink=1.8), circle(0, -28, 3.6, SCARLET, 1.8),
             circle(0, -6, 4, SCARLET, 1.6)]
    screen = [group(leaf(0, -20, 60, 0, who.colour if index % 2 else light(who.colour), 0.34),
                    circle(0, -62, 4.6, GOLD, 1.6),
                    y=who.head_y + 14, rotate=angle)
              for index, angle in enumerate((-100, -80, 100, 80, -60, -40, 60, 40, -20, 20, 0))]
    top = -who.neck
    finery = [rect(-who.shoulder - 5, -31, 2 * who.shoulder + 10, 8, GOLD, 4, 2.2), tassel(-9, -25),
              circle(3, -27, 7, JADE, 2.2),
              fluff(0, top + 6, who.shoulder + 8, 8, WHITE, 11, 0.3, 2.4),
              dots(SOOT, 1.4, (-10, top + 11), (2, top + 13), (13, top + 11))]
    return replace(who, head=_with_headgear(who, crown), body=[who.body, finery], sleeve=who.colour, arms="wide",
                   pack=[glow(0, -80, 86, strength=0.55), screen, _cape(who, 42)])


def bowls(count):
    """The grander the guest, the more golden bowls to fill."""
    return [group(bowl(GOLD), y=-7 * index) for index in range(count)]
