"""The three home planets: the only bodies with seas, an atmosphere and houses on the skyline."""

import math
from typing import NamedTuple

from _drawing import (TAU, blend, colour_ramp, density, effect, glow, group, noise, polar, polygon,
                      steps, streak, tag)
from _globe import Globe
from _templates import low_orbit

GRIP_CLEARANCE = 30  # px below the low orbit; any more would bare the foot of the docking grip
ATMOSPHERE = 20  # px


class World(NamedTuple):
    seed: int
    sea: tuple  # deep, open, shallow
    land: tuple  # from the beach up to the peaks
    air: str
    continents: tuple  # place and size


WORLDS = {
    1: World(3, ("#0f3f9c", "#1c72d8", "#4fd0ee"),
             ("#f2e2a4", "#62bd52", "#2f8c48", "#8c9a5c", "#f4f4ec"), "#6cc8ff",
             (((-0.28, -0.2), 0.3), ((0.36, 0.3), 0.24), ((0.5, -0.55), 0.22),
              ((-0.5, 0.62), 0.24), ((-0.1, 0.3), 0.06), ((0.2, -0.12), 0.05))),
    2: World(8, ("#075a80", "#10a0b4", "#8af5dc"),
             ("#fff4c8", "#9ad858", "#38a458", "#1f7850", "#c8e8a0"), "#7df5dc",
             (((-0.1, -0.05), 0.16), ((0.33, -0.3), 0.13), ((0.3, 0.3), 0.15), ((-0.45, 0.3), 0.13),
              ((-0.45, -0.45), 0.17), ((-0.05, 0.55), 0.1), ((0.7, 0.05), 0.13),
              ((0.05, -0.62), 0.1), ((-0.8, -0.05), 0.1), ((0.08, 0.2), 0.04))),
    3: World(14, ("#1c2c88", "#2f58c4", "#6cb8f4"),
             ("#ffe6b8", "#f4b054", "#dc7444", "#a84858", "#fff0ec"), "#ffb4c8",
             (((0.26, -0.22), 0.32), ((-0.4, 0.25), 0.27), ((0.35, 0.6), 0.25),
              ((-0.5, -0.6), 0.26), ((-0.18, -0.2), 0.05), ((0.02, 0.3), 0.06))),
}


def terrain(globe, world):
    """Noise raised by a soft hill under each continent, and coloured by its height."""
    hills = group(*(polygon(globe.patch(place, size)(1.1)) for place, size in world.continents),
                  filter="url(#soft5)")
    heights = ([blend(world.sea, 0.2 + 0.3 * share + 0.5 * share ** 6) for share in steps(13)]
               + [world.land[0]] + [blend(world.land[1:], share) for share in steps(11)])
    paint = effect("terrain", noise(2.6 / globe.radius, 6, world.seed),
                   density(noisy=0.85, shaped=0.32, offset=-0.08), colour_ramp(heights),
                   tag("feGaussianBlur", stdDeviation=0.4))
    return paint + globe.relief(0.7, group(globe.fill("none"), hills, filter="url(#terrain)"))


def clouds(globe):
    rng, fronts = globe.rng, []
    for i in range(16):
        out, start = rng.uniform(0.25, 0.7), TAU * (i + rng.random()) / 16
        sweep, drift = rng.uniform(0.35, 0.6) / out, rng.uniform(0.1, 0.35)
        way = [globe.project(polar(out + drift * s, start + sweep * s)) for s in steps(12)]
        fronts.append(streak(way, globe.radius * 0.12 * math.cos(out * 1.2)))
    puffs = effect("puffs", noise(0.09, 4, globe.seed), density(product=1.5),
                   tag("feColorMatrix", values="0 0 0 0 1 " * 3 + "0 0 0 1.9 -.5"),
                   tag("feDropShadow", dx=0, dy=0, stdDeviation=2, flood_color="#06204a",
                       flood_opacity=0.6))
    return puffs + group(group(*fronts, filter="url(#soft2)"), filter="url(#puffs)", opacity=0.92)


# What stands on the skyline, with its foot at the origin. It is low enough for a ship to pass.
HOUSE = ('<path d="M-5 3V-7H5V3Z" fill="#fff6e4"/><path d="M-7-6.5L0-13L7-6.5Z" fill="#f97b00"/>'
         '<path d="M-1.6-5h3.2v3.4h-3.2Z" fill="#ffc93c"/>')
TREE = ('<path d="M-.9 3V-5H.9V3Z" fill="#7a4c2c"/><circle cy="-7" r="4.2" fill="#3c9c48"/>'
        '<circle cx="-1" cy="-8" r="2.2" fill="#8cd860" stroke="none"/>')
BEACON = ('<circle cy="-12" r="6" fill="#fff2b0" stroke="none" filter="url(#soft2)"/>'
          '<path d="M-3.4 3L-2-10H2L3.4 3Z" fill="#fff"/><path d="M-2.8-3L-2.4-6H2.4L2.8-3Z" '
          'fill="#f97b00"/><circle cy="-12" r="2.6" fill="#fffbe0" stroke="none"/>')
VILLAGE = (HOUSE, HOUSE, TREE, TREE, BEACON)


def villages(globe):
    buildings = []
    for i in range(5):
        angle = 72 * i + globe.rng.uniform(0, 14)
        for building in globe.rng.sample(VILLAGE, globe.rng.randint(4, 5)):
            angle += math.degrees(12 / globe.radius)
            buildings.append(group(building, transform=f"rotate({angle:.1f}) "
                                                       f"translate(0 {1 - globe.radius})"))
    return group(*buildings, stroke="#141c3c", stroke_width=0.6, stroke_linejoin="round")


def planet(radius, world):
    globe = Globe(radius, world.seed)
    limb = radius / (radius + ATMOSPHERE)
    halo = glow("halo", radius + ATMOSPHERE, (limb, world.air, 0.85),
                (limb + (1 - limb) * 0.35, world.air, 0.28), (1, world.air, 0))
    surface = globe.shaded(blend([world.air, "#ffffff"], 0.6), terrain(globe, world), clouds(globe),
                           shade=0.62)
    haze = glow("haze", radius, (0.84, world.air, 0), (0.95, world.air, 0.2), (1, world.air, 0.6))
    return globe.picture(halo, villages(globe), surface, haze, margin=ATMOSPHERE)


def pictures():
    for number, world in WORLDS.items():
        yield f"home_{number}", planet(low_orbit(f"home{number}") - GRIP_CLEARANCE, world)
