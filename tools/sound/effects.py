"""Every effect, in the theme's scale so that any of them sits well over the music."""
from dataclasses import dataclass

import numpy as np

from dsp import Track, fade, highpass
from instruments import (bar, bell, block, bubble, drum, flute, gong, rim, rustle, small_gong, stone, whoosh, zither)

# Levels in dB: the more often a sound is heard, the softer it is.
CONSTANT, FREQUENT, NOTICE, FANFARE = -27, -23, -19, -17


@dataclass
class Effect:
    seconds: float
    level: float
    events: list  # of (start, sound, gain)
    room: float = 0.2

    def render(self):
        track = Track(self.seconds)
        for event in self.events:
            track.add(*event)
        mono = track.reverberate(self.room, min(self.seconds, 1.2)).mean(axis=1)
        # A moment of silence in front takes up the encoder's pre-echo.
        return np.pad(fade(highpass(mono, 45), 0.001, self.seconds * 0.3), 128)


def run(instrument, notes, start, gap, ring, gain=1.0):
    """Notes one after another, `gap` seconds apart."""
    return [(start + step * gap, instrument(note, ring), gain) for step, note in enumerate(notes.split())]


def roll(start, end, strokes, gain):
    """A drum roll that quickens and grows."""
    return [(start + (end - start) * (n / strokes) ** 0.8, rim() if n % 2 else drum(0.2, 130),
             gain * (0.4 + 0.6 * n / strokes)) for n in range(strokes)]


def bubbles(start, seconds, count, low, high, gain):
    scatter = np.random.default_rng(count).uniform(0.75, 1.3, (count, 2))
    return [(start + seconds * (n + late - 0.75) / count, bubble(hertz * size), gain * late)
            for n, (hertz, (size, late)) in enumerate(zip(np.geomspace(low, high, count), scatter))]


def interface():
    return {
        "Btn": Effect(0.1, FREQUENT, [(0, block("G5", 0.09), 1), (0, bar("G4", 0.07), 0.35)], 0.05),
        "PopupOn": Effect(0.26, FREQUENT, run(bar, "D5 A5", 0, 0.055, 0.18) + [(0, whoosh(0.14, 700, 2000), 0.2)]),
        "PopupOff": Effect(0.22, FREQUENT, run(bar, "E5 G4", 0, 0.05, 0.15) + [(0, whoosh(0.12, 1600, 600), 0.2)]),
        "Upgrade": Effect(0.45, FREQUENT + 2, run(zither, "G4 D5 G5", 0, 0.045, 0.3) + [(0.09, bell("G6", 0.35), 0.25)]),
        "Progress": Effect(0.55, NOTICE, run(bar, "G4 A4 B4 D5 E5 G5 A5 B5", 0, 0.04, 0.22)),
        "Camera": Effect(0.24, FREQUENT, [(0, rustle(0.04, 1800, 7000), 1), (0, block("B6", 0.025), 0.6),
                                          (0.09, rustle(0.09, 900, 5000, 4), 1), (0.09, block("E6", 0.04), 0.7)], 0.08),
        "Paper": Effect(0.7, FREQUENT, [(0, rustle(0.25, 900, 4500, 1), 0.6), (0.14, rustle(0.45, 1300, 6000, 6), 1),
                                        (0, whoosh(0.55, 500, 1300), 0.3), (0.52, block("D4", 0.08), 0.3)], 0.1),
    }


