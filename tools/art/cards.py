"""The seventy cards and everything that holds one: frames, backs, plaques and medallions."""
from deck import kitchenware, outfits, treasures, wonders
from deck.kit import *

CARDS_PER_GRADE = 5
TWINKLES = ((-64, -60, 9), (66, 58, 8), (64, -64, 7), (-68, 40, 6))
NACRE = ("#9ff3ee", "#c9b5ff", "#ffc2e6", "#fff0b0", "#9ff3ee")


def rim(grade, reach):
    if grade == 7:
        return linear(-reach, -reach, reach, reach, *zip(spread(0, 1, len(NACRE)), NACRE))
    colour = GRADES[grade - 1]
    return linear(0, -reach, 0, reach, (0, light(colour, 0.25)), (1, shade(colour, 0.12)))


def ground(grade, reach):
    """Pale for the common grades and deep for the two rarest, whose pictures then seem to shine."""
    colour = GRADES[grade - 1]
    middle, edge = {6: ("#ffc08a", "#b8285a"), 7: ("#a9a0ff", "#2c2670")}.get(grade,
                                                                              (light(colour, 0.82), light(colour, 0.3)))
    return radial(0, 0, reach * 1.25, (0.1, middle), (1, edge))


def pattern(grade, reach):
    beams = radial(0, 0, reach, (0, WHITE, 0.8), (1, WHITE, 0))
    return [grade in (2, 3, 4) and circle(0, 0, reach * 0.82, WHITE, 0, 0.25),
            grade in (3, 4) and hoop(round(reach * 0.92), WHITE, 1.5, 0.6),
            grade >= 5 and rays(reach, beams, 4 * grade - 8)]


def corner(grade):
    """The ornament of a top left corner."""
    return {
        1: "",
        2: [at(0, 0, leaf(ink=3), 0.55, turn) for turn in (100, 170)],
        3: path("M-3 -3 H15 V3 H3 V15 H-3Z", SILVER, 2),
        4: [path("M-3 -3 H19 Q16 6 7 7 Q6 16 -3 19Z", SILVER, 2), circle(3, 3, 3, VIOLET, 1.2)],
        5: [path("M-4 -4 H24 Q22 6 12 4 Q14 14 4 12 Q6 22 -4 24Z", LANTERN, 2), circle(3, 3, 3.4, SCARLET, 1.2)],
        6: [[feather(0, 0, n, a, GOLD, 0.3, 1.8) for a, n in ((92, 30), (178, 30), (135, 20))],
            circle(1, 1, 5, JADE, 1.8)],
        7: [[feather(0, 0, n, a, c, 0.26, 1.8)
             for a, n, c in ((91, 38, GOLD), (179, 38, GOLD), (112, 24, WHITE), (158, 24, WHITE))],
            at(1, 1, star(8, PINK, 1.8, 4, 0.6))],
    }[grade]


def studs(grade, y, gap=9):
    fill = CREAM if grade < 5 else WHITE
    return [at((i - (grade - 1) / 2) * gap, y, star(gap * 0.6, fill, 1.5, 4, 0.62)) for i in range(grade)]


def panel(grade, width, height, foot=0):
    """A frame about its middle; `foot` is the height of a dark strip inside its lower edge."""
    w, h = width / 2 - 3, height / 2 - 3
    corners = mirrored(at(4 - w, 4 - h, corner(grade), width / 112))
    return [rect(-w, -h, 2 * w, 2 * h, rim(grade, h), 12),
            at(0, -foot / 2,
               [rect(6 - w, 6 - h + foot / 2, 2 * w - 12, 2 * h - 12, ground(grade, w), 7, 1.8),
                pattern(grade, w - 7)]),
            foot and rect(6 - w, h - 5 - foot, 2 * w - 12, foot, BARS, 7, 0), corners,
            not foot and at(0, 0, corners, (1, -1)), studs(grade, 4 - h, width / 12.5)]


