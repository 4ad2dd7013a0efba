#!/usr/bin/python3
"""Measures the clips in data/audio as a listener would meet them. Usage: tools/sound/measure.py [clip ...]

For each clip: its length, its peak, its loudness (the loudest 0.4 s, weighted about as a loudness meter weighs
it, in LUFS; and the gauge that build.py sets the levels by), the largest step between neighbouring samples near
its ends next to the largest one inside, and how loud its first and last samples are. Then the two tunes' whole
loudness, the clips most alike, and how the theme's end meets its start.
"""
import subprocess
import sys

import numpy as np
from scipy import signal

from build import EFFECT_WINDOW, FOLDER, MUSIC_WINDOW
from dsp import RATE, loudness

MUSIC = ("BGM01", "Rebirth")


def decode(path):
    channels = 2 if "Channels: 2" in subprocess.run(["ogginfo", path], capture_output=True, text=True).stdout else 1
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def k_weighted(sound):
    """Near enough the broadcast weighting: 4 dB more above about 1.7 kHz, and nothing below about 38 Hz."""
    highs = signal.lfilter(*signal.butter(2, 1682, "highpass", fs=RATE), sound, axis=0)
    boosted = sound + (10 ** (4 / 20) - 1) * highs
    return signal.lfilter(*signal.butter(2, 38, "highpass", fs=RATE), boosted, axis=0)


def momentary_max(sound):
    """The loudest 0.4 s, in LUFS, as a meter would show it; a shorter clip is heard with the silence after it."""
    size = round(0.4 * RATE)
    power = (k_weighted(np.pad(sound, ((0, max(0, size - len(sound))), (0, 0)))) ** 2).sum(axis=1)
    energy = np.cumsum(np.pad(power, (1, 0)))
    return -0.691 + 10 * np.log10((energy[size:] - energy[:-size]).max() / size)


def integrated(sound):
    """The whole clip's loudness in LUFS, leaving out its silences: blocks of 0.4 s, gated at -70 and 10 below."""
    size = round(0.4 * RATE)
    energy = np.cumsum(np.pad((k_weighted(sound) ** 2).sum(axis=1), (1, 0)))
    blocks = (energy[size::size // 4] - energy[:-size:size // 4][:len(energy[size::size // 4])]) / size
    blocks = blocks[blocks > 10 ** ((-70 + 0.691) / 10)]
    blocks = blocks[blocks > blocks.mean() / 10]
    return -0.691 + 10 * np.log10(blocks.mean())


def alike(first, second):
    """The peak of their normalised cross-correlation: 1 for the same sound, near 0 for unrelated ones."""
    peak = np.abs(signal.correlate(first, second, method="fft")).max()
    return peak / (np.linalg.norm(first) * np.linalg.norm(second))


def main(wanted):
    clips = {path.stem: decode(path) for path in sorted(FOLDER.glob("*.ogg")) if not wanted or path.stem in wanted}
    print(f"{'clip':14} {'seconds':>7} {'peak dBFS':>9} {'LUFS 0.4s':>9} {'level':>6} {'edge step':>9} "
          f"{'inner step':>10} {'first':>6} {'last':>6}")
    for name, sound in clips.items():
        mono = sound.mean(axis=1)
        steps = np.abs(np.diff(mono))
        level = loudness(sound if name in MUSIC else mono, MUSIC_WINDOW if name in MUSIC else EFFECT_WINDOW)
        print(f"{name:14} {len(sound) / RATE:7.2f} {20 * np.log10(np.abs(sound).max()):9.1f} "
              f"{momentary_max(sound):9.1f} {level:6.1f} {max(steps[:64].max(), steps[-64:].max()):9.4f} "
              f"{steps.max():10.4f} {np.abs(sound[0]).max():6.4f} {np.abs(sound[-1]).max():6.4f}")

    for name in MUSIC:
        if name in clips:
            print(f"{name}: {integrated(clips[name]):.1f} LUFS over the whole")
    mono = {name: sound.mean(axis=1) for name, sound in clips.items()}
    pairs = sorted(((alike(mono[a], mono[b]), a, b) for a in mono for b in mono if a < b), reverse=True)
    for score, a, b in pairs[:3]:
        print(f"alike: {a} and {b}, {score:.2f}")

    if "BGM01" in clips:
        theme = clips["BGM01"]
        moment = RATE // 50
        usual = np.abs(np.diff(theme[-moment:], axis=0)).max()
        rms = lambda part: 20 * np.log10(np.sqrt((part ** 2).mean()))
        print(f"theme seam: a step of {np.abs(theme[0] - theme[-1]).max():.4f} from the last sample to the first, "
              f"where the last 20 ms step by up to {usual:.4f}; the last and first 2 s are at "
              f"{rms(theme[-2 * RATE:]):.1f} and {rms(theme[:2 * RATE]):.1f} dB RMS")


if __name__ == "__main__":
    main(sys.argv[1:])
