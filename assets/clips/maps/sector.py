"""The desktop star map: five layers that pan at different speeds, the levels in the fourth.

Places are measured from the centre of the stage while the map rests at its left end. The open
brief covers y from -108 to 108, so the constellations take turns below and above it.
"""

import json
import random

from _drawing import line, picture

LEFT_END_OFFSET = 530
PARALLAX_PER_LAYER = 0.2
DROP_PER_LAYER = 30

# The last level has to come within 512 px of the centre when the layer has panned its 720 px.
FIRST_LEVEL_X = -446
STEP_IN_CONSTELLATION = 42
STEP_BETWEEN_CONSTELLATIONS = 16

# The y of each level, in the order in which they are played. A level's marker would hide a
# neighbour that stood more than 30 px higher.
CONSTELLATIONS = (
    (268, 290, 280, 252, 222, 192),
    (-150, -180, -208, -218, -196, -168),
    (200, 230, 258, 270, 250, 222),
    (-180, -210, -236, -214, -186, -156),
    (194, 222, 206, 236, 262, 238),
    (-150, -178, -206, -232, -236, -212, -184),
    (228, 258, 282, 278, 254, 224),
)

# Image, x, y and scale of the bodies that drift past behind the levels, by layer.
SCENERY = {
    2: (("meteor_10.png", -760, -10, 0.42), ("cerna_dira_simple.png", 130, 15, 0.6),
        ("hypernova.png", 1120, -230, 0.5)),
    3: (("meteor_30.png", -420, -205, 0.32), ("junk/satellite.png", -330, 40, 0.55),
        ("meteor_07.png", -130, -10, 0.3), ("meteor_24.png", 400, -20, 0.3),
        ("junk/duck.png", 640, 30, 0.5), ("meteor_06.png", 1250, 200, 0.35)),
}
HOME = (1112, 10)


def level_places():
    x = FIRST_LEVEL_X
    for constellation in CONSTELLATIONS:
        for y in constellation:
            yield x, y
            x += STEP_IN_CONSTELLATION
        x += STEP_BETWEEN_CONSTELLATIONS - STEP_IN_CONSTELLATION


def pictures():
    route = line([*level_places(), HOME],
                 "#8fdcff", 2.5, stroke_opacity=0.55, stroke_dasharray="0 7")
    yield "maps/route", picture((-456, -260, 1620, 570), route, data_scale=1)


def sparkles(seed, count, scales, alpha, heights=(-310, 310)):
    chance = random.Random(seed)
    return [
        {
            "picture": "maps/marks/sparkle",
            "x": chance.randint(-900, 1500),
            "y": chance.randint(*heights),
            "scale": round(chance.uniform(*scales), 2),
            "alpha": alpha,
        }
        for _ in range(count)
    ]


def scenery(depth):
    return [{"image": image, "x": x, "y": y, "scale": scale}
            for image, x, y, scale in SCENERY[depth]]


def layer(depth, children):
    x, y = -LEFT_END_OFFSET * PARALLAX_PER_LAYER * depth, -DROP_PER_LAYER * depth
    return {"name": f"level{depth}", "x": x, "y": y, "children": children}


def files():
    levels = [{"name": "node", "clip": "sector_node", "x": x, "y": y} for x, y in level_places()]
    home = {"image": "home_1.png", "x": HOME[0], "y": HOME[1], "scale": 0.7}
    children = [
        {"name": "bgr", "children": [{"picture": "maps/sky"}]},
        layer(1, sparkles(1, 24, (0.3, 0.6), 0.7)),
        layer(2, sparkles(2, 14, (0.5, 0.9), 0.8) + scenery(2)),
        layer(3, scenery(3)),
        layer(4, [{"picture": "maps/route"}, home, *levels]),
        layer(5, sparkles(5, 12, (0.3, 0.6), 0.5, heights=(-200, 200))),
    ]
    yield "sector.json", json.dumps({"sector": {"children": children}})
