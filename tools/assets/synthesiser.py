"""Plays a track of a sound recipe on its instrument. The recipe form is in assets/README.md.

A stereo sample is a complex number, left + right * 1j, so that one pass mixes both sides.
"""

import cmath
import math
import random
import re
from dataclasses import dataclass, replace
from functools import cache
from itertools import accumulate, cycle, repeat
from operator import mul

# Half the rate of the finished sounds: nothing this soft needs more, and it halves the work.
RATE_HZ = 22050
HIGHEST_HARMONIC_HZ = 9000
TABLE_SIZE = 1 << 14
NOTE = re.compile(r"(?P<pitches>[^:@]+)(?::(?P<beats>[\d.]+))?(?:@(?P<force>[\d.]+))?")
PITCH = re.compile(r"([A-G])([#b]?)(\d)")


@dataclass(frozen=True)
class Note:
    beat: float
    beats: float
    pitches: tuple  # of (from, to) in hertz; none for a rest
    force: float


def hertz(name):
    letter, accidental, octave = PITCH.fullmatch(name).groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
    return 440 * 2 ** (int(octave) - 4 + (semitone - 9) / 12)


def read_pitches(text):
    glides = [] if text == "-" else [glide.split(">") for glide in text.split("+")]
    return tuple((hertz(glide[0]), hertz(glide[-1])) for glide in glides)


def read_score(text, beats_per_bar):
    notes, beat = [], 0
    for word in text.split():
        if word == "|":
            if abs(math.remainder(beat, beats_per_bar)) > 1e-6:
                raise ValueError(f"the bar line at beat {beat} ends no whole bar")
            continue
        found = NOTE.fullmatch(word)
        beats, force = float(found["beats"] or 1), float(found["force"] or 1)
        notes.append(Note(beat, beats, read_pitches(found["pitches"]), force))
        beat += beats
    return notes


def break_chords(chords, pattern, step):
    """The pattern runs on through the changes, taking each note from the chord of the moment."""
    places = cycle(NOTE.fullmatch(word) for word in pattern.split())
    for chord in chords:
        for index, place in zip(range(round(chord.beats / step)), places):
            if chord.pitches and place["pitches"] != "-":
                yield replace(
                    chord,
                    beat=chord.beat + index * step,
                    beats=step * float(place["beats"] or 1),
                    pitches=(chord.pitches[int(place["pitches"]) - 1],),
                    force=chord.force * float(place["force"] or 1),
                )


@cache
def wave_table(harmonics):
    turn = math.tau / TABLE_SIZE
    # The harmonics start out of phase with each other, which keeps the wave's peak low.
    return [
        sum(level * math.sin(n * index * turn + n * n - 1) for n, level in enumerate(harmonics, 1))
        for index in range(TABLE_SIZE)
    ]


def tone(frequencies, harmonics):
    audible = max(1, int(HIGHEST_HARMONIC_HZ / max(frequencies)))
    table = wave_table(tuple(harmonics[:audible]))
    scale = TABLE_SIZE / RATE_HZ
    return [table[int(phase * scale) % TABLE_SIZE] for phase in accumulate(frequencies)]


def noise(frequencies, sharpness, dice):
    """White noise through two band-pass filters in a row, about as loud as a tone at any pitch."""
    samples = [(dice.random() - 0.5) * math.sqrt(RATE_HZ / f * sharpness) * 2 for f in frequencies]
    for _ in range(2):
        band = low = 0.0
        for index, frequency in enumerate(frequencies):
            tuning = math.tan(math.pi * frequency / RATE_HZ)
            out = (band + tuning * (samples[index] - low)) / (1 + tuning * (tuning + 1 / sharpness))
            low += 2 * tuning * out
            band = 2 * out - band
            samples[index] = out / sharpness
    return samples


def pitch_curve(pitch, count, held, vibrato):
    start, end = pitch
    curve = [start] * count
    if end != start:
        curve = [start * (end / start) ** min(index / held, 1) for index in range(count)]
    if vibrato:
        speed, depth = math.tau * vibrato[0] / RATE_HZ, 2 ** (vibrato[1] / 1200) - 1
        # It sets in over the first second, as a player's does.
        curve = [
            frequency * (1 + depth * min(index / RATE_HZ, 1) * math.sin(index * speed))
            for index, frequency in enumerate(curve)
        ]
    return curve


@cache
def swell(count):
    return [math.sin(index / count * math.pi / 2) ** 2 for index in range(count)]


@cache
def fade(count):
    return [(1 - index / count) ** 2 for index in range(count)]


def shape(samples, attack, decay, release):
    """Every note starts and ends on a curve through silence, so that none can click."""
    if decay:
        fall = repeat(math.exp(-1 / (decay * RATE_HZ)))
        samples = list(map(mul, samples, accumulate(fall, mul)))
    samples[:attack] = map(mul, samples, swell(attack))
    samples[-release:] = map(mul, samples[-release:], fade(release))
    return samples


def placed(pan):
    """What a mono sample is multiplied by to sound from `pan`, equally loud anywhere."""
    return cmath.rect(1, (max(-1, min(pan, 1)) + 1) * math.pi / 4)


def play_layer(layer, pitch, seconds, dice):
    held = round(seconds * RATE_HZ)
    attack, release = (round(layer[key] * RATE_HZ) for key in ("attack", "release"))
    ratio = layer.get("ratio", 1) * 2 ** (layer.get("detune", 0) / 1200)
    pitch = [frequency * ratio for frequency in pitch]
    if max(pitch) > HIGHEST_HARMONIC_HZ:
        return []
    curve = pitch_curve(pitch, held + release, held, layer.get("vibrato"))
    if "noise" in layer:
        samples = noise(curve, layer["noise"], dice)
    else:
        samples = tone(curve, layer.get("harmonics", [1]))
    return shape(samples, attack, layer.get("decay"), release)


def mix_into(mix, start, samples, gain):
    end = start + len(samples)
    mix.extend([0j] * (end - len(mix)))
    mix[start:end] = [old + new * gain for old, new in zip(mix[start:end], samples)]


def read_track(track, recipe):
    notes = read_score(track.get("notes") or recipe["chords"], recipe.get("bar", 4))
    if "pattern" in track:
        return break_chords(notes, track["pattern"], track.get("step", 1))
    return notes


def play_track(track, recipe, gain):
    voice = track["voice"]
    seconds_per_beat = 60 / recipe.get("tempo", 60)
    octave = 2 ** track.get("octave", 0)
    dice = random.Random(track["instrument"])

    @cache
    def play_note(pitch, beats):
        note = []
        for layer in voice["layers"]:
            layer = voice | layer
            samples = play_layer(layer, [f * octave for f in pitch], beats * seconds_per_beat, dice)
            pan = layer.get("pan", 0) + track.get("pan", 0)
            mix_into(note, 0, samples, layer.get("level", 1) * placed(pan))
        return note

    mix = []
    for note in read_track(track, recipe):
        for pitch in note.pitches:
            start = round(note.beat * seconds_per_beat * RATE_HZ)
            force = note.force * (1 - track.get("looseness", 0) * dice.random())
            mix_into(mix, start, play_note(pitch, note.beats), force * gain)
    return mix
