"""One skeleton for the whole cast: a character supplies the parts, a pose says where they go."""
from dataclasses import dataclass
from typing import Callable

from svg import CREAM, SKIN, circle, cord, ellipse, group, line, path, shade, shadow

from .face import emote
from .shapes import GOLD, even, form, polar, symmetric

ARM = 25
CHIN = 27


@dataclass(frozen=True)
class Character:
    head: Callable  # mood -> markup
    body: object
    sleeve: str
    hand: str = SKIN
    arms: str = "sleeve"  # or "wide", "bare", "wing", "streamer"
    legs: str = None  # their colour; None for those who glide or float
    shoes: str = CREAM
    hip: float = 22
    leg_width: float = 11
    stance: tuple = (-10, 10)
    neck: float = 60
    shoulder: float = 17
    tail: object = None  # sways about the small of the back
    pack: object = None  # worn behind the body
    tool: object = None  # carried in the rear hand, with the grip at (0, 0)
    crown: float = -30  # where on the head a crown would sit
    colour: str = "#8fd0c0"  # of the portrait tile, or of a boss's regalia
    zoom: float = 1  # for close-ups of those who are very wide or tall

    @property
    def head_y(self):
        return -self.neck - CHIN


@dataclass(frozen=True)
class Pose:
    mood: str = "normal"
    front: float = 38  # arms, in degrees outwards from hanging down
    rear: float = 40
    lean: float = 0
    tilt: float = 0
    squash: float = 0
    hop: float = 0
    stride: float = 0
    sway: float = 0
    holding: bool = False
    swoosh: bool = False
    emote: bool = False


def _arm(who):
    """Hanging from the shoulder at (0, 0)."""
    hand = circle(0, ARM, 6, who.hand, 2.6)
    if who.arms == "wing":
        return [form("M-5 -3 Q-13 12 -8 25 Q-5 27 -3 23 Q0 35 4 25 Q9 30 10 20 Q11 6 5 -3Z", who.sleeve, 2.6),
                line("M-5 17 L-5 21 M1 19 L1 25 M6.5 17 L7 21", who.hand, 2.6)]
    if who.arms == "bare":
        return [cord(f"M0 2 L0 {ARM - 2}", who.sleeve, 7.5, 2.6), hand]
    if who.arms == "streamer":
        return form("M-6 -2 L-8 22 Q-12 36 4 44 Q12 50 20 44 Q6 36 8 22 L6 -2 Q0 -6 -6 -2Z", who.sleeve, 2.6)
    cuff = 11 if who.arms == "wide" else 7.5
    return [hand, even(f"M0 -5 Q6 -5 7 2 Q{cuff + 2} 12 {cuff} 20 L0 21", who.sleeve, 2.6),
            line(f"M{2.5 - cuff} 18 L{cuff - 2.5} 18", CREAM, 2.4)]


def _limb(who, side, angle, carried):
    x, y = side * who.shoulder, 9 - who.neck
    dx, dy = polar(180 - side * angle, ARM)
    return [carried and group(carried, x=x + dx, y=y + dy), group(_arm(who), x=x, y=y, rotate=-side * angle)]


def _legs(who, stride):
    for index, x in enumerate(who.stance):
        step = stride if index % 2 else -stride
        foot, lift = x + 8 * step, -4 - 3 * max(step, 0)
        yield [cord(f"M{x} {-who.hip} L{foot} {lift - 2}", who.legs, who.leg_width, 2.6),
               group(path("M-7 3 Q-9 -5 0 -4.5 Q6 -4 10 -2 Q12 4 6 4Z", who.shoes, 2.6),
                     x=foot, y=lift, rotate=-18 * step)]


def _turned(angle, height, *parts):
    """About a point on the spine, `height` above the ground."""
    return group(group(*parts, y=height), y=-height, rotate=angle) if angle else list(parts)


