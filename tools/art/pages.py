"""The large pictures of the card draw, the pond, rebirth, the challenges and the growth pass."""
from cards import back, panel
from cast.rig import Pose, figure
from cast.roster import GUESTS, SPIRIT, STAFF, VELKA, ZEZE
from deck import kitchenware, treasures, wonders
from deck.kit import *
from icons import finger, house
from landscape import mist, moon, mountains, sky, stars

WIDE = 618
PAGE_SIZE = (852, 1136)
# Where the throw can land on the map, from its centre.
LANDING_SPOTS = ((0, 0), (-178, -131), (-28, -213), (88, -157), (211, -328), (-146, 43), (-16, 129), (118, 114),
                 (-48, 216), (-24, 320), (121, 203), (277, 138), (138, 294), (-62, 491))


def landmarks():
    """In the order of the landing spots, each about 70 across."""
    return [at(0, 0, house(), 0.9), at(0, 36, tree(fruit=persimmon()), 0.62), at(0, 32, pavilion(), 0.66),
            at(0, 0, treasures.spring_of_youth(), 0.5),
            at(0, 0, treasures.heavenly_peach_tree(), 0.66), at(0, 30, stall(ROSE, steamer(1)), 0.68),
            at(0, 32, stone_lantern(), 0.72),
            [at(-14, 26, jar(), 0.8), at(20, 30, jar(), 0.55)], at(0, 0, kitchenware.swallows_gourd(), 0.48),
            at(0, 34, ginseng(), 0.85),
            at(0, 0, treasures.goblins_club(), 0.48), [at(0, 18, sail(), 0.7), at(0, 30, boat(), 0.6)],
            at(0, 0, kitchenware.pearl_inlay_chest(), 0.46),
            [at(0, 20, rock(LEAF), (2.2, 0.9)), at(0, 10, pavilion(tiles=GOLD), 0.52)]]


def treasure_map():
    coast = ("M-250 -500 C-160 -550 -60 -470 40 -510 S250 -540 280 -420 S300 -240 230 -160 S200 0 205 90 S240 300 190 360 "
             "S60 380 0 400 S-160 380 -220 410 S-270 260 -240 180 S-300 20 -270 -90 S-230 -240 -270 -320 S-300 -460 -250 -500Z")
    peak = [path("M-40 0 Q-22 -14 -12 -46 Q0 -68 12 -46 Q22 -14 40 0", "#8fbfa0", 2.4),
            line("M-2 -44 q-2 22 -16 36 M8 -30 q4 14 12 22", PINE, 2)]
    trail = ("M211 -328 Q200 -200 88 -157 Q40 -230 -28 -213 Q-150 -220 -178 -131 Q-220 -20 -146 43 Q-70 60 0 0 Q130 10 118 114 Q170 160 121 203 "
             "Q180 250 138 294 Q60 350 -24 320 Q-110 280 -48 216 Q-70 160 -16 129")
    swell = line("M-16 0 q8 -10 16 0 q8 -10 16 0", "#5fa8bd", 2.5)
    compass = [circle(0, 0, 40, PAPER, 2), at(0, 0, star(38, BLUE, 2, 4, 0.3), 1, 45), star(54, SCARLET, 2, 4, 0.24),
               circle(0, 0, 6, GOLD, 2)]
    return [rect(-338, -578, 676, 1156, "#b5484a", 4), rect(-324, -564, 648, 1128, "#a9dbd9", 2),
            [at(x, y, swell) for x, y, _ in scatter(5, 130, -300, -545, 300, 550)], line(coast, "#d5f0e6", 26),
            path(coast, PAPER),
            line("M-60 -400 C-10 -330 -120 -300 -100 -160 S-40 -60 -76 40 S-130 200 -252 262", "#8fd0dd", 11),
            line(trail, "#dfb77a", 8), line(trail, PAPER, 2),
            [at(x, y, peak, k * 1.5) for x, y, k in scatter(8, 17, -200, -420, 110, -290)],
            [at(x, y, pine(ink=3), 0.48)
             for x, y in ((-214, -210), (-226, -30), (170, -70), (130, -40), (-180, 170), (-150, 330), (-190, 350),
                          (50, 250), (-30, -80), (50, -60))],
            [at(x, y, peak, 0.8) for x, y in ((-200, 130), (52, 110), (-130, 280))],
            [[ellipse(x, y + 28, 40, 11, INK, 0, 0.12), at(x, y, mark)]
             for (x, y), mark in zip(LANDING_SPOTS, landmarks())],
            at(230, 480, compass), at(-226, 490, wonders.blue_dragon(), 0.8), at(80, 470, fish(), 1.6, 20),
            clouds((-240, -520, 1), (200, -470, 1.2), (262, -90, 0.8))]


