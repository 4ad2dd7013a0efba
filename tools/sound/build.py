#!/usr/bin/python3
"""Plays and records data/audio. Usage: tools/sound/build.py [clip ...]"""
import subprocess
import sys
from pathlib import Path

import numpy as np

import music
from dsp import RATE, loudness
from effects import effects

FOLDER = Path(__file__).resolve().parents[2] / "data" / "audio"
# Leaves room for the encoder's overshoot and for sounds that fall together.
CEILING = 0.7
MUSIC_LEVEL = -19
# How many seconds the ear averages over.
MUSIC_WINDOW, EFFECT_WINDOW = 3, 0.15


def record(name, sound, level, window, quality):
    gain = min(10 ** ((level - loudness(sound, window)) / 20), CEILING / np.abs(sound).max())
    samples = np.round(sound * gain * 32767).astype("<i2")
    # A fixed serial number keeps the file the same from one run to the next.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", f"--output={FOLDER / name}.ogg", "-"], input=samples.tobytes(), check=True)


def main(wanted):
    clips = {name: (effect.render, effect.level, EFFECT_WINDOW, 6) for name, effect in effects().items()}
    clips["BGM01"] = (music.theme, MUSIC_LEVEL, MUSIC_WINDOW, 5)
    clips["Rebirth"] = (music.rebirth, MUSIC_LEVEL + 1, MUSIC_WINDOW, 5)
    if unknown := set(wanted) - set(clips):
        sys.exit(f"No such clip: {', '.join(sorted(unknown))}. The clips are: {', '.join(sorted(clips))}")
    FOLDER.mkdir(exist_ok=True)
    for name in wanted or clips:
        render, *settings = clips[name]
        record(name, render(), *settings)


if __name__ == "__main__":
    main(sys.argv[1:])
