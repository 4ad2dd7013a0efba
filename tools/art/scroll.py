"""The ink painting on the scroll that is drawn across the screen between scenes."""
from landscape import birds, mist, ridge
from props import *

WASH = "#c99a6b"


def hills():
    ranges = [ridge(mix(PAPER, WASH, depth), PAPER, 0, 852, foot, height, span, seed)
              for depth, foot, height, span, seed in ((0.4, 230, 210, 190, 3), (0.7, 290, 170, 240, 8))]
    ground = path("M0 320 V262 Q150 232 330 286 Q520 312 660 268 Q770 244 852 262 V320Z", mix(PAPER, WASH, 0.75), 0)
    pines = [at(x, y, pine("#8fae8a", WOOD), size, flip=x > 426)
             for x, y, size in ((70, 272, 1), (180, 274, 1.5), (680, 284, 1.35), (790, 272, 0.9))]
    return [ranges, at(430, 200, mist(CREAM)), ground, pines]


def heavens():
    clouds = [at(x, y, cloud(CREAM, 0), size, flip=x > 426)
              for x, y, size in ((60, 170, 1), (220, 150, 1.4), (560, 200, 0.9), (680, 150, 1.3))]
    return [clouds, birds(420, 150, WASH), at(0, -4, garland(852, 9, 46, 0.95))]


def seal():
    return [around(16, circle(0, -132, 26, ROSE)), circle(0, 0, 136, ROSE, 0), around(16, circle(0, -139, 5, PINK, 0)),
            circle(0, 0, 122, LANTERN), rays(119, light(LANTERN, 0.5), 16)]


def draw():
    save("scroll/hills", 852, 320, hills())
    save("scroll/heavens", 852, 240, heavens())
    save("scroll/seal", 330, 330, at(165, 165, seal()))
    save("scroll/cloud", 130, 80, at(65, 44, cloud(WHITE, 0)))
