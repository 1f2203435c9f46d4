#!/usr/bin/env python3
"""Writes the game's sounds to assets/sounds. Run it after changing one; the build does not.

Every note is on the C major pentatonic scale, so sounds that overlap still agree. A sound's
variants are the same phrase, each starting one step higher on the scale.
"""

import math
import struct
import wave
from dataclasses import dataclass
from pathlib import Path

OUTPUT_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SAMPLE_RATE = 44100
VARIANTS = 3
PEAK = 10 ** (-6 / 20)
MIDDLE_C = 261.63
PENTATONIC_SEMITONES = (0, 2, 4, 7, 9)
FADE_OUT_SHARE = 0.3


@dataclass(frozen=True)
class Voice:
    """An instrument. Its partials are (multiple of the pitch, loudness); high ones die first."""

    partials: tuple
    decay: float  # Seconds for the fundamental to fall to 1/e.
    attack: float = 0.004


@dataclass(frozen=True)
class Sound:
    """A phrase of scale steps above middle C, struck `spacing` seconds apart."""

    voice: Voice
    steps: tuple
    length: float
    spacing: float = 0.0


CHIME = Voice(((1, 1.0), (2, 0.25), (3, 0.1)), decay=0.055, attack=0.003)
GLASS = Voice(((1, 1.0), (2.76, 0.14), (5.4, 0.03)), decay=0.08)
SHIMMER = Voice(((1, 1.0), (1.005, 0.45), (2, 0.2), (4, 0.06)), decay=0.12, attack=0.006)
PLUCK = Voice(((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.1)), decay=0.06)
BUBBLE = Voice(((1, 1.0), (2, 0.12)), decay=0.05, attack=0.01)
WOODBLOCK = Voice(((1, 1.0), (4, 0.2)), decay=0.014, attack=0.002)

SOUNDS = {
    "coin": Sound(CHIME, steps=(8, 10), spacing=0.055, length=0.28),
    "gem": Sound(GLASS, steps=(7, 9, 12), spacing=0.045, length=0.4),
    "crystal": Sound(SHIMMER, steps=(5, 8, 10, 13), spacing=0.05, length=0.58),
    "energy": Sound(PLUCK, steps=(3, 5, 8), spacing=0.035, length=0.3),
    "experience": Sound(BUBBLE, steps=(5, 7), spacing=0.05, length=0.24),
    "talent_draw": Sound(WOODBLOCK, steps=(7,), length=0.07),
}


def pitch(step):
    octave, degree = divmod(step, len(PENTATONIC_SEMITONES))
    return MIDDLE_C * 2 ** (octave + PENTATONIC_SEMITONES[degree] / 12)


def ramp(progress):
    """Rises smoothly from 0 to 1; a note that starts or stops abruptly clicks."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(progress, 0), 1))


def note(voice, frequency, time):
    if time < 0:
        return 0
    return ramp(time / voice.attack) * sum(
        loudness
        * math.exp(-time * math.sqrt(multiple) / voice.decay)
        * math.sin(math.tau * frequency * multiple * time)
        for multiple, loudness in voice.partials
    )


def render(sound, transposition):
    pitches = [pitch(step + transposition) for step in sound.steps]
    samples = []
    for index in range(round(sound.length * SAMPLE_RATE)):
        time = index / SAMPLE_RATE
        mix = sum(
            note(sound.voice, frequency, time - beat * sound.spacing)
            for beat, frequency in enumerate(pitches)
        )
        samples.append(mix * ramp((1 - time / sound.length) / FADE_OUT_SHARE))
    gain = PEAK / max(map(abs, samples))
    return [sample * gain for sample in samples]


def write(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(b"".join(struct.pack("<h", round(sample * 32767)) for sample in samples))


def main():
    OUTPUT_FOLDER.mkdir(parents=True, exist_ok=True)
    for name, sound in SOUNDS.items():
        for variant in range(VARIANTS):
            write(OUTPUT_FOLDER / f"{name}_{variant + 1}.wav", render(sound, variant))


if __name__ == "__main__":
    main()
