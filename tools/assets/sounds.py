"""Turns the recipes of assets/sounds/ into Ogg Vorbis files: synthesised here, finished by sox.

Run as a program, it renders the one recipe on its standard input to the file that it is given.
"""

import json
import re
import subprocess
import sys
import tempfile
import tomllib
from array import array
from functools import partial
from operator import attrgetter
from pathlib import Path

import synthesiser

RATE_HZ = 44100  # the one rate that the game's mixer plays
VORBIS_QUALITY = 3
HEADROOM_DB = 30  # sox clips at full scale, so tracks go through it well below that
LOOP_TAIL_SECONDS = 10
HIGHEST_PEAK_DB = -1.5
HEARING = "highpass -1 120 treble 4 1500"  # roughly the ear's response, for measuring loudness


def sox(arguments, folder):
    command = ["sox", "-R", *arguments.split()]
    done = subprocess.run(command, cwd=folder, capture_output=True, text=True)
    if done.returncode or "clipped" in done.stderr:
        sys.exit(f"sox {arguments}: {done.stderr}")
    return done.stderr


def render_track(name, track, recipe, seconds, folder):
    gain = 10 ** ((track.get("gain", 0) - HEADROOM_DB) / 20)
    played = synthesiser.play_track(track, recipe, gain)
    for side in ("real", "imag"):
        (folder / f"{side}.f32").write_bytes(array("f", list(map(attrgetter(side), played))))
    mono = f"-r {synthesiser.RATE_HZ} -c 1"
    effects = f"pad 0 {seconds} {track.get('effects', '')} trim 0 {seconds}"
    sox(f"-M {mono} real.f32 {mono} imag.f32 {name} {effects}", folder)


def summed(files):
    return ("-m " if len(files) > 1 else "") + " ".join(f"-v 1 {file}" for file in files)


def render_mix(recipe, folder):
    length = recipe["length"] * 60 / recipe.get("tempo", 60)
    seconds = length + (LOOP_TAIL_SECONDS if recipe.get("loop") else 0)
    tracks = {f"track{index}.sox": track for index, track in enumerate(recipe["tracks"])}
    for name, track in tracks.items():
        render_track(name, track, recipe, seconds, folder)
    effects = f"highpass 30 {recipe.get('effects', '')} rate {RATE_HZ}"
    if recipe.get("loop"):
        # What still rings at the end is laid over the beginning, where it will be heard next.
        end = f"{round(length * RATE_HZ)}s"
        sox(f"{summed(tracks)} once.sox {effects}", folder)
        sox(f"once.sox tail.sox trim {end} fade h 0 -0 1", folder)
        sox(f"{summed(['once.sox', 'tail.sox'])} mix.sox trim 0 {end}", folder)
    else:
        fade = f"fade h 0.002 {length} {recipe.get('fade', length / 4)}"
        sox(f"{summed(tracks)} mix.sox {effects} {fade}", folder)


def measure(figure, effects, folder):
    # The padding is for the meter, which ignores its first half second.
    report = sox(f"mix.sox -n pad 1 1 {effects} stats -w 0.1", folder)
    return float(re.search(rf"{figure} dB +(\S+)", report)[1])


def render(recipe, file):
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        render_mix(recipe, folder)
        gain = recipe["loudness"] - measure("RMS Pk", HEARING, folder)
        peak = measure("Pk lev", "", folder) + gain
        if peak > HIGHEST_PEAK_DB:
            sys.exit(f"the sound {recipe['name']} would peak at {peak:.1f} dB: lower its loudness")
        sox(f"mix.sox -C {VORBIS_QUALITY} mix.ogg gain {gain:.2f}", folder)
        file.write_bytes((folder / "mix.ogg").read_bytes())


def render_apart(recipe_text, file):
    """In a process of its own, since Python's threads would take turns on one core."""
    subprocess.run([sys.executable, "-B", __file__, file], input=recipe_text, text=True, check=True)


def add_sounds(build, source):
    tables = {file.stem: tomllib.loads(file.read_text()) for file in sorted(source.glob("*.toml"))}
    instruments = tables.pop("instruments")
    program = Path(__file__).read_text() + Path(synthesiser.__file__).read_text()
    for table in tables.values():
        for name, recipe in table.items():
            tracks = [t | {"voice": instruments[t["instrument"]]} for t in recipe["tracks"]]
            text = json.dumps(recipe | {"name": name, "tracks": tracks})
            render_recipe = partial(render_apart, text)
            build.add_rendered(f"library/sounds/{name}.ogg", program + text, render_recipe)


if __name__ == "__main__":
    render(json.load(sys.stdin), Path(sys.argv[1]))
