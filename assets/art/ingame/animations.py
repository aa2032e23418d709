"""The sprite sheets: the ship's jet, the refuelling beams and the docking grip."""

import math

from _beam import BEAM_COLOURS, BEAM_FRAMES, beam
from _drawing import TAU, gradient, group, sheet, tag
from _grip import GRIP_CELL, GRIP_FRAMES, GRIP_PIVOT, grip

JET_CELL = (52, 78)
NOZZLE = (26, 0)
PILOT_LIGHT = ("#39a0ff", "#8fe0ff", "#ffffff")
FULL_BURN = ("#f94b00", "#ffb23a", "#fffbe8")


def flame(length, width, sway, colours):
    """Three tongues, one inside the other, in a glow."""
    def tongue(colour, scale):
        w, end = width * scale, length * scale
        name = "flame" + colour[1:]
        fading = gradient("linear", name, [(0.45, colour, 1), (1, colour, 0.35)], x2=0, y2=1)
        return fading + tag(
            "path", fill=f"url(#{name})",
            d=f"M{-w * 0.7} 1C{-w * 1.5} {end * 0.3} {-w * 0.4} {end * 0.65} {sway * scale} {end}"
              f"C{w * 0.4} {end * 0.65} {w * 1.5} {end * 0.3} {w * 0.7} 1Z")

    halo = tag("ellipse", cy=length * 0.42 + 4, rx=width + 2, ry=length * 0.34, fill=colours[0],
               opacity=0.7, filter="url(#soft5)")
    return group(halo, *map(tongue, colours, (1, 0.74, 0.44)))


def flicker(length, width, colours):
    """Ten frames that loop."""
    turns = [TAU * i / 10 for i in range(10)]
    return [flame(length * (1 + 0.08 * math.sin(3 * turn) + 0.05 * math.sin(turn)),
                  width * (1 + 0.07 * math.cos(4 * turn)), length * 0.04 * math.sin(2 * turn),
                  colours) for turn in turns]


def pictures():
    idle, full = flicker(15, 6, PILOT_LIGHT), flicker(63, 10.5, FULL_BURN)
    boost = [flame(length, width, 0, FULL_BURN)
             for length, width in ((28, 10), (46, 13), (64, 14), (74, 12))]
    jet = idle + boost + full
    yield "jet_atlas", sheet(jet, *JET_CELL, len(jet), NOZZLE)
    yield "jets_idle", sheet(idle[:1], *JET_CELL, 1, NOZZLE)
    yield "jets_burst", sheet(full[:1], *JET_CELL, 1, NOZZLE)
    for name in BEAM_COLOURS:
        frames = [beam(name, frame) for frame in range(BEAM_FRAMES)]
        yield f"paprsek_{name}_atlas", sheet(frames, 256, 92, 4, (42, 45))
    yield "rameno_atlas", sheet([grip(i) for i in range(GRIP_FRAMES)], *GRIP_CELL, 4, GRIP_PIVOT)
