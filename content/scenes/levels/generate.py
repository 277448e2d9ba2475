#!/usr/bin/env python3
"""Writes the board's prefabs (screw, plate hole, the 160 sticks, level-end checker, road-map
badge, counts display) and the hand-made level scenes. Run from anywhere; commit what it writes.

Board units: a level at scale 1 is 3.6 wide and 6.4 high, centred on the origin."""

import json
import math
import os

from outlines import OUTLINES

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
PREFABS = os.path.join(CONTENT, "prefabs")

# Physics layers (BoardPhysicsSettings).
LAYER_FIRST_COLOUR, LAYER_GOLD, LAYER_SCREW, LAYER_HOLE_TRIGGER, LAYER_STICK_HOLE, LAYER_CHECKER = 9, 19, 20, 21, 22, 23

COLOURS = [  # ColorType order, with the inset colour and the darker rim
    ("LightBlue", "#5AC8F5", "#2E8FC0"),
    ("Pink", "#FF8CC6", "#D0508F"),
    ("Blue", "#3D7BF2", "#2048B0"),
    ("LightPurple", "#B99CF5", "#7E5CC4"),
    ("LightGreen", "#8EE065", "#4FA632"),
    ("Red", "#F2473D", "#B0201C"),
    ("Purple", "#9A4FD8", "#62259A"),
    ("Orange", "#FF9A2E", "#C9650E"),
    ("Green", "#2FBF71", "#178048"),
    ("Yellow", "#FFD23A", "#C99A10"),
]

# ObjectType -> (name, hole slots, hole radius); from the engine's stick shape catalogue.
SHAPES = {
    0: ("Circle", [(0.0000, 0.0000), (0.0000, 0.3200), (-0.2771, -0.1600), (0.2771, -0.1600)], 0.13),
    2: ("ThinRectangle", [(-0.6100, 0.0000), (0.0000, 0.0000), (0.6100, 0.0000)], 0.13),
    3: ("NormalRectangle", [(-0.7800, 0.0000), (0.0000, 0.0000), (0.7800, 0.0000)], 0.13),
    4: ("ThickRectangle", [(-0.7000, 0.0000), (0.0000, 0.0000), (0.7000, 0.0000)], 0.13),
    5: ("FiveRectangle", [(-0.9800, 0.0), (-0.4900, 0.0), (0.0, 0.0), (0.4900, 0.0), (0.9800, 0.0)], 0.13),
    6: ("Flower", [(0.0, 0.0), (0.0, 0.42), (-0.3994, 0.1298), (-0.2469, -0.3398), (0.2469, -0.3398), (0.3994, 0.1298)], 0.13),
    7: ("Heart", [(-0.3000, 0.1800), (0.3000, 0.1800), (0.0000, -0.2000)], 0.13),
    8: ("L", [(-0.2800, 0.5600), (-0.2800, 0.0600), (-0.2800, -0.5800), (0.3600, -0.5800)], 0.13),
    9: ("BoldL", [(-0.2800, 0.4800), (-0.2800, -0.4800), (0.3800, -0.4800)], 0.13),
    10: ("M", [(-0.68, -0.52), (0.68, -0.52), (-0.68, 0.52), (0.68, 0.52), (0.0, -0.1)], 0.13),
    11: ("Plus", [(0.0, 0.0), (0.0, 0.5), (0.5, 0.0), (0.0, -0.5), (-0.5, 0.0)], 0.13),
    12: ("S", [(0.2771, 0.4800), (-0.2771, -0.4800), (-0.3200, 0.3200), (0.3200, -0.3200)], 0.13),
    13: ("BigSquare", [(0.0, 0.0), (-0.36, 0.36), (0.36, 0.36), (0.36, -0.36), (-0.36, -0.36)], 0.13),
    14: ("Triangle", [(0.0, 0.0), (0.0, 0.5), (-0.4330, -0.2500), (0.4330, -0.2500)], 0.13),
    15: ("NineRectangle", [(x * 0.49, 0.0) for x in range(-4, 5)], 0.13),
    16: ("SevenRectangle", [(x * 0.49, 0.0) for x in range(-3, 4)], 0.13),
}

SCREW_RADIUS = 0.1          # collider: 0.03 of play in a stick's hole
SCREW_HEAD = 0.34           # the head sprite is one unit across
HOLE_SPRITE = 0.36
HOLE_TRIGGER_RADIUS = 0.06  # well inside a stick's hole around a seated screw
STICK_HOLE_TRIGGER = 0.05