def roller():
    return [mirrored(rect(334, -13, 22, 26, GOLD, 4), circle(356, 0, 12, JADE)),
            rect(-340, -24, 680, 48, linear(0, -24, 0, 24, (0, "#e67a70"), (1, "#8c3044")), 10),
            line("M-322 -12 H322", CREAM, 4, 0.4), mirrored(line("M316 -22 V22", GOLD, 5))]


def hand():
    return [big(136, 100, finger(), 2.1).replace(CREAM, SKIN),
            path("M98 184 H206 Q232 250 232 330 L254 1310 H24 L68 330 Q74 240 98 184Z", LANTERN, 4),
            path("M98 184 H206 Q214 204 217 220 H86 Q90 202 98 184Z", CREAM, 4),
            line("M108 244 q-8 30 -8 60 M196 380 q10 70 6 150 M100 560 q-12 90 -8 190", shade(LANTERN), 4)]


def burst(grade):
    colour, reach = GRADES[grade - 1], 70 + 8 * grade
    shafts = [at(0, 0, rays(reach, radial(0, 0, reach, (0.2, c), (1, c, 0)), 4 + grade), 1, i * 180 / (4 + grade))
              for i, c in enumerate((colour, PINK if grade == 7 else WHITE)[:1 + (grade > 3)])]
    return [glow(0, 0, reach, colour, 0.9), grade > 1 and shafts, grade > 4 and hoop(reach - 30, light(colour), 3),
            around(2 + 2 * grade, at(0, 16 - reach, sparkle(5 + grade, light(colour, 0.6))), 15),
            grade > 5 and around(8, at(0, -78, star(9, GOLD, 0))), glow(0, 0, 50, WHITE, 1)]


def seal(stage):
    colour = GRADES[stage + 1]
    return [hoop(104, colour, 16, 0.35), hoop(104, light(colour), 6), stage > 1 and hoop(86, CREAM, 2.5),
            around(4 + 4 * stage, at(0, -104, sparkle(10 + 4 * stage, WHITE))),
            stage > 2 and around(16, at(0, -56, leaf(LANTERN, 0), 0.9), 11.25)]


def banner(height, left, right, *parts):
    """A rounded strip; the parts count from its top left."""
    return [rect(1.5, 1.5, WIDE - 3, height - 3, linear(0, 0, WIDE, 0, (0.15, left), (1, right)), 20, 0), parts,
            rect(1.5, 1.5, WIDE - 3, height - 3, "none", 20)]


def knoll(height, rise, colour):
    """Ground that follows a banner's lower corners."""
    return path(f"M2 {height - 22} V{height - rise * 0.6} C200 {height - rise * 0.3} 380 {height - rise * 1.3} 616 {height - rise} V{height - 22} "
                f"q0 20 -20 20 H22 q-20 0 -20 -20Z", colour, 0)


def beams(x, y, reach):
    return at(x, y, rays(reach, radial(0, 0, reach, (0, CREAM, 0.7), (1, CREAM, 0))))


def draw_tile(left, right, ornament):
    return banner(240, left, right, stars(30, 20, 14, 600, 160), beams(470, 110, 140), knoll(240, 56, shade(left, 0.3)),
                  [group(mist(light(right, 0.3)), x=x, y=y, scale=k, opacity=0.35)
                   for x, y, k in ((330, 50, 0.8), (520, 140, 0.9))],
                  at(380, 2, garland(220, 5, 12, 0.8)), ornament)


