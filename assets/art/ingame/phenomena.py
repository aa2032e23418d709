"""The bodies made of light and gas: holes, the hypernova, the comet and the dust clouds."""

import math
import random

from _comet import comet_head, comet_tail
from _drawing import (TAU, blend, centred_picture, circle, displace, effect, glow, group, lerp,
                      line, noise, picture, polar, polygon, radial, roughened, sparkle, steps,
                      streak, tag, tint)
from _globe import Globe
from _templates import TEMPLATES, low_orbit

FIRE = ("#fff6dc", "#ffc258", "#ff6a28", "#c81e4c", "#5c1468")
PORTAL = ("#f0fff4", "#7dffc4", "#1cc8a0", "#0c6c84")

# Cloud number: its shadow and its light.
DUST = {1: ("#a88458", "#ffe2ac"), 2: ("#62989a", "#c8f4e4"), 3: ("#b46c68", "#ffccb4"),
        4: ("#8488b0", "#eceeff")}


def whirl(rng, count, inner, outer, colours):
    """Strokes that spiral inwards, coloured along the ramp from the inside out."""
    strokes = []
    for share in reversed(steps(count)):
        radius, start = lerp(inner, outer * 0.8, share ** 1.5), rng.uniform(0, TAU)
        sweep = rng.uniform(1.2, 2.4)
        way = [polar(radius * (1.25 - 0.3 * s), start + sweep * s) for s in steps(24)]
        strokes.append(streak(way, rng.uniform(1, 4.5), opacity=lerp(0.9, 0.4, share),
                              fill=blend(colours, share + rng.uniform(-0.15, 0.1))))
    return "".join(strokes)


def black_hole(painted_stars):
    rng, horizon = random.Random(5), low_orbit("blackhole1") - 4
    disc = glow("disc", 124, (0.28, FIRE[1], 1), (0.42, FIRE[2], 0.75), (0.65, FIRE[3], 0.38),
                (1, FIRE[4], 0)) + whirl(rng, 90, horizon, 118, FIRE)
    ring = glow("ring", horizon + 13, (0.72, "#ffffff", 1), (0.8, FIRE[0], 0.8), (1, FIRE[1], 0))
    stars = (sparkle(rng.uniform(2, 5), polar(rng.uniform(55, 118), rng.uniform(0, TAU)),
                     fill=FIRE[0]) for _ in range(26 if painted_stars else 0))
    return centred_picture(124, disc, *stars, ring, circle(horizon, fill="#000000"))


def white_hole():
    """Everything about it points outwards."""
    rng = random.Random(2)
    rays = []
    for i in range(48):
        length = 112 if i % 6 == 0 else rng.uniform(55, 88)
        angle, half = TAU * i / 48, 0.17 if i % 6 == 0 else 0.07
        rays.append(polygon([polar(22, angle - half * 2), polar(length, angle),
                             polar(22, angle + half * 2)], fill="url(#ray)"))
    ripples = (streak([polar(radius, TAU * (i + 0.5 + (s - 0.5) * span) / 8) for s in steps(10)],
                      width, fill="#e4f0ff", opacity=opacity)
               for radius, span, width, opacity in ((62, 0.8, 4, 0.9), (78, 0.6, 3, 0.6),
                                                    (93, 0.42, 2.4, 0.35)) for i in range(8))
    fading = radial("ray", 112, [(0.2, "#ffffff", 1), (1, "#a8c4ff", 0.25)])
    return centred_picture(
        116, glow("halo", 116, (0.2, "#cfe0ff", 0.9), (0.5, "#8098ff", 0.3), (1, "#6070ff", 0)),
        fading, *rays, *ripples,
        glow("core", 52, (0.6, "#ffffff", 1), (0.72, "#f0f6ff", 0.7), (1, "#cfe0ff", 0)))