def tavern():
    return {
        # A pat on soft dough, over before the next tap.
        "Product": Effect(0.085, CONSTANT, [(0, bubble(587, 0.08), 1), (0, drum(0.06, 196), 0.4),
                                            (0.004, rustle(0.05, 2000, 5000), 0.05)], 0.03),
        "Hit01": Effect(0.12, CONSTANT + 1, [(0, drum(0.11, 247), 1), (0, rustle(0.05, 600, 2400, 2), 0.5)], 0.05),
        "Hitwood": Effect(0.26, FREQUENT + 2, [(0, block("G3", 0.18), 1), (0, drum(0.2, 110), 0.6),
                                               (0.03, block("E4", 0.08), 0.5), (0, rustle(0.16, 500, 3000, 3), 0.5)]),
        "Get": Effect(0.18, CONSTANT + 1, [(0, stone("E6", 0.17), 1)], 0.1),
        "SkillOn": Effect(0.9, NOTICE, run(zither, "D4 E4 G4 A4 B4 D5", 0, 0.03, 0.3, 0.6) + [
            (0, whoosh(0.3, 500, 3000), 0.4), (0.2, flute("A5", 0.5, "/"), 0.5), (0.2, drum(0.3), 0.6)]),
        "SkillOff": Effect(0.55, FREQUENT + 1, run(zither, "D5 B4", 0, 0.07, 0.2, 0.7) + [
            (0.14, zither("A4", 0.4, ">"), 0.8), (0, whoosh(0.35, 2400, 500), 0.35)]),
        "FeverOn": Effect(1.2, FANFARE, run(small_gong, "D5 D5 D5", 0, 0.1, 0.16, 0.55) + [
            (0, drum(0.3), 0.7), (0.3, drum(), 0.9), (0.3, small_gong("G5", 0.8), 0.8), (0.3, flute("G5", 0.6, "~"), 0.3)]),
        "RewardAppear": Effect(1.2, NOTICE - 2, run(flute, "B5 D6 B5 E6", 0, 0.1, 0.14, 0.5) + run(
            bell, "G6 E6 A6", 0.38, 0.11, 0.6, 0.45), 0.4),
    }


def fanfares():
    return {
        "Victory": Effect(1.3, NOTICE, run(zither, "D4 G4 A4", 0, 0.1, 0.3, 0.8) + [
            (0, rim(), 0.35), (0.3, drum(), 0.6), (0.3, zither("D5", 1, "~"), 0.9), (0.3, zither("B4", 0.9), 0.5),
            (0.3, bell("G5"), 0.2)]),
        "VictoryBoss": Effect(2.3, FANFARE, run(zither, "G3 D4 G4 B4 D5 E5", 0, 0.11, 0.4, 0.7) + run(
            flute, "B4 D5 E5", 0.33, 0.11, 0.15, 0.4) + roll(0, 0.66, 6, 0.5) + [
            (0.66, flute("G5", 1.1, "~"), 0.5), (0.66, gong("G2", 1.6), 0.6), (0.66, zither("B4", 1.4), 0.6)], 0.3),
        "HurdleStart": Effect(2, FANFARE, roll(0, 0.6, 9, 0.8) + [
            (0, drum(0.4, 72), 0.8), (0.6, gong("E2", 1.4), 0.9), (0.6, small_gong("E5"), 0.4),
            (0.6, zither("E3", 1.2, "/~"), 0.7), (0.6, flute("B5", 0.7, "/"), 0.25)], 0.3),
        "HurdleVictory": Effect(2.8, FANFARE, run(flute, "D5 E5 G5", 0, 0.12, 0.16, 0.5) + run(
            flute, "A5 G5 A5", 0.48, 0.12, 0.16, 0.5) + run(small_gong, "G5 G5 G5", 0, 0.48, 0.4, 0.3) + run(
            zither, "G3 D4 G4 D5 G5", 0.96, 0.025, 1.6, 0.45) + run(bell, "D6 E6 G6", 1.3, 0.12, 1, 0.2) + [
            (0, drum(), 0.7), (0.48, drum(), 0.7), (0.96, drum(), 0.8), (0.96, flute("B5", 1.2, "/~"), 0.5)], 0.3),
        # The knocks follow the banner's bounces.
        "HurdleLose": Effect(2, NOTICE, run(zither, "B4 A4 G4", 0, 0.24, 0.4, 0.8) + [
            (0.73, zither("E4", 1.2, ">~"), 0.9), (0.73, zither("E3", 1.2, ">"), 0.5), (0.36, drum(0.4, 75), 0.7),
            (0.73, drum(0.3, 75), 0.4), (0.91, drum(0.2, 75), 0.2)], 0.3),
    }


