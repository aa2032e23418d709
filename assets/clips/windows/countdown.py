"""3, 2, 1 in a dial that empties, then a burst. Stepped at 24 frames a second, in time with the beeps."""

import json

FRAMES_PER_DIGIT = 25
LAUNCH = 3 * FRAMES_PER_DIGIT + 1
LAST = LAUNCH + 10


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">{body}</svg>'


def lamp(lit):
    """A third of the dial's rim, from the top and clockwise."""
    arc = '<path d="M7-79.700A80 80 0 0 1 72.5 33.8" fill="none" stroke-width="7" stroke-linecap="round"'
    if not lit:
        return f'{arc} stroke="#22386f"/>'
    return f'{arc} stroke="#f97b00" filter="url(#soft5)"/>{arc} stroke="#ffa23d"/>'


def pictures():
    unlit = "".join(f'<g transform="rotate({turn})">{lamp(False)}</g>' for turn in (0, 120, 240))
    plate = '<circle r="94" fill="#0a1230" fill-opacity=".88" stroke="#5fd4ff" stroke-opacity=".5" stroke-width="1.5"/>'
    yield "countdown/dial", svg(plate + unlit)
    yield "countdown/lamp", svg(lamp(True))
    yield "countdown/wave", svg('<circle r="96" fill="none" stroke="#5fd4ff" stroke-width="2.5"/>')
    for digit in (1, 2, 3):
        style = 'font-family="Play" font-weight="bold" font-size="112" text-anchor="middle" fill="#fff"'
        yield f"countdown/{digit}", svg(f'<text y="36" {style}>{digit}</text>')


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
        {"picture": "countdown/lamp", "rotation": 120 * (3 - digit), "during": [1, last], "keys": dim},
        {"picture": f"countdown/{digit}", "during": [first, last], "keys": pop},
    ]


def files():
    dissolve = [{"frame": 1, "scale": 1, "alpha": 1}, {"frame": LAUNCH + 2, "scale": 1, "alpha": 1}]
    dissolve.append({"frame": LAST, "scale": 1.25, "alpha": 0})
    lift_off = [{"frame": LAUNCH, "x": 0, "y": 0, "alpha": 1}]
    lift_off.append({"frame": LAST, "x": 110, "y": -110, "alpha": 0, "ease": "in"})
    children = [{"picture": "countdown/dial", "keys": dissolve}, *beat(3), *beat(2), *beat(1)]
    children.append(wave(LAUNCH, LAST, 2.6))
    children.append({"picture": "windows/ornaments/lift_off", "during": [LAUNCH, LAST], "keys": lift_off})
    yield "countdown.json", json.dumps({"countdown": {"frames": LAST, "children": children}})
