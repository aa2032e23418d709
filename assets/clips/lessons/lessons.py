"""The lessons of levels 1, 2 and 4. Their places repeat those of the bodies in the level files.

A lesson's own timeline only loops the frames of its current stage, so whatever moves is a clip
that plays by itself. Frame 1 stands during the countdown: it names things and asks for nothing yet.
"""

import json
from math import atan2, degrees

import _lesson_words as words

HINT_WIDTH, HINT_HEIGHT = 420, 104
HINT_BELOW_CENTRE = 236  # px on screen
TAG_WIDTH, TAG_HEIGHT = 140, 30
BAR_WIDTH, BAR_HEIGHT = 300, 16
HOME_REACH = 180
ORANGE = "#ffb25e"


def translated(*children):
    labels = {language: frame for frame, language in enumerate(words.LANGUAGES, 1)}
    return {"frames": len(labels), "labels": labels, "children": list(children)}


def text(content, x, y, width, height, **style):
    box = {"x": x, "y": y, "width": width, "height": height}
    return {"text": content, **box, "align": "center", "valign": "middle", **style}


def panel(width, height, y=0):
    return {"picture": "windows/chrome/panel", "slice": 14, "x": -width / 2, "y": y,
            "width": width, "height": height}


def tag(name, above=False):
    """A small label that points at its origin."""
    top = -8 - TAG_HEIGHT if above else 8
    tab = {"y": -8, "rotation": 180} if above else {"y": 8}
    return translated(
        panel(TAG_WIDTH, TAG_HEIGHT, top),
        {"name": "tutor_green_tab", "picture": "lessons/signs/pointer_tab", **tab},
        text(name, -TAG_WIDTH / 2, top, TAG_WIDTH, TAG_HEIGHT, font="Font1", size=15),
    )


def hint(wording, *extras, height=HINT_HEIGHT):
    """A heading and its explanation on a panel that hangs from the origin."""
    heading, lines = ({language: parts[part] for language, parts in wording.items()}
                      for part in (0, 1))
    left, width = 12 - HINT_WIDTH / 2, HINT_WIDTH - 24
    return translated(
        panel(HINT_WIDTH, height),
        {"name": "yellow_tab", "picture": "lessons/signs/orange_tab"},
        text(heading, left, 14, width, 28, font="Font1", size=22, color=ORANGE),
        text(lines, left, 46, width, 46, size=17, leading=3),
        *extras,
    )


def speed_box():
    filling = {"rect": [0, 0, BAR_WIDTH, BAR_HEIGHT], "color": "#f97b00"}
    bar = {"name": "bar", "scaleX": 0, "children": [filling]}
    gauge = [{"picture": "lessons/signs/track"}, bar, {"picture": "lessons/signs/green_zone"}]
    left = -BAR_WIDTH / 2
    return hint(
        words.HOLD_TO_SPEED_UP,
        text(words.SPEED, left, 102, 150, 26, font="Font1", size=15, color="#5fd4ff", align="left"),
        text("0", 50, 100, 100, 28, name="current_speed_text", font="Font1", size=22,
             align="right"),
        {"name": "progress_bar", "x": left, "y": 134, "children": gauge},
        height=172,
    )


def holding_hand():
    """Comes down, stays down for most of the loop so that it does not read as a tap, and lifts."""
    down, up, last = 12, 84, 96
    lifted = {"x": 18, "y": 22, "scale": 1.15, "alpha": 0.6}
    pressed = {"x": 0, "y": 0, "scale": 1, "alpha": 1}
    moves = [
        {"frame": 1, **lifted},
        {"frame": down, **pressed, "ease": "inOut"},
        {"frame": up, **pressed},
        {"frame": last, **lifted, "ease": "inOut"},
    ]
    ripples = [
        {
            "picture": "lessons/signs/ripple",
            "during": [first, first + 23],
            "keys": [{"frame": first, "scale": 0.5, "alpha": 1},
                     {"frame": first + 23, "scale": 1.1, "alpha": 0}],
        }
        for first in range(down, up, 24)
    ]
    touch = {"picture": "lessons/signs/touch", "during": [down, up]}
    hand = {"picture": "lessons/signs/glove_hand", "keys": moves}
    return {"frames": last, "play": True, "children": [*ripples, touch, hand]}


