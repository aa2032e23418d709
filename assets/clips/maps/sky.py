"""The sky behind both level maps: a band of the galaxy, wide enough for the widest stage and its pan."""

import random

WIDTH, HEIGHT = 1980, 768


def stars(seed, count, place, sizes):
    chance = random.Random(seed)
    return "".join(
        '<circle cx="{:.0f}" cy="{:.0f}"'.format(*place(chance))
        + f' r="{sizes[0] + (sizes[1] - sizes[0]) * chance.random() ** 5:.2f}" opacity="{chance.uniform(0.3, 1):.2f}"/>'
        for _ in range(count)
    )


def anywhere(chance):
    return chance.uniform(-WIDTH / 2, WIDTH / 2), chance.uniform(-HEIGHT / 2, HEIGHT / 2)


def in_band(chance):
    x = chance.uniform(-WIDTH / 2, WIDTH / 2)
    return x, chance.gauss(-0.21 * x - 30, 70)


def haze(name, frequency, seed, colour, gain, bias):
    red, green, blue = colour
    return f"""<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="6" seed="{seed}"/>
      <feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} {gain} 0 0 0 {bias}"/>
      <feComposite in2="SourceGraphic" operator="in"/>
    </filter>"""


def pictures():
    whole = f'x="{-WIDTH // 2}" y="{-HEIGHT // 2}" width="{WIDTH}" height="{HEIGHT}"'
    yield "maps/sky", f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-WIDTH // 2} {-HEIGHT // 2} {WIDTH} {HEIGHT}" data-scale="1">
      <defs>
        <linearGradient id="band" gradientUnits="userSpaceOnUse" x1="-88" y1="-450" x2="88" y2="390">
          <stop stop-opacity=".12"/><stop offset=".25" stop-opacity=".3"/><stop offset=".5"/><stop offset=".75" stop-opacity=".3"/><stop offset="1" stop-opacity=".12"/>
        </linearGradient>
        <radialGradient id="core"><stop stop-color="#ffd9c0" stop-opacity=".4"/><stop offset=".35" stop-color="#b877e0" stop-opacity=".2"/><stop offset="1" stop-color="#4a3aa8" stop-opacity="0"/></radialGradient>
        {haze("violet", 0.0026, 11, (0.42, 0.2, 0.66), 1.9, -0.55)}
        {haze("teal", 0.0034, 4, (0.06, 0.46, 0.66), 2.0, -0.8)}
        {haze("dust", 0.007, 21, (0.02, 0.025, 0.09), 3.2, -1.55)}
      </defs>
      <rect {whole} fill="#070a1e"/>
      <g fill="url(#band)"><rect {whole} filter="url(#violet)"/><rect {whole} filter="url(#teal)"/></g>
      <ellipse rx="760" ry="190" transform="translate(160 -64) rotate(-12)" fill="url(#core)"/>
      <g fill="#dfeaff">{stars(3, 1500, in_band, (0.4, 0.9))}</g>
      <rect {whole} fill="url(#band)" filter="url(#dust)"/>
      <g fill="#dfeaff">{stars(7, 700, anywhere, (0.45, 1.6))}</g>
    </svg>"""
