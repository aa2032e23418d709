"""The three home planets: the only bodies with seas, clouds and a glowing atmosphere."""

import math
from typing import NamedTuple

from _drawing import TAU, blend, circle, glow, group, polar, polygon, roughened, steps, streak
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


def continents(globe, world):
    coasts = [globe.patch(place, size, 0.55) for place, size in world.continents]
    shallows = group(*(polygon(coast(1.3), fill=world.sea[2]) for coast in coasts),
                     filter="url(#soft5)", opacity=0.8)
    contours = (1.06, 0.97, 0.7, 0.42, 0.16)
    terraces = (polygon(coast(height), fill=colour)
                for height, colour in zip(contours, world.land) for coast in coasts)
    return shallows + globe.relief(1.8, roughened("coast", 0.05, 15, world.seed, *terraces))


def clouds(globe):
    rng, wisps = globe.rng, []
    for _ in range(20):
        out, start = rng.uniform(0.35, 0.9), rng.uniform(0, TAU)
        sweep, drift = rng.uniform(0.3, 0.6) / out, rng.uniform(-0.05, 0.25)
        way = [globe.project(polar(out + drift * s, start + sweep * s)) for s in steps(12)]
        width = globe.radius * rng.uniform(0.05, 0.15) * math.cos(out * 1.2)
        wisps.append(streak(way, width, opacity=rng.uniform(0.6, 1)))
    shadow = group(*wisps, fill="#06204a", opacity=0.35, transform="scale(.96)")
    return roughened("wind", 0.08, 11, globe.seed, shadow, group(*wisps, fill="#ffffff"), blur=0.7)


def town_lights(globe, world):
    lights = []
    for (x, y), size in world.continents:
        towards = globe.rng.uniform(0, TAU)
        for _ in range(round(size * 50)):
            dx, dy = polar(size * globe.rng.uniform(0.5, 0.75), globe.rng.gauss(towards, 0.3))
            lights.append(circle(globe.rng.uniform(0.5, 1.1), globe.project((x + dx, y + dy))))
    return group(*lights, fill="#fff2b0")


def planet(radius, world):
    globe = Globe(radius, world.seed)
    limb = radius / (radius + ATMOSPHERE)
    halo = glow("halo", radius + ATMOSPHERE, (limb, world.air, 0.85),
                (limb + (1 - limb) * 0.35, world.air, 0.28), (1, world.air, 0))
    sea = globe.fill(world.sea[1]) + globe.mottle(world.sea[0], 0.5, 3, 0.42)
    surface = globe.shaded(blend([world.air, "#ffffff"], 0.6), sea, continents(globe, world),
                           town_lights(globe, world), clouds(globe), shade=0.55)
    haze = glow("haze", radius, (0.78, world.air, 0), (0.93, world.air, 0.22), (1, world.air, 0.6))
    return globe.picture(halo, surface, haze, margin=ATMOSPHERE)


def pictures():
    for number, world in WORLDS.items():
        yield f"home_{number}", planet(low_orbit(f"home{number}") - GRIP_CLEARANCE, world)
