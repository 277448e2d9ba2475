#!/usr/bin/env python3
"""Writes the theme database (theme_database.json). Theme 0 of the file is the default look: the
sprites the engine draws for every stick shape and the colour table the stick prefabs carry. The
second is for colour-blind players: a palette chosen to stay apart under protanopia, deuteranopia and
tritanopia, and a symbol per colour drawn into the stick's inner image. Run from anywhere; commit
what it writes."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "scenes", "levels"))
from generate import COLOURS, SHAPES  # noqa: E402

# ColorType order. Chosen by a farthest-point search over an sRGB grid for the largest smallest
# CIELAB distance under the three simulated deficiencies and normal vision (tests check it).
COLOUR_BLIND = ["#00FFE6", "#FF00FF", "#0000FF", "#994C80", "#CCE680",
                "#990000", "#663399", "#E6661A", "#4C9966", "#FFCC00"]
SYMBOLS = ["dot", "heart", "square", "ring", "triangle", "plus", "diamond", "star", "cross", "bar"]


def channels(hex_colour):
    return [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def to_hex(rgb):
    return "#%02X%02X%02X" % tuple(round(max(0, min(1, c)) * 255) for c in rgb)


def rim_for(hex_colour):
    """The outer colour shows through the symbol: darker for light faces, lighter for dark ones."""
    r, g, b = channels(hex_colour)
    luma = 0.2126 * r + 0.7152 * g + 0.0722 * b
    if luma < 0.3:
        return to_hex([c + (1 - c) * 0.6 for c in (r, g, b)])
    return to_hex([c * 0.45 for c in (r, g, b)])


def theme_data():
    out = []
    for object_type, (name, _, _) in sorted(SHAPES.items()):
        key = "stick." + name
        out.append({"objectType": object_type,
                    "spriteData": {"outImage": key + ".out", "inImage": key + ".in",
                                   "outlineImage": key + ".outline", "goldImage": key + ".gold"}})
    return out


def main():
    default = {"name": "default", "material": "TwoTone", "goldMaterial": "Sprites-Default",
               "themeDataList": theme_data(),
               "colorDataList": [{"colorType": i, "outColor": rim, "inColor": inset}
                                 for i, (_, inset, rim) in enumerate(COLOURS)]}
    colour_blind = {"name": "colourBlind", "material": "TwoTone", "goldMaterial": "Sprites-Default",
                    "themeDataList": theme_data(),
                    "colorDataList": [{"colorType": i, "outColor": rim_for(c), "inColor": c, "symbol": SYMBOLS[i]}
                                      for i, c in enumerate(COLOUR_BLIND)]}
    with open(os.path.join(HERE, "theme_database.json"), "w") as f:
        json.dump({"themeList": [default, colour_blind]}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
