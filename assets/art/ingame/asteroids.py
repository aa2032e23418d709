"""The asteroids' skins. Each is a kind of ground and a palette, sized from its template's orbit."""

import math
from typing import NamedTuple

from _drawing import (TAU, between, blend, circle, gradient, group, lerp, line, polar, polygon,
                      radial, roughened, sparkle, steps, streak)
from _globe import NIGHT, Globe, wobble
from _templates import low_orbit

SHIP_CLEARANCE = 23  # px between a skin and its low orbit: half the ship's span


class Palette(NamedTuple):
    dark: str
    middle: str
    light: str
    accent: str = "#ffffff"

    def tone(self, share):
        return blend(self[:3], share)


def ground(globe, palette):
    return (globe.fill(palette.middle) + globe.mottle(palette.dark, 0.5, 2.6, 0.48, 0.7)
            + globe.mottle(palette.light, 0.3, 2.6, 0.5, 0.7))


def craters(globe, palette, count, largest=0.17, depth=0.75):
    lip = radial("lip", 1.5, [(0.6, palette.light, 0.95), (0.76, palette.light, 0.9),
                              (0.85, palette.light, 0.25), (1, palette.light, 0)])
    shadow = blend([palette.dark, NIGHT], 0.5)
    bowl = radial("bowl", 1.4, [(0.25, palette.tone(0.36), 1), (0.62, palette.tone(0.17), 1),
                                (0.72, palette.dark, 1), (0.9, shadow, 1)], centre=(0.32, 0))
    crater = (circle(1.18, (0.16, 0), fill=palette.dark, opacity=0.45)
              + circle(1.5, fill="url(#lip)") + circle(1, fill="url(#bowl)"))
    pits = (globe.decal(place, size, crater, opacity=depth + size)
            for place, size in globe.scatter(count, largest, 1.3 / globe.radius))
    return lip + bowl + roughened("worn", 0.07, 3, globe.seed, *pits)


def cracks(globe, count, colour, lip, width):
    ways = [globe.wander(globe.rng.uniform(0.5, 1.3)) for _ in range(count)]
    return "".join(streak(way, width * 2.1, fill=lip, opacity=0.4) + streak(way, width, fill=colour)
                   for way in ways)


def glints(globe, count):
    return "".join(sparkle(globe.rng.uniform(4, 9), globe.project(globe.anywhere(0.6)),
                           fill="#ffffff") for _ in range(count))


def facets(globe, palette, count, contrast):
    """Flat faces, which also give the globe an angular outline."""
    faces, limb = [], []
    for site, corners in globe.cells(count):
        points = [globe.project(corner) for corner in corners]
        limb += [point for point, corner in zip(points, corners) if math.hypot(*corner) > 0.8]
        tone = 0.85 - 0.6 * math.hypot(*site) + globe.rng.uniform(-contrast, contrast)
        name = f"face{len(faces)}"
        sheen = gradient("linear", name, [(0, palette.tone(tone + 0.16), 1),
                                          (1, palette.tone(tone - 0.16), 1)],
                         gradientTransform=f"rotate({globe.rng.randrange(360)} .5 .5)")
        faces.append(sheen + polygon(points, fill=f"url(#{name})", stroke=palette.light,
                                     stroke_width=0.9, stroke_opacity=0.5))
    globe.outline = sorted(limb, key=lambda point: math.atan2(point[1], point[0]))
    return globe.fill(palette.dark) + "".join(faces)


def plates(globe, palette, count, gap):
    """Slabs with bevelled edges, `gap` of their size apart."""
    slabs = []
    for site, corners in globe.cells(count):
        shrink = gap * globe.rng.uniform(0.4, 1.6)
        tone = globe.rng.uniform(0.4, 0.85)
        for inset, shade in ((shrink, tone - 0.3), (shrink + 0.13, tone)):
            outline = globe.curved([between(corner, site, inset) for corner in corners])
            slabs.append(polygon(outline, fill=palette.tone(shade)))
    return roughened("broken", 0.06, 5, globe.seed, *slabs)


def cratered(globe, palette):
    surface = ground(globe, palette) + craters(globe, palette, round(globe.radius * 0.4))
    return globe.shaded(palette.light, globe.relief(2.4, surface))


def porous(globe, palette):
    surface = ground(globe, palette) + craters(globe, palette, 70, largest=0.15, depth=0.95)
    return globe.shaded(palette.light, globe.relief(1.0, surface))


def canyons(globe, palette):
    rifts = roughened("rifts", 0.09, 5, globe.seed,
                      cracks(globe, 5, palette.accent, palette.light, globe.radius * 0.075))
    surface = ground(globe, palette) + craters(globe, palette, 14, largest=0.09) + rifts
    return globe.shaded(palette.light, globe.relief(2.8, surface))


