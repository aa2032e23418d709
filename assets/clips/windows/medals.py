"""The three awards: a coin, a winged hexagon and a wreathed sun, so that shape alone tells them."""

from math import cos, pi, sin

# Highlight, body, shade and engraving.
BRONZE = ("#ffd0a1", "#d4833f", "#8a4519", "#54260b")
SILVER = ("#ffffff", "#c5d1e6", "#7686a6", "#39466a")
GOLD = ("#fff7c9", "#ffcb3d", "#cf8508", "#7a4500")

ROCKET = (
    "M0-30C13-18 13 2 9 16H-9C-13 2-13-18 0-30M-13 0l-9 13v10l11-6zM13 0l9 13v10l-11-6z"
    "M-5 20H5L0 32zM0-14a5 5 0 0 0 0 10a5 5 0 0 0 0-10"
)


def polygon(radii, corners):
    """A path round the origin, from the top, whose corners take the `radii` in turn."""
    points = []
    for corner in range(corners):
        radius, angle = radii[corner % len(radii)], 2 * pi * corner / corners
        points.append(f"{radius * sin(angle):.1f} {-radius * cos(angle):.1f}")
    return "M" + "L".join(points) + "z"


def disc(radius):
    return f"M{-radius} 0a{radius} {radius} 0 0 0 {2 * radius} 0a{radius} {radius} 0 0 0 {-2 * radius} 0"


def mirrored(shape):
    return f'{shape}<g transform="scale(-1 1)">{shape}</g>'


def picture(box, metal, body):
    light, middle, shade, _ = metal
    stops = f'<stop stop-color="{light}"/><stop offset=".45" stop-color="{middle}"/><stop offset="1" stop-color="{shade}"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" stroke-linejoin="round">
      <defs>
        <linearGradient id="raised" x1=".2" x2=".8" y2="1">{stops}</linearGradient>
        <linearGradient id="sunk" x2=".6" y2="1"><stop stop-color="{metal[3]}"/><stop offset="1" stop-color="{shade}"/></linearGradient>
      </defs>{body}</svg>"""


def raised(path, metal, transform=""):
    return (
        f'<path d="{path}" transform="{transform}" fill="url(#raised)" fill-rule="evenodd"'
        f' stroke="{metal[3]}" stroke-width="1.2"/>'
    )


def stars(count, metal, y, spacing=17, size=8):
    star = polygon((size, size * 0.45), 10)
    places = (spacing * (index - (count - 1) / 2) for index in range(count))
    return "".join(raised(star, metal, f"translate({x} {y - x * x / 60:.1f})") for x in places)


def ribbon(cloth, stripe):
    return mirrored(
        f'<g transform="rotate(-17)"><path d="M-13 20h30v72l-15-12-15 12z" fill="{cloth}"/>'
        f'<path d="M-2 20h8v63l-4-3-4 3z" fill="{stripe}"/>'
        '<path d="M-13 20h30v46h-30z" opacity=".25"/></g>'
    )


def face(metal, rim, field, rank):
    """The rim, and in its sunken field the ship over one star for each rank."""
    return (
        f'<path d="{rim}" transform="translate(0 4)" opacity=".5" filter="url(#soft2)"/>'
        + raised(rim, metal)
        + f'<path d="{field}" fill="url(#sunk)" stroke="{metal[0]}" stroke-width="1.6"/>'
        + raised(ROCKET, metal, "translate(0 -10) scale(.86)")
        + stars(rank, metal, y=29)
    )


def sprig(metal, leaves, radius, start, step):
    """Pairs of leaves up the right side of a circle, from `start` degrees off its bottom."""
    leaf = "M0 0Q7-8 20-1Q9 8 0 0"
    return "".join(
        raised(leaf, metal, f"rotate({-start - step * index}) translate(0 {radius}) rotate({lean})")
        for index in reversed(range(leaves))
        for lean in (-32, 24)
    )


def bronze():
    beads = f'<circle r="51" fill="none" stroke="{BRONZE[3]}" stroke-width="2.6" stroke-linecap="round" stroke-dasharray="0 8.01" opacity=".6"/>'
    return ribbon("#1f8f7a", "#c9fff0") + face(BRONZE, disc(57), disc(45), 1) + beads


def silver():
    feathers = ("M40 14h34q-2 14-18 16H40", "M40-6h46q-2 16-18 19H40", "M40-28l57-5q-2 20-22 26H40")
    wing = "".join(raised(feather, SILVER) for feather in feathers)
    hexagon = face(SILVER, polygon((66,), 6), polygon((53,), 6), 2)
    return ribbon("#2470d6", "#d6f1ff") + mirrored(wing) + hexagon


def gold():
    wreath = mirrored(sprig(GOLD, leaves=8, radius=80, start=28, step=14.5))
    sun = face(GOLD, polygon((70, 56), 32), disc(46), 3)
    return ribbon("#d92f4b", "#ffe9a8") + wreath + sun + stars(1, GOLD, y=-84, size=14)


def laurels():
    """Shown in place of the next award's requirements once there is no next award."""
    branch = f'<g transform="translate(0 -372)">{sprig(GOLD, leaves=6, radius=392, start=8.5, step=2.3)}</g>'
    return mirrored(branch) + stars(3, GOLD, y=14, spacing=34, size=16)


def rays():
    beams = "".join(f'<path d="M0 0L-14-116h28z" transform="rotate({30 * n})"/>' for n in range(12))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-116 -116 232 232">
      <defs><radialGradient id="light" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="116">
        <stop offset=".3" stop-color="#8fdcff" stop-opacity=".45"/><stop offset="1" stop-color="#5fd4ff" stop-opacity="0"/>
      </radialGradient></defs>
      <g fill="url(#light)"><circle r="116" opacity=".5"/>{beams}</g></svg>"""


def pictures():
    for name, metal, draw in (("bronze", BRONZE, bronze), ("silver", SILVER, silver), ("gold", GOLD, gold)):
        yield f"medals/{name}", picture("-100 -100 200 200", metal, draw())
    yield "medals/laurels", picture("-180 -44 360 88", GOLD, laurels())
    yield "medals/rays", rays()
