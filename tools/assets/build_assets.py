"""Renders assets/ into four folders: ingame/ and level/ (the archives' items), library/, and doc/,
which holds the licences of what the game builds in from outside.

Rendered files are kept in a cache under a digest of their source, so only what changed is redone.
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pictures import definitions, find_generated_files, find_pictures
from sounds import add_sounds

ARCHIVES = ("ingame", "level")
CLIP_PICTURE_SCALE = 2


class Build:
    """Collects the files of the output, by their path in it, and then writes them."""

    def __init__(self, cache):
        self.cache = cache
        self.makers = {}

    def add(self, path, make):
        if path in self.makers:
            sys.exit(f"two assets are called {path}")
        self.makers[path] = make

    def add_bytes(self, path, content):
        self.add(path, lambda: content)

    def add_rendered(self, path, source, render):
        """`render(file)` writes the result; `source` is all the text that it depends on."""
        suffix = Path(path).suffix
        kept = self.cache / (hashlib.sha256(source.encode()).hexdigest() + suffix)

        def make():
            if not kept.exists():
                with tempfile.TemporaryDirectory(dir=self.cache) as scratch:
                    result = Path(scratch) / ("result" + suffix)
                    render(result)
                    result.replace(kept)
            return kept.read_bytes()

        self.add(path, make)

    def add_picture(self, folder, picture):
        width, height = (round(side * picture.scale) for side in picture.box[2:])
        command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
        self.add_rendered(
            f"{folder}/{picture.name}.png",
            " ".join(command) + picture.svg,
            lambda file: subprocess.run(
                command + ["-o", file], input=picture.svg.encode(), check=True
            ),
        )

    def add_folder(self, folder, source):
        for file in sorted(source.rglob("*")):
            if file.is_file():
                self.add_bytes(f"{folder}/{file.relative_to(source).as_posix()}", file.read_bytes())

    def write(self, output):
        self.cache.mkdir(parents=True, exist_ok=True)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            contents = dict(zip(self.makers, pool.map(lambda make: make(), self.makers.values())))
        for folder in (*ARCHIVES, "library", "doc"):
            (output / folder).mkdir(parents=True, exist_ok=True)
            for file in (output / folder).rglob("*"):
                if file.is_file() and file.relative_to(output).as_posix() not in contents:
                    file.unlink()
        for path, content in contents.items():
            file = output / path
            if not file.exists() or file.read_bytes() != content:
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_bytes(content)


def add_art(build, folder, source, shared):
    for picture in find_pictures(source, shared, 1, qualify_symbols=False):
        build.add_picture(folder, picture)
    for name, text in find_generated_files(source):
        build.add_bytes(f"{folder}/{name}", text.encode())


def references(node, key):
    if key in node:
        yield node[key]
    for child in node.get("children", ()):
        yield from references(child, key)


def add_clips(build, source, shared):
    boxes, clips = {}, {}
    for picture in find_pictures(source, shared, CLIP_PICTURE_SCALE, qualify_symbols=True):
        build.add_picture("library/pictures", picture)
        boxes[picture.name] = picture.box
    texts = [file.read_text(encoding="utf-8") for file in sorted(source.rglob("*.json"))]
    for text in texts + [text for _, text in find_generated_files(source)]:
        for name, clip in json.loads(text).items():
            if clips.setdefault(name, clip) is not clip:
                sys.exit(f"two clips are called {name}")
    for name, clip in clips.items():
        for key, known in (("picture", boxes), ("clip", clips)):
            for missing in set(references(clip, key)) - set(known):
                sys.exit(f"the clip {name} uses the unknown {key} {missing}")
    index = json.dumps({"clips": clips, "pictures": boxes}, separators=(",", ":"))
    build.add_bytes("library/clips.json", index.encode())


def add_fonts(build, table):
    """Returns the files that it takes."""
    listing = subprocess.run(["fc-list", "--format=%{file}\n"], capture_output=True, check=True)
    installed = {Path(line).name: Path(line) for line in listing.stdout.decode().splitlines()}
    build.add_bytes("library/fonts.json", table.read_bytes())
    taken = []
    for name in sorted(set(json.loads(table.read_text()).values())):
        if name not in installed:
            sys.exit(f"the font {name} is not installed")
        build.add_bytes(f"library/fonts/{name}", installed[name].read_bytes())
        taken.append(installed[name])
    return taken


def package_of(file):
    query = subprocess.run(["dpkg-query", "--search", str(file)], capture_output=True, text=True)
    lines = [line for line in query.stdout.splitlines() if not line.startswith("diversion")]
    owners = [line.split(": ")[0] for line in lines]
    if query.returncode != 0 or len(owners) != 1:
        sys.exit(f"{file} comes from no package, so its licence is unknown")
    return owners[0].split(":")[0]


def add_notices(build, listing, fonts):
    """The list of what the game builds in from outside, and the copyright and licence of each package
    that it names, as the package gives them.

    They are copied now, so that an install carries them whether or not its machine has the packages.
    """
    text = listing.read_text(encoding="utf-8")
    build.add_bytes("doc/EMBEDDED", text.encode())
    named = set(re.findall(r"([a-z0-9][a-z0-9+.-]+)\.copyright", text))
    for font in fonts:
        if (package := package_of(font)) not in named:
            sys.exit(f"{listing} does not name {package}.copyright, the licence of {font}")
    for package in sorted(named):
        notice = Path("/usr/share/doc") / package / "copyright"
        if not notice.is_file():
            sys.exit(f"{notice} is missing, so the game cannot carry the licence of {package}")
        build.add_bytes(f"doc/{package}.copyright", notice.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("source", "output", "cache"):
        parser.add_argument(name, type=Path)
    arguments = parser.parse_args()
    source = arguments.source

    sys.path.append(str(source / "art"))
    build = Build(arguments.cache)
    shared = definitions(ET.parse(source / "art/defs.svg").getroot())
    for archive in ARCHIVES:
        add_art(build, archive, source / "art" / archive, shared)
        build.add_folder(archive, source / "data" / archive)
    add_art(build, "library/images", source / "art/library", shared)
    add_clips(build, source / "clips", shared)
    add_sounds(build, source / "sounds")
    fonts = add_fonts(build, source / "fonts.json")
    add_notices(build, source / "EMBEDDED", fonts)
    build.add_folder("library/particles", source / "particles")
    build.add_folder("library/text", source / "text")
    build.write(arguments.output)


if __name__ == "__main__":
    main()
