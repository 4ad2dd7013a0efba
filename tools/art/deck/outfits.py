"""Staff cards of the first four grades: what the staff wear, and who lends them a hand."""
from cast.face import cheeks, eyes, mouth
from cast.parts import parted_hair
from cast.rig import Character, Pose, figure, jacket
from cast.roster import GUESTS

from .kit import *


def apron(cloth, ties):
    return [cord("M-18 -38 C-22 -76 22 -76 18 -38", ties, 4),
            mirrored(cord("M30 -6 C60 -34 74 -4 36 -4 Q62 6 58 32", ties, 4)),
            even("M0 -42 L22 -42 Q22 -14 36 -8 Q50 24 48 56 Q24 66 0 64", cloth), rect(-37, -10, 74, 9, ties, 4, 2.5)]


def cotton_apron():
    return [apron(CREAM, BLUE), cord("M6 24 L14 6", TIMBER, 4, 2),
            path("M-18 18 H18 V34 Q0 50 -18 34Z", light(BLUE), 2.5),
            blob(((-28, 46, 6), (-22, 50, 4)), "#d9a066", 0), circle(8, -26, 4, "#d9a066", 0),
            line("M-40 54 Q0 64 40 54", BLUE, 1.6)]


def straw_sandals():
    sandal = [even("M0 -58 C30 -58 28 -16 20 10 C26 62 8 60 0 60", STRAW),
              line(" ".join(f"M-15 {y} q15 5 30 0" for y in range(-42, 52, 9)), shade(STRAW), 2),
              mirrored(cord("M22 -6 Q12 -20 0 -38 M23 -26 L6 -30", PAPER, 4, 2.2)),
              cord("M-19 24 C-16 54 16 54 19 24", PAPER, 4, 2.2),
              circle(0, -38, 5, SCARLET, 2.2)]
    return [at(-29, 4, sandal, 1, -12), at(29, -4, sandal, 1, 12)]


def headband():
    return [at(-8, 0, [ellipse(0, -12, 54, 24, shade(CREAM, 0.3)), ellipse(0, -2, 46, 14, shade(CREAM, 0.55), 2),
                       form("M-54 -12 Q0 22 54 -12 L54 14 Q0 52 -54 14Z", CREAM),
                       line("M-50 10 Q0 43 50 10", SCARLET, 2.5),
                       at(-4, 29, flame(SCARLET, AMBER, 0), 0.3)], 1, -12),
            form("M46 -8 Q36 -50 60 -62 Q78 -34 46 -8Z", CREAM),
            form("M46 -6 Q78 14 66 56 L56 46 L46 52 Q54 24 46 -6Z", CREAM),
            circle(47, -8, 10, SCARLET), droplet(-52, -42, rotate=-30), droplet(-32, -54, 0.8, rotate=-15)]


def kitchen_mouse():
    return big(0, 68,
               figure(GUESTS["mouse"], Pose("happy", front=110, holding=True), at(6, -12, hotteok(), 0.4), False), 1.05)


def errand_sparrow():
    coat = "#b97b4c"
    return [line("M-14 44 v16 m-8 0 h15 M8 44 v16 m-7 0 h15", INK, 3.5),
            [feather(-36, 20, 38, a, shade(coat)) for a in (-80, -58)],
            ball(-4, 2, 46, 46, PAPER), path("M-49 -4 C-46 -58 36 -58 41 -8 Q20 -26 4 -10 Q-20 -16 -49 -4Z", coat),
            form("M-8 8 C-20 -8 -46 0 -52 26 Q-16 40 -8 8Z", coat), line("M-38 20 l14 -8 M-30 26 l13 -8", PAPER, 2.5),
            eye(18, -8, 5), circle(8, 6, 5, shade(coat, 0.5), 0),
            at(54, 18, [rect(-14, -18, 28, 38, WHITE, 2, 2.5), line("M-7 -4 h14 M-7 4 h14 M-7 12 h8", SCARLET, 2.2)], 1,
               -12),
            path("M34 -10 L56 -2 L34 6Z", GOLD, 2.5)]


