"""The layers of the four skill cut-ins."""
import random
from dataclasses import replace

from cast.face import cheeks, mouth
from cast.food import griddle, hotteok
from cast.parts import headband, parted_hair
from cast.rig import Pose, figure, stick
from cast.roster import STAFF, VELKA
from cast.shapes import (GOLD, SCARLET, SOOT, ball, blossom, dots, enlarged, even, fluff, form, gleam, polar, sparkle,
                         star)
from cast.staff import HAIR
from svg import (CREAM, INK, LANTERN, ROSE, SKIN, WHITE, circle, cord, ellipse, glow, group, line, linear, mirrored,
                 path, polygon, radial, rect, save)

WIDTH, HEIGHT = 640, 320
BAND_COLOURS = [("#ffb53d", "#e8602f"), ("#ff8fb5", "#a8246a"), ("#5dd5c0", "#2a62b0"), ("#ff6a4a", "#5a1f5e")]


def _band(centre, edge):
    rays = [polygon([(0, 0), polar(angle, 420), polar(angle + 9, 420)], WHITE, 0, 0.13) for angle in range(0, 360, 20)]
    return [rect(0, 0, WIDTH, HEIGHT, radial(320, 160, 380, (0, centre), (1, edge)), ink=0), group(rays, x=320, y=160),
            [[rect(0, y, WIDTH, 10, INK, ink=0), rect(0, y + 3, WIDTH, 4, LANTERN, ink=0)] for y in (0, HEIGHT - 10)]]


def _speed_lines(length, breadth):
    """Streaks along x that repeat every `length`."""
    dice = random.Random(length)
    for y in range(18, breadth - 14, 15):
        x, reach, half, opacity = dice.uniform(0, length), dice.uniform(90, 200), dice.uniform(1.2, 3.6), dice.uniform(0.35, 0.8)
        yield [polygon([(at - reach, y), (at, y - half), (at + reach, y), (at, y + half)], WHITE, 0, opacity)
               for at in (x - length, x, x + length)]


def _sleeve():
    """Reaching down to a wrist at (0, 0)."""
    return [even("M0 -150 L48 -150 Q56 -60 34 -6 L0 -4", LANTERN, 5), rect(-36, -22, 72, 22, CREAM, 9, 5)]


def _pointing_hand():
    curled = [rect(x, 28, 19, length, SKIN, 9.5, 4.5) for x, length in ((-39, 30), (-23, 37), (-6, 42))]
    return [cord("M26 26 L56 44", SKIN, 15, 4.5), curled,
            form("M-26 -6 Q-40 18 -38 42 L13 50 L17 100 Q27 114 36 98 L35 30 Q34 10 26 -6Z", SKIN, 0),
            line("M-26 -6 Q-40 18 -39 42 M13 52 L17 100 Q27 114 36 98 L35 44 M33 18 L26 -6", INK, 4.5),
            ellipse(26.5, 94, 4.6, 6, "#ffc4c0", 0), _sleeve()]


def _tapping():
    echoes = [group(_pointing_hand(), x=x, y=276, rotate=turn, scale=0.95, opacity=0.4)
              for x, turn in ((126, 196), (300, 166))]
    flying = [enlarged(hotteok(), x=x, y=y, scale=scale, rotate=turn) for x, y, scale, turn in (
        (48, 120, 1.7, -30), (350, 104, 1.8, 25), (96, 42, 1.3, -12), (306, 34, 1.2, 40))]
    return [star(200, 140, 132, 84, 12, CREAM, 0), enlarged(griddle(), x=200, y=146, scale=2.3),
            enlarged(hotteok(), x=194, y=124, scale=3.6), flying,
            echoes, star(184, 144, 36, 16, 8, WHITE, 0), group(_pointing_hand(), x=232, y=254, rotate=170, scale=1.1)]


def _sugar(x, y, spread, fall, count):
    dice = random.Random(count)
    for index in range(count):
        depth = dice.random()
        grain = x + dice.uniform(-1, 1) * spread * (0.15 + depth), y + depth * fall
        yield sparkle(*grain, 9, WHITE) if index % 6 == 0 else circle(*grain, dice.uniform(1.6, 3.4),
                                                                      (WHITE, LANTERN)[index % 2], 0)


def _pinch():
    hand = [form("M-28 -6 Q-44 28 -30 52 L-8 84 Q4 90 4 76 Q14 86 20 74 Q44 50 40 28 Q36 12 28 -6Z", SKIN, 5),
            line("M4 76 L-8 48 Q2 34 14 46 Q14 62 4 76 M-22 40 L-12 62", INK, 3.4), _sleeve()]
    return [list(_sugar(120, 122, 52, 88, 48)), group(hand, x=146, y=46, rotate=22, scale=0.9)]


def _seasoning():
    pose = Pose("wink", front=122, rear=80, tilt=-14, lean=-3)
    return [glow(318, 262, 58), enlarged(hotteok(), x=324, y=260, scale=2.9, rotate=-8),
            enlarged(figure(VELKA, pose, grounded=False), x=186, y=356, scale=2.55), list(_sugar(304, 186, 36, 66, 30)),
            sparkle(326, 96, 24, WHITE), sparkle(364, 146, 13)]


def _in_headband(who):
    return replace(who, head=lambda mood: [who.head(mood), headband(SCARLET, -16, 36)])


