"""The game's body templates, so that a picture keeps the size of what it shows."""

import json
from pathlib import Path

DEFINITIONS = Path(__file__).parent.parent / "data/ingame/definitions.json"
TEMPLATES = json.loads(DEFINITIONS.read_text())["data"]["templates"]


def low_orbit(template):
    return TEMPLATES[template]["lowOrbit"]
