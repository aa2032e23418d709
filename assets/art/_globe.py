"""A lumpy ball seen from above, on which the asteroids and planets are painted.

A place on it is a point of the unit disc, whose edge is the limb. Bodies turn, so the light comes
from straight above: slopes that face the middle are bright and everything darkens towards the rim.
"""

import math
import random

from _drawing import (TAU, between, centred_picture, circle, effect, gradient, group, noise, polar,
                      polygon, steps, tag, tint)

NIGHT = "#070a22"


def wobble(rng, harmonics, falloff):
    """A random function of an angle that repeats every turn and stays roughly within 1."""
    waves = [(k, rng.uniform(0.4, 1) * (harmonics[0] / k) ** falloff, rng.uniform(0, TAU))
             for k in harmonics]
    return lambda angle: sum(size * math.sin(k * angle + phase) for k, size, phase in waves) / 2


def nearer_side(cell, site, other):
    """What is left of a convex cell after cutting off all that is nearer to `other`."""
    def lead(point):
        return math.dist(point, other) ** 2 - math.dist(point, site) ** 2

    kept = []
    for p, q in zip(cell, cell[1:] + cell[:1]):
        if lead(p) >= 0:
            kept.append(p)
        if lead(p) * lead(q) < 0:
            kept.append(between(p, q, lead(p) / (lead(p) - lead(q))))
    return kept


class Globe:
    def __init__(self, radius, seed, lumpiness=0.0):
        self.radius = radius
        self.seed = seed
        self.rng = random.Random(seed)
        lumps = wobble(self.rng, range(2, 15), 1.1)
        self.profile = lambda angle: 1 + lumpiness * lumps(angle)
        self.unit = radius / max(self.profile(TAU * share) for share in steps(180))
        self.outline = [self.project(polar(1, TAU * share)) for share in steps(180)]

    def project(self, place):
        angle = math.atan2(place[1], place[0])
        out = math.sin(min(math.hypot(*place), 1) * TAU / 4)
        return polar(self.unit * out * (1 + (self.profile(angle) - 1) * out), angle)

    def decal(self, place, size, *children, **style):
        """Lays a drawing of radius 1 on the surface, with its x axis pointing at the rim."""
        x, y = self.project(place)
        squash = max(math.cos(math.hypot(*place) * TAU / 4), 0.12)
        scale = size * self.unit * TAU / 4
        turn = math.degrees(math.atan2(y, x))
        transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({scale * squash} {scale})"
        return group(*children, transform=transform, **style)

    def anywhere(self, reach=0.9):
        return polar(reach * math.sqrt(self.rng.random()), self.rng.uniform(0, TAU))

    def scatter(self, count, largest, smallest, reach=0.85):
        """Places and sizes of up to `count` discs that do not overlap: a few big, many small."""
        found = []
        for i in range(count):
            size = smallest + (largest - smallest) * (1 - i / count) ** 4
            for _ in range(30):
                place = self.anywhere(min(reach, 1 - 2 * size))
                if all(math.dist(place, p) > 1.2 * (size + s) for p, s in found):
                    found.append((place, size))
                    break
        return found

    def patch(self, place, size, raggedness=0.45):
        """The outline of an irregular region, as a function of how far it is grown."""
        edge = wobble(self.rng, range(2, 12), 0.9)

        def outline(growth=1):
            offsets = (polar(size * (growth + raggedness * edge(TAU * s)), TAU * s)
                       for s in steps(60))
            return [self.project((place[0] + dx, place[1] + dy)) for dx, dy in offsets]

        return outline

    def cells(self, count):
        """Splits the surface into about `count` convex cells: pairs of a middle and its corners."""
        sites = []
        for _ in range(count):
            tries = [self.anywhere(1) for _ in range(3)]
            sites.append(max(tries, key=lambda p: min((math.dist(p, s) for s in sites), default=0)))
        for site in sites:
            cell = [polar(1.1, TAU * i / 12) for i in range(12)]
            for other in sorted(sites, key=lambda s: math.dist(s, site))[1:14]:
                cell = nearer_side(cell, site, other)
            yield site, cell

    def curved(self, corners):
        """A closed outline through places, bent over the surface."""
        sides = zip(corners, corners[1:] + corners[:1])
        return [self.project(between(p, q, i / 4)) for p, q in sides for i in range(4)]

    def wander(self, length, jitter=0.5):
        """A crooked way over the surface."""
        place = self.anywhere(0.8)
        heading = math.atan2(-place[1], -place[0]) + self.rng.uniform(-1.2, 1.2)
        points = []
        for _ in range(round(length / 0.05)):
            points.append(self.project(place))
            dx, dy = polar(0.05, heading + self.rng.uniform(-jitter, jitter))
            place = place[0] + dx, place[1] + dy
            heading += self.rng.uniform(-0.15, 0.15)
        return points

    def fill(self, colour, **style):
        return polygon(self.outline, fill=colour, **style)

    def mottle(self, colour, size, gain, threshold=0.5, opacity=1.0):
        """Blotches about `size` radii across; a high gain gives them hard edges."""
        seed = self.rng.randrange(10000)
        blotches = effect(f"mottle{seed}", noise(0.5 / (size * self.radius), 5, seed),
                          tint(colour, gain, threshold), margin=0)
        return blotches + circle(self.radius, filter=f"url(#mottle{seed})", opacity=opacity)

    def relief(self, depth, *children):
        """Gives the children the grain of stone."""
        light = tag("feDiffuseLighting", tag("feDistantLight", azimuth=235, elevation=55),
                    surfaceScale=depth, diffuseConstant=1)
        grain = effect("relief", noise(0.3 / math.sqrt(self.radius), 4, self.seed), light,
                       tag("feComposite", in2="SourceGraphic", operator="arithmetic", k1=1.24),
                       margin=0)
        return grain + group(*children, filter="url(#relief)")

    def shaded(self, rim_light, *surface, shade=0.8):
        """The surface cut to the outline, rounded by shadow, with a bright edge against the sky."""
        def along_rim(name, colour, width, opacity):
            soften = effect(name, tag("feGaussianBlur", stdDeviation=width * 0.45), margin=0.4)
            return soften + self.fill("none", stroke=colour, stroke_width=width, opacity=opacity,
                                      filter=f"url(#{name})")

        dome = gradient("radial", "dome", [(0, "#ffffff", 0.16), (0.5, "#ffffff", 0),
                                           (0.5, NIGHT, 0), (1, NIGHT, 0.4 * shade)])
        return tag("clipPath", self.fill("#000"), id="limb") + dome + group(
            *surface,
            self.fill("url(#dome)"),
            along_rim("dusk", NIGHT, self.radius * 0.24, shade * 0.8),
            along_rim("edge", rim_light, 2.2 + self.radius * 0.02, 0.85),
            clip_path="url(#limb)",
        )

    def picture(self, *children, margin=2):
        return centred_picture(self.radius + margin, *children)