def shop_tile():
    def card(grade, picture):
        return [panel(grade, 112, 112), at(0, 0, picture, 0.56)]
    return banner(160, "#41307e", "#b05fc0", stars(26, 20, 12, 600, 148), beams(470, 80, 130),
                  at(386, 90, back(4), 0.8, -18),
                  at(552, 90, card(5, treasures.goblins_club()), 0.8, 16),
                  at(468, 80, card(7, treasures.the_first_hotteok()), 1.1))


def lily_pad(colour=LEAF):
    return [path("M0 0 L26 -5 A28 10 0 1 0 27 3Z", colour, 1.6),
            line("M0 0 L-20 -3 M0 0 L-8 7 M0 0 L4 -7", shade(colour), 1)]


def reeds():
    return [[cord(f"M{x / 3} 0 Q{x / 2} -40 {x} {y}", LEAF, 2.5, 1.8),
             at(x, y, rect(-5, -22, 10, 26, WOOD, 5, 2.4), 1, x * 0.6)]
            for x, y in ((-18, -62), (2, -84), (20, -56))] + [feather(0, 0, 56, a, LEAF, 0.14, 2) for a in (-34, 36)]


def pond_back():
    fireflies = [[glow(x, y, 16 * k), circle(x, y, 2.5, CREAM, 0)] for x, y, k in scatter(4, 26, 40, 330, 812, 900)]
    return [sky(("#2f2f6b", "#5a55a5", "#c98ac0", "#ffcfae"), 0, 0, 852, 470), stars(60, 0, 0, 852, 260),
            at(640, 272, moon(36)),
            mountains(("#8f7fc9", "#6a6cb0", "#4a6698", "#2f6470"), 0, 852, 470, 230, 4), at(250, 330, mist("#d5b5e0")),
            rect(0, 464, 852, 672, linear(0, 464, 0, 1136, (0, "#4f9a80"), (0.55, "#35786f"), (1, "#22384f")), ink=0),
            [at(x, y, grass("#6fbf8f"), 1.6 * k) for x, y, k in scatter(2, 70, 0, 490, 852, 1000)],
            [at(x, y, flower((PINK, CREAM)[int(x) % 2]), 0.7 * k) for x, y, k in scatter(6, 26, 0, 490, 852, 900)],
            big(130, 520, pine(ink=3), 2.6), big(740, 510, pine(ink=3), 2.1, flip=True),
            big(620, 505, stone_lantern(), 1.15),
            [big(250, y, rock(), k) for y, k in ((498, 1.3), (473, 1), (454, 0.7))], fireflies]


def pond_water():
    rocks = [(246 * math.cos(a), 116 * math.sin(a) + 18, 1.15 + 0.2 * (i * 7 % 3), i)
             for i, a in enumerate(spread(0, 2 * math.pi, 29)[:-1])]
    return [ellipse(0, 0, 244, 114, radial(0, 0, 244, (0, "#a5f0f0"), (0.5, WATER), (1, "#3f6fb5"))),
            [hoop(r, CREAM, 2.5, 0.4, r * 0.42) for r in (50, 105, 160)],
            group(at(-90, 46, fish(), 1.5, 10), at(110, -44, fish(CREAM), 1.2, 170), opacity=0.55),
            [big(x, y, rock(shade(STONE, 0.08 * (i % 3))), k, flip=i % 2)
             for x, y, k, i in sorted(rocks, key=lambda r: r[1])],
            [at(x, y, lily_pad(), k) for x, y, k in ((-160, -20, 1.4), (-120, -56, 1), (150, 40, 1.6), (100, 70, 1))],
            big(-164, -20, lotus(), 0.6), big(148, 40, lotus(), 0.72), at(-232, -24, reeds()),
            at(236, -14, reeds(), 1.1, flip=True)]


