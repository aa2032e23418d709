"""The sky behind both level maps: a band of the galaxy, with the origin at its centre."""

from _drawing import inset, picture
from level.skies import HEIGHT, WIDTH, Cloud, Sky, painted

SKY = Sky(("#0b1236", "#050718"), ("#46288c", "#b070d0"), "#0e4c70",
          (Cloud(900, 310, 1250, 270, -17),),
          (Cloud(330, 560, 700, 330, -10), Cloud(1450, 300, 620, 340, -20)), (600, 120, 20))


def pictures():
    corner = (-WIDTH // 2, -HEIGHT // 2)
    yield "maps/sky", picture((*corner, WIDTH, HEIGHT), inset(painted(81, SKY), "sky", corner),
                              data_scale=1)