def straw_rain_cape():
    def layer(y, w):
        fringe = f"l{-w / 7:.1f} 9 l{-w / 7:.1f} -9 " * 7
        return [path(f"M{-w * .6} {y - 34} H{w * .6} L{w} {y} {fringe}Z", shade(STRAW, y / 400 + 0.03)),
                line(" ".join(f"M{t * w * .66:.1f} {y - 20} L{t * w * .82:.1f} {y - 3}" for t in spread(-1, 1, 7)),
                     shade(STRAW, 0.35), 1.8)]
    return [layer(58, 56), layer(34, 48), layer(10, 38), ellipse(0, -22, 26, 14, INK),
            mirrored(ellipse(9, -17, 4, 4.5, WHITE, 0)),
            even("M0 -68 L54 -32 Q28 -22 0 -24", TIMBER),
            line("M0 -66 L-24 -27 M0 -66 L24 -27 M0 -66 V-26", shade(TIMBER), 2),
            [droplet(x, y, 0.8) for x, y in ((-60, -52), (52, -58), (64, -4), (-62, 0))]]


def lucky_pouch():
    return [[feather(0, -22, 44, a, c, 0.42) for a, c in zip((-52, 52, -26, 26, 0), FIVE_COLOURS)],
            even("M0 -26 L16 -26 C70 -2 70 64 0 64", SCARLET),
            mirrored(line("M8 -20 q12 10 16 22", shade(SCARLET), 2.5)),
            circle(0, 28, 22, GOLD, 2.5), big(0, 28, flower(CREAM, 1.5, SCARLET), 1.35),
            mirrored(cord("M0 -24 C30 -40 50 -22 58 -8", BLUE, 3, 2), tassel(58, -10, BLUE, 1.1)),
            rect(-19, -29, 38, 9, BLUE, 4, 2.5)]


def horsehair_hat():
    beads = [circle(44 * math.cos(a), 8 + 56 * math.sin(a), 5, (AMBER, SCARLET, JADE)[i % 3], 2)
             for i, a in enumerate(spread(0, math.pi, 15))]
    return [beads,
            at(0, -4,
               [ellipse(0, 0, 71, 23, "#4d4870"), hoop(58, "#7b74a0", 1.5, ry=17), hoop(45, "#7b74a0", 1.5, ry=13),
                              even("M0 -58 Q22 -58 23 -52 L29 -2 Q16 8 0 8", "#3f3a56"),
                line("M-26 -9 Q0 3 26 -9", VIOLET, 5),
                              line("M-13 -48 L-16 -20", "#9a94bd", 4)], 1, -8)]


def carrying_frame():
    return [cord("M62 68 L34 -10 l-8 -10 m8 10 l4 -14", TIMBER, 4), at(-10, 0, [
        mirrored(cord("M20 -66 L38 66", WOOD, 7)), cord("M-22 -48 H22 M-33 44 H33", WOOD, 5),
        [[ellipse(x, y, 30, 7, c, 2.4)
          for x, y, c in zip((0, 2, -2, 3, 0, -3), range(14, -30, -8), (CREAM, CELADON, SKY) * 2)]],
        big(-3, -28, bowl(), 0.95), cord("M-46 14 L-34 26 H34 L46 14", TIMBER,
                                         6), mirrored(cord("M12 30 C4 50 20 66 34 56", STRAW, 4, 2.2))])]


def dishwasher_duckling():
    down = "#ffe268"
    return [at(46, -6, [circle(0, 0, 22, WHITE), hoop(13, SKY, 2.5)]), ball(-8, 10, 34, 26, down),
            feather(14, 8, 30, 60, down, 0.5),
            feather(-10, -50, 17, 15, down), ball(-12, -26, 30, 28, down), eye(-22, -30), eye(4, -30), blush(-30, -19),
            ellipse(-7, -18, 12, 6, FLAME, 2.4), path("M-58 24 H58 L48 66 H-48Z", TIMBER),
            line("M-30 30 l3 34 M0 30 v34 M30 30 l-3 34", shade(TIMBER), 2), cord("M-52 50 H52", STONE, 3, 2),
            blob([(x, 22 + i % 2 * 4, 12) for i, x in enumerate(range(-52, 53, 15))], WHITE, 2.4),
            [at(x, y, orb(r, "#c5efff")) for x, y, r in ((-58, -14, 8), (38, -52, 9), (-54, -50, 6))]]


