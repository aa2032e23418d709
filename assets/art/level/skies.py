"""The levels' backgrounds: dark and soft, with nothing in them that could pass for a body.

A narrow stage shows only the left 1024 pixels, so each sky is composed to work there too.
"""

import math
import random
from typing import NamedTuple

from _drawing import (TAU, blend, circle, colour_ramp, density, effect, glow, gradient, group,
                      noise, picture, polar, radial, sparkle, steps, tag, tint)

WIDTH, HEIGHT = 1792, 768
NEBULA_STRENGTH = 0.56  # any brighter, and it would be taken for a dust field
STAR_COLOURS = ("#a8c4ff", "#ffffff", "#ffe0b8")


class Cloud(NamedTuple):
    x: int
    y: int
    length: int
    breadth: int
    turn: int  # degrees


class Sky(NamedTuple):
    night: tuple  # top and bottom
    main: tuple  # the main nebula's colour, and that of its brightest folds
    second: str
    main_clouds: tuple
    second_clouds: tuple
    galaxy: tuple = ()


SKIES = {
    "01": Sky(("#0c1434", "#05071a"), ("#22306c", "#4c5ca4"), "#123852",
              (Cloud(800, 380, 1300, 300, -14),), (Cloud(300, 100, 700, 360, 10),)),
    "1": Sky(("#101840", "#060818"), ("#48237c", "#9450b0"), "#0e5068",
             (Cloud(520, 470, 900, 330, -26), Cloud(1560, 480, 520, 300, 30)),
             (Cloud(140, 110, 560, 330, -10), Cloud(1120, 660, 620, 300, -8)), (830, 130, -25)),
    "2": Sky(("#061a2c", "#040a1a"), ("#0c5460", "#38a098"), "#1c3080",
             (Cloud(560, 300, 950, 320, 24), Cloud(1600, 200, 480, 280, -30)),
             (Cloud(120, 680, 620, 360, 0), Cloud(1150, 120, 600, 320, 10))),
    "3": Sky(("#160e28", "#0a0614"), ("#5c2038", "#9c4c40"), "#34206c",
             (Cloud(420, 620, 900, 360, -12), Cloud(1400, 260, 650, 280, -36)),
             (Cloud(760, 110, 760, 330, 6),), (210, 170, 30)),
    "4": Sky(("#081230", "#040616"), ("#173c8c", "#5890d0"), "#40246c",
             (Cloud(640, 360, 800, 280, -48), Cloud(1500, 560, 600, 280, 14)),
             (Cloud(90, 240, 500, 400, 40), Cloud(1130, 520, 480, 320, -30))),
    "5": Sky(("#08181c", "#040a12"), ("#1c4c38", "#78984c"), "#123c60",
             (Cloud(330, 200, 760, 340, 16), Cloud(1300, 560, 760, 300, -18)),
             (Cloud(660, 660, 760, 320, -10), Cloud(1600, 100, 500, 300, 0)), (860, 250, 55)),
    "6": Sky(("#140a2c", "#070512"), ("#641c60", "#c05080"), "#1a2c80",
             (Cloud(760, 230, 900, 300, 18), Cloud(100, 720, 460, 280, 20)),
             (Cloud(330, 420, 640, 320, 35), Cloud(1500, 250, 620, 380, -25)), (720, 640, -12)),
}


def placed(cloud, *children):
    return group(*children, transform=f"translate({cloud.x} {cloud.y}) rotate({cloud.turn}) "
                                      f"scale({cloud.length * 1.3} {cloud.breadth * 1.4})")


def layer(name, clouds, *primitives, **style):
    whole_sky = tag("filter", *primitives, id=name, filterUnits="userSpaceOnUse", x=0, y=0,
                    width=WIDTH, height=HEIGHT, color_interpolation_filters="sRGB")
    extent = (placed(cloud, circle(1, fill="url(#extent)")) for cloud in clouds)
    return whole_sky + group(*extent, filter=f"url(#{name})", **style)


