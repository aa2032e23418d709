"""The three awards: a coin, a winged hexagon and a wreathed sun, so that shape alone tells them."""

from typing import NamedTuple

from _drawing import TAU, centred_picture, circle, gradient, group, picture, polar, tag, trace


class Metal(NamedTuple):
    light: str
    body: str
    shade: str
    engraving: str


BRONZE = Metal("#ffd0a1", "#d4833f", "#8a4519", "#54260b")
SILVER = Metal("#ffffff", "#c5d1e6", "#7686a6", "#39466a")
GOLD = Metal("#fff7c9", "#ffcb3d", "#cf8508", "#7a4500")

LEAF = "M0 0Q7-8 20-1Q9 8 0 0"
FEATHERS = ("M40 14h34q-2 14-18 16H40", "M40-6h46q-2 16-18 19H40", "M40-28l57-5q-2 20-22 26H40")
ROCKET = ("M0-30C13-18 13 2 9 16H-9C-13 2-13-18 0-30M-13 0l-9 13v10l11-6zM13 0l9 13v10l-11-6z"
          "M-5 20H5L0 32zM0-14a5 5 0 0 0 0 10a5 5 0 0 0 0-10")


def outline(corners, *radii):
    """A path round the origin, from the top, whose corners take the radii in turn."""
    return trace(polar(radii[i % len(radii)], TAU * (i / corners - 0.25))
                 for i in range(corners)) + "Z"


def mirrored(*shapes):
    return group(*shapes) + group(*shapes, transform="scale(-1 1)")


def struck(box, metal, *shapes):
    """A picture in which `raised` and `face` come out in this metal."""
    lit = [(0, metal.light, 1), (0.45, metal.body, 1), (1, metal.shade, 1)]
    return picture(
        box, gradient("linear", "raised", lit, x1=0.2, x2=0.8, y2=1),
        gradient("linear", "sunk", [(0, metal.engraving, 1), (1, metal.shade, 1)], x2=0.6, y2=1),
        *shapes, stroke=metal.engraving, stroke_width=1.2, stroke_linejoin="round")


def raised(path, **style):
    return tag("path", d=path, fill="url(#raised)", fill_rule="evenodd", **style)


def stars(count, y, spacing=17, size=8):
    places = (spacing * (i - (count - 1) / 2) for i in range(count))
    return "".join(raised(outline(10, size, size * 0.45),
                          transform=f"translate({x} {y - x * x / 60:.1f})") for x in places)


def ribbons(cloth, stripe):
    return mirrored(group(tag("path", d="M-13 20h30v72l-15-12-15 12z", fill=cloth),
                          tag("path", d="M-2 20h8v63l-4-3-4 3z", fill=stripe),
                          stroke="none", transform="rotate(-17)"))


def face(metal, rim, field, rank):
    """The rim, and in its sunken field the ship over one star for each rank."""
    return group(tag("path", d=rim, transform="translate(0 5)", opacity=0.6, filter="url(#soft2)"),
                 raised(rim),
                 tag("path", d=field, fill="url(#sunk)", stroke=metal.light, stroke_width=1.6),
                 raised(ROCKET, transform="translate(0 -10) scale(.86)"), stars(rank, y=29))


def wreath(pairs, radius, start, step):
    """Pairs of leaves up both sides of a circle, from `start` degrees off its bottom."""
    return mirrored(*(
        raised(LEAF, transform=f"rotate({-start - step * i}) translate(0 {radius}) rotate({lean})")
        for i in reversed(range(pairs)) for lean in (-32, 24)))


def rays():
    light = gradient("radial", "light", [(0.3, "#8fdcff", 0.45), (1, "#5fd4ff", 0)],
                     gradientUnits="userSpaceOnUse", cx=0, cy=0, r=116)
    beams = (tag("path", d="M0 0L-14-116h28z", transform=f"rotate({30 * i})") for i in range(12))
    return centred_picture(116, light, group(circle(116, opacity=0.5), *beams, fill="url(#light)"))


def pictures():
    box = (-100, -100, 200, 200)
    beads = circle(51, fill="none", stroke_width=2.6, stroke_linecap="round",
                   stroke_dasharray="0 8.01", opacity=0.6)
    yield "medals/bronze", struck(box, BRONZE, ribbons("#1f8f7a", "#c9fff0"),
                                  face(BRONZE, outline(90, 57), outline(90, 45), 1), beads)
    yield "medals/silver", struck(box, SILVER, ribbons("#2470d6", "#d6f1ff"),
                                  mirrored(*map(raised, FEATHERS)),
                                  face(SILVER, outline(6, 66), outline(6, 53), 2))
    yield "medals/gold", struck(box, GOLD, ribbons("#d92f4b", "#ffe9a8"), wreath(8, 80, 28, 14.5),
                                face(GOLD, outline(32, 70, 56), outline(90, 46), 3),
                                stars(1, y=-84, size=14))
    # The laurels lie under the next award's requirements, and show once there is no next award.
    yield "medals/laurels", struck((-180, -44, 360, 88), GOLD, stars(3, y=14, spacing=34, size=16),
                                   group(wreath(6, 392, 8.5, 2.3), transform="translate(0 -372)"))
    yield "medals/rays", rays()
