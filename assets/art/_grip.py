"""The arm that rises from a home planet and takes the ship by the nose.

It is drawn with the planet below and the ship arriving from the left. The game puts the origin
just ahead of the ship and turns the picture by TILT, which is undone here.
"""

from _drawing import between, circle, group, lerp, line, tag

GRIP_FRAMES = 16
GRIP_CELL = (156, 122)
GRIP_PIVOT = (17, 40)
TILT = 33.5  # degrees

FOOT, STOWED, RAISED = (44, 92), (46, 84), (54, 18)
BOOM = 36
OUTLINE, STEEL, WHITE, ORANGE = "#1b2748", "#8e9bb5", "#eef3fc", "#f97b00"


def progress(frame, first, last):
    share = min(max((frame - first) / (last - first), 0), 1)
    return share * share * (3 - 2 * share)


def strut(start, end, width, colour):
    return line([start, end], OUTLINE, width + 2.5) + line([start, end], colour, width)


def joint(centre, radius, lamp):
    return (circle(radius, centre, fill=WHITE, stroke=OUTLINE, stroke_width=1.4)
            + circle(radius * 0.5, centre, fill=lamp))


def claw(opening, lamp):
    jaw = tag("path", d="M1-3L-8-15L-24-15L-27-9L-22-9.5L-11-9L-4 1Z", fill=ORANGE,
              stroke=OUTLINE, stroke_width=1.3, stroke_linejoin="round",
              transform=f"rotate({opening:.1f})")
    return jaw + group(jaw, transform="scale(1 -1)") + joint((0, 0), 5.5, lamp)


def grip(frame):
    elbow = between(STOWED, RAISED, progress(frame, -1, 7))
    swing = lerp(-75, 12, progress(frame, 2, 11))
    opening = 38 * (progress(frame, 3, 8) - progress(frame, 11, 14))
    lamp = "#4dffa0" if frame >= 14 else ORANGE
    boom = group(
        strut((0, 0), (-BOOM, 0), 4, STEEL), strut((0, 0), (-BOOM * 0.55, 0), 7, WHITE),
        group(claw(opening, lamp), transform=f"translate({-BOOM} 0) rotate(-8)"),
        transform=f"translate({elbow[0]:.1f} {elbow[1]:.1f}) rotate({swing:.1f})")
    mast = (strut(FOOT, elbow, 5, STEEL) + strut(FOOT, between(FOOT, elbow, 0.72), 9, WHITE)
            + strut(FOOT, between(FOOT, elbow, 0.48), 13, ORANGE))
    arm = group(mast, boom, joint(elbow, 7, lamp), transform=f"rotate({-TILT})")
    # The stowed claw is cut off inside the planet, or it would bleed into the sheet's next row.
    cell = tag("clipPath", tag("rect", x=-20, y=-40, width=160, height=116), id="aboveGround")
    return cell + group(arm, clip_path="url(#aboveGround)")
