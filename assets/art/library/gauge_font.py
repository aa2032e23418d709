"""The bitmap font of the gauges. Digits share one width, so that a running clock stands still."""

from _drawing import picture, tag

SIZE, LINE_HEIGHT, BASELINE = 18, 24, 18
CELL = 16
ADVANCES = dict.fromkeys("0123456789", 11) | {":": 5, ".": 5, "-": 8, " ": 5}


def margin(advance):
    return (CELL - advance) // 2


def pictures():
    glyphs = (tag("text", glyph, x=i * CELL + margin(advance) + advance / 2, y=BASELINE)
              for i, (glyph, advance) in enumerate(ADVANCES.items()))
    yield "gauge_font", picture((0, 0, CELL * len(ADVANCES), LINE_HEIGHT), *glyphs, fill="#ffffff",
                                font_family="Play", font_weight="bold", font_size=SIZE,
                                text_anchor="middle")


def files():
    glyphs = "".join(
        f'    <char id="{ord(glyph)}" x="{i * CELL}" y="0" width="{CELL}" height="{LINE_HEIGHT}" '
        f'xoffset="{-margin(advance)}" yoffset="0" xadvance="{advance}"/>\n'
        for i, (glyph, advance) in enumerate(ADVANCES.items()))
    yield "gauge_font.xml", (
        f'<font>\n  <info face="PFBaselinePro-Medium" size="{SIZE}"/>\n'
        f'  <common lineHeight="{LINE_HEIGHT}" base="{BASELINE}"/>\n'
        f'  <chars count="{len(ADVANCES)}">\n{glyphs}  </chars>\n</font>\n')
