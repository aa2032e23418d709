"""The tablet map: its sky with the wave that the levels slide along, and its five asteroids."""

import json
from math import pi, sin

# The strip's wave as the map lays it out, measured from the centre of the stage.
WAVE_AXIS = -110
WAVE_HEIGHT = 170
WAVE_HALF_WIDTH = 900

# Each asteroid's image and the scale that makes it about 90 px across.
ASTEROIDS = (("meteor_01", 0.66), ("meteor_02", 0.66), ("meteor_03", 0.66), ("meteor_04", 0.52), ("meteor_05", 0.52))


def pictures():
    wave = "L".join(
        f"{x} {WAVE_AXIS - WAVE_HEIGHT * sin(pi * x / WAVE_HALF_WIDTH):.1f}" for x in range(-900, 901, 15)
    )
    yield "maps/wave", f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-900 -290 1800 360" data-scale="1">
      <path d="M{wave}" fill="none" stroke="#8fdcff" stroke-opacity=".6" stroke-width="4" stroke-linecap="round" stroke-dasharray="0 14"/>
    </svg>"""


def asteroid(image, scale):
    rock = {"image": f"{image}.png", "scale": scale}
    children = [
        {"picture": "maps/marks/reach", "during": [1, 1]},
        rock,
        {**rock, "blend": "add", "alpha": 0.45, "during": [2, 2]},
    ]
    return {"frames": 2, "children": children}


def files():
    clips = {f"level_select_m{number}": asteroid(*look) for number, look in enumerate(ASTEROIDS, 1)}
    clips["level_select_bg"] = {"children": [{"picture": "maps/sky"}, {"picture": "maps/wave"}]}
    yield "tablet.json", json.dumps(clips)
