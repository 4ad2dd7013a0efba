"""Signals, filters, the room and the mixing desk. A mono sound is a numpy array; a stereo one has two columns."""
import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(frames(seconds))


def _filter(sound, hertz, kind):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, hertz):
    return _filter(sound, hertz, "lowpass")


def highpass(sound, hertz):
    return _filter(sound, hertz, "highpass")


def bandpass(sound, low, high):
    return _filter(sound, (low, high), "bandpass")


def phase(hertz):
    """The phase of an oscillator whose frequency is given sample by sample."""
    return TAU * np.cumsum(hertz) / RATE


def ease(x):
    """Rises smoothly from 0 to 1 as x does, and holds outside."""
    return np.sin(np.clip(x, 0, 1) * np.pi / 2) ** 2


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    return (sound.T * ease(t / attack) * ease(t[::-1] / release)).T


def unit(sound):
    return sound / np.abs(sound).max()


def loudness(sound, window):
    """The level in dB of the loudest `window` seconds, weighted roughly as the ear weighs it."""
    heard = highpass(sound, 100)
    heard = heard + 0.58 * signal.lfilter(*signal.butter(1, 1700, "highpass", fs=RATE), heard, axis=0)
    power = (heard.reshape(len(heard), -1) ** 2).mean(axis=1)
    size = frames(window)
    energy = np.cumsum(np.pad(power, size))
    return 10 * np.log10((energy[size:] - energy[:-size]).max() / size)


def _room(seconds, seed):
    """The echo of a timber hall, whose highs die first."""
    t = clock(seconds)
    air = noise(seconds, seed)
    echo = bandpass(air, 180, 2000) * np.exp(-7 * t / seconds)
    echo += 0.5 * bandpass(air, 2000, 6500) * np.exp(-14 * t / seconds)
    echo *= ease((t - 0.008) / 0.02)
    return echo / np.linalg.norm(echo)


class Track:
    """A stereo mix of a fixed length. In a loop, whatever rings past the end comes round to the start."""

    def __init__(self, seconds, loop=False):
        self.loop = loop
        self.mix = np.zeros((frames(seconds), 2))

    def add(self, at, sound, gain=1.0, pan=0.0):
        angle = (pan + 1) * np.pi / 4
        self._place(frames(at), np.outer(sound * gain, (np.cos(angle), np.sin(angle))))

    def reverberate(self, amount, seconds):
        sides = [signal.oaconvolve(self.mix[:, side], _room(seconds, side)) for side in (0, 1)]
        self._place(0, amount * np.column_stack(sides))
        return self.mix

    def _place(self, start, stereo):
        room = len(self.mix) - start
        self.mix[start:start + len(stereo)] += stereo[:room]
        if self.loop and len(stereo) > room:
            self._place(0, stereo[room:])
