"""Expressions. A mood picks eyes, brows and a mouth; each character says where they sit."""
from svg import CREAM, INK, SKY, WHITE, circle, ellipse, group, line, mirrored, path

from .shapes import GOLD, drop, heart, sparkle

THROAT = "#a8324e"
TONGUE = "#f58a9b"
# Features sit this far towards the side that a figure faces.
TURN = 4

MOODS = {
    "normal": ("resting", None, "smile"),
    "happy": ("arched", None, "laugh"),
    "bliss": ("arched", "raised", "smile"),
    "sad": ("wet", "pleading", "frown"),
    "angry": ("glaring", "cross", "shout"),
    "surprised": ("wide", "raised", "round"),
    "smug": ("lidded", "raised", "smirk"),
    "shy": ("aside", "pleading", "wobble"),
    "worried": ("open", "pleading", "wobble"),
    "determined": ("open", "cross", "laugh"),
    "sleepy": ("shut", None, "small"),
    "hit": ("screwed", "pleading", "shout"),
    "wink": ("wink", None, "laugh"),
    "starry": ("starry", "raised", "laugh"),
}

# Brows and shut eyes are drawn for the right side and reflected.
_BROWS = {"raised": "M-4 -12 Q0 -15 5 -12", "pleading": "M-4 -13 Q0 -9 6 -9", "cross": "M-6 -7 L6 -12"}
_SHUT_EYES = {"arched": "M-5.5 2 Q0 -7 5.5 2", "shut": "M-5.5 0 Q0 5.5 5.5 0", "screwed": "M5 -4 L-4 0 L5 4"}


def _eye(kind, side, iris, pen, lashes):
    flip = side < 0
    if kind == "wink":
        kind = "open" if flip else "screwed"
    if kind in _SHUT_EYES:
        return group(line(_SHUT_EYES[kind], pen, 2.8), flip=flip)
    if kind == "wide":
        return [ellipse(0, 0, 6.4, 7.4, WHITE, 2), circle(0, 0, 2.6, INK, 0)]
    if kind == "aside":
        return [ellipse(0, 0, 5.6, 6, WHITE, 1.6), ellipse(-2, 0.6, 3.4, 4.6, INK, 0), circle(-1, -1, 1.2, WHITE, 0)]
    white = pen != INK and ellipse(0, 0.5, 6.8, 7.4, WHITE, 0)
    glow = ellipse(0, 3, 2.9, 2.1, iris, 0)
    if kind in ("lidded", "glaring"):
        inner, outer = (-1.5, -1.5) if kind == "lidded" else (-1, -5)
        lid = [path(f"M-4.8 {inner} L4.8 {outer} C6 8.5 -5.5 8.5 -4.8 {inner}Z", INK, 0),
               line(f"M-6 {inner} L{8 if lashes else 6} {outer - (1 if lashes else 0)}", INK, 2.4)]
        return [white, group(lid, flip=flip), glow, circle(1.6, 0.8, 1.2, WHITE, 0)]
    return [white, ellipse(0, 0, 4.8, 6.2, INK, 0), glow,
            sparkle(0, -0.5, 5.4, GOLD) if kind == "starry" else circle(1.5, -2.3, 1.9, WHITE, 0),
            lashes and group(line("M-3 -4.6 Q2 -8.4 5 -2.6 L7.4 -2.8", INK, 1.7), flip=flip),
            kind == "wet" and [ellipse(0, 5.6, 5.6, 1.9, "#bfe9ff", 0), drop(5 * side, 11, 3.2, SKY, 0)]]


def eyes(mood, gap=14, y=0, rest="open", iris="#9a6a58", pen=INK, lashes=False, brows=None):
    """`rest` and `brows` are the character's look at ease. A light `pen` is for dark faces, and adds whites."""
    kind, mood_brows, _ = MOODS[mood]
    brow = _BROWS.get(mood_brows or (brows if mood == "normal" else None))
    return [group(_eye(rest if kind == "resting" else kind, side, iris, pen, lashes),
                  brow and group(line(brow, pen, 2.4), flip=side < 0), x=TURN + side * gap, y=y) for side in (-1, 1)]


