"""List portraits, bare faces and the story's busts."""
import csv
from dataclasses import replace

from cast.face import cheeks, eyes, mouth
from cast.rig import Pose, figure
from cast.roster import GUESTS, SPIRIT, STAFF, VELKA, ZEZE
from cast.shapes import ball, blossom, enlarged, form, gleam, leaf, sparkle, star
from svg import ART, CREAM, PAGE, ROW, WHITE, circle, group, light, line, path, rect, save

TILE = 128
BUST = 400

BUST_POSES = {
    "normal": Pose(),
    "happy": Pose("happy", front=120, tilt=-4, emote=True),
    "sad": Pose("sad", front=30, rear=30, tilt=5, squash=0.02),
    "angry": Pose("angry", front=112, lean=2, tilt=2, emote=True),
    "surprised": Pose("surprised", front=88, rear=48, tilt=-3, emote=True),
    "smug": Pose("smug", front=-100, tilt=-6, emote=True),
    "shy": Pose("shy", front=-35, rear=-35, tilt=6, emote=True),
    "worried": Pose("worried", front=-95, tilt=4, emote=True),
    "determined": Pose("determined", front=128, rear=55, tilt=-2),
    "sleepy": Pose("sleepy", front=20, rear=20, tilt=9, emote=True),
}
SPEAKING_GUESTS = {"Tiger": "tiger", "Rabbit": "rabbit", "Bear": "bear", "Pig": "pig", "Reaper": "reaper",
                   "FoxKit": "foxkit"}
# What the screens show besides the pictures that the tables name.
SCREEN_FACES = {"G001", "Zeze", "Spirit", "tiger"}
SCREEN_BUSTS = {"G001_normal", "G001_happy", "G001_sad", "G001_shy"}


def _column(table, name):
    with open(ART.parent / "tables" / f"{table}.csv", newline="") as file:
        return {row[name] for row in csv.DictReader(file)}


def _tile(colour, cheering=False):
    burst = star(64, 64, 61, 44, 14, light(colour, 0.7), 0) if cheering else circle(64, 66, 52, light(colour), 0)
    return [rect(0, 0, TILE, TILE, colour, 18, 0), burst]


def _close_up(who, pose, x, y, scale):
    """The head's centre lands on (x, y)."""
    return enlarged(group(figure(who, pose, grounded=False), y=-who.head_y), x=x, y=y, scale=scale * who.zoom)


def _list_portrait(who, cheering):
    # Without what they carry, the shoulders run off the tile's straight edge and its corners stay round.
    unladen = replace(who, tool=None, tail=None, zoom=1)
    pose = Pose("happy", front=122, rear=122, tilt=-4) if cheering else Pose(front=14, rear=14)
    return [_tile(who.colour, cheering), _close_up(unladen, pose, 64, 76, 1.03)]


def _wall(mood):
    stones = [(27, 106, 20, 13, "#9a93b0"), (64, 108, 21, 12, "#b4adc4"), (101, 106, 19, 13, "#a59eb8"),
              (24, 83, 15, 13, "#b4adc4"), (104, 83, 15, 13, "#9a93b0"), (30, 60, 18, 13, "#a59eb8"),
              (98, 60, 18, 13, "#b4adc4")]
    roof = form("M10 50 Q20 44 22 30 L106 30 Q108 44 118 50 Q64 58 10 50Z", "#4f5f9a")
    return [[ball(*stone) for stone in stones], ball(64, 76, 31, 25, "#d4cee0"), roof,
            line(" ".join(f"M{x} 33 L{x + (x - 64) * 0.15} 49" for x in range(32, 100, 13)), "#8296d4", 2.6),
            rect(18, 23, 92, 10, "#3d4878", 5), gleam("M28 27 L50 27", 2),
            group(cheeks(mood, 20, 9), eyes(mood, 12, 0), mouth(mood, 8, 0.9), x=60, y=74),
            leaf(106, 116, 18, 25), leaf(104, 116, 15, -30), blossom(20, 98, 7)]


def _unknown():
    return [rect(0, 0, TILE, TILE, PAGE, 18, 0), circle(64, 56, 38, ROW, 0),
            path("M24 128 Q28 88 64 88 Q100 88 104 128Z", ROW, 0),
            line("M51 46 C51 28 79 28 78 46 C77 56 64 55 64 66", CREAM, 8), circle(64, 80, 5, CREAM, 0)]


def _face(who, mood="normal"):
    long_below = who in (SPIRIT, GUESTS["goat"], GUESTS["drowned"])
    return group(who.head(mood), x=64, y=58 if long_below else 78, scale=min(1, who.zoom + 0.05))


def draw():
    for name, who in STAFF.items():
        save(f"portrait/{name}", TILE, TILE, _list_portrait(who, False))
        save(f"portrait/{name}_cheer", TILE, TILE, _list_portrait(who, True))
    save("portrait/Life", TILE, TILE, _tile("#e8c48f"), _wall("normal"))
    save("portrait/Life_cheer", TILE, TILE, _tile("#e8c48f", True), _wall("happy"), sparkle(110, 16, 9, WHITE))
    save("portrait/unknown", TILE, TILE, _unknown())

    principals = STAFF | {"Zeze": ZEZE, "Spirit": SPIRIT}
    named = _column("UpgradeData", "IconImage") | _column("DialogList", "Thm")
    for name, who in (principals | GUESTS).items():
        if name in SCREEN_FACES or f"face/{name}" in named:
            save(f"face/{name}", TILE, TILE, _face(who))
    save("face/G001_hit", TILE, TILE, _face(VELKA, "hit"))
    save("face/Zeze_hit", TILE, TILE, _face(ZEZE, "hit"))

    speakers = principals | {name: GUESTS[kind] for name, kind in SPEAKING_GUESTS.items()}
    for bust in sorted(_column("DialogData", "Image") | SCREEN_BUSTS):
        name, mood = bust.split("_")
        save(f"bust/{bust}", BUST, BUST, _close_up(speakers[name], BUST_POSES[mood], 206, 228, 2.6))
