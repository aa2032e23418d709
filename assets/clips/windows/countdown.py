"""3, 2, 1 in a dial that empties, then a burst: 24 frames a second, in time with the beeps."""

import json

from _drawing import centred_picture, circle, group, tag

FRAMES_PER_DIGIT = 25
LAUNCH = 3 * FRAMES_PER_DIGIT + 1
LAST = LAUNCH + 10


def lamp(colour, **style):
    """A third of the dial's rim, from the top and clockwise."""
    return tag("path", d="M7-79.7A80 80 0 0 1 72.5 33.8", fill="none", stroke=colour,
               stroke_width=7, stroke_linecap="round", **style)


def pictures():
    plate = circle(94, fill="#0a1230", fill_opacity=0.88, stroke="#5fd4ff", stroke_opacity=0.5,
                   stroke_width=1.5)
    unlit = (lamp("#22386f", transform=f"rotate({turn})") for turn in (0, 120, 240))
    parts = {
        "dial": group(plate, *unlit),
        "lamp": lamp("#f97b00", filter="url(#soft5)") + lamp("#ffa23d"),
        "wave": circle(96, fill="none", stroke="#5fd4ff", stroke_width=2.5),
        "lift_off": tag("path", d="M-14-30h44v44M-34-10h44v44", fill="none", stroke="#ffa23d",
                        stroke_width=11, stroke_linecap="round", stroke_linejoin="round"),
    }
    for digit in "123":
        parts[digit] = tag("text", digit, y=36, font_family="Play", font_weight="bold",
                           font_size=112, text_anchor="middle", fill="#ffffff")
    for name, drawing in parts.items():
        yield f"countdown/{name}", centred_picture(100, drawing)


def wave(first, last, scale):
    keys = [{"frame": first, "scale": 1, "alpha": 0.9}]
    keys.append({"frame": last, "scale": scale, "alpha": 0, "ease": "out"})
    return {"picture": "countdown/wave", "during": [first, last], "keys": keys}


def beat(digit):
    first = 1 + (3 - digit) * FRAMES_PER_DIGIT
    last = first + FRAMES_PER_DIGIT - 1
    pop = [
        {"frame": first, "scale": 1.5, "alpha": 0.3},
        {"frame": first + 5, "scale": 1, "alpha": 1, "ease": "out"},
        {"frame": last - 4, "scale": 0.96, "alpha": 1},
        {"frame": last, "scale": 0.75, "alpha": 0.1, "ease": "in"},
    ]
    dim = [{"frame": 1, "alpha": 1}, {"frame": last - 5, "alpha": 1}, {"frame": last, "alpha": 0}]
    return [
        wave(first, first + 16, 1.5),
        {"picture": "countdown/lamp", "rotation": 120 * (3 - digit),
         "during": [1, last], "keys": dim},
        {"picture": f"countdown/{digit}", "during": [first, last], "keys": pop},
    ]


def files():
    dissolve = [{"frame": 1, "scale": 1, "alpha": 1}, {"frame": LAUNCH + 2, "scale": 1, "alpha": 1}]
    dissolve.append({"frame": LAST, "scale": 1.25, "alpha": 0})
    lift_off = [{"frame": LAUNCH, "x": 0, "y": 0, "alpha": 1}]
    lift_off.append({"frame": LAST, "x": 110, "y": -110, "alpha": 0, "ease": "in"})
    children = [{"picture": "countdown/dial", "keys": dissolve}, *beat(3), *beat(2), *beat(1)]
    children.append(wave(LAUNCH, LAST, 2.6))
    children.append({"picture": "countdown/lift_off", "during": [LAUNCH, LAST], "keys": lift_off})
    yield "countdown.json", json.dumps({"countdown": {"frames": LAST, "children": children}})