def rainbow_jacket():
    sleeve = [rect(i * 9, -17, 9, 36 + i, c, 0, 0)
              for i, c in enumerate((*FIVE_COLOURS, CREAM))] + [path("M0 -17 H54 V24 L0 19Z", "none")]
    return [mirrored(at(22, -22, sleeve, 1, 28)), even("M0 -44 L16 -44 L32 -36 L36 36 Q18 44 0 42", LANTERN),
            path("M-14 -44 H14 L0 -20Z", shade(LANTERN, 0.4), 2), cord("M15 -44 L0 -18 M-15 -44 L10 -6", WHITE, 5, 2.2),
            line("M10 -4 V41", INK, 2),
            form("M8 -4 L-2 62 L12 60Z", ROSE), form("M10 -4 L20 54 L32 48Z", ROSE), ellipse(-6, -4, 15, 6, ROSE, 2.5),
            circle(10, -4, 5.5, ROSE, 2.5)]


def butterfly_knot_charm():
    return [cord("M0 -38 C-18 -78 18 -78 0 -38 V14", SCARLET, 3, 2), tassel(-20, 14, BLUE, 1.5),
            tassel(20, 14, GOLD, 1.5), tassel(0, 18, SCARLET, 1.5),
            cord("M-20 16 L0 4 L20 16", SCARLET, 2.5, 2),
            mirrored(form("M2 -20 C40 -26 54 10 30 12 Q8 10 2 -20Z", PINK),
                     form("M2 -24 C18 -70 74 -66 58 -34 Q44 -14 2 -24Z", JADE),
                     line("M14 -30 C26 -56 56 -54 46 -38 q-8 8 -14 0", GOLD, 3), circle(28, -3, 5, CREAM, 2)),
            [at(0, y, rect(-6, -6, 12, 12, GOLD, 3, 2.4), 1, 45) for y in (-8, -22, -36)]]


def laughing_mask():
    return [mirrored(cord("M44 -20 Q72 -10 62 34", SCARLET, 4)), even("M0 20 L38 18 Q36 62 0 68", shade(TIMBER, 0.1)),
            path("M-30 22 Q0 68 30 22Z", "#5a2535", 2.5),
            even("M0 -64 C46 -64 54 -30 50 0 C52 24 34 30 24 26 Q10 34 0 32", TIMBER),
            mirrored(path("M10 -16 Q26 -36 42 -10 Q26 -22 10 -16Z", INK, 2.5), line("M8 -34 Q26 -52 43 -28", INK, 5),
                     line("M18 10 Q30 20 42 6", shade(TIMBER, 0.4), 2.5), blush(33, 1)),
            line("M-16 -52 q16 -6 32 0", shade(TIMBER, 0.4), 2.5),
            even("M0 -22 Q6 -20 7 0 C20 8 12 20 0 19", light(TIMBER, 0.2))]


def ribbon_hat_dancer():
    def head(mood):
        return [parted_hair("#4a3350"), cheeks(mood, 22, 17), eyes(mood, 14, 8), mouth(mood, 16),
                even("M0 -48 Q24 -48 26 -24 L0 -22", IRON),
                ellipse(0, -22, 42, 7, IRON), big(-20, -30, flower(SCARLET, 1.5), 1.1), circle(0, -50, 5, GOLD, 2)]
    dancer = Character(head, jacket(BLUE, GOLD, 22, 54), CREAM, legs=CREAM, neck=54)
    return [cord("M-6 -48 C30 -92 88 -40 62 10 C40 56 -62 60 -66 6 C-68 -24 -52 -40 -42 -46", WHITE, 5, 2),
            big(8, 68, figure(dancer, Pose("happy", front=100, rear=80, stride=1.2), grounded=False), 0.9, -7)]


def drum():
    return [mirrored(form("M0 -9 Q14 -10 22 -26 L48 -32 L48 32 L22 26 Q14 10 0 9Z", SCARLET)),
            rect(-5, -12, 10, 24, GOLD, 3, 2.4),
            cord("M-48 -38 L48 -24 L-48 -8 L48 8 L-48 24 L48 38", CREAM, 1.8, 1.2), ellipse(-50, 0, 11, 43, PAPER),
            ellipse(50, 0, 16, 43, PAPER), ellipse(51, 0, 9, 28, TIMBER, 0)]


def hourglass_drum():
    return [at(0, 16, drum(), 1, -12), cord("M-4 -36 L40 -64", TIMBER, 4), circle(42, -64, 8, CREAM),
            note(-48, -42, LANTERN), note(-24, -54, SKY)]


