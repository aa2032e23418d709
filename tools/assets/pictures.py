"""Finds the pictures in a folder of SVG files and generators, each as a stand-alone SVG."""

import importlib.util
import re
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass

SVG = "{http://www.w3.org/2000/svg}"
REFERENCE = re.compile(r"""(?:url\(#|href=["']#)([^)"']+)""")

ET.register_namespace("", SVG[1:-1])
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


@dataclass
class Picture:
    name: str
    svg: str
    box: list  # x, y, width and height, in the picture's units
    scale: float  # pixels a unit


def definitions(root):
    """The elements under `root` that others may refer to, by id."""
    found = [element for defs in root.findall(SVG + "defs") for element in defs]
    found += root.findall(SVG + "symbol")
    return {element.get("id"): element for element in found if element.get("id")}


def stand_alone(name, element, available, default_scale):
    """Takes along only the definitions in use, so that editing one redraws only its users."""
    box = [float(number) for number in element.get("viewBox").replace(",", " ").split()]
    drawn = [child for child in element if child.tag != SVG + "defs"]
    body = "".join(ET.tostring(child, encoding="unicode").strip() for child in drawn)
    available = available | definitions(element)
    used, unread = {}, [body]
    while unread:
        for key in REFERENCE.findall(unread.pop()):
            if key in available and key not in used:
                used[key] = ET.tostring(available[key], encoding="unicode").strip()
                unread.append(used[key])
    root_keys = ("id", "viewBox", "width", "height", "data-scale")
    style = "".join(f' {key}="{value}"' for key, value in element.items() if key not in root_keys)
    svg = (
        f'<svg xmlns="{SVG[1:-1]}" viewBox="{element.get("viewBox")}" preserveAspectRatio="none">'
        f'<defs>{"".join(used.values())}</defs><g{style}>{body}</g></svg>'
    )
    return Picture(name, svg, box, float(element.get("data-scale", default_scale)))


def generators(folder):
    for path in sorted(folder.rglob("[!_]*.py")):
        if str(path.parent) not in sys.path:
            sys.path.append(str(path.parent))
        recipe = importlib.util.spec_from_file_location(f"generator_{path.stem}", path)
        module = importlib.util.module_from_spec(recipe)
        recipe.loader.exec_module(module)
        yield module


def find_pictures(folder, shared, default_scale, qualify_symbols):
    for path in sorted(folder.rglob("*.svg")):
        root = ET.parse(path).getroot()
        name = path.relative_to(folder).with_suffix("").as_posix()
        available = shared | definitions(root)
        symbols = root.findall(SVG + "symbol")
        if not symbols:
            yield stand_alone(name, root, available, default_scale)
        for symbol in symbols:
            prefix = name + "/" if qualify_symbols else ""
            yield stand_alone(prefix + symbol.get("id"), symbol, available, default_scale)
    for module in generators(folder):
        for name, text in getattr(module, "pictures", tuple)():
            yield stand_alone(name, ET.fromstring(text), shared, default_scale)


def find_generated_files(folder):
    for module in generators(folder):
        yield from getattr(module, "files", tuple)()
