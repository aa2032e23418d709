"""The beams, the grip and the comet of the display-list scene, drawn like their sprite sheets."""

import json

from _beam import BEAM_COLOURS, BEAM_FRAMES, beam
from _comet import comet_head, comet_tail
from _drawing import group, picture
from _grip import GRIP_CELL, GRIP_FRAMES, GRIP_PIVOT, grip

GRIP_REST = 90  # frames for which the closed grip is held: longer than a docking lasts


def pictures():
    for name in BEAM_COLOURS:
        for frame in range(BEAM_FRAMES):
            # This scene turns the beam's x axis away from the tank.
            towards_tank = group(beam(name, frame), transform="scale(-1 1)")
            yield f"ray_{name}/{frame}", picture((-184, -40, 212, 80), towards_tank, data_scale=1)
    grip_box = (-GRIP_PIVOT[0], -GRIP_PIVOT[1], *GRIP_CELL)
    for frame in range(GRIP_FRAMES):
        yield f"grip/{frame}", picture(grip_box, grip(frame), data_scale=1)
    yield "comet/head", picture((-120, -120, 240, 240), comet_head(70), data_scale=1)
    yield "comet/tail", picture((-48, -16, 96, 816), comet_tail(70, 800), data_scale=1)


def flip_book(name, count, first):
    return [{"picture": f"{name}/{i}", "during": [first + i, first + i]} for i in range(count)]


def files():
    clips = {f"ray_{name}": {"frames": BEAM_FRAMES, "play": True,
                             "children": flip_book(f"ray_{name}", BEAM_FRAMES, 1)}
             for name in BEAM_COLOURS}
    # The grip waits unseen on its first frame.
    poses = flip_book("grip", GRIP_FRAMES, 2)
    poses[-1]["during"][1] += GRIP_REST
    clips["rameno"] = {"frames": poses[-1]["during"][1], "children": poses}
    yield "scene_motion.json", json.dumps(clips)
