"""The score, in G pentatonic and 12/8.

A bar is a string of notes. "E5/~:6" is E5 for six eighths (one when no length is given) with the ornaments of
instruments.py; "-" is a rest.
"""
import re

import numpy as np

from dsp import Track, fade
from instruments import bell, block, drum, flute, gong, rim, whoosh, zither

BAR = 12
EIGHTH = 0.27
# The loop turns round in the hush just before the first beat.
LEAD_IN = 0.06

TUNE = (
    "D5:2 E5 G5~:3 E5:2 D5 B4~:3",
    "A4:2 B4 D5:2 E5 B4/~:6",
    "A4:2 B4 A4 G4 E4 G4~:3 A4:2 B4",
    "D5~:3 B4:2 G4 A4~:5 -",
    "D5:2 E5 G5~:3 A5/:2 G5 E5~:3",
    "G5:2 E5 D5:2 B4 E5/~:6",
    "E5:2 D5 B4:2 G4 A4:2 B4 A4:2 E4",
    "G4~:9 -:3",
)
# The flute's turn with it climbs at the end, towards the middle part.
TUNE_RISING = TUNE[:2] + ("A4:2 B4 D5 B4 A4 G4~:3 A4:2 B4", "D5:2 E5 D5 B4 G4 A4~:5 -") + TUNE[4:6] + (
    "E5:2 G5 E5:2 D5 A4:2 B4 D5:2 E5",
    "G5~:8 -:2 B4 D5",
)
TUNE_ADORNED = (
    "D5 B4 E5 G5~:3 E5 G5 D5 B4~:3",
    "A4 G4 B4 D5:2 E5 B4/~:3 D5 B4 G4",
    TUNE[2],
    "D5 E5 D5 B4:2 G4 A4/~:3 G4 A4 B4",
    "D5 B4 E5 G5~:3 A5 B5 G5 E5~:3",
    "G5 A5 E5 D5:2 B4 E5/~:6",
) + TUNE[6:]
COUNTER = (
    "-:3 B4:3 G4~:6", "E4~:6 G4:2 A4 G4:3", "E4~:9 D4:2 E4", "A4:3 G4:3 D4~:3 E4 G4 A4",
    "B4~:6 D5:3 B4:3", "B4:3 A4:3 G4~:3 A4 B4 D5", "G4~:6 D4~:6", "D4:3 E4:2 D4 B3~:6",
)
MIDDLE = (
    "E5/~:6 G5:3 A5:3",
    "B5/~:5 A5 G5:2 A5 D5~:3",
    "E5~:6 G5:2 E5 D5:3",
    "B4/~:8 -:2 A4 B4",
    "A4:3 E5:3 G5~:5 E5",
    "G5:2 A5 B5~:3 A5:2 G5 E5~:3",
    "G5:3 E5:3 D5:2 E5 G5:3",
    "A5/~:9 -:3",
)
MIDDLE_ANSWERS = (
    "-:12", "-:9 B4 A4 G4", "-:12", "-:3 G4:2 A4 D5~:3 B4>:3",
    "-:12", "-:9 B4 D5 B4", "-:12", "-:3 E5 D5 B4 A4:2 G4 A4 B4 A4",
)
# Between two rounds the zither muses alone, low down.
INTERLUDE = ("B3/~:5 D4 E4~:3 G4:2 E4", "G4~:3 E4:2 D4 E4/~:6", "A3:2 B3 D4:2 E4 A4/~:3 G4:2 E4", "D4~:3 E4 G4 E4 A4~:6")

# A chord is its bass and the three strings broken over it. The harmony has one for each half bar.
CHORDS = {
    "G": ("G2", "D3", "G3", "B3"), "Em": ("E2", "E3", "G3", "B3"), "Am": ("A2", "E3", "A3", "E4"),
    "D": ("D2", "D3", "A3", "D4"), "C": ("C3", "G3", "D4", "E4"), "Bm": ("B2", "D3", "B3", "D4"),
}
TUNE_HARMONY = "G G Em Em Am C D D G G Em Em C D G G"
MIDDLE_HARMONY = "Em Em G Bm C C G G Am Am Em Em C C D D"
INTERLUDE_HARMONY = "Em Em C C Am Am D D"
# Which string of the chord sounds on each eighth of a half bar.
SPARSE, LILTING, FLOWING = "0..2..", "0.12.3", "012321"

# Drum bars: B both heads, O the deep head, T the cane, t the cane lightly, w a wood block.
HUSHED = ("O.....O....t", "O.....O..t.t")
STROLLING = ("B.tO.tO.TO.t", "B.tOttO.TO..")
DANCING = ("B.TOwtO.TOwt", "B.TOttBwTOtt")
STROKES = {
    "O": ((drum(), 0.3, 0),), "T": ((rim(), 0.13, 0.25),), "t": ((rim(370), 0.06, 0.25),),
    "B": ((drum(), 0.36, 0), (rim(), 0.12, 0.25)), "w": ((block("D5"), 0.08, -0.5),), ".": (),
}


