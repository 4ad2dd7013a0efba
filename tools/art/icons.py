"""The interface's icons and the particles, each drawn about its middle."""
from props import *

PALE = "#cfd3ec"


def mark(d, colour=CREAM, width=13):
    return cord(d, colour, width, 3.5)


def badge(colour, *parts):
    return [circle(0, 0, 41, shade(colour), 4), circle(0, -2.5, 36, colour, 0), parts]


def arrow(colour):
    return [path("M-36 -14 H0 V-34 L38 0 L0 34 V14 H-36Z", colour, 4), shine("M-28 -6 H7 V-17")]


def bolt():
    return path("M10 -42 L-28 8 H-4 L-12 42 L28 -10 H4Z", LANTERN, 4)


def finger():
    return [path("M-19 8 V-31 C-19 -43 -1 -43 -1 -31 V-12 Q8 -18 12 -8 Q21 -13 24 -3 Q35 -6 35 6 Q36 22 26 32 H-10 "
                 "L-33 8 C-38 -2 -28 -6 -19 8Z", CREAM, 4), line("M-1 -12 V2 M12 -8 V4 M24 -3 V6", INK, 2.5),
            rect(-14, 30, 43, 13, ROSE, 4, 4)]


def house():
    return [rect(-30, -8, 60, 40, PAPER), window(-23, 6, 19, 18), rect(4, 5, 18, 27, WOOD, 2, 2.5),
            at(0, 39, plinth(76, 9)), at(0, -2, roof(91, 27, "#6878b8"))]


def hostess():
    hair = "#4a3050"
    return [circle(-22, -24, 14, hair), mark("M-38 -17 L-8 -38", JADE, 3), circle(2, 2, 36, hair),
            path("M-28 8 Q-6 2 2 -16 Q10 2 32 8 C32 46 -28 46 -28 8Z", SKIN, 2.5),
            at(2, 0, mirrored(ellipse(12, 13, 3.6, 5, INK, 0), ellipse(20, 22, 5, 3, PINK, 0))),
            path("M-4 23 H8 Q2 35 -4 23Z", ROSE, 1.5), line("M14 -24 q10 4 14 13", light(hair, 0.3), 4)]


def pouch():
    return [path("M-12 -18 L-24 -38 Q0 -30 24 -38 L12 -18Z", PINK),
            path("M-12 -20 C-52 4 -44 40 0 40 C44 40 52 4 12 -20Z", ROSE, 4), mark("M-14 -19 H14", GOLD, 4),
            at(0, 13, jade(), 0.5)]


def fox_mask():
    return [mirrored(path("M8 -22 L34 -42 Q42 -20 34 0Z", CREAM, 4), path("M19 -22 L31 -32 L32 -14Z", RED, 0)),
            path("M0 40 Q-14 28 -42 12 C-36 -38 36 -38 42 12 Q14 28 0 40Z", CREAM, 4),
            mirrored(line("M10 7 Q16 -3 27 -3", INK, 4.5), line("M20 16 l11 -5", RED, 3.5)),
            path("M0 -21 Q9 -10 0 -3 Q-9 -10 0 -21Z", RED, 0), ellipse(0, 29, 5, 4, INK, 0)]


def card(colour, face=""):
    return [rect(-24, -34, 48, 68, CREAM, 7, 3.5), rect(-18, -28, 36, 56, colour, 4, 0), face]


def money():
    ticket = [path("M-40 -24 H40 V-8 A8 8 0 0 0 40 8 V24 H-40 V8 A8 8 0 0 0 -40 -8Z", "#b184f0", 4),
              line("M20 -17 v5 m0 7 v9 m0 8 v5", CREAM, 3), at(-8, 1, star(16, ink=2.5))]
    return {"hotteok": [at(0, 8, hotteok()), mirrored(at(13, -22, steam(), 0.55))],
            "jade": at(0, 0, jade(), 1.08), "lotus": at(0, 29, lotus(), 1), "ticket": at(0, 0, ticket, 1, -14)}


def tabs():
    return {"tab_build": house(), "tab_food": hostess(),
            "tab_tool": [at(0, 0, arrow(SKY), 1.05, -90), sparkles((32, 22, 11), (-31, -28, 9), fill=LANTERN)],
            "tab_rebirth": [path("M-38 26 Q0 10 38 26 Q0 52 -38 26Z", JADE), at(0, 24, lotus(), 1.02)],
            "tab_shop": pouch()}


