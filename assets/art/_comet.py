"""A comet flying upwards, with the middle of its head at the origin."""

import random

from _drawing import circle, glow, gradient, group, lerp, polygon, steps, streak
from _globe import Globe


def comet_tail(width, length):
    rng = random.Random(6)

    def strand(side, start, end):
        return [(side * width / 2 * (1 - 0.6 * (1 - s) ** 4), length * s)
                for s in (lerp(start, end, share) for share in steps(16))]

    fading = gradient("linear", "fading", [(0, "#e4fbff", 0.9), (0.25, "#62ccff", 0.5),
                                           (0.7, "#4a78f0", 0.25), (1, "#5a50e0", 0)],
                      x2=0, y2=length, gradientUnits="userSpaceOnUse")
    veil = polygon(strand(-0.92, 0, 0.98) + strand(0.92, 0, 0.98)[::-1], fill="url(#fading)",
                   filter="url(#soft5)")
    strands = (streak(strand(rng.uniform(-0.95, 0.95), start, start + rng.uniform(0.3, 0.6)),
                      width * rng.uniform(0.01, 0.04), opacity=0.6 - start)
               for start in (0.4 * rng.random() ** 2 for _ in range(34)))
    ice = (circle(rng.uniform(0.6, 1.8), strand(rng.uniform(-1, 1), s, s)[0], opacity=1 - s)
           for s in (rng.random() for _ in range(60)))
    return fading + veil + group(*strands, *ice, fill="#dff8ff")


def comet_head(radius):
    """The red heat of the bow wave warns that the head, unlike the tail, is deadly."""
    nucleus = Globe(radius * 0.8, 7, 0.16)
    bow = [(radius * 1.2 * x, radius * (1.9 * abs(x) ** 2.6 - 1.05))
           for x in (2 * share - 1 for share in steps(24))]
    ice = nucleus.relief(3, nucleus.fill("#b8e2f8"), nucleus.mottle("#3c68b0", 0.4, 5, 0.48))
    coma = glow("coma", radius * 1.7, (0.4, "#ffffff", 1), (0.6, "#9ce4ff", 0.5), (1, "#62ccff", 0))
    return (coma + streak(bow, radius * 0.4, fill="#ff4a3c", filter="url(#soft2)")
            + streak(bow, radius * 0.13, fill="#ffe2c0")
            + nucleus.shaded("#ffffff", ice, shade=0.5))