def wormhole():
    """A tunnel whose mouth opens upwards, the way that a ship comes out."""
    tunnel = (circle(lerp(54, 5, s ** 0.8), (0, 26 * s),
                     fill=blend(["#128c84", "#02101e"], s * 1.3),
                     stroke=blend(PORTAL[1:], s), stroke_width=lerp(2, 0.7, s)) for s in steps(7))
    horns = (streak([polar(lerp(56, 74, s ** 3), TAU / 4 + side * (2.55 * s - 0.25))
                     for s in steps(30)], 10, fill=PORTAL[0]) for side in (-1, 1))
    arrows = "".join(
        line([(-size, y + size * 0.75), (0, y), (size, y + size * 0.75)], PORTAL[0], width,
             opacity=opacity)
        for y, size, width, opacity in ((-86, 21, 7, 1), (-104, 17, 6, 0.8), (-120, 13, 5, 0.6)))
    return centred_picture(
        130, glow("halo", 104, (0.45, PORTAL[2], 0.8), (0.7, PORTAL[3], 0.35), (1, PORTAL[3], 0)),
        whirl(random.Random(9), 36, 54, 92, PORTAL[1:]), *tunnel, *horns,
        group(arrows, filter="url(#soft5)", opacity=0.7), arrows)


def hypernova():
    reach = low_orbit("hypernova1")
    star = Globe(reach - 50, 4)
    rng, radius = star.rng, star.radius

    def flame():
        angle, height, lean = rng.uniform(0, TAU), rng.uniform(14, 44), rng.uniform(-0.2, 0.2)
        way = [polar(radius - 24 + (24 + height) * s, angle + lean * s * s) for s in steps(10)]
        return streak(way, rng.uniform(4, 13), fill=blend(FIRE[1:4], height / 44), opacity=0.6)

    def loop(angle):
        way = [polar(radius - 3 + 30 * math.sin(math.pi * s) ** 0.6, angle + 0.34 * s)
               for s in (min(share, 0.999) for share in steps(20))]
        return line(way, FIRE[1], 3.5)

    corona = roughened("corona", 0.05, 16, 1, *(flame() for _ in range(170)),
                       *(loop(angle) for angle in (0.4, 2.1, 3.3, 5.0)), blur=1.6)
    surface = group(star.fill("#ff8a24"), star.mottle("#d82a28", 0.2, 5, 0.48),
                    star.mottle("#ffe070", 0.08, 4, 0.48, 0.8), clip_path="url(#limb)")
    return centred_picture(
        reach + 20, tag("clipPath", circle(radius), id="limb"),
        glow("halo", reach + 20, (0.55, "#ff4a28", 0.9), (0.75, FIRE[3], 0.35), (1, FIRE[3], 0)),
        corona, surface,
        glow("heart", radius + 5, (0, "#ffffff", 1), (0.25, FIRE[0], 0.9), (0.6, FIRE[1], 0.2),
             (0.84, "#e83420", 0.45), (0.95, "#ffdc80", 0.95), (1, FIRE[1], 0)))


def comet():
    """A skin is centred on its body, so the half of the picture ahead of the head is empty."""
    width, length, head = (TEMPLATES["comet1"][key] for key in ("width", "height", "headSize"))
    return picture((-width * 0.65, -length, width * 1.3, 2 * length), comet_tail(width, length),
                   comet_head(head))


def dust_cloud(seed, shadow, light):
    billows = effect(
        "billows", noise(0.012, 5, seed), displace("SourceGraphic", "noise", 80, result="puff"),
        noise(0.022, 5, seed + 10), tint(light, 3.2, 0.4),
        tag("feComposite", in2="puff", operator="atop"), margin=0.25)
    rng = random.Random(seed)
    grit = (circle(rng.uniform(0.8, 2.6), polar(125 * rng.random() ** 0.6, rng.uniform(0, TAU)),
                   fill=light) for _ in range(70))
    puff = glow("puff", 128, (0, shadow, 0.75), (0.5, shadow, 0.5), (1, shadow, 0))
    # Clouds are laid a third of their width apart. At a round 300, a field of a round size would
    # get a row on its near edge and none on the far one.
    return centred_picture(151, billows, group(puff, filter="url(#billows)"), *grit)


def pictures():
    yield "cerna_dira_simple", black_hole(painted_stars=True)
    yield "cerna_dira_simple_nostars", black_hole(painted_stars=False)
    yield "white_hole", white_hole()
    yield "wormhole", wormhole()
    yield "hypernova", hypernova()
    yield "comet", comet()
    for number, colours in DUST.items():
        yield f"prach/p{number}", dust_cloud(number, *colours)