def cheeks(mood, gap=23, y=10):
    flushed = mood in ("shy", "bliss")
    return group(mirrored(ellipse(gap, 0, 7.5 if flushed else 5.6, 4.6 if flushed else 3.4, "#f2788b", 0, 0.6),
                          flushed and line(f"M{gap - 3} 2 L{gap - 1.5} -2 M{gap + 1.5} 2 L{gap + 3} -2", THROAT, 1.2)),
                 x=TURN - 1, y=y)


def mouth(mood, y=12, size=1, muzzle=False):
    shape = MOODS[mood][2]
    smile = "M-7 0 Q-3.5 5 0 0 Q3.5 5 7 0" if muzzle else "M-5 1 Q0 6.5 5 1"
    drawn = {
        "smile": line(smile, INK, 2.2),
        "smirk": line("M-5 3 Q3 5.5 7 -0.5", INK, 2.2),
        "frown": line("M-5 5 Q0 0 5 5", INK, 2.2),
        "wobble": line("M-6 4 Q-4 1 -2 3.5 Q0 6 2 3.5 Q4 1 6 4", INK, 2),
        "small": ellipse(0, 3.5, 2.2, 2.6, THROAT, 1.6),
        "round": ellipse(0, 5, 3.8, 4.8, THROAT, 2),
        "laugh": [path("M-7 0.5 Q0 2 7 0.5 C6 13 -6 13 -7 0.5Z", THROAT, 2), ellipse(0, 7, 3.4, 2, TONGUE, 0)],
        "shout": [path("M-7 9 C-7 -2 7 -2 7 9 Q0 7.5 -7 9Z", THROAT, 2), line("M-2.6 3 L2.6 3", WHITE, 1.8)],
    }[shape]
    return group(drawn, x=TURN, y=y, scale=size)


def snout(mood, y=7, colour=None, nose=INK, size=4):
    """An animal's nose and mouth, on a patch of `colour` if one is given."""
    return [colour and ellipse(TURN, y + 6, 14, 11, colour, 0), mouth(mood, y + 5, muzzle=True),
            group(path("M-4 -2 Q0 -4 4 -2 Q3 2.5 0 3 Q-3 2.5 -4 -2Z", nose, 1.2),
                  gleam_dot(-1, -1.2), x=TURN, y=y, scale=size / 4)]


def gleam_dot(x, y):
    return ellipse(x, y, 1.4, 0.7, WHITE, 0, 0.7)


def beak(mood, x=TURN, y=9, length=15, colour=GOLD):
    """Seen from the side, and open whenever a mouth would be."""
    gape = 8 if MOODS[mood][2] in ("laugh", "shout", "round") else 0
    return group(gape and path(f"M-4 0 L{length * 0.6} 0 L{length * 0.55} {gape}Z", THROAT, 0),
                 path(f"M-5 0 L{length * 0.82} {gape + 1} Q3 {gape / 2 + 8} -4 5Z", colour, 2.2),
                 path(f"M-6 1 Q-3 -8 5 -5 Q{length * 0.7} -3.5 {length} 1Z", colour, 2.2), x=x, y=y)


def whiskers(y=10, start=27, colour=INK):
    return group(mirrored(line(f"M{start} 0 L{start + 15} -3 M{start} 4 L{start + 14} 7", colour, 1.5)), x=2, y=y)


def emote(mood):
    """The sign that floats beside a head."""
    vein = [group(line("M2 -8 Q2 -2 8 -2", "#f72469", 3), rotate=turn) for turn in range(0, 360, 90)]
    return {
        "happy": [sparkle(53, -30, 8), sparkle(61, -15, 4.5), sparkle(-54, -18, 5.5)],
        "starry": [sparkle(53, -30, 9), sparkle(61, -13, 5), sparkle(-56, -12, 7)],
        "bliss": [heart(50, -30, 9, tilt=15), heart(-48, -22, 6, tilt=-20)],
        "angry": group(vein, x=48, y=-32, rotate=15),
        "surprised": line("M46 -34 L52 -47 M52 -27 L64 -35 M55 -18 L67 -19", GOLD, 3.2),
        "worried": drop(42, -16, 6),
        "hit": [drop(44, -22, 6), drop(-46, -8, 4.5)],
        "shy": heart(52, -26, 6, tilt=15),
        "smug": sparkle(52, -14, 7),
        "sleepy": [circle(x, y, r, CREAM, 1.4, 0.85) for x, y, r in ((45, -16, 2.5), (52, -26, 4), (60, -41, 6.5))],
    }.get(mood)
