"""The logo in its six languages. English is drawn here; the others are font outlines (needs python3-fonttools)."""
from props import *

# Letter: its width and its pen strokes. The baseline is y = 0 and small letters are 50 high.
LETTERS = {
    "V": (66, "M-6 -74 Q4 -80 9 -66 L30 0 Q44 -50 62 -78"),
    "T": (50, "M-6 -70 Q28 -80 64 -76 M28 -74 Q31 -36 27 0"),
    "a": (50, "M42 -36 C24 -62 -4 -42 1 -18 C6 8 36 4 42 -20 M43 -48 Q40 -10 47 0"),
    "e": (44, "M3 -24 Q24 -20 42 -30 C38 -58 0 -54 1 -24 C2 2 26 4 40 -5"),
    "k": (42, "M3 -78 V0 M36 -50 Q22 -32 5 -26 M16 -30 Q28 -8 40 0"),
    "l": (12, "M3 -78 V-14 Q3 0 12 0"),
    "n": (44, "M2 -48 V0 M3 -28 C14 -56 42 -54 42 -28 V0"),
    "r": (32, "M2 -48 V0 M3 -26 Q14 -52 32 -47"),
    "s": (36, "M33 -45 C10 -56 -8 -36 16 -26 C46 -16 28 10 1 -4"),
    "v": (44, "M0 -48 L21 0 Q36 -26 43 -48"),
    "'": (0, "M0 -80 Q4 -70 -3 -62"),
}
PEN, GAP = 17, 21

FONTS = "/usr/share/fonts/"
CJK = FONTS + "opentype/noto/NotoSansCJK-Bold.ttc"
# Language: the font, its number in the file and the two lines. Arabic is given shaped, from left to right.
NAMES = {
    "ko": (FONTS + "truetype/nanum/NanumSquareRoundB.ttf", 0, "벨카의", "주막"),
    "ja": (FONTS + "opentype/mplus/Mplus1-Bold.otf", 0, "ヴェルカの", "茶屋"),
    "zhs": (CJK, 2, "薇尔卡的", "客栈"),
    "zht": (CJK, 3, "薇爾卡的", "客棧"),
    "ar": (FONTS + "truetype/noto/NotoSansArabic-Bold.ttf", 0, "\ufee5\ufe8e\ufea7", "\ufe8e\ufedc\ufee0\ufef4\ufed3"),
}


def lettering(glyphs, colours, weight):
    """`glyphs` paints the whole line given a colour and a stroke width; it is laid down from shadow to face."""
    top, bottom = colours
    return [at(0, 6, glyphs(INK, weight + 12)), glyphs(INK, weight + 12), at(0, 3, glyphs(shade(bottom, 0.35), weight)),
            glyphs(top, weight)]


def drawn(word, colours):
    starts = [sum(LETTERS[letter][0] + GAP for letter in word[:i]) for i in range(len(word) + 1)]
    left = -(starts[-1] - GAP) / 2

    def glyphs(colour, width):
        return [at(left + x, 2.5 * (-1) ** i, line(LETTERS[letter][1], colour, width), 1, 2 * (-1) ** i)
                for i, (x, letter) in enumerate(zip(starts, word))]
    return lettering(glyphs, colours, PEN)


def typeset(word, colours, file, number, size):
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.ttLib import TTFont
    font = TTFont(file, fontNumber=number)
    shapes, scale = font.getGlyphSet(), size / font["head"].unitsPerEm
    pen, x = SVGPathPen(shapes, ntos=num), 0
    for character in word:
        shape = shapes[font.getBestCmap()[ord(character)]]
        shape.draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += shape.width * scale

    def glyphs(colour, width):
        return at(-x / 2, 0, [line(pen.getCommands(), colour, width), path(pen.getCommands(), colour, 0)])
    return lettering(glyphs, colours, 1.5)


def emblem(upper, lower):
    board = [rect(-214, 0, 428, 222, shade(WOOD, 0.35), 26, 5), rect(-214, 0, 428, 214, WOOD, 26, 5),
             rect(-200, 10, 400, 192, "#8c2450", 18, 3), rect(-193, 16, 386, 179, "#a82a5e", 13, 0)]
    return at(280, 88, [board, mirrored(at(242, -8, lantern(), 1.3)), at(0, 8, roof(390, 40, "#5b6cb5"), 1.4),
                        at(0, -50, hotteok(), 0.95), at(-204, 205, cloud(), 0.95),
                        at(204, 205, cloud(), 0.95, flip=True),
                        at(0, 102, upper), at(0, 188, lower)])


def draw():
    cream, gold = (CREAM, "#e8b9a0"), (LANTERN, FLAME)
    save("title/logo_en", 560, 320,
         emblem(at(0, -8, drawn("Velka's", cream), 0.82), at(0, -6, drawn("Tavern", gold), 0.82)))
    for language, (file, number, first, second) in NAMES.items():
        size = min(82, 360 / len(first))
        save(f"title/logo_{language}", 560, 320, emblem(at(0, -13, typeset(first, cream, file, number, size)),
                                                        at(0, -13, typeset(second, gold, file, number, 82))))