def back(grade):
    colour = GRADES[grade - 1]
    return [panel(grade, 112, 112), rect(-41, -41, 82, 82, shade(colour, 0.55), 12, 2), hoop(35, colour, 1.5),
            around(3 + grade, feather(0, 0, 33, 0, colour, 0.36, 2)), circle(0, 0, 14, CREAM, 2),
            at(0, 0, hotteok(), 0.24)]


def plaque(grade):
    return [cord("M-20 -34 L0 -55 L20 -34", SCARLET, 2, 1.5), tassel(0, 32, GRADES[grade - 1], 0.7),
            panel(grade, 80, 80)]


def medallion(grade):
    if not grade:
        return [circle(0, 0, 35, ROW), circle(0, 0, 29, PAGE, 0), around(12, line("M-2 -24 h4", "#8b86a6", 2))]
    return [grade > 2 and star(38.5, GOLD if grade > 4 else SILVER, 1.8, 4 * grade - 4, 0.82),
            circle(0, 0, 34, rim(grade, 34), 2.5),
            circle(0, 0, 29, ground(grade, 29), 1.5), pattern(grade, 28),
            [group(at(0, -32, star(4.6, WHITE, 1.3, 4, 0.62)), rotate=(i - (grade - 1) / 2) * 15)
             for i in range(grade)]]


def emblem(colour, subject):
    return [at(-10, 0, rect(-26, -36, 52, 72, shade(colour), 8), 1, -14),
            at(6, 1, [rect(-29, -39, 58, 78, CREAM, 8), rect(-23, -33, 46, 66, colour, 5, 0), subject], 1, 8)]


def fittings():
    painted = [at(x, 0,
                  [rect(-30, -10, 60, 20, JADE, 10, 0), at(0, 0, flower(PINK), 0.8),
                   mirrored(line("M18 -6 q6 6 0 12", CREAM, 2.5))])
               for x in spread(-258, 258, 7)]
    return {
        "cover": (112, 112, rect(-54, -54, 108, 108, WHITE, 13, 0)),
        "halo": (112, 112, [rect(-r, -r, 2 * r, 2 * r, WHITE, r - 34, 0, 0.2) for r in range(56, 44, -1)]),
        "pin": (24, 24, orb(9, GOLD)),
        "beam": (618, 36, [rect(-307, -15, 614, 30, "#a8443c", 8), painted]),
        "shelf": (618, 36,
                  [mirrored(path("M230 0 h44 q-4 16 -22 16 q-18 0 -22 -16Z", shade(WOOD))),
                   rect(-307, -16, 614, 18, WOOD, 7),
                            line("M-296 -10 H296", TIMBER, 3)]),
        "side_build": (96, 96, emblem(AMBER, big(0, 0, kitchenware.celadon_teapot(), 0.4))),
        "side_staff": (96, 96, emblem(BLUE, big(0, 0, outfits.rainbow_jacket(), 0.38))),
        "new": (96, 96, [star(44, RED, 4, 10, 0.76), sparkle(26)]),
    }


def draw():
    for side, cards in (("Build", kitchenware.CARDS + treasures.CARDS), ("Guardian", outfits.CARDS + wonders.CARDS)):
        for index, card in enumerate(cards):
            twinkles = TWINKLES[:max(0, index // CARDS_PER_GRADE - 2)]
            save_centred(f"card/G_{side}{index + 1:03}", 160, 160, [sparkles(*twinkles), card()])
    for grade in range(1, 8):
        save_centred(f"card/frame_{grade}", 112, 148, panel(grade, 112, 148, foot=26))
        save_centred(f"card/small_{grade}", 112, 112, panel(grade, 112, 112))
        save_centred(f"card/back_{grade}", 112, 112, back(grade))
        save_centred(f"card/slot_build_{grade}", 80, 120, plaque(grade))
    for grade in range(8):
        save_centred(f"card/slot_staff_{grade}", 80, 80, medallion(grade))
    for name, fitting in fittings().items():
        save_centred(f"card/{name}", *fitting)