def splash(frame):
    height, width = ((70, 44), (130, 62), (46, 82))[frame]
    crown = (f"M0 {-height} Q8 {-height * .3} {width * .3} {-height * .3} Q{width * .45} {-height * .4} {width * .55} {-height * .72} "
             f"Q{width * .55} {-height * .2} {width} {-height * .4} Q{width * .7} -10 {width * .7} 0 Q{width * .4} 12 0 12")
    drops = [droplet(*polar(a, 44 + 24 * frame, 86 + 56 * min(frame, 1)), 0.9, "#c5f3ff", a + 180)
             for a in (-62, -34, -10, 16, 38, 64)]
    return [hoop(width + 12, CREAM, 4, 0.8, 18), even(crown, "#c5f3ff", 2.5), drops]


def pond():
    shaft = [polygon([(-w * 0.6, 220), (-w, -280), (w, -280), (w * 0.6, 220)],
                     linear(0, 220, 0, -280, (0, CREAM, 0.35), (1, LANTERN, 0)), 0) for w in (198, 150, 90)]
    return {
        "water": (560, 300, pond_water()),
            "cover": (560, 300, ellipse(0, 0, 236, 106, radial(0, 0, 236, (0.5, WHITE), (1, WHITE, 0.6)), 0)),
        "light": (400, 560,
                  [shaft, at(0, 220, glow(0, 0, 190, CREAM, 1), (1, 0.3)),
                   sparkles((-70, 60, 14), (60, -30, 11), (-20, -120, 9), (80, 130, 10))]),
        "ripple": (256, 96, [hoop(122, WHITE, 5, ry=43), hoop(84, WHITE, 3, 0.6, 28)]),
            "drop": (32, 32, droplet(0, 1, 1.4, "#c5f3ff")),
        **{f"splash_{frame}": (200, 200, at(0, 76, splash(frame))) for frame in range(3)},
        "axe_iron": (128, 128, at(12, 6, woodaxe("#8f8cab"), 0.85, 28)),
        "axe_silver": (128, 128, [at(12, 6, woodaxe(SILVER, NAVY, SKY), 0.85, 28), sparkles((-44, -4, 10))]),
        "axe_gold": (128, 128,
                     [at(12, 6, woodaxe(GOLD, SCARLET, AMBER), 0.85, 28), sparkles((-44, -4, 11), (42, 20, 9))]),
        "bubble": (144, 144,
                   [circle(0, 0, 67, radial(0, 0, 67, (0.5, WHITE, 0.25), (1, "#b5f0ff", 0.75)), 0), hoop(67, CREAM, 3),
                    shine("M-52 -18 Q-44 -46 -18 -53", 6)]),
        "ring": (160, 160,
                 [hoop(68, LANTERN, 4), around(8, at(0, -68, flower(PINK, 1.5), 0.85)),
                  around(8, at(0, -68, sparkle(9)), 22.5)]),
        "powder": (64, 64,
                   [glow(0, 0, 31), path("M-20 2 Q0 -36 20 2Z", GOLD, 2.5),
                    path("M-26 0 H26 Q22 24 0 24 Q-22 24 -26 0Z", VIOLET),
                            sparkles((-18, -18, 8), (19, -16, 9), (0, 12, 6))]),
    }


def petal(tip):
    """300 long, upright on the origin."""
    return [path("M0 0 C-120 -50 -104 -200 0 -300 C104 -200 120 -50 0 0Z",
                 linear(0, 0, 0, -300, (0.05, CREAM), (0.5, light(tip, 0.45)), (1, tip)), 3.5),
            line("M0 -30 V-220 M-14 -30 Q-56 -110 -34 -200 M14 -30 Q56 -110 34 -200", tip, 2.5, 0.45)]


PETALS = {"back": ROSE, "middle": "#f2659b", "front": PINK}


