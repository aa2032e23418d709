"""Every button and switch of the windows. Frame 1 is at rest or off, frame 2 hovered or on."""

import json

ICON_BUTTON = 48
SWITCH_ROW = (232, 46)
SWITCH_CELL = (116, 48)


def faces(rest, hover, width, height):
    size = {"slice": 14, "width": width, "height": height}
    return [
        {"picture": f"windows/chrome/{rest}", **size, "during": [1, 1]},
        {"picture": f"windows/chrome/{hover}", **size, "during": [2, 2]},
    ]


def icon(name, x, y, scale=1):
    return {"picture": f"windows/icons/{name}", "x": x, "y": y, "scale": scale}


def labelled(style, text, symbol=None, width=228, height=52, size=16):
    children = faces(style, f"{style}_hover", width, height)
    left = 6
    if symbol:
        children.append(icon(symbol, 26, height / 2))
        left = 42
    field = {"name": "textfield", "text": text, "font": "Font1", "size": size}
    field |= {"width": width - left - 6, "height": height, "align": "center", "valign": "middle"}
    children.append({"name": "btnText", "x": left, "children": [field]})
    return {"frames": 2, "children": children}


def square(symbol, side=ICON_BUTTON):
    children = faces("panel", "plain_hover", side, side) + [icon(symbol, side / 2, side / 2)]
    return {"frames": 2, "children": children}


def switch(area, symbol, x, y, scale):
    """The whole `area` takes the tap, the label that the panel puts under it included."""
    place = {"x": x, "y": y, "scale": scale}
    children = [
        {"rect": [0, 0, *area], "color": "#000000", "alpha": 0},
        symbol,
        {"picture": "windows/chrome/switch_off", **place, "during": [1, 1]},
        {"picture": "windows/chrome/switch_on", **place, "during": [2, 2]},
    ]
    return {"frames": 2, "children": children}


def switch_row(symbol):
    return switch(SWITCH_ROW, icon(symbol, 26, 23), x=198, y=23, scale=1)


def switch_cell(symbol):
    return switch(SWITCH_CELL, icon(symbol, 34, 33, 0.75), x=72, y=33, scale=0.75)


def files():
    clips = {
        "button_narrow": labelled("main", "START", width=150, height=60, size=24),
        "button_blastoff": labelled("main", "BLAST OFF!", "rocket", width=237, height=50, size=21),
        "button_next_level": labelled("main", "NEXT LEVEL", "next"),
        "button_try_again": labelled("main", "RESTART", "restart"),
        "button_restart": labelled("plain", "RESTART", "restart"),
        "button_map": labelled("plain", "BACK TO MAP", "map"),
        "button_checkpoint": labelled("plain", "CHECKPOINT", "flag"),
        "button_pause": square("pause"),
        "button_restore": square("restart"),
        "button_settings": square("gear"),
        "button_info": square("info"),
        "button_close": square("close", side=44),
        "game_center_icon_mc": square("podium"),
        "switch_row_sfx": switch_row("speaker"),
        "switch_row_music": switch_row("note"),
        "switch_cell_sfx": switch_cell("speaker"),
        "switch_cell_music": switch_cell("note"),
        "switch_cell_fullscreen": switch_cell("expand"),
    }
    yield "buttons.json", json.dumps(clips)