def moon(globe, palette):
    """Dark seas, and a young crater whose rays reach across them."""
    rng, impact = globe.rng, (0.25, -0.3)

    def ray():
        dx, dy = polar(rng.uniform(0.3, 0.85), rng.uniform(0, TAU))
        way = [globe.project((impact[0] + dx * s, impact[1] + dy * s)) for s in steps(10)]
        return streak(way, rng.uniform(2, 9), fill=palette.accent, opacity=rng.uniform(0.1, 0.3))

    surface = (ground(globe, palette) + globe.mottle(palette.dark, 0.55, 14, 0.54, 0.5)
               + craters(globe, palette, 130, largest=0.1, depth=0.65)
               + group(*(ray() for _ in range(46)), filter="url(#soft2)")
               + globe.decal(impact, 0.055, circle(1.25, fill=palette.accent, opacity=0.8),
                             circle(1, fill="url(#bowl)"), circle(0.18, fill=palette.light)))
    return globe.shaded(palette.light, globe.relief(2.2, surface))


def outpost(globe, palette):
    """A mining camp: lit domes joined by tunnels."""
    hub = (-0.08, 0.05)
    domes = [(polar(globe.rng.uniform(0.3, 0.5), TAU * (i + globe.rng.random() * 0.6) / 5),
              globe.rng.uniform(0.05, 0.075)) for i in range(5)]
    tunnels = ""
    for place, _ in domes:
        way = [globe.project(between(hub, place, share)) for share in steps(6)]
        tunnels += (line(way, "#10142a", 11, opacity=0.5) + line(way, "#b9c4da", 6)
                    + line(way, palette.accent, 2, stroke_dasharray="2 7"))
    glass = radial("glass", 1, [(0, "#fff8dc", 1), (0.5, palette.accent, 1), (1, "#9a5a22", 1)])
    ribs = (line([polar(0.3, TAU * i / 6), polar(1, TAU * i / 6)], "#39405e", 0.07)
            for i in range(6))
    dome = (circle(1.45, fill="#10142a", opacity=0.45) + circle(1.22, fill="#cfd8ea")
            + circle(1, fill="url(#glass)", stroke="#39405e", stroke_width=0.1) + "".join(ribs)
            + circle(0.3, fill="none", stroke="#39405e", stroke_width=0.07))
    camp = "".join(globe.decal(place, size, dome) for place, size in [(hub, 0.11), *domes])
    surface = ground(globe, palette) + craters(globe, palette, 60, largest=0.11)
    return globe.shaded(palette.light, globe.relief(2.6, surface), glass, tunnels, camp)


def flint(globe, palette):
    surface = facets(globe, palette, 22, 0.15) + globe.mottle(palette.dark, 0.2, 2, 0.5, 0.5)
    return globe.shaded(palette.light, globe.relief(1.2, surface), shade=0.5)


def metallic(globe, palette):
    surface = facets(globe, palette, 44, 0.36)
    return globe.shaded(palette.light, surface, glints(globe, 2), shade=0.5)


def icy(globe, palette):
    surface = (facets(globe, palette, 26, 0.2) + globe.mottle("#ffffff", 0.3, 3, 0.53, 0.6)
               + cracks(globe, 4, "#ffffff", palette.dark, 1.3))
    return globe.shaded("#ffffff", surface, glints(globe, 3), shade=0.45)


def veined(globe, palette):
    surface = facets(globe, palette, 30, 0.2)
    veins = cracks(globe, 8, palette.accent, palette.accent, 2.6)
    return globe.shaded(palette.accent, surface, veins, glints(globe, 2), shade=0.5)


def floes(globe, palette):
    surface = (globe.fill(palette.accent) + plates(globe, palette, 46, 0.1)
               + globe.mottle("#ffffff", 0.3, 3, 0.5, 0.6))
    return globe.shaded("#ffffff", globe.relief(1.0, surface), glints(globe, 3), shade=0.65)


def volcanic(globe, palette):
    crust = plates(globe, palette, round(globe.radius * 0.45), 0.11)
    lava = globe.fill(palette.accent) + globe.mottle("#ffe070", 0.4, 5, 0.42)
    heat = globe.mottle(palette.accent, 0.45, 2.4, 0.52, 0.55)
    return globe.shaded(blend([palette.accent, palette.light], 0.4), lava, globe.relief(3.4, crust),
                        heat, shade=0.55)


def crystal(palette, length, width):
    """A prism that points along x."""
    shoulder = length - width * 1.3
    edges = (-width, -width * 0.3, width * 0.4, width)
    faces = ""
    for near, far, tone in zip(edges, edges[1:], (0.5, 0.9, 0.12)):
        for points, shade in (
            ([(0, near * 0.6), (shoulder, near), (shoulder, far), (0, far * 0.6)], tone),
            ([(shoulder, near), (length, 0), (shoulder, far)], tone + 0.3),
        ):
            faces += polygon(points, fill=palette.tone(shade), stroke=palette.light,
                             stroke_width=0.5, stroke_opacity=0.7)
    return faces