def marks():
    return {
        "close": mark("M-25 -25 L25 25 M25 -25 L-25 25"),
        "check": mark("M-30 2 L-9 24 L31 -23", "#6fe0a0"),
        "lock": [mark("M-17 -4 V-17 C-17 -42 17 -42 17 -17 V-4", PALE, 8), rect(-31, -8, 62, 48, GOLD, 10, 4),
                 circle(0, 10, 7, INK, 0), line("M0 12 V26", INK, 6), shine("M-22 2 V18")],
        "info": badge(BLUE, circle(0, -20, 6.5, CREAM, 0), line("M0 -2 V21", CREAM, 11)),
        "question": [mark("M-18 -18 C-18 -42 22 -40 19 -16 C17 -4 0 -6 0 10", width=11), circle(0, 34, 8, CREAM, 3.5)],
        "arrow": arrow(CREAM), "arrow_up": at(0, 0, arrow(CREAM), 1, -90),
        "plus": mark("M-29 0 H29 M0 -29 V29"),
        "star": [at(0, 4, star(45, ink=4)), shine("M-22 -4 L-9 -6 L-2 -20")],
        "finger": finger(),
        "pointer": path("M-10 -40 L40 8 H18 L29 33 L14 40 L4 15 L-10 30Z", CREAM, 4),
        "red_dot": [circle(0, 0, 38, RED, 9), circle(-12, -13, 9, WHITE, 0, 0.8)],
        "warning": [path("M-7 -35 Q0 -45 7 -35 L41 26 Q45 37 33 37 H-33 Q-45 37 -41 26Z", AMBER, 4),
                    line("M0 -16 V8", INK, 9), circle(0, 24, 5.5, INK, 0)],
        "menu": mark("M-28 -25 H28 M-28 0 H28 M-28 25 H28", width=9),
        "list": [[rect(-39, y, 78, 32, CREAM, 7), rect(-32, y + 7, 22, 18, AMBER, 4, 0),
                  line(f"M-1 {y + 11} h30 m-30 10 h18", ROW, 4)] for y in (-36, 4)],
        "collection": [at(x, y, [rect(-18, -18, 36, 36, colour, 8), face]) for x, y, colour, face in (
            (-21, -21, ROSE, star(12, ink=2)), (21, -21, AMBER, at(0, 0, flower(CREAM), 0.9)),
            (-21, 21, JADE, sparkle(12)), (21, 21, SKY, at(0, 0, heart(ink=6), 0.32)))],
        "compact": [[rect(-39, y, 78, 16, CREAM, 5), circle(-28, y + 8, 4, AMBER, 0),
                     line(f"M-16 {y + 8} h44", ROW, 3)] for y in (-40, -19, 2, 23)],
        "refresh": [mark("M27 16 A30 30 0 1 1 20 -22", width=10), polygon([(38, -36), (38, -2), (4, -8)], CREAM, 3.5)],
        "play": path("M-24 -34 L36 0 L-24 34Z", CREAM, 4),
    }


def features():
    return {
        "settings": [around(8, rect(-8, -42, 16, 20, PALE, 4, 4)), circle(0, 0, 31, PALE, 4),
                     around(8, rect(-6, -38, 12, 14, PALE, 2, 0)), circle(0, 0, 13, ROW, 4)],
        "achievements": [mirrored(mark("M22 -27 C48 -32 40 2 16 2", GOLD, 4)), rect(-6, 8, 12, 22, shade(GOLD)),
                         path("M-26 -38 H26 C28 28 -28 28 -26 -38Z", GOLD, 4), rect(-23, 27, 46, 14, WOOD, 4, 4),
                         at(0, -14, star(14, CREAM, 0))],
        "album": [rect(-29, -35, 64, 76, CREAM, 5, 4), rect(-35, -41, 64, 76, BLUE, 5, 4),
                  line("M-22 -39 V33 M-33 -26 h11 m-11 15 h11 m-11 15 h11 m-11 15 h11", CREAM, 2.5),
                  rect(6, -32, 15, 36, PAPER, 2, 2.5), at(-3, 18, flower())],
        "axe": at(8, 3, axe(), 0.98, 28),
        "booster": [rect(-8, -43, 16, 12, WOOD, 3), blob(((0, -17, 18), (0, 16, 28)), FLAME, 4),
                    mark("M-13 -6 H13", JADE, 3), at(0, 19, bolt(), 0.46), shine("M-19 14 q1 -8 6 -11")],
        "challenge": fox_mask(),
        "cards": [at(-13, -1, card(BLUE), 1, -15), at(13, 3, card(ROSE, star(16, ink=2.5)), 1, 12)],
        "growth_pass": [rect(-29, -34, 58, 68, PAPER, 0, 4), rect(-38, -42, 76, 12, ROSE, 6),
                        rect(-38, 30, 76, 12, ROSE, 6),
                        line("M0 21 V2", PINE, 4), at(0, 6, mirrored(at(0, 0, leaf(), 1, 42)))],
        "gift": [mirrored(path("M0 -18 C6 -50 42 -40 26 -20Z", GOLD)), rect(-32, -6, 64, 46, ROSE, 6, 4),
                 rect(-38, -20, 76, 19, light(ROSE, 0.2), 5, 4), rect(-8, -20, 16, 60, GOLD)],
        "enhance": [at(-5, -2, house(), 0.9), at(26, 22, arrow("#6fe0a0"), 0.55, -90)],
        "wall": [at(x, y, rock(shade(STONE, tone)), 0.88) for x, y, tone in (
            (-26, 35, 0.15), (26, 35, 0.2), (0, 37, 0), (-16, 14, 0), (16, 14, 0.1), (0, -8, 0))],
    }


