"""The battle's figures, frame by frame, and the food that flies between them."""
from cast.food import DISHES, bowl, hotteok
from cast.legends import folding_fan
from cast.regalia import bowls, magistrate, monarch
from cast.rig import Pose, figure
from cast.roster import DAY_GUESTS, GUESTS, STAFF, ZEZE
from cast.shapes import heart, sparkle
from svg import group, save

# A canvas's side and the height of the feet on it.
CANVAS = (180, 168)
BOSS_CANVAS = (270, 252)

STAFF_CLIPS = {
    "idle": [Pose(front=70, holding=True), Pose(front=64, rear=38, squash=0.025, tilt=2, sway=4, holding=True)],
    "throw": [Pose("determined", front=128, rear=30, lean=-7, tilt=-3, squash=0.04, sway=6, holding=True),
              Pose("happy", front=98, rear=52, lean=10, squash=-0.02, stride=0.8, sway=-6, swoosh=True),
              Pose("happy", front=45, rear=44, lean=5, tilt=3, stride=0.4, sway=-3)],
}

ZEZE_CLIPS = {
    "idle": [Pose(front=80, holding=True), Pose("smug", front=92, squash=0.02, tilt=-3, sway=5, holding=True)],
    "throw": [Pose("smug", front=128, lean=-6, sway=6, holding=True),
              Pose("determined", front=90, rear=55, lean=9, sway=-6, holding=True, swoosh=True),
              Pose("happy", front=65, lean=4, holding=True)],
}

GUEST_CLIPS = {
    "walk": [Pose(front=62, rear=42, stride=1, lean=3, squash=0.02, sway=4, holding=True),
             Pose(front=68, hop=3, lean=2, tilt=-2, holding=True),
             Pose(front=74, rear=28, stride=-1, lean=3, squash=0.02, sway=-4, holding=True),
             Pose(front=68, hop=3, lean=2, tilt=2, holding=True)],
    "idle": [Pose(front=68, holding=True), Pose(front=78, squash=0.025, tilt=-3, sway=4, holding=True)],
    "attack": [Pose("angry", front=130, lean=-6, squash=-0.02, sway=5, holding=True),
               Pose("angry", front=80, rear=55, lean=9, squash=0.05, stride=0.8, sway=-5, holding=True, swoosh=True,
                    emote=True),
               Pose("angry", front=68, lean=5, stride=0.4, holding=True, emote=True)],
    "served": [Pose("bliss", front=112, rear=45, tilt=-5, squash=0.03, stride=0.7, sway=5, holding=True, emote=True),
               Pose("bliss", front=122, rear=52, tilt=4, hop=4, stride=-0.7, sway=-5, holding=True, emote=True)],
}


def _in_hand(item, scale=0.7):
    return group(item, x=5, y=-11, scale=scale)


def _save_clips(name, who, clips, item, canvas=CANVAS, **placing):
    side, feet = canvas
    for clip, poses in clips.items():
        held = _in_hand(hotteok()) if clip == "served" else item
        for index, pose in enumerate(poses):
            save(f"{name}_{clip}_{index}", side, side, group(figure(who, pose, held), x=side / 2, y=feet, **placing))


def draw():
    for (name, who), dish in zip(STAFF.items(), DISHES):
        _save_clips(f"staff/{name}", who, STAFF_CLIPS, _in_hand(dish()))
        save(f"projectile/{name}", 48, 48, group(dish(), x=24, y=24))
    _save_clips("staff/Zeze", ZEZE, ZEZE_CLIPS, folding_fan(), flip=True)
    for kind, who in GUESTS.items():
        _save_clips(f"guest/{kind}", who, GUEST_CLIPS, _in_hand(bowl(), 0.8), flip=True)
    for kind, who in DAY_GUESTS.items():
        _save_clips(f"guest/{kind}_subboss", magistrate(who), GUEST_CLIPS, _in_hand(bowls(1), 1), BOSS_CANVAS,
                    scale=1.25, flip=True)
        _save_clips(f"guest/{kind}_boss", monarch(who), GUEST_CLIPS, _in_hand(bowls(3), 0.95), BOSS_CANVAS, scale=1.38,
                    flip=True)
    save("guest/served_icon", 48, 48, heart(24, 25, 20), sparkle(40, 9, 7))