def running_arrows(count, spacing):
    """A row of chevrons along +x with a light that runs through them."""
    last = 3 * count + 14
    children = []
    for index in range(count):
        glow = ((1, 0.3), (2 + 3 * index, 0.3), (6 + 3 * index, 1), (16 + 3 * index, 0.3))
        keys = [{"frame": frame, "alpha": alpha} for frame, alpha in glow]
        children.append({"picture": "lessons/signs/chevron", "x": index * spacing, "keys": keys})
    return {"frames": last, "play": True, "children": children}


def swirls():
    turn = [{"frame": 1, "rotation": 0}, {"frame": 30, "rotation": 116}]
    arrows = {"picture": "lessons/signs/swirls", "keys": turn}
    return {"frames": 30, "play": True, "children": [arrows]}


class Level:
    """Places clips in a level so that they have their own size on screen at its opening zoom."""

    def __init__(self, camera, zoom):
        self.camera, self.zoom = camera, zoom

    def place(self, clip, point, down=0, **keys):
        content = {"clip": clip} if isinstance(clip, str) else clip
        return {**content, "x": point[0], "y": point[1] + down, "scale": 1 / self.zoom, **keys}

    def hand(self, body):
        return self.place("lesson_hand", body, name="target_cursor")

    def hint(self, clip):
        return self.place(clip, self.camera, down=HINT_BELOW_CENTRE / self.zoom)

    def home_tag(self, home):
        return self.place(tag(words.HOME, above=True), home, down=-HOME_REACH - 6)


def stage(first, last, *children):
    return {"during": [first, last], "children": list(children)}


def hold_to_fly():
    level = Level(camera=(700, 525), zoom=1)
    ship, home = (360, 600), (980, 480)
    children = [
        stage(1, 4, level.home_tag(home),
              level.place("your_speed_5", ship, down=40, name="spdLabel")),
        stage(2, 4, level.hand(home), level.hint("holdtofly_3")),
    ]
    return {"frames": 5, "labels": {"s1": 2, "s2": 5}, "children": children}


def hop_by_an_asteroid():
    level = Level(camera=(1000, 800), zoom=0.6)
    asteroid, home = (720, 680), (1520, 950)
    gauges = [{**tag(words.FUEL), "x": 82, "y": 64}, {**tag(words.OXYGEN), "x": 236, "y": 64}]
    children = [
        stage(1, 7, level.home_tag(home)),
        stage(2, 4, level.hand(asteroid), level.hint(hint(words.HOP_TO_THE_ASTEROID))),
        stage(5, 7, level.hand(home), level.hint(hint(words.HOP_HOME))),
        {"name": "fixed", **stage(1, 7, *gauges)},
    ]
    return {"frames": 8, "labels": {"s1": 2, "s2": 5, "s3": 8}, "children": children}


def gain_speed():
    level = Level(camera=(1500, 1100), zoom=0.4)
    asteroid, home = (800, 1200), (2500, 860)
    throw = (1200, 930)  # on the ship's way out, over the top of the asteroid
    heading = degrees(atan2(home[1] - throw[1], home[0] - throw[0]))
    arrows = level.place(running_arrows(10, 48), throw, rotation=heading,
                         name="i1_arrows", visible=False)
    go_home = [level.place("lesson_hand", home), level.hint(hint(words.SLING_HOME))]
    speed = {"name": "barbox", "clip": "holdtorotate_and_bar_16", "x": 8 + HINT_WIDTH / 2, "y": 90}
    children = [
        stage(1, 6, level.home_tag(home)),
        stage(2, 4, level.hand(asteroid), level.hint(hint(words.TAKE_A_RUN_UP))),
        stage(5, 6, level.place(swirls(), asteroid, scale=3), arrows,
              {"name": "i2", "visible": False, "children": go_home}),
        {"name": "fixed", **stage(5, 6, speed)},
    ]
    return {"frames": 7, "labels": {"s1": 2, "s2": 5, "s3": 7}, "children": children}


def files():
    clips = {
        "tutorial1_1": hold_to_fly(),
        "tutorial1_2": hop_by_an_asteroid(),
        "tutorial1_4": gain_speed(),
        "your_speed_5": tag(words.YOUR_SHIP),
        "holdtofly_3": hint(words.HOLD_TO_FLY),
        "holdtorotate_and_bar_16": speed_box(),
        "lesson_hand": holding_hand(),
    }
    yield "lessons.json", json.dumps(clips)