def write(path, doc, compact=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:  # the outlines would run to thousands of lines
            json.dump(doc, f, separators=(",", ":"))
        else:
            json.dump(doc, f, indent=1)
        f.write("\n")


def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def screw_prefab():
    return {"objects": [{
        "name": "Screw", "layer": LAYER_SCREW,
        "components": [
            comp("Rigidbody2D", bodyType=1, useAutoMass=False),
            comp("CircleCollider2D", radius=SCREW_RADIUS),
            comp("ScrewProvider", spriteRenderer="Screw/Image", screwCollider="Screw",
                 initialSprite="screw", pickedSprite="screw",
                 screwImageEntity="Screw/Image", screwPlusImageInEntity="Screw/Image/PlusIn",
                 screwPlusImageOutEntity="Screw/Image/PlusOut"),
        ],
        "children": [{
            "name": "Image", "transform": {"scale": [SCREW_HEAD, SCREW_HEAD, 1]},
            "components": [comp("SpriteRenderer", sprite="screw", sortingLayerName="Screw", sortingOrder=0),
                           comp("SceneEntityProvider")],
            "children": [
                {"name": "PlusIn",
                 "components": [comp("SpriteRenderer", sprite="screw.slot", sortingLayerName="Screw", sortingOrder=1),
                                comp("SceneEntityProvider")]},
                {"name": "PlusOut", "transform": {"rotation": [0, 0, 45]},
                 "components": [comp("SpriteRenderer", sprite="screw.slot", sortingLayerName="Screw", sortingOrder=1,
                                     color=[0.55, 0.6, 0.7, 1]),
                                comp("SceneEntityProvider")]},
            ]}],
    }]}


def hole_prefab():
    return {"objects": [{
        "name": "ScrewHole", "layer": LAYER_HOLE_TRIGGER,
        "components": [
            comp("CircleCollider2D", radius=HOLE_TRIGGER_RADIUS, isTrigger=True),
            comp("ScrewHoleProvider"),
            comp("ObjectProvider", objectType=1),
        ],
        "children": [{"name": "Image", "transform": {"scale": [HOLE_SPRITE, HOLE_SPRITE, 1]},
                      "components": [comp("SpriteRenderer", sprite="hole", sortingLayerName="ScrewHoleLayer")]}],
    }]}


def hole_path(centre, radius, segments=10):
    return [[round(centre[0] + radius * math.cos(2 * math.pi * i / segments), 4),
             round(centre[1] + radius * math.sin(2 * math.pi * i / segments), 4)] for i in range(segments)]


def stick_prefab(object_type, colour_index):
    name, slots, radius = SHAPES[object_type]
    colour, inset, rim = COLOURS[colour_index]
    layer_name = colour + "Layer"
    holes = []
    for i, (x, y) in enumerate(slots):
        # The hole's sprite shades the cut-out a little, so the plate shows through as depth.
        scale = 2 * radius * 1.05
        holes.append({
            "name": "Hole %d" % i, "layer": LAYER_STICK_HOLE,
            "transform": {"position": [x, y, 0], "scale": [scale, scale, 1]},
            "components": [
                comp("CircleCollider2D", radius=round(STICK_HOLE_TRIGGER / scale, 4), isTrigger=True),
                comp("SpriteRenderer", sprite="hole", color=[0.25, 0.15, 0.1, 0.35], sortingOrder=2,
                     sortingLayerName="Default"),
                comp("HoleInStickProvider"),
            ]})
    return {"objects": [{
        "name": "Stick", "layer": LAYER_FIRST_COLOUR + colour_index,
        "components": [
            # The two-tone look the default theme gives; the theme pass at level start rewrites it.
            comp("SpriteRenderer", sprite="stick.%s.out" % name, sortingLayerName=layer_name, sortingOrder=0,
                 material="TwoTone",
                 properties={"textures": {"_OutTexture": "stick.%s.out" % name, "_InTexture": "stick.%s.in" % name},
                             "colors": {"_OutColor": rim, "_InColor": inset}}),
            comp("Rigidbody2D", bodyType=0, angularDrag=1.5, drag=0.2),
            comp("PolygonCollider2D", paths=[[list(p) for p in OUTLINES[object_type]]] +
                 [hole_path(s, radius) for s in slots]),
            comp("StickProvider", stickSpriteRenderer="Stick",
                 holeInStickSpriteRendererList=["Stick/Hole %d" % i for i in range(len(slots))]),
            comp("ObjectProvider", objectType=object_type),
            comp("ThemeObjectProvider", spriteRenderer="Stick", colorType=colour_index, objectType=object_type),
        ],
        "children": holes,
    }]}


def checker_prefab():
    return {"objects": [{
        "name": "LevelEndChecker", "layer": LAYER_CHECKER, "transform": {"position": [0, -5.2, 0]},
        "components": [comp("BoxCollider2D", size=[14, 2.4], isTrigger=True),
                       comp("FallenStickCounterProvider")],
    }]}


def main():
    write(os.path.join(PREFABS, "screw.json"), screw_prefab())
    write(os.path.join(PREFABS, "screw_hole.json"), hole_prefab())
    write(os.path.join(PREFABS, "level_end_checker.json"), checker_prefab())
    for t in SHAPES:
        for c in range(len(COLOURS)):
            write(os.path.join(PREFABS, "sticks", "%s_%s.json" % (SHAPES[t][0], COLOURS[c][0])), stick_prefab(t, c),
                  compact=True)
    import levels
    import screens
    levels.write_all(write, SHAPES)
    screens.write_all(write, PREFABS)


if __name__ == "__main__":
    main()
