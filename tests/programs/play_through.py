"""Plays a real executable with a real pointer, on an X server of its own and a fresh storage folder.

Usage: play_through.py PROGRAM tablet|desktop

Each step waits for something that it can see on the screen or in the saved progress, so a slow
machine only takes longer. The way to go on is always the screen's one orange button.
"""

import json
import mmap
import os
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

PATIENCE_SECONDS = 300

# Boxes (x, y, width, height) inside the orange controls, and points, in a window that fills the screen.
BLAST_OFF = {"tablet": (770, 698, 220, 38), "desktop": (770, 422, 220, 38)}
START = (445, 360, 134, 48)
NEXT_LEVEL = (405, 544, 214, 40)
MUSIC_SWITCH = (948, 338, 22, 16)
EMPTY_SKY = (300, 90)
HOME = (792, 339)
PAUSE = (987, 36)
BACK_TO_MAP = (886, 209)


@contextmanager
def running(command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.terminate()
        try:
            process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()


class Screen:
    """The server's frame buffer, which it keeps in a file of the XWD format."""

    def __init__(self, folder):
        with open(folder / "Xvfb_screen0", "rb") as file:
            self.bytes = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack(">25I", self.bytes[:100])
        header_size, self.row_size, colour_count = header[0], header[12], header[19]
        self.start = header_size + 12 * colour_count

    def pixel(self, x, y):
        at = self.start + y * self.row_size + 4 * x
        blue, green, red = self.bytes[at : at + 3]
        return red, green, blue

    def is_orange(self, box):
        left, top, width, height = box
        pixels = [self.pixel(x, y) for x in range(left, left + width, 3) for y in range(top, top + height, 3)]
        orange = [red > 200 and 70 < green < 190 and blue < 110 for red, green, blue in pixels]
        return sum(orange) > len(orange) / 2


class Player:
    def __init__(self, game, screen, store):
        self.game, self.screen, self.store = game, screen, store

    def progress(self):
        return json.loads(self.store.read_text())["finishedLevels"]

    def pointer(self, point, *actions):
        subprocess.run(["xdotool", "mousemove", *map(str, point), *actions], check=True)

    def click(self, point):
        self.pointer(point, "click", "1")

    def wait_for(self, what, holds, meanwhile=lambda: time.sleep(0.1)):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not holds():
            assert self.game.poll() is None, f"the game ended before {what}"
            assert time.monotonic() < deadline, f"gave up waiting for {what}"
            meanwhile()
        print("saw", what, flush=True)

    def wait_for_button(self, name, box):
        self.wait_for(name, lambda: self.screen.is_orange(box))

    def press_button(self, name, box):
        self.wait_for_button(name, box)
        self.click((box[0] + box[2] // 2, box[1] + box[3] // 2))

    def take_new_hold_on_home(self):
        # A press during the countdown does not count, and nothing tells when that is over.
        self.pointer(HOME, "mouseup", "1", "mousedown", "1")
        time.sleep(1)

    def play(self, blast_off):
        self.wait_for("the title", lambda: any(self.screen.pixel(*EMPTY_SKY)))
        assert self.progress() == {"1": []}
        self.click(EMPTY_SKY)
        self.press_button("BLAST OFF!", blast_off)
        self.press_button("START", START)
        self.wait_for("a result for level 1", lambda: self.progress()["1"], self.take_new_hold_on_home)
        self.pointer(HOME, "mouseup", "1")
        self.press_button("NEXT LEVEL", NEXT_LEVEL)
        self.wait_for_button("START of level 2", START)
        self.click(PAUSE)
        self.wait_for_button("the pause menu", MUSIC_SWITCH)
        self.click(BACK_TO_MAP)
        self.wait_for_button("the map again", blast_off)


def check_program(program, variant, folder):
    with running([program]) as game:
        player = Player(game, Screen(folder), folder / "voidhop" / "farstray.json")
        player.play(BLAST_OFF[variant])
    assert game.returncode == 0, f"the game ended with status {game.returncode}"

    progress = player.progress()
    seconds, checkpoints, award = progress.pop("1")
    assert 0 < seconds < 100 and checkpoints == 0 and award in (1, 2, 3), (seconds, checkpoints, award)
    assert progress == {"2": []}, progress


def main(program, variant):
    with tempfile.TemporaryDirectory() as folder:
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-fbdir", folder]
        with running(command, stdout=subprocess.PIPE, text=True) as server:
            display = ":" + server.stdout.readline().strip()
            os.environ.update(DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=folder)
            check_program(program, variant, Path(folder))


if __name__ == "__main__":
    main(*sys.argv[1:])