def crystalline(globe, palette):
    """A dark core, smaller than the globe, with clusters growing out of it to the full radius."""
    rng, radius = globe.rng, globe.radius
    core = Globe(radius * 0.8, globe.seed, 0.1)
    stone = Palette("#1c1d36", "#565a84", "#a0a6cc")

    def cluster(root, heading, length, fan):
        prisms = (group(crystal(palette, length * rng.uniform(0.85, 1) * (1 - 0.2 * abs(spread)),
                                radius * rng.uniform(0.06, 0.085)),
                        transform=f"rotate({math.degrees(heading + spread * fan):.0f})")
                  for spread in (-2, 2, -1, 1, 0))
        return group(circle(length * 0.4, fill=palette.middle, opacity=0.6, filter="url(#soft12)"),
                     *prisms, transform=f"translate({root[0]:.1f} {root[1]:.1f})")

    headings = [TAU * (i + rng.uniform(0, 0.45)) / 6 for i in range(6)]
    roots = [rng.uniform(0.46, 0.6) for _ in headings]
    outer = "".join(cluster(polar(radius * root, heading), heading, radius * (1 - root), 0.45)
                    for heading, root in zip(headings, roots))
    surface = facets(core, stone, 34, 0.18) + cracks(core, 5, palette.middle, palette.dark, 2)
    return (core.shaded(stone.light, core.relief(2, surface), shade=0.6) + outer
            + cluster((0, 0), rng.uniform(0, TAU), radius * 0.36, TAU / 5) + glints(globe, 3))


def meadow(globe, palette, *growth):
    moss = Palette("#1d5238", "#4c9a45", "#b5dc6c")
    patches = [globe.patch(polar(out, TAU * i / 5 + out), globe.rng.uniform(0.24, 0.36))
               for i, out in enumerate((0.2, 0.6, 0.7, 0.55, 0.75))]
    layers = (polygon(patch(size), fill=moss.tone(tone)) for size, tone in
              ((1.08, 0), (0.98, 0.4), (0.72, 0.62), (0.42, 0.85)) for patch in patches)
    surface = (ground(globe, palette) + craters(globe, palette, 16, largest=0.11)
               + roughened("tufts", 0.13, 9, globe.seed, *layers))
    return globe.shaded("#d6f5a8", globe.relief(2.2, surface), *growth)


def mossy(globe, palette):
    petals = "".join(circle(0.45, polar(0.62, TAU * i / 5), fill="#fff6ee") for i in range(5))
    daisy = petals + circle(0.36, fill=palette.accent)
    daisies = [globe.decal(*spot, daisy) for spot in globe.scatter(13, 0.05, 0.022, reach=0.65)]
    return meadow(globe, palette, *daisies)


def mushrooms(globe, palette):
    skin = radial("cap", 1, [(0, "#ffb08a", 1), (0.6, palette.accent, 1), (1, "#8a2440", 1)])
    spots = "".join(circle(0.13 + i % 2 * 0.05, polar(0.25 + i * 0.08, i * 2.4), fill="#fff3e0")
                    for i in range(7))
    cap = circle(1.2, fill="#0c2018", opacity=0.45) + circle(1, fill="url(#cap)") + spots
    caps = [globe.decal(*spot, cap) for spot in globe.scatter(8, 0.15, 0.055, reach=0.62)]
    return meadow(globe, palette, skin, *caps)


def belts(globe, palette, count, bow):
    """Stripes of latitude, each painted over all that lies south of it."""
    rng, radius, stripes = globe.rng, globe.radius * 1.15, []
    for i in range(count):
        y = radius * lerp(-1.2, 1, (i + rng.uniform(0, 0.8)) / count)
        ripple = wobble(rng, range(1, 6), 1)
        edge = [(x * radius, y * (1 + 0.12 * x * x) + radius * (bow * (1 - x * x)
                                                                + 0.02 * ripple(x * 3)))
                for x in (2 * share - 1 for share in steps(30))]
        tone = 0.55 + 0.28 * math.sin(i * 23 / count) + rng.uniform(-0.25, 0.25)
        colour = palette.accent if rng.random() < 0.14 else palette.tone(tone)
        stripes.append(polygon(edge + [(radius, radius), (-radius, radius)], fill=colour))
    return globe.fill(palette.middle) + "".join(stripes)


def layered(globe, palette):
    strata = roughened("folds", 0.018, 20, globe.seed, belts(globe, palette, 30, 0.22))
    surface = strata + craters(globe, palette, 16, largest=0.08)
    return globe.shaded(palette.light, globe.relief(2.6, surface))