def seed_head():
    return [glow(0, 0, 79, LANTERN, 1),
            [[line(f"M0 40 L{num(x)} {num(y)}", GOLD, 3), circle(x, y, 5, CREAM, 1.6)]
             for x, y in (polar(a, 60, 46) for a in range(-90, 91, 15))],
            even("M0 -10 L42 -10 Q34 44 0 48", GOLD), ellipse(0, -10, 42, 17, LANTERN),
            dots(JADE, 4.5, (0, -10), (-24, -10), (24, -10), (-12, -18), (12, -18), (-12, -2), (12, -2), ink=1.6)]


def great_lotus(opening):
    """From a bud at 0 to full bloom at 1, standing on the origin."""
    def fan(layer, size, *angles):
        return [at(0, 0, petal(PETALS[layer]), size, angle * (0.2 + 0.8 * opening)) for angle in angles]
    return [glow(0, -150, 200, LANTERN, 0.7 * opening), fan("back", 1, -76, 76, -46, 46, -16, 16),
            fan("middle", 0.84, -62, 62, -31, 31, 0),
            opening > 0.5 and at(0, -60 - 70 * opening, seed_head(), 1.1),
            fan("front", 0.86 - 0.24 * opening, -84, 84, -48, 48),
            at(0, 0, petal(PINK), (0.8, 0.86 - 0.52 * opening))]


def great_pad():
    veins = " ".join(f"M0 0 L{num(x)} {num(y)}" for x, y in (polar(a, 260, 66) for a in range(0, 360, 24)))
    return [hoop(314, CREAM, 3, 0.5, 94), fluff(0, 0, 282, 76, JADE, 16, 0.07), line(veins, light(JADE, 0.35), 3)]


def rebirth_sky():
    return [sky((BARS, "#3d3380", "#a55fb5", "#ffb5c5"), 0, 0, 852, 700), stars(120, 0, 0, 852, 540),
            mountains(("#a573c0", "#7f5cae", "#5a4896", "#3d3878"), 0, 852, 704, 170, 6),
            rect(0, 700, 852, 436, linear(0, 700, 0, 1136, (0, "#d58fc9"), (0.35, "#5a4fa5"), (1, BARS)), ink=0),
            [line(f"M{num(x)} {num(y)} h{num(70 * k)}", CREAM, 3, 0.25)
             for x, y, k in scatter(9, 40, -20, 716, 830, 1100)],
            [[glow(x, y - 14, 60 * k), at(x, y, lily_pad(PINE), 1.7 * k), at(x, y, lotus(), 0.7 * k)]
             for x, y,
             k in ((150, 750, 0.6), (720, 770, 0.7), (190, 1010, 1.2), (670, 1060, 1.4), (50, 880, 0.9),
                   (810, 920, 1))]]


def rebirth():
    halo = [glow(0, 0, 318, "#ffd0e6", 0.7), rays(316, radial(0, 0, 316, (0, CREAM, 0.9), (1, LANTERN, 0)), 18),
            hoop(236, LANTERN, 4), hoop(272, CREAM, 2, 0.7),
            around(24, at(0, -238, leaf(LANTERN, 0), 1.05)), around(12, at(0, -294, sparkle(13)), 7.5)]
    return {"pad": (640, 200, great_pad()), "halo": (640, 640, halo),
            **{f"petal_{layer}": (200, 320, at(0, 150, petal(tip))) for layer, tip in PETALS.items()},
            **{f"lotus_{step}": (640, 420, at(0, 150, great_lotus(step / 3))) for step in (1, 3)}}


def rebirth_header():
    return banner(240, "#332b6b", "#b568b5", stars(44, 16, 12, 600, 170), knoll(240, 50, "#4a4a9c"),
                  beams(474, 110, 135), at(474, 204, great_pad(), (0.42, 0.32)),
                  big(474, 210, [at(0, 0, petal(ROSE), 1, a) for a in (-70, 70, -42, 42, -15, 15)], 0.44),
                  big(474, 194, figure(VELKA, Pose("bliss", front=110, rear=110), grounded=False), 1.15),
                  big(474, 214,
                      [at(0, 0, petal(PINK), k, a) for a, k in ((-78, 1), (78, 1), (-48, 0.8), (48, 0.8), (0, 0.55))],
                      0.3),
                  at(310, 222, lily_pad(PINE), 1.1), at(310, 220, lotus(), 0.45))


