"""Writes SVG from Python: elements, paths, colours and the filters that the generators share."""

import math
import re

TAU = 2 * math.pi


def text_of(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """An element. `stroke_width` becomes `stroke-width`, and `in_` becomes `in`."""
    written = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{text_of(value)}"'
        for key, value in attributes.items()
    )
    return f"<{name}{written}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def picture(box, *children, **attributes):
    view = " ".join(map(text_of, box))
    return tag("svg", *children, xmlns="http://www.w3.org/2000/svg", viewBox=view, **attributes)


def centred_picture(half_side, *children):
    half = math.ceil(half_side)
    return picture((-half, -half, 2 * half, 2 * half), *children)


def inset(svg, name, origin=(0, 0), scale=1, turn=0):
    """Draws a whole picture inside another. Its ids get `name` in front, to keep them apart."""
    for key in set(re.findall(r' id="([^"]+)"', svg)):
        svg = re.sub(rf'( id="|#){key}(?=[")])', rf"\g<1>{name}-{key}", svg)
    style, content = re.fullmatch(r"\s*<svg([^>]*)>(.*)</svg>\s*", svg, re.DOTALL).groups()
    style = re.sub(r' (xmlns|viewBox)="[^"]*"', "", style)
    return group(f"<g{style}>{content}</g>",
                 transform=f"translate({origin[0]} {origin[1]}) rotate({turn}) scale({scale})")


def sheet(frames, width, height, columns, pivot=(0, 0)):
    """Lays frames out in a grid, each cut to its cell and with its origin at `pivot` in it."""
    cells = (
        tag("svg", frame, x=i % columns * width, y=i // columns * height, width=width,
            height=height, viewBox=f"{-pivot[0]} {-pivot[1]} {width} {height}")
        for i, frame in enumerate(frames)
    )
    return picture((0, 0, columns * width, math.ceil(len(frames) / columns) * height), *cells)


def polar(radius, angle):
    return radius * math.cos(angle), radius * math.sin(angle)


def lerp(a, b, share):
    return a + (b - a) * share


def between(p, q, share):
    return lerp(p[0], q[0], share), lerp(p[1], q[1], share)


def circle(radius, centre=(0, 0), **style):
    return tag("circle", cx=centre[0], cy=centre[1], r=radius, **style)


def trace(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points, **style):
    return tag("path", d=trace(points) + "Z", stroke_linejoin="round", **style)


def line(points, colour, width, **style):
    return tag("path", d=trace(points), fill="none", stroke=colour, stroke_width=width,
               stroke_linecap="round", stroke_linejoin="round", **style)


def streak(points, width, **style):
    """A brush stroke along the points, pointed at both ends."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        half = width / 2 * math.sin(math.pi * i / (len(points) - 1))
        dx, dy = polar(half, math.atan2(by - ay, bx - ax) + TAU / 4)
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return polygon(left + right[::-1], **style)


def sparkle(size, centre, **style):
    s, waist = size, size * 0.09
    outline = (f"M0 {-s}Q{waist} {-waist} {s} 0Q{waist} {waist} 0 {s}"
               f"Q{-waist} {waist} {-s} 0Q{-waist} {-waist} 0 {-s}")
    return tag("path", d=outline, transform=f"translate({centre[0]:.1f} {centre[1]:.1f})", **style)


def steps(count):
    """From 0 to 1, both included."""
    return [i / count for i in range(count + 1)]


def channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def blend(colours, share):
    """The colour that lies `share` of the way along a ramp of colours."""
    place = min(max(share, 0), 0.9999) * (len(colours) - 1)
    pairs = zip(channels(colours[int(place)]), channels(colours[int(place) + 1]))
    return "#" + "".join(f"{round(255 * lerp(a, b, place % 1)):02x}" for a, b in pairs)


def gradient(kind, name, stops, **attributes):
    """Each stop is (offset, colour, opacity)."""
    written = (tag("stop", offset=at, stop_color=colour, stop_opacity=opacity)
               for at, colour, opacity in stops)
    return tag(kind + "Gradient", *written, id=name, **attributes)


def radial(name, radius, stops, centre=(0, 0)):
    """In user space: a gradient sized by its shape's box comes out too big once it is turned."""
    return gradient("radial", name, stops, cx=centre[0], cy=centre[1], r=radius,
                    gradientUnits="userSpaceOnUse")


def glow(name, radius, *stops):
    return radial(name, radius, stops) + circle(radius, fill=f"url(#{name})")


def effect(name, *primitives, margin=0.15):
    return tag("filter", *primitives, id=name, x=-margin, y=-margin, width=1 + 2 * margin,
               height=1 + 2 * margin, color_interpolation_filters="sRGB")


def noise(frequency, octaves, seed, result="noise", kind="fractalNoise"):
    return tag("feTurbulence", type=kind, baseFrequency=frequency, numOctaves=octaves, seed=seed,
               result=result)


def displace(source, by, distance, **attributes):
    return tag("feDisplacementMap", in_=source, in2=by, scale=distance, xChannelSelector="R",
               yChannelSelector="G", **attributes)


def tint(colour, gain, threshold, **attributes):
    """Turns noise into one colour, which shows where the noise rises above the threshold."""
    rows = "".join(f"0 0 0 0 {value:.3f} " for value in channels(colour))
    return tag("feColorMatrix", values=f"{rows}{gain} 0 0 0 {-gain * threshold:.3f}", **attributes)


def density(product=0, noisy=0, shaped=0, offset=0):
    """Mixes the opacity of the last noise with that of the filtered shapes."""
    return tag("feComposite", in_="noise", in2="SourceGraphic", operator="arithmetic", k1=product,
               k2=noisy, k3=shaped, k4=offset, result="density")


def colour_ramp(colours):
    """Paints a density opaquely, from the first colour where it is 0 to the last where it is 1."""
    tables = (tag("feFunc" + channel, type="table", tableValues=" ".join(map(text_of, values)))
              for channel, values in zip("RGB", zip(*map(channels, colours))))
    return (tag("feColorMatrix", values="0 0 0 1 0 " * 3 + "0 0 0 0 1")
            + tag("feComponentTransfer", *tables))


def roughened(name, frequency, distance, seed, *children, blur=0.45):
    """Frays the children's edges. Displacement moves whole pixels, which the blur smooths over."""
    fray = effect(name, noise(frequency, 4, seed), displace("SourceGraphic", "noise", distance),
                  tag("feGaussianBlur", stdDeviation=blur))
    return fray + group(*children, filter=f"url(#{name})")