def measures():
    return {
        "clock": badge(AMBER, circle(0, 0, 30, CREAM), around(4, line("M0 -25 v3", WOOD, 3)),
                       line("M0 -17 V0 L13 9", INK, 5)),
        "heart": at(0, -1, heart(), 1.18),
        "power": [at(0, 0, star(46, SCARLET, 3, 9, 0.72)), star(35, LANTERN, 0, 9, 0.72),
                  at(0, 0, hotteok(), 0.6, -20)],
        "speed": [mark("M-30 -27 L-6 0 L-30 27", SKY, 11), mark("M6 -27 L30 0 L6 27", light(SKY), 11)],
        "fever": at(0, 42, flame(), 1.08),
    }


def options():
    return {
        "share": [mark("M24 -26 L-24 0 L24 26", width=5),
                  [circle(x, y, 14, SKY, 4) for x, y in ((24, -26), (-24, 0), (24, 26))]],
        "profile": [path("M-33 40 C-34 0 34 0 33 40Z", BLUE, 4), line("M-9 14 L4 30 M9 14 L0 24", CREAM, 4),
                    circle(0, -8, 21, SKIN, 4), rect(-14, -42, 28, 22, IRON, 5), ellipse(0, -20, 36, 6, IRON),
                    mirrored(circle(8, -3, 2.6, INK, 0))],
        "cloud": at(0, 5, cloud(ink=4), (0.8, 1.1)),
        "sound": [path("M-39 -14 H-22 L2 -33 V33 L-22 14 H-39Z", CREAM, 4),
                  mark("M16 -12 Q24 0 16 12 M28 -25 Q46 0 28 25", SKY, 4)],
        "music": [mark("M-12 24 V-26 L30 -35 V16", width=6), ellipse(-23, 26, 15, 12, PINK, 4),
                  ellipse(19, 18, 15, 12, PINK, 4)],
        "moon": [crescent(ink=4), at(26, -20, sparkle(14, CREAM, 2))],
        "globe": badge(SKY, ellipse(0, 0, 18, 40, "none"), line("M-37 -14 H37 M-37 14 H37", INK, 3)),
        "mail": [rect(-41, -29, 82, 58, CREAM, 7, 4), line("M-37 -24 L0 8 L37 -24", INK, 3.5), circle(0, 7, 9, RED)],
    }


def skills():
    rising = at(27, -22, arrow("#6fe0a0"), 0.52, -90)
    return {
        "skill_1": [at(-6, -16, hotteok(syrup=None), 0.85), at(6, 14, finger(), 0.72), at(31, -20, bolt(), 0.52)],
        "skill_2": [[at(-5, y, hotteok(), 0.78) for y in (17, 3, -11)], rising],
        "skill_3": [at(-22, 44, flame(), 0.5), at(14, 44, flame(), 0.5), at(-4, 24, cauldron("#7a75a0"), 0.8), rising],
        "skill_4": [at(0, 44, flame(SCARLET, AMBER), (1.3, 1.1)), at(0, 14, hostess(), 0.7)],
    }


def particles():
    return {
        "sparkle": sparkle(30, WHITE), "star": at(0, 2, star(30, WHITE, 0)),
        "puff": blob(((-13, 6, 16), (12, 8, 16), (0, -9, 18)), WHITE, 0),
        "steam": at(0, 24, steam(), 1.5), "confetti": path("M-20 -12 Q0 -20 20 -10 V12 Q0 2 -20 10Z", WHITE, 0),
        "streak": ellipse(0, 0, 31, 3, WHITE, 0),
        "petal": [path("M0 26 C-30 4 -18 -26 -6 -26 L0 -17 L6 -26 C18 -26 30 4 0 26Z", PINK, 0), shine("M0 14 V-4")],
        "heart": at(0, -1, heart(), 0.75),
        "crumb": [path("M-18 -6 L-4 -19 L17 -11 L19 9 L-2 19 L-16 11Z", DOUGH), circle(3, 2, 7, "#dd8f36", 0)],
        "wisp": [glow(0, 2, 30, SKY), at(0, 20, flame(SKY, CREAM, 0), 0.5)],
    }


def lights():
    return {"glow": glow(0, 0, 127, WHITE, 1),
            "ring": line("M-118 0 A118 118 0 0 1 118 0 A118 118 0 0 1 -118 0Z", WHITE, 12),
            "rays": rays(126, radial(0, 0, 126, (0, WHITE), (1, WHITE, 0)))}


def draw():
    icons = money() | tabs() | marks() | features() | measures() | options() | skills()
    for folder, size, pictures in (("ui", 96, icons), ("fx", 64, particles()), ("fx", 256, lights())):
        for name, picture in pictures.items():
            save(f"{folder}/{name}", size, size, at(size / 2, size / 2, picture))
