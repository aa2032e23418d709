"""Keeps the level documents in one form, and their award times in step with their flight plans.

    tidy_levels.py PILOT 4 5    sets those levels' gold and silver times and rewrites their files
    tidy_levels.py PILOT        does so for all, and then the level list and the README's table

PILOT is the voidhop-pilot executable.
"""

import json
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GOLD_MARGIN, SILVER_MARGIN = 1.1, 1.4
TABLE_HEAD = "| level | name | idea | gold |\n|---|---|---|---|\n"

DEFINITIONS = json.loads((ROOT / "assets/data/ingame/definitions.json").read_text())


def level_file(number):
    return ROOT / f"levels/{number}.json"


def lay_out(value, indent=""):
    """JSON with one line for each record, which is how a designer wants to read a level."""
    inner = indent + "  "
    if isinstance(value, list) and value:
        lines = [json.dumps(record, ensure_ascii=False) for record in value]
    elif isinstance(value, dict) and any(isinstance(each, (dict, list)) for each in value.values()):
        lines = [f'"{key}": {lay_out(each, inner)}' for key, each in value.items()]
    else:
        return json.dumps(value, ensure_ascii=False)
    opening, closing = "[]" if isinstance(value, list) else "{}"
    return f"{opening}\n{inner}" + f",\n{inner}".join(lines) + f"\n{indent}{closing}"


def overview(bodies):
    templates = DEFINITIONS["data"]["templates"]
    kinds = (templates[body["template"]]["behaviour"] for body in bodies)
    return Counter("asteroid" if kind == "home" else kind for kind in kinds if kind != "ship")


def plan_time(pilot, number):
    flown = subprocess.run([pilot, str(number), "--tries", "0"], capture_output=True, text=True)
    if flown.returncode != 0:
        sys.exit(f"the plan of level {number} does not win:\n{flown.stdout}{flown.stderr}")
    return float(re.search(r"plan: time (\S+)", flown.stdout)[1])


def tidy(pilot, number):
    data = json.loads(level_file(number).read_text())["data"]
    level = data["map_config"]
    time = plan_time(pilot, number)
    level.setdefault("settings", {}).update(
        goldTime=round(time * GOLD_MARGIN, 1), silverTime=round(time * SILVER_MARGIN, 1)
    )
    data = {"id": number, "sector_id": 1, "name": data["name"], "credit_cost": 0, "energy_cost": 0}
    data |= {"overview": overview(level["bodies"]), "map_config": level}
    document = {"found": 1, "status": 200, "statusMessage": "", "data": data}
    level_file(number).write_text(lay_out(document) + "\n")
    return data


def write_list(levels):
    unplayed = {"status": "locked", "score": None, "finished_on": "None", "scored_on": "None"}
    carried = ("id", "name", "sector_id", "credit_cost", "energy_cost")
    entries = [{key: data[key] for key in carried} | unplayed | {"user_id": 0} for data in levels]
    file = ROOT / "assets/data/level/level_list_1.json"
    file.write_text(lay_out({"data": {"levels": entries}}) + "\n")


def write_table(levels):
    readme = ROOT / "levels/README.md"
    text = readme.read_text().split(TABLE_HEAD)[0] + TABLE_HEAD
    for data in levels:
        plan = (ROOT / f"tests/game/campaign/plans/{data['id']}.txt").read_text()
        idea = plan.splitlines()[0].lstrip("# ")
        gold = data["map_config"]["settings"]["goldTime"]
        text += f"| {data['id']} | {data['name']} | {idea} | {gold} s |\n"
    readme.write_text(text)


def main(pilot, *numbers):
    everything = sorted(int(file.stem) for file in (ROOT / "levels").glob("*.json"))
    levels = [tidy(pilot, int(number)) for number in numbers or everything]
    if not numbers:
        write_list(levels)
        write_table(levels)


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) > 1 else sys.exit(__doc__)
