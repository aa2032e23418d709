"""The refuelling beam. The ship is at the origin and draws from a tank along x."""

import math

from _drawing import TAU, circle, glow, gradient, group, lerp, line, polygon, steps

BEAM_FRAMES = 16
BEAM_LENGTH = 175
BEAM_COLOURS = {"purple": ("#c05cff", "#f4dcff"), "blue": ("#39c3ff", "#dcf6ff")}


def beam(name, frame):
    colour, pale = BEAM_COLOURS[name]
    phase = frame / BEAM_FRAMES

    def spread(share):
        return lerp(7, 27, share)

    def strand(offset):
        return [(BEAM_LENGTH * s, spread(s) * math.sin(TAU * (1.5 * s + phase + offset)))
                for s in steps(40)]

    def drop(index):
        share = 1 - (index + phase) / 6
        return circle(lerp(3, 7, share), (BEAM_LENGTH * share, 0), fill=pale,
                      opacity=min(1, 5 * share, 5 * (1 - share)))

    def fading(suffix, tone, opacity):
        stops = [(0, tone, opacity), (0.7, tone, opacity * 0.8), (1, tone, 0)]
        return gradient("linear", f"{suffix}{frame}", stops, x2=BEAM_LENGTH,
                        gradientUnits="userSpaceOnUse")

    cone = polygon([(0, -spread(0)), (BEAM_LENGTH, -spread(1)), (BEAM_LENGTH, spread(1)),
                    (0, spread(0))], fill=f"url(#cone{frame})", filter="url(#soft5)")
    strands = (line(strand(offset), f"url(#strand{frame})", 3) for offset in (0, 0.5))
    intake = glow(f"intake{frame}", 24 + 3 * math.sin(TAU * phase), (0, "#ffffff", 0.95),
                  (0.3, colour, 0.7), (1, colour, 0))
    return group(fading("cone", colour, 0.85), fading("strand", pale, 0.9), cone, *strands,
                 *map(drop, range(6)), intake)
