"""Large pictures of Velka, Zeze and the Mountain Spirit for whole pages."""
from dataclasses import replace

from cast.food import bowl, hotteok
from cast.legends import folding_fan
from cast.parts import tassel
from cast.rig import Pose, figure, stick
from cast.roster import SPIRIT, VELKA, ZEZE
from cast.shapes import GOLD, SCARLET, cloud, drop, enlarged, form, gleam, sparkle
from svg import (BLUE, CREAM, INK, JADE, LANTERN, ROSE, SKIN, SKY, WHITE, WOOD, circle, cord, ellipse, glow, group,
                 line, mirrored, path, rect, save, shadow)

AXE_METALS = {"iron": "#8b8fa8", "silver": "#e6ecfa", "gold": GOLD}


def _save_large(name, *parts, scale=2.75, x=200):
    save(name, 400, 460, enlarged(*parts, x=x, y=436, scale=scale))


def _steam(x, y):
    return group(line("M-6 0 Q-11 -6 -6 -11 Q-1 -16 -6 -22 M6 -2 Q1 -8 6 -13 Q10 -17 7 -21", WHITE, 2.2, 0.75), x=x,
                 y=y)


def _platter():
    return group(ellipse(0, 0, 21, 5.5, WOOD, 2.4),
                 [group(hotteok(), x=x, y=y, scale=0.72) for x, y in ((0, -8), (2, -16), (0, -24))],
                 _steam(1, -36), x=8, y=-7)


def _lantern():
    return [cord("M0 4 L14 -34", WOOD, 2, 2), line("M14 -34 L17 -24", INK, 1.5), glow(17, -11, 17),
            ellipse(17, -12, 9.5, 12, SCARLET, 2.2),
            ellipse(17, -12, 4.4, 10.6, LANTERN, 0), line("M13 -24 L21 -24 M13 0 L21 0", INK, 3), tassel(17, 0)]


def _velka():
    finger = [cord("M2 -1 L12 -4", SKIN, 3, 2.2), line("M17 -12 L21 -17 M20 -5 L26 -6 M18 2 L23 6", LANTERN, 2.2)]
    confetti = [sparkle(x, y, r, colour) for x, y, r, colour in (
        (-60, -84, 7, SKY), (58, -98, 8, LANTERN), (36, -140, 7, ROSE), (-6, -150, 5, JADE), (-54, -36, 5, LANTERN),
                                                                 (56, -40, 6, SKY))]
    _save_large("velka/title",
                figure(VELKA, Pose("wink", front=96, rear=60, tilt=-5, lean=-2, holding=True), _platter()))
    _save_large("velka/point", figure(VELKA, Pose("wink", front=100, rear=45, lean=3, tilt=-5, holding=True), finger))
    _save_large("velka/welcome", figure(VELKA, Pose("happy", front=92, rear=125, tilt=5, holding=True), _lantern()),
                x=184)
    _save_large("velka/cheer", confetti,
                figure(VELKA, Pose("happy", front=125, rear=125, hop=9, tilt=-4, squash=-0.02)))
    _save_large("velka/sad",
                figure(VELKA, Pose("sad", front=55, rear=38, tilt=7, squash=0.03, holding=True),
                       group(bowl(), x=5, y=-9, scale=0.8)))
    for breath in range(2):
        _save_large(f"velka/sleep_{breath}", _asleep(breath))


def _asleep(breath):
    seated = replace(VELKA, neck=46, body=group(VELKA.body, y=-3, scale=(1.15, 0.72)))
    cushion = [shadow(0, 1, 58, 6), tassel(-52, -12, GOLD), tassel(52, -12, GOLD), rect(-52, -17, 104, 17, BLUE, 8),
               line("M-43 -7 L43 -7", "#9cc2ee", 1.8)]
    bubble = [circle(16 + 3 * breath, -69, 3.5 + 3.5 * breath, "#bfe9ff", 1.4, 0.75)]
    pose = Pose("sleepy", front=-30, rear=-30, tilt=10 + 3 * breath, squash=0.02 * breath)
    moon = path("M52 -152 C30 -150 32 -118 56 -122 C42 -128 42 -144 52 -152Z", LANTERN, 2)
    return [moon, sparkle(18, -146, 4 + breath, CREAM), sparkle(60, -104, 5 - breath, CREAM), cushion,
            group(figure(seated, pose, grounded=False), y=-11), bubble]


def _zeze():
    _save_large("zeze/taunt",
                figure(ZEZE, Pose("smug", front=118, rear=55, tilt=-6, holding=True, emote=True), folding_fan()),
                scale=2.5)


def _axe(metal):
    colour = AXE_METALS[metal]
    return group(metal != "iron" and glow(6, -36, 24, colour, 0.7), stick(-46, 12),
                 form("M-6 -42 L4 -42 Q12 -44 17 -52 Q28 -36 17 -20 Q12 -28 4 -30 L-6 -30Z", colour, 2.6),
                 gleam("M17 -44 Q21 -36 17 -28", 2.4), metal != "iron" and sparkle(17, -57, 6, WHITE), rotate=12)


def _rising(front, rear=None):
    pose = Pose("happy" if front else "surprised", front=100, rear=100 if rear or not front else 45, tilt=-3,
                holding=True)
    who = replace(SPIRIT, tool=rear and group(_axe(rear), flip=True), body=group(SPIRIT.body, y=-14, scale=(1, 0.77)))
    splash = mirrored(path("M-1 -22 Q14 -28 24 -21 Q38 -24 46 -34 Q50 -26 44 -18 Q54 -18 60 -22 Q56 -8 -1 -7Z",
                           "#d4f3ff", 0), drop(60, -38, 3.4, "#d4f3ff", 0))
    return enlarged(glow(0, -82, 70, WHITE, 0.5), ellipse(0, -15, 70, 11, "#8fd8f5", 0, 0.7),
                    figure(who, pose, front and _axe(front), grounded=False), splash, x=180, y=360, scale=2)


def _spirit():
    gift = [rect(-6, -26, 26, 22, ROSE, 5, 2.4), line("M7 -24 L7 -6", GOLD, 4),
            group(mirrored(ellipse(6, -3, 6, 4, GOLD, 2)), circle(0, -2, 2.8, GOLD, 1.6), x=7, y=-27)]
    for frame, wave in enumerate((0, 1, 2, 1)):
        pose = Pose("happy", front=92 + 9 * wave, lean=4 - wave, tilt=2 * wave - 3, holding=True)
        trail = [cloud(28 - 3 * frame, 172, 30 - 3 * frame), sparkle(26 - 4 * frame, 146, 7 - frame)]
        save(f"spirit/fly_{frame}", 200, 200, trail,
             group(figure(SPIRIT, pose, gift, grounded=False), x=106, y=168, scale=1.08),
             cloud(108, 167, 128 + 3 * wave))
    for metal in AXE_METALS:
        save(f"spirit/rise_{metal}", 360, 360, _rising(metal))
    save("spirit/rise_both", 360, 360, _rising("gold", "silver"))
    save("spirit/rise_empty", 360, 360, _rising(None))


def draw():
    _velka()
    _zeze()
    _spirit()