def challenge_banner():
    def stands(x, y, who, mood, size, flip=False, front=70, item=None):
        return big(x, y, figure(who, Pose(mood, front=front, holding=True), item), size, flip=flip)
    return banner(260, "#a5456b", "#2f3585", stars(40, 16, 12, 600, 150), at(309, 62, moon(30)),
                  knoll(260, 70, "#332d5c"), at(4, 14, garland(220, 5, 14, 0.8)),
                  [[glow(x, y - 12, 30, SKY), at(x, y, flame(SKY, CREAM, 0), 0.36)]
                   for x, y in ((410, 70), (470, 40), (586, 52))],
                  stands(50, 222, STAFF["G002"], "angry", 0.72), stands(212, 220, STAFF["G003"], "determined", 0.72),
                  stands(576, 226, GUESTS["wisp"], "angry", 0.62, True),
                  stands(384, 220, GUESTS["reaper"], "normal", 0.7, True),
                  stands(128, 246, VELKA, "determined", 1.35, front=120, item=at(6, -12, hotteok(), 0.36)),
                  stands(480, 246, ZEZE, "smug", 1.15, True, 95))


def pass_headers():
    normal = [knoll(180, 44, "#4f9f70"), beams(500, 90, 110), at(350, 150, mirrored(at(0, 0, leaf(), 0.8, 42))),
              at(410, 146, tree(), 0.5),
              at(500, 150, tree(fruit=at(0, 0, jade(), 0.24)), 1.1),
              big(572, 168, figure(STAFF["G012"], Pose("happy", front=120)), 0.68, flip=True)]
    premium = [stars(30, 16, 12, 600, 130), beams(480, 84, 130), knoll(180, 44, "#6a3585"),
               at(480, 152, tree(GOLD, at(0, 0, jade(), 0.28)), 1.15),
               clouds((390, 152, 0.8), (560, 154, 0.85)), at(384, 116, treasures.bottomless_jar(), 0.46),
               big(556, 150, figure(SPIRIT, Pose("happy", front=120), grounded=False), 0.72, flip=True)]
    return {"normal": banner(180, "#2f6f78", "#9fdfb5", normal), "premium": banner(180, "#54287a", "#f09a5c", premium)}


def draw():
    card_draw = {"map": (680, 1160, treasure_map()), "roller": (740, 56, roller()),
                 **{f"burst_{grade}": (256, 256, burst(grade)) for grade in range(1, 8)},
                 **{f"seal_{stage}": (256, 256, seal(stage)) for stage in (1, 2, 3)}}
    for folder, pictures in (("draw", card_draw), ("pond", pond()), ("rebirth", rebirth())):
        for name, picture in pictures.items():
            save_centred(f"{folder}/{name}", *picture)
    save("draw/hand", 240, 1300, at(-19, 0, hand()))
    save("draw/tile_build", WIDE, 240,
         draw_tile("#6b3a4f", "#e6924f",
                   [at(556, 214, hearth(), 0.7), at(556, 186, cauldron(), 0.7), at(488, 218, jar(), 0.7),
                    at(444, 220, basket(persimmon()), 0.7)]))
    save("draw/tile_staff", WIDE, 240,
         draw_tile("#2f3a78", "#4fa5cf",
                   [big(x, 222, figure(STAFF[who], Pose("happy", front=110)), 0.6, flip=True)
                    for x, who in ((430, "G006"), (498, "G003"), (564, "G008"))]))
    save("draw/tile_shop", WIDE, 160, shop_tile())
    save("pond/back", *PAGE_SIZE, pond_back())
    save("rebirth/sky", *PAGE_SIZE, rebirth_sky())
    save("rebirth/header", WIDE, 240, rebirth_header())
    save("challenge/banner", WIDE, 260, challenge_banner())
    for name, header in pass_headers().items():
        save(f"pass/{name}", WIDE, 180, header)