def figure(who, pose, item=None, grounded=True):
    """`item` is what the front hand holds when the pose is `holding`."""
    behind, before = [], []
    for side, angle, carried in ((-1, pose.rear, who.tool), (1, pose.front, pose.holding and item)):
        # A lowered arm grows from behind the body, which hides the joint; a raised one must clear the head.
        tucked = 0 < angle < 95 and who.arms != "wing"
        (behind if tucked else before).append(_limb(who, side, angle, carried))
    head = group(who.head(pose.mood), pose.emote and emote(pose.mood), y=who.head_y, rotate=pose.tilt)
    tail = who.tail and _turned(pose.sway, 24, who.tail)
    swoosh = pose.swoosh and group(line("M44 -38 Q62 -22 58 4 M56 -36 Q68 -22 67 -8", CREAM, 3, 0.8), y=-who.neck)
    return [grounded and shadow(0, 1, who.shoulder + 15 - pose.hop, 7),
            group(_turned(pose.lean, 16, who.pack, tail), who.legs and list(_legs(who, pose.stride)),
                  _turned(pose.lean, 16, behind, who.body, head, before, swoosh),
                  y=-pose.hop, scale=(1 + pose.squash, 1 - pose.squash))]


def _collar(neck, trim, ribbon):
    y = -neck
    return [line(f"M-9 {y + 2} L4 {y + 15} L11 {y + 2}", trim, 4),
            ribbon and [line(f"M4 {y + 16} L0 {y + 29} M4 {y + 16} L10 {y + 27}", ribbon, 3.4),
                        ellipse(0, y + 15, 5, 2.8, ribbon, 1.2)]]


def jacket(colour, sash=CREAM, width=24, neck=60):
    return [even(f"M0 {-neck} L{width - 8} {-neck} Q{width + 3} {-neck + 20} {width} -19 Q{width / 2} -14 0 -14",
                 colour),
            line(f"M{2.5 - width} -28 Q0 -22 {width - 2.5} -28", sash, 4.5), _collar(neck, CREAM, None),
            line("M9 -25 L6 -16 M9 -25 L14 -17", sash, 3)]


def robe(colour, trim=CREAM, cord_colour=None, width=28, neck=60, hem=8):
    return [even(f"M0 {-neck} L{width - 12} {-neck} Q{width - 2} -36 {width} {-hem - 3} Q{width / 2} {2 - hem} 0 {2 - hem}",
                 colour),
            line(f"M{4 - width} {-hem - 5} Q0 {1 - hem} {width - 4} {-hem - 5}", trim, 3.4),
            line(f"M4 {16 - neck} L7 {-hem - 2}", shade(colour, 0.3), 1.8), _collar(neck, trim, cord_colour)]


def gown(top, skirt, ribbon, apron=None, hem=None):
    return [even("M0 -48 L16 -48 Q37 -22 34 -4 Q18 3 0 3", skirt),
            line("M-17 -34 Q-25 -18 -24 -6 M20 -32 Q27 -18 26 -7", shade(skirt, 0.3), 1.8),
            hem and line("M-30 -8 Q0 1 30 -8", hem, 3.6),
            apron and form("M-10 -42 Q-18 -22 -15 -9 Q3 -3 20 -9 Q21 -22 14 -42Z", apron, 2.4),
            even("M0 -61 L15 -61 Q21 -52 20 -42 Q10 -38 0 -39", top), _collar(60, CREAM, ribbon)]


def belly(colour, tummy, width=25, neck=60):
    return [even(f"M0 {-neck - 2} L{width - 11} {-neck - 2} C{width + 4} {-neck * 0.7} {width + 10} -9 0 -9", colour),
            ellipse(4, -neck * 0.5, width * 0.58, neck * 0.28, tummy, 0)]


def neckerchief(colour, neck=60):
    return group(path(symmetric("M0 0 L19 0 Q14 13 0 21"), colour, 2.4), circle(0, 12, 1.8, GOLD, 0), x=2, y=-neck)


def stick(top, bottom=24, colour="#b9793f", width=3.5):
    """The shaft of a tool."""
    return cord(f"M0 {bottom} L0 {top}", colour, width, 2.5)
