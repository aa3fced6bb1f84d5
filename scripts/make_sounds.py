#!/usr/bin/env python3
"""Makes the three sounds of the program.

Writes into resources/wav/ (or the folder given as the first argument):
  IshiOto.wav  the click of a stone put on a wooden board
  PinPon.wav   the correct-answer chime: a high note, then a lower one
  BuBuu.wav    the wrong-answer buzzer: two low pulses

Mono 16-bit PCM at 22050 Hz, each under 1.5 s, both ends faded, peaks well below full scale.
Standard library only; the output is the same on every run.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.8  # of full scale, so nothing clips
FADE = 0.004  # seconds of fade at each end


def samples_of(seconds):
    return int(round(seconds * RATE))


def stone_click():
    """A hard stone meeting kaya wood: a sharp knock and a short, bright, wooden ring."""
    rnd = random.Random(20)
    n = samples_of(0.22)
    # Partials of a thick wooden board, not in harmonic ratios; each dies away quickly.
    partials = [(610.0, 1.00, 0.030), (1480.0, 0.55, 0.020), (2330.0, 0.35, 0.012),
                (3870.0, 0.20, 0.006)]
    out = []
    noise = 0.0
    for i in range(n):
        t = i / RATE
        v = 0.0
        for freq, amp, decay in partials:
            v += amp * math.exp(-t / decay) * math.sin(2 * math.pi * freq * t)
        # The knock itself: a burst of smoothed noise in the first milliseconds.
        noise = 0.55 * noise + 0.45 * (rnd.random() * 2 - 1)
        v += 1.2 * noise * math.exp(-t / 0.0025)
        out.append(v)
    return out


def bell_note(freq, seconds, decay):
    n = samples_of(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.003)
        env = attack * math.exp(-t / decay)
        v = (math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(2 * math.pi * 2 * freq * t)
             + 0.12 * math.sin(2 * math.pi * 3.01 * freq * t))
        out.append(env * v)
    return out


def chime():
    """Pin (E6), then pon (C6), the second ringing longer."""
    first = bell_note(1318.5, 0.42, 0.16)
    second = bell_note(1046.5, 0.78, 0.28)
    # The second note starts while the first still sounds faintly.
    start = samples_of(0.34)
    out = first + [0.0] * (start + len(second) - len(first))
    for i, v in enumerate(second):
        out[start + i] += v
    return out


def buzz(seconds, freq):
    """A low, rough tone: odd harmonics of a square wave, softened at the top."""
    n = samples_of(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for k in range(1, 16, 2):
            v += math.sin(2 * math.pi * k * freq * t) / k * (1.0 / (1.0 + (k * freq / 1800.0) ** 2))
        # A slight wobble makes it sound like a buzzer rather than an organ.
        v *= 0.85 + 0.15 * math.sin(2 * math.pi * 31.0 * t)
        edge = min(1.0, t / 0.01, (seconds - t) / 0.02)
        out.append(max(0.0, edge) * v)
    return out


def buzzer():
    """Bu (short), a pause, buuu (longer)."""
    return buzz(0.22, 140.0) + [0.0] * samples_of(0.07) + buzz(0.48, 140.0)


def finish(values):
    """Fades both ends and scales the peak to PEAK of full scale."""
    n = len(values)
    fade = samples_of(FADE)
    shaped = []
    for i, v in enumerate(values):
        gain = min(1.0, (i + 1) / fade, (n - i) / fade)
        shaped.append(v * gain)
    peak = max(abs(v) for v in shaped) or 1.0
    return [int(round(v / peak * PEAK * 32767)) for v in shaped]


def write_wav(path, values):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", v) for v in values))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "wav")
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "IshiOto.wav"), finish(stone_click()))
    write_wav(os.path.join(folder, "PinPon.wav"), finish(chime()))
    write_wav(os.path.join(folder, "BuBuu.wav"), finish(buzzer()))


if __name__ == "__main__":
    main()