def grateful_swallow():
    return [line("M2 26 l-4 20 l8 4", INK, 3), rect(-7, 34, 13, 8, WHITE, 2, 2),
            line("M6 38 l10 -4 m-10 4 l10 5", SCARLET, 3),
            at(-2, -2, swift(throat=SCARLET), 1.05), glow(60, 8, 20), droplet(62, 8, 1.3, GOLD),
            big(44, 50, heart(), 0.34, 14)]


def snail_bride():
    shell = "#7fc5c9"
    return [big(24, 56,
                [even("M0 -52 L16 -52 Q34 -20 40 8 L0 10", SCARLET), even("M0 -60 L16 -60 L24 -36 L0 -32", JADE)], 1),
            big(24, -26,
                [parted_hair("#4a3350"), eyes("bliss", 14, 8), mouth("bliss", 17), dots(RED, 5, (-19, 18), (26, 18)),
                          mirrored(cord("M14 -34 L22 -52", PAPER, 3, 2), circle(22, -53, 5, PINK, 2)),
                 big(2, -35, flower(GOLD, 1.5, RED), 1)], 0.82),
            ball(-28, 26, 42, 41, shell),
            line("M-62 46 C-74 -8 -4 -16 -4 26 C-4 58 -48 56 -46 28 C-44 10 -20 12 -22 28 q-3 8 -10 3",
                 shade(shell, 0.4), 3.5),
            shine("M-58 6 q8 -12 20 -14"), big(48, 30, bowl(), 0.85), circle(40, 30, 5, SKIN, 2.2)]


def tiger_talisman():
    paper = [rect(-42, -66, 84, 132, "#ffe268", 3), line("M-35 -59 H35 V59 H-35Z", SCARLET, 2.5),
             big(0, -18, GUESTS["tiger"].head("angry"), 0.78),
             line("M-22 20 H22 M0 14 V52 M-22 32 q-4 16 10 14 q8 -4 0 -12 M22 32 q4 16 -10 14 q-8 -4 0 -12", SCARLET,
                  3.5)]
    return [at(-52, 52, flame(SKY, CREAM), 0.55), at(54, -14, flame(SKY, CREAM), 0.5), at(0, 0, paper, 1, -8)]


def invisible_cap():
    cloth = "#6a55c9"
    dashes = [group(line("M-3 -36 H3", CREAM, 3.5), rotate=a) for a in range(70, 291, 22)]
    return [at(0, 12, [circle(0, 0, 36, WHITE, 0, 0.2), dashes, at(0, 2, smile())]),
            even("M0 -68 L14 -50 L30 -60 L36 -38 L52 -42 L42 -4 Q20 -12 0 -12", cloth),
            line("M-41 -14 Q0 -26 41 -14", GOLD, 4),
            at(-14, -46, rect(0, 0, 16, 15, SCARLET, 2, 2), 1, 10), line("M-18 -40 h6 M-2 -36 h6", CREAM, 1.8),
            big(50, 52, hotteok(), 0.46, -15), ellipse(-48, 60, 22, 6, CREAM), big(-48, 56, bowl(), 0.7)]


def inspectors_horse_medal():
    relief = shade(BRASS, 0.5)
    horse = path("M-18 -4 Q-28 -8 -28 8 L-20 2 L-24 20 H-19 L-12 8 H6 L16 18 L20 15 L13 4 L16 -10 L25 -7 L28 -12 L16 -24 L13 -29 L2 -7Z", relief, 0)
    return [cord("M0 -48 C30 -84 64 -60 58 -24", SCARLET, 4), tassel(58, -28, SCARLET, 1.6),
            at(-8, 12, [fluff(0, -56, 10, 8, BRASS, 5), ball(0, 0, 55, 55, BRASS), hoop(46, relief, 2),
                        around(20, circle(0, -50.5, 1.6, CREAM, 0)), at(0, 4, horse, 1.3),
                        shine("M-36 -18 q6 -14 18 -19", 3)])]


CARDS = [cotton_apron, straw_sandals, headband, kitchen_mouse, errand_sparrow,
         straw_rain_cape, lucky_pouch, horsehair_hat, carrying_frame, dishwasher_duckling,
         rainbow_jacket, butterfly_knot_charm, laughing_mask, ribbon_hat_dancer, hourglass_drum,
         grateful_swallow, snail_bride, tiger_talisman, invisible_cap, inspectors_horse_medal]
