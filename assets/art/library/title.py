"""The title picture and the window's icon, put together from the pictures of the game itself.

A narrow stage shows only the middle 1024 pixels of the title. The maker's logo and the prompt
go into the bottom corners of whatever is shown, so the foot of the picture stays empty.
"""

import math
from pathlib import Path

from _drawing import circle, gradient, group, inset, line, picture, polar, steps, tag
from ingame import animations, asteroids, homes, phenomena
from level.skies import HEIGHT, WIDTH, Cloud, Sky, painted

SHIP = Path(__file__).parent.parent / "ingame/ship.svg"
NOZZLE_Y = 30
GUIDE = "#ffb25e"

SKY = Sky(("#0b1238", "#050716"), ("#6a2ea4", "#ff8cc0"), "#0c5070",
          (Cloud(860, 450, 1100, 250, -12), Cloud(880, 460, 420, 170, -12)),
          (Cloud(260, 160, 640, 340, 10), Cloud(1480, 520, 640, 320, -24)), (1335, 80, -25))


def flying_ship(centre, scale, heading, length):
    jet = group(animations.flame(length, 10.5, 1, animations.FULL_BURN),
                transform=f"translate(0 {NOZZLE_Y})")
    x, y = centre
    return group(jet, inset(SHIP.read_text(), "ship"),
                 transform=f"translate({x} {y}) rotate({heading}) scale({scale})")


def reach(centre, radius, colour="#5fd4ff", width=1.4):
    return circle(radius, centre, fill="url(#gravityWell)", stroke=colour, stroke_width=width,
                  stroke_opacity=0.7)


def guide(points):
    return line(points, GUIDE, 6, stroke_dasharray="0 19")


def title():
    rocks = dict(asteroids.pictures())
    rock, home = (560, 560), (1222, 500)
    orbit = (polar(104, math.radians(70 + 194 * share)) for share in steps(40))
    wake = [(rock[0] + x, rock[1] + y) for x, y in orbit] + [(690, 442)]
    far_left = inset(phenomena.black_hole(painted_stars=True), "hole", (170, 300), 1.15)
    far_right = inset(rocks["meteor_10"], "giant", (1620, 220), 0.48, -18)
    return picture(
        (0, 0, WIDTH, HEIGHT),
        inset(painted(75, SKY), "sky"),
        far_left, far_right,
        inset(rocks["meteor_06"], "crystal", (290, 580), 0.42),
        inset(rocks["meteor_07"], "lava", (1540, 540), 0.4),
        inset(rocks["meteor_03"], "ice", (900, 630), 0.42),
        reach(rock, 132), inset(rocks["meteor_01"], "rock", rock, 1.12),
        reach(home, 172, "#f97b00", 3), inset(homes.planet(122, homes.WORLDS[1]), "home", home),
        guide(wake), guide([(972, 412), (1110, 398)]),
        flying_ship((872, 423), 2.1, 84, length=66),
        group(tag("use", href="#voidhopLogotype", opacity=0.55, filter="url(#soft12)"),
              tag("use", href="#voidhopLogotype"),
              transform=f"translate({WIDTH / 2} 215) scale(1.02)"),
    )


def icon():
    tile = tag("rect", x=-62, y=-62, width=124, height=124, rx=28, fill="url(#night)",
               stroke="#5fd4ff", stroke_opacity=0.6, stroke_width=2)
    return picture(
        (-64, -64, 128, 128),
        gradient("linear", "night", [(0, "#3d2380", 1), (1, "#0a1230", 1)], x2=1, y2=1),
        tile, circle(44, fill="none", stroke="#5fd4ff", stroke_width=4),
        flying_ship((12, -12), 1.15, 45, length=44),
    )


def pictures():
    yield "IntroView_splash_universal", title()
    yield "icon", icon()
