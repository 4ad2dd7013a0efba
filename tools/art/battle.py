"""The battle's banners and bubbles. Their words are drawn by the game, so their middles stay calm."""
import math

from props import *


def ribbon():
    tail = [path("M128 -14 H186 L170 10 L186 36 H128Z", shade(ROSE, 0.25)),
            path("M128 36 V24 H152Z", shade(ROSE, 0.55))]
    band = [path("M-152 -30 Q0 -44 152 -30 V24 Q0 12 -152 24Z", ROSE),
            line("M-146 -23 Q0 -37 146 -23 M-146 17 Q0 5 146 17", LANTERN, 2)]
    return at(190, 44, [mirrored(*tail), band, mirrored(at(130, -3, flower(CREAM, 2), 1.1))])


def plaque():
    """A tavern signboard under a little roof."""
    return [glow(230, 110, 90, LANTERN, 0.5),
            at(230, 0, mirrored(line("M190 62 V92", INK, 3), at(190, 112, lantern(), 0.9))),
            rect(58, 62, 344, 112, WOOD, 14), rect(68, 72, 324, 92, shade(ROSE, 0.35), 8),
            at(230, 118, mirrored(circle(150, -34, 3.5, GOLD, 0), circle(150, 34, 3.5, GOLD, 0))),
            at(230, 68, roof(410, 46)), at(230, 26, hotteok(), 0.56),
            sparkles((30, 30, 12), (432, 26, 10), (44, 176, 9), (420, 180, 12))]


def burst(width, height, spikes, depth):
    """The corners of a spiky, squarish balloon that fills the canvas."""
    points = []
    for i in range(2 * spikes):
        angle = math.pi * i / spikes
        x, y = (math.copysign(abs(v) ** 0.55, v) for v in (math.cos(angle), math.sin(angle)))
        inset = 3 + depth * (i % 2)
        points.append((width / 2 + x * (width / 2 - inset), height / 2 + y * (height / 2 - inset)))
    return points


def fever():
    return [polygon(burst(440, 130, 22, 13), AMBER),
            rect(30, 20, 380, 90, linear(0, 20, 0, 110, (0, RED), (1, shade(ROSE, 0.2))), 40),
            at(72, 96, flame(), 0.95), sparkles((388, 46, 11), (376, 88, 7))]


def aura():
    outline = "M50 116 C-6 116 0 66 14 40 L22 56 C22 36 30 24 36 12 L44 30 L54 2 C62 20 66 30 68 38 L78 20 " \
              "C104 60 108 116 50 116Z"
    return [path(outline, LANTERN, 0, 0.5), group(path(outline, CREAM, 0, 0.55), x=10, y=23, scale=0.8)]


def draw():
    save("battle/ribbon", 380, 84, ribbon())
    save("battle/plaque", 460, 200, plaque())
    save("battle/fever", 440, 130, fever())
    save("battle/aura", 102, 120, aura())
    save("battle/cloud", 64, 28, blob([(12, 16, 8), (24, 14, 10), (39, 15, 10), (52, 16, 8)], CREAM, 2))
    save("battle/shout", 220, 84, polygon(burst(220, 84, 18, 10), CREAM))
    save("battle/tail", 24, 18, path("M2 0 H22 L21 4 L12 16 L3 4Z", WHITE, 0), line("M3 4 L12 16 L21 4", INK, 3))
