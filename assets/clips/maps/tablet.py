"""The tablet map: its sky with the wave that the levels slide along, and its five asteroids."""

import json
from math import pi, sin

from _drawing import line, picture

# The strip's wave as the map lays it out, measured from the centre of the stage.
WAVE_AXIS = -110
WAVE_HEIGHT = 170
WAVE_HALF_WIDTH = 900

# Each asteroid's image and the scale that makes it 108 px across.
ASTEROIDS = {"meteor_01.png": 0.78, "meteor_03.png": 0.78, "meteor_04.png": 0.61,
             "meteor_05.png": 0.61, "meteor_16.png": 1.06}


def pictures():
    wave = ((x, WAVE_AXIS - WAVE_HEIGHT * sin(pi * x / WAVE_HALF_WIDTH))
            for x in range(-900, 901, 15))
    dots = line(wave, "#8fdcff", 4, stroke_opacity=0.6, stroke_dasharray="0 14")
    yield "maps/wave", picture((-900, -290, 1800, 360), dots, data_scale=1)


def asteroid(image, scale):
    rock = {"image": image, "scale": scale}
    children = [
        {"picture": "maps/marks/reach", "during": [1, 1]},
        rock,
        {**rock, "blend": "add", "alpha": 0.18, "during": [2, 2]},
    ]
    return {"frames": 2, "children": children}


def files():
    clips = {f"level_select_m{number}": asteroid(*look)
             for number, look in enumerate(ASTEROIDS.items(), 1)}
    clips["level_select_bg"] = {"children": [{"picture": "maps/sky"}, {"picture": "maps/wave"}]}
    yield "tablet.json", json.dumps(clips)