def nebula(name, seed, clouds, body, core):
    ramp = [blend(("#000000", body), share) for share in (0, 0.07, 0.26, 0.6, 1)]
    ramp += [blend((body, core), share) for share in (0.45, 0.85, 1)]
    return layer(name, clouds, noise(0.003, 7, seed),
                 density(product=0.85, noisy=0.4, shaped=0, offset=-0.1), colour_ramp(ramp),
                 style="mix-blend-mode:screen", opacity=NEBULA_STRENGTH)


def dust_lanes(seed, clouds, colour):
    return layer("lanes", clouds, noise("0.005 0.007", 6, seed), tint(colour, 4.5, 0.52),
                 tag("feComposite", in2="SourceGraphic", operator="in"), opacity=0.45)


def stars(rng, clouds):
    def anywhere():
        return rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)

    def star(centre, size):
        return circle(size, centre, fill=blend(STAR_COLOURS, rng.random()),
                      opacity=rng.uniform(0.2, 0.8))

    def bright(centre):
        size = rng.uniform(3, 7)
        return (circle(size * 2, centre, fill="url(#starlight)")
                + sparkle(size, centre, fill="#eef4ff", opacity=0.6))

    def swarm(cloud):
        points = ((rng.gauss(0, cloud.length / 2.4), rng.gauss(0, cloud.breadth / 3.4))
                  for _ in range(cloud.length // 2))
        return group(*(star(point, rng.uniform(0.35, 0.6)) for point in points),
                     transform=f"translate({cloud.x} {cloud.y}) rotate({cloud.turn})")

    halo = gradient("radial", "starlight", [(0, "#b8d0ff", 0.4), (0.35, "#88a8ff", 0.1),
                                            (1, "#88a8ff", 0)])
    return group(halo, *map(swarm, clouds),
                 *(star(anywhere(), 0.45 + 0.9 * rng.random() ** 5) for _ in range(700)),
                 *(bright(anywhere()) for _ in range(14)))


def galaxy(rng, x, y, turn):
    def speck(arm):
        out = rng.random()
        place = polar(6 + 52 * out, TAU * arm / 2 + 5.5 * out ** 0.7 + rng.gauss(0, 0.22))
        return circle(rng.uniform(1, 3), place, fill=blend(("#ffe8d0", "#8cacff"), out * 1.6),
                      opacity=0.3 * (1.1 - out))

    haze = effect("haze", tag("feGaussianBlur", stdDeviation=1.3))
    return haze + group(
        glow("bulge", 64, (0, "#fff0dc", 0.9), (0.14, "#e8d0d8", 0.35),
             (0.5, "#8890e0", 0.12), (1, "#6c80e0", 0)),
        group(*(speck(i % 2) for i in range(420)), filter="url(#haze)"),
        opacity=0.45, transform=f"translate({x} {y}) rotate({turn}) scale(.9 .3)")


def painted(seed, sky):
    rng = random.Random(seed)
    return picture(
        (0, 0, WIDTH, HEIGHT),
        gradient("linear", "night", [(0, sky.night[0], 1), (1, sky.night[1], 1)], x2=0.2, y2=1),
        radial("extent", 1, [(share, "#ffffff", (1 + math.cos(math.pi * share)) / 2)
                             for share in steps(8)]),
        tag("rect", width=WIDTH, height=HEIGHT, fill="url(#night)"),
        nebula("second", seed, sky.second_clouds, sky.second, blend((sky.second, "#a0c0e0"), 0.2)),
        nebula("main", seed + 2, sky.main_clouds, *sky.main),
        dust_lanes(seed + 4, sky.main_clouds, sky.night[1]),
        stars(rng, sky.main_clouds),
        galaxy(rng, *sky.galaxy) if sky.galaxy else "",
    )


def pictures():
    for index, (name, sky) in enumerate(SKIES.items()):
        yield f"background_{name}", painted(10 * index + 1, sky)
