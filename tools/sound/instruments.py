"""The band. Every instrument returns a mono sound that peaks at 1 and starts and ends in silence."""
import numpy as np
from scipy import ndimage

from dsp import RATE, TAU, bandpass, clock, ease, fade, frames, highpass, lowpass, noise, phase, unit

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def _ornament(t, marks, depth):
    """The pitch over time, as a ratio: "/" bends up into the note, ">" lets it sink, "~" shakes it."""
    semitones = np.zeros_like(t)
    if "/" in marks:
        semitones -= 2 * (1 - ease((t - 0.03) / 0.11))
    if ">" in marks:
        semitones -= 2 * ease((t / t[-1] - 0.3) / 0.35)
    if "~" in marks:
        semitones += depth * ease((t - 0.18) / 0.45) * np.sin(TAU * (4.4 * t + 0.15 * t * t))
    return 2 ** (semitones / 12)


def _string(period, length, ring, brightness, seed):
    """A wave that runs round a string of `period` samples, losing a little, and its highs most, on every trip."""
    pluck = np.interp(np.arange(period), (0, period * (0.13 + 0.02 * (seed % 4)), period), (0, 1, 0))
    shape = np.gradient(pluck) * period * 0.1 + pluck + 0.06 * np.random.default_rng(seed).standard_normal(period)
    shape = ndimage.gaussian_filter1d(shape, 2.2 / brightness, mode="wrap")
    wave = np.zeros(length + 2 * period)
    wave[1:period + 1] = shape - shape.mean()
    kept = 10 ** (-3 * period / RATE / ring)
    side = min(0.25, period / 1000)
    for start in range(period + 1, length, period - 1):
        wave[start:start + period - 1] = kept * np.convolve(
            wave[start - period - 1:start], (side, 1 - 2 * side, side), "valid")
    return wave


def zither(note, seconds, marks="", brightness=1.0, seed=0):
    """A silk string on a long wooden box; the left hand presses behind the bridge to bend it."""
    hertz, t = pitch(note), clock(seconds)
    period = round(RATE / hertz)
    position = np.cumsum(_ornament(t, marks, 0.45)) * hertz * period / RATE
    string = _string(period, int(position[-1]) + 4, 4.2 * (220 / hertz) ** 0.15, brightness, seed)
    sound = ndimage.map_coordinates(string, [position], order=3)
    box = 0.5 * bandpass(sound, 190, 300) + 0.4 * bandpass(sound, 520, 760)
    return unit(fade(highpass(sound + box, 50), 0.002, min(0.25, seconds / 2)))


def flute(note, seconds, marks="", seed=0):
    """Bamboo: a round tone that opens as it swells, with breath in it and a puff at the start."""
    hertz, t = pitch(note), clock(seconds)
    drift = unit(lowpass(noise(seconds, seed), 7))
    angle = phase(hertz * _ornament(t, marks, 0.24) * (1 + 0.002 * drift - 0.014 * np.exp(-t / 0.035)))
    swell = 0.72 + 0.28 * np.sin(np.pi * (t / seconds) ** 0.7) + 0.05 * drift
    tone = sum(level * swell ** n * np.sin(n * angle)
               for n, level in enumerate((1, 0.24, 0.2, 0.05, 0.035, 0.012), 1))
    air = noise(seconds, seed + 1)
    breath = 0.035 * bandpass(air, 1200, 4200) * (1 + 3.5 * np.exp(-t / 0.05))
    breath += 0.7 * lowpass(air, 130) * np.sin(angle)
    return unit(fade(tone + breath, min(0.05, seconds / 4), min(0.3, seconds * 0.35)))


def _struck(hertz, seconds, modes, knock=0.0, glide=0.0, attack=0.001):
    """A body that rings in `modes` of (ratio, level, share of its length), and starts `glide` off its pitch."""
    t = clock(seconds)
    angle = phase(hertz * (1 + glide * np.exp(-8 * t / seconds)))
    sound = sum(level * np.sin(ratio * angle) * np.exp(-5.5 * t / (seconds * life))
                for ratio, level, life in modes if ratio * hertz < 12000)
    sound += knock * bandpass(noise(seconds, round(hertz)), 700, 4500) * np.exp(-t / 0.008)
    return unit(fade(sound, attack, seconds / 4))


def drum(seconds=0.5, hertz=88):
    """The hourglass drum's deep head, under the palm."""
    return _struck(hertz, seconds, ((1, 1, 1), (1.59, 0.5, 0.6), (2.14, 0.35, 0.4), (2.92, 0.2, 0.25)), 0.15, 0.3, 0.002)


def rim(hertz=340):
    """Its tight head, under a cane."""
    return _struck(hertz, 0.16, ((1, 1, 1), (1.59, 0.7, 0.7), (2.3, 0.5, 0.5), (3.6, 0.35, 0.3)), 1.6, 0.08)


def block(note, seconds=0.1):
    return _struck(pitch(note), seconds, ((1, 1, 1), (1.52, 0.2, 0.5), (2.71, 0.25, 0.3), (4.2, 0.08, 0.2)), 0.25)


def bar(note, seconds=0.35):
    """A tuned slat of wood under a soft mallet."""
    return _struck(pitch(note), seconds, ((1, 1, 1), (4, 0.18, 0.3), (9.2, 0.03, 0.12)), 0.05, attack=0.002)


def bell(note, seconds=0.9):
    modes = ((1, 1, 1), (1.003, 0.35, 1), (2, 0.2, 0.6), (2.76, 0.22, 0.4), (5.4, 0.07, 0.2))
    return _struck(pitch(note), seconds, modes)


def stone(note, seconds=0.4):
    """A chime of jade."""
    return _struck(pitch(note), seconds, ((1, 1, 1), (2.32, 0.35, 0.45), (3.89, 0.12, 0.25)), 0.06)


def gong(note, seconds=3.0):
    """The large gong, whose close modes beat slowly."""
    modes = ((1, 1, 1.2), (1.012, 0.5, 1.2), (2, 0.6, 1), (2.02, 0.3, 1), (2.98, 0.35, 0.7), (4.13, 0.18, 0.5),
             (5.43, 0.1, 0.4), (6.8, 0.06, 0.3))
    return _struck(pitch(note), seconds, modes, glide=-0.02, attack=0.012)


def small_gong(note, seconds=0.5):
    """The bright hand gong that leads a village band."""
    modes = ((1, 1, 1), (1.48, 0.5, 0.8), (2.03, 0.6, 0.7), (2.61, 0.4, 0.6), (3.37, 0.35, 0.5), (4.52, 0.2, 0.4),
             (5.9, 0.12, 0.3))
    return _struck(pitch(note), seconds, modes, 0.5, -0.015)


def bubble(hertz, seconds=0.08):
    return _struck(hertz, seconds, ((1, 1, 1), (2, 0.08, 0.5)), glide=-0.45, attack=0.003)


def whoosh(seconds, start, end, seed=0):
    """Moving air, whose colour slides from one frequency to another."""
    centre = np.geomspace(start, end, frames(seconds))
    air = lowpass(noise(seconds, seed), min(start, end) * 0.6) * np.sin(phase(centre))
    return unit(fade(air, seconds * 0.45, seconds * 0.55))


def rustle(seconds, low, high, seed=0):
    """A burst of uneven noise: paper, spray, a sizzle."""
    grain = np.abs(lowpass(noise(seconds, seed + 1), 90)) ** 1.5
    return unit(fade(bandpass(noise(seconds, seed), low, high) * grain, seconds * 0.06, seconds * 0.9))