def _drumming():
    beater = group(stick(-26, 6), ball(0, -30, 7, 7, CREAM, 2.4), rotate=28)
    drummer = replace(_in_headband(VELKA), tool=group(beater, flip=True))
    drum = [rect(-36, 0, 72, 40, SCARLET, 14),
            dots(GOLD, 2, *((x, 15 - abs(x) * 0.15) for x in range(-28, 29, 14)), ink=1),
            ellipse(0, 0, 36, 10, "#fbe8c0"),
            ellipse(0, 0, 13, 3.6, ROSE, 0), mirrored(line("M43 -4 L53 -9 M44 5 L56 5", WHITE, 2.6))]
    return enlarged(figure(drummer, Pose("determined", front=122, rear=100, tilt=-4, holding=True), beater,
                           grounded=False), group(drum, y=-36),
                    x=200, y=356, scale=2.45)


def _cauldron():
    flames = [form(f"M{x - 15} 0 Q{x - 20} -16 {x - 6} -26 L{x - 3} -18 L{x + 4} -{height} Q{x + 22} -14 {x + 15} 0Z",
                   "#ff7a3c", 2.4)
              for x, height in ((-28, 32), (28, 34), (0, 28))]
    bursting = [group(hotteok(), x=x, y=y, scale=0.62, rotate=turn)
                for x, y, turn in ((-16, -62, -15), (14, -64, 12), (-46, -84, -35), (48, -90, 30), (0, -74, 0))]
    lid = group(circle(0, -15, 4.5, SOOT), even("M0 -13 Q24 -12 34 0 L0 3", "#5d577e"), gleam("M10 -8 Q18 -7 23 -3", 2),
                x=-2, y=-96, rotate=-12)
    return enlarged(fluff(-34, -68, 17, 13, WHITE, 7, ink=0), fluff(36, -72, 17, 14, WHITE, 7, ink=0),
                    fluff(0, -84, 26, 18, WHITE, 9, ink=0), bursting, lid,
                    even("M0 -56 L38 -56 C50 -24 28 -10 0 -10", "#5d577e"), rect(-49, -50, 98, 7, SOOT, 3.5),
                    gleam("M32 -36 Q30 -26 22 -21"), flames,
                    [ellipse(x, -7, 6, 6, LANTERN, 0) for x in (-28, 0, 28)], x=150, y=270, scale=2.25)


def _close_up():
    """Velka's face without its eyes, and the staff cheering round her."""
    crew = [enlarged(STAFF[name].head("determined"), x=x, y=y, scale=1.55, rotate=turn) for name, x, y, turn in (
        ("G006", 54, 104, -14), ("G002", 70, 262, -8), ("G008", 572, 84, 14), ("G003", 560, 256, 8))]
    return [enlarged(group(parted_hair(HAIR), x=-3), blossom(-27, -13, 6), group(cheeks("determined", 21, 18), x=-3),
                           group(mouth("determined", 17.5, 0.75), x=-4), x=320, y=128, scale=5.9), crew]


def _both_sides(*parts):
    """Features are drawn large, for the right half of the face."""
    return group(mirrored(*parts), x=320, y=24, scale=0.74)


def _eyes(opening):
    """`opening` runs from 0, shut, to 1."""
    if not opening:
        return _both_sides(line("M64 200 Q116 226 172 196 L186 188", INK, 11))
    top = 206 - 62 * opening
    lid = f"M64 204 C76 {top} 150 {top - 10} 174 {190 - 8 * opening}"
    height = 37 * opening
    eye = [path(lid + " C172 250 76 250 64 204Z", WHITE, 4),
           ellipse(118, 234 - height, 32, height, linear(0, 160, 0, 236, (0, "#7a2440"), (0.6, SCARLET), (1, GOLD)), 4),
           ellipse(118, 232 - height, 14, height * 0.5, INK, 0), line(lid + f" L190 {180 - 10 * opening}", INK, 12),
           opening == 1 and sparkle(130, 186, 19, WHITE)]
    return _both_sides(eye)


def draw():
    for number, colours in enumerate(BAND_COLOURS, 1):
        save(f"cutin/band_{number}", WIDTH, HEIGHT, _band(*colours))
    save("cutin/lines_across", 900, HEIGHT, list(_speed_lines(900, HEIGHT)))
    save("cutin/lines_down", WIDTH, 482, group(list(_speed_lines(482, WIDTH)), x=WIDTH, rotate=90))
    save("cutin/hand", 400, 400, _tapping())
    save("cutin/sprinkle", 240, 220, _pinch())
    save("cutin/hotteok", 300, 180, enlarged(hotteok(), x=150, y=78, scale=5.2), sparkle(268, 34, 18, WHITE),
         sparkle(28, 130, 12, WHITE))
    save("cutin/velka_2", 400, HEIGHT, _seasoning())
    save("cutin/velka_3", 400, HEIGHT, _drumming())
    save("cutin/works", 300, 280, _cauldron())
    save("cutin/twinkle", 120, 120, glow(60, 60, 50), sparkle(60, 60, 58, WHITE), sparkle(60, 60, 26))
    save("cutin/velka_4", WIDTH, HEIGHT, _close_up())
    for frame, opening in enumerate((0, 0.45, 0.75, 1)):
        save(f"cutin/eyes_{frame}", WIDTH, HEIGHT, _eyes(opening))
    save("cutin/eyebrows", WIDTH, HEIGHT, _both_sides(path("M44 184 Q96 160 150 156 Q100 172 50 196Z", INK, 5)))
    save("cutin/flash", WIDTH, 80, ellipse(320, 40, 320, 30, LANTERN, 0, 0.35),
         polygon([(0, 40), (320, 26), (640, 40), (320, 54)], WHITE, 0))
    save("cutin/ring", 100, 100,
         circle(50, 50, 49, radial(50, 50, 49, (0.72, LANTERN, 0), (0.92, WHITE, 0.8), (1, WHITE, 0)), 0))