def rewards():
    return {
        "AchieveBtn": Effect(0.7, NOTICE, [(0, block("D4"), 0.9), (0, drum(0.2, 147), 0.6)] + run(
            bell, "A5 D6", 0.06, 0.09, 0.5, 0.6)),
        "GetAchieve": Effect(1.5, NOTICE, run(bell, "G5 D6 B5", 0, 0.12, 0.5, 0.6) + [
            (0.36, bell("G6", 1.1), 0.6), (0.36, zither("G4", 1, "~"), 0.7), (0.36, flute("D5", 0.7, "~"), 0.25)], 0.3),
        "GetReward": Effect(1.2, NOTICE, run(zither, "G4 A4 B4 D5 E5 G5 A5", 0, 0.035, 0.6, 0.6) + run(
            bell, "B5 D6", 0.26, 0.06, 0.8, 0.45), 0.3),
        "GetJade": Effect(0.8, NOTICE - 2, run(stone, "B6 E6 G6 D6 A6 B6", 0, 0.055, 0.4), 0.3),
        "Grade1": Effect(0.7, NOTICE - 2, run(bar, "G5", 0, 0, 0.3) + run(bell, "B5", 0.07, 0, 0.6, 0.7)),
        "Grade2": Effect(1.1, NOTICE, run(bell, "A5 D6 E6", 0, 0.07, 0.9, 0.6) + run(zither, "D4 A4", 0, 0.03, 0.9), 0.3),
        "Grade3": Effect(1.9, FANFARE, run(bell, "G5 B5 D6 E6 G6 A6 B6", 0, 0.06, 1.2, 0.4) + run(
            zither, "G3 D4 B4", 0, 0.03, 1.4, 0.6) + [(0, gong("G3", 1.8), 0.7), (0, drum(), 0.6)], 0.35),
    }


def pond():
    return {
        "Throw": Effect(0.5, FREQUENT, [(0, whoosh(0.24, 450, 1900), 1), (0.16, whoosh(0.16, 900, 1500, 1), 0.45),
                                        (0.29, whoosh(0.16, 1200, 700, 2), 0.25)], 0.1),
        "WaterFall": Effect(0.9, NOTICE, [(0, bubble(260, 0.2), 1), (0.01, rustle(0.55, 700, 6000, 8), 0.8)] + bubbles(
            0.12, 0.5, 8, 1400, 700, 0.22)),
        "WaterUp": Effect(1.4, NOTICE, bubbles(0, 0.9, 20, 300, 1400, 0.5) + [
            (0, whoosh(1.1, 300, 1500, 5), 0.4), (0.75, rustle(0.5, 1200, 6000, 9), 0.4)], 0.3),
        # These two swell with the light that rises from the water.
        "DailyGrade3": Effect(2.7, NOTICE, run(zither, "D4 G4 E4 A4 G4 B4 A4 D5 B4 E5", 0, 0.145, 0.5, 0.5) + run(
            bell, "G5 D6", 1.45, 0.05, 1.2, 0.55) + [(1.45, zither("G4", 1.2, "~"), 0.6)], 0.4),
        "DailyGrade5": Effect(4.4, FANFARE, roll(0, 2.3, 28, 0.4) + run(
            zither, "D3 E3 G3 A3 B3 D4 E4 G4 A4 B4 D5 E5 G5 A5", 0.2, 0.15, 0.5, 0.4) + run(
            bell, "G6 D6 E6 B5 D6 G6", 2.3, 0.13, 1.3, 0.3) + [
            (2.3, gong("G2", 2.1), 0.7), (2.3, flute("B5", 1.4, "/~"), 0.35), (1.3, whoosh(1.3, 600, 4000), 0.15)], 0.4),
    }


def effects():
    return interface() | tavern() | fanfares() | rewards() | pond()