def _notes(bars):
    """Yields (start, length, note, ornaments), counting in eighths."""
    for number, text in enumerate(bars):
        at = number * BAR
        for word in text.split():
            note, marks, length = re.fullmatch(r"(-|[A-G]\d)([/>~]*):?(\d*)", word).groups()
            length = int(length or 1)
            if note != "-":
                yield at, length, note, marks
            at += length
        if at != (number + 1) * BAR:
            raise ValueError(f"This bar does not have {BAR} eighths: {text}")


class Band:
    """Plays parts into a looping track from the current bar on, never quite alike in time or touch."""

    def __init__(self, bars):
        self.track = Track(bars * BAR * EIGHTH, loop=True)
        self.bar = 0
        self._dice = np.random.default_rng(12)

    def strike(self, eighth, sound, gain, pan=0.0):
        at = LEAD_IN + (self.bar * BAR + eighth) * EIGHTH + self._dice.uniform(-0.006, 0.006)
        accent = 1 if eighth % 3 == 0 else 0.82
        self.track.add(at, sound, gain * accent * self._dice.uniform(0.9, 1.05), pan)

    def pluck(self, bars, gain):
        for at, length, note, marks in _notes(bars):
            self.strike(at, zither(note, length * EIGHTH + 0.3, marks, seed=self.bar + at), gain, -0.25)

    def blow(self, bars, gain):
        for at, length, note, marks in _notes(bars):
            self.strike(at, flute(note, length * EIGHTH + 0.07, marks, seed=self.bar + at), gain, 0.2)

    def accompany(self, harmony, pattern):
        for half, chord in enumerate(harmony.split()):
            for step, string in enumerate(pattern):
                if string == ".":
                    continue
                # Every string is damped as the chord changes.
                sound = zither(CHORDS[chord][int(string)], (6 - step) * EIGHTH + 0.25, brightness=0.45, seed=half + step)
                self.strike(half * 6 + step, sound, *((0.3, 0) if string == "0" else (0.17, 0.45)))

    def beat(self, rhythm, bars):
        for number in range(bars):
            for step, stroke in enumerate(rhythm[number % len(rhythm)]):
                for sound, gain, pan in STROKES[stroke]:
                    self.strike(number * BAR + step, sound, gain, pan)

    def chime(self, notes):
        """One bell every other bar."""
        for number, note in enumerate(notes.split()):
            self.strike(number * 2 * BAR, bell(note, 2.5), 0.07, (-0.6, 0.6)[number % 2])


def theme():
    band = Band(36)

    band.pluck(TUNE, 0.56)
    band.accompany(TUNE_HARMONY, LILTING)
    band.beat(STROLLING, 8)

    band.bar = 8
    band.blow(TUNE_RISING, 0.22)
    band.pluck(COUNTER, 0.32)
    band.accompany(TUNE_HARMONY, LILTING)
    band.beat(STROLLING, 8)

    band.bar = 16
    band.strike(0, gong("E3", 5), 0.18)
    band.blow(MIDDLE, 0.19)
    band.pluck(MIDDLE_ANSWERS, 0.42)
    band.accompany(MIDDLE_HARMONY, FLOWING)
    band.beat(HUSHED, 8)
    band.chime("B5 G6 E6 G6")

    band.bar = 24
    band.strike(0, gong("G3", 4), 0.16)
    band.pluck(TUNE_ADORNED, 0.54)
    band.blow(COUNTER[:7] + ("D4:3 E4:2 D4 G4~:6",), 0.14)
    band.accompany(TUNE_HARMONY, LILTING)
    band.beat(DANCING, 8)
    band.chime("G6 E6 D6 E6")

    band.bar = 32
    band.pluck(INTERLUDE, 0.5)
    band.accompany(INTERLUDE_HARMONY, SPARSE)
    band.beat(HUSHED, 3)
    return band.track.reverberate(0.32, 1.8)


def rebirth():
    """The lotus opens: strings climb ever faster into the white light at five seconds, and bells float down."""
    bloom = 5.0
    track = Track(12)
    track.add(0, gong("E2", 5), 0.5)
    climb = "E3 B3 E4 G3 D4 G4 A3 E4 A4 B3 G4 B4 D4 A4 D5 E4 B4 E5 G4 D5 G5 A4 B4 D5 E5 G5 A5 B5".split()
    for step, note in enumerate(climb):
        share = step / len(climb)
        track.add(bloom * share ** 0.68, zither(note, 1.3, seed=step), 0.25 + 0.15 * share, share - 0.5)
    for at, note, seconds in ((0.8, "B4", 1.5), (2.2, "D5", 1.1), (3.2, "E5", 1), (4.1, "A5", 0.95), (bloom, "B5", 3)):
        track.add(at, flute(note, seconds, "~"), 0.2, 0.2)
    track.add(2.6, whoosh(3.2, 700, 4200), 0.07)
    track.add(bloom, gong("G2", 6), 0.5)
    for step, note in enumerate("G3 D4 G4 B4 D5".split()):
        track.add(bloom + 0.03 * step, zither(note, 4, "~"), 0.22, -0.3)
    for step, note in enumerate("G6 E6 D6 B5 D6 A5 B5 G5".split()):
        track.add(bloom + 0.3 * step + 0.03 * step * step, bell(note, 3), 0.2 - 0.012 * step, 0.5 * (-1) ** step)
    return fade(track.reverberate(0.55, 3), 0.01, 1.5)