def stormy(globe, palette):
    def storm(place, size):
        turns = (streak([polar(0.1 + 1.1 * s, TAU * (arm / 3 + 1.3 * s)) for s in steps(40)], 0.17,
                        fill=palette.tone(1 - arm * 0.35)) for arm in range(3))
        eye = group(circle(1.2, fill=palette.light, opacity=0.7), circle(1, fill=palette.accent),
                    *turns, transform="scale(.72 1.25)")
        return globe.decal(place, size, eye)

    rng = globe.rng
    bands = roughened("eddies", "0.011 0.02", 34, globe.seed, belts(globe, palette, 64, 0.14),
                      blur=1.1)
    storms = (storm((rng.uniform(-0.08, 0.08), rng.uniform(0.2, 0.4)), 0.12)
              + storm((rng.uniform(-0.15, 0.15), rng.uniform(-0.5, -0.25)), 0.05))
    weather = (bands + roughened("gusts", 0.05, 7, globe.seed, storms, blur=0.9)
               + globe.mottle(palette.light, 0.12, 2, 0.5, 0.3))
    return globe.shaded(palette.light, weather, shade=0.95)


# Template number: the kind of ground, how far from round it is, and its colours.
ASTEROIDS = {
    1: (cratered, 0.13, Palette("#5a3a2c", "#b08560", "#ecd0a4")),
    2: (cratered, 0.17, Palette("#343a5c", "#7c86aa", "#cdd6ee")),
    3: (icy, 0.12, Palette("#2a62a8", "#7cc4ea", "#eefcff")),
    4: (canyons, 0.11, Palette("#6a2a22", "#bd6240", "#f3b482", "#3f161c")),
    5: (mossy, 0.1, Palette("#453c40", "#8c8078", "#cfc4b0", "#ffc93c")),
    6: (crystalline, 0, Palette("#0b6a62", "#2fd6a8", "#dcfff0")),
    7: (volcanic, 0.08, Palette("#1c1220", "#4a3842", "#86696c", "#ff5a1e")),
    8: (layered, 0.1, Palette("#7a3c30", "#cf9058", "#f8e2b4", "#8a6a78")),
    9: (moon, 0.02, Palette("#3c4058", "#8e92a6", "#d8dae6")),
    10: (stormy, 0, Palette("#7a4034", "#d09c6a", "#fbeccb", "#c8583a")),
    11: (flint, 0.2, Palette("#3a3440", "#8a7c7c", "#e0d2c4")),
    12: (porous, 0.13, Palette("#a86a14", "#eebb3c", "#ffeb9c")),
    13: (metallic, 0.16, Palette("#5c2c1c", "#c8783c", "#ffe2b0")),
    16: (porous, 0.17, Palette("#6e2c48", "#d0788a", "#ffd2c8")),
    17: (metallic, 0.2, Palette("#222a44", "#8494b4", "#ffffff")),
    19: (volcanic, 0.12, Palette("#152020", "#3a5048", "#789080", "#9be22c")),
    21: (crystalline, 0, Palette("#9a2450", "#ff7a9c", "#fff0f0")),
    23: (mushrooms, 0.12, Palette("#3c2c28", "#7c604a", "#bca07c", "#e8503c")),
    24: (floes, 0.05, Palette("#4a84b8", "#a4d2ec", "#f6fdff", "#124a80")),
    26: (veined, 0.12, Palette("#181836", "#464674", "#9090c0", "#ffcf5a")),
    29: (outpost, 0.08, Palette("#40363c", "#8c7a78", "#d0bcb0", "#ffcf6a")),
    30: (stormy, 0, Palette("#1c4a68", "#3e9ca4", "#d2f6e4", "#6a7cc8")),
}

# The rocks under the tanks of clips/tanks.json are dull, so that the contents stand out.
FUEL_ROCK = Palette("#3c3354", "#82749e", "#c4b8dc")
OXYGEN_ROCK = Palette("#2e425c", "#6c8aa8", "#b8d0e4")
TANK_ROCKS = {"fuel_small": FUEL_ROCK, "fuel_medium": FUEL_ROCK, "fuel_big": FUEL_ROCK,
              "o2_small": OXYGEN_ROCK, "o2_medium": OXYGEN_ROCK}


def skin(template, seed, kind, lumpiness, palette):
    globe = Globe(low_orbit(template) - SHIP_CLEARANCE, seed, lumpiness)
    return globe.picture(kind(globe, palette))


def pictures():
    for number, look in ASTEROIDS.items():
        yield f"meteor_{number:02}", skin(f"asteroid{number:02}", number, *look)
    for seed, (tank, palette) in enumerate(TANK_ROCKS.items(), 100):
        yield f"{tank}_rock", skin(f"asteroid_{tank}", seed, cratered, 0.07, palette)
