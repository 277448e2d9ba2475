"""The hand-made levels. Each stick names its shape, colour, place, angle and the slots that get
a screw; plate holes go under every screw, plus the free holes listed."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

SHAPE_IDS = {}


def world(pos, deg, local):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return (round(pos[0] + local[0] * c - local[1] * s, 4), round(pos[1] + local[0] * s + local[1] * c, 4))


def stick(shape, colour, pos, deg, screws, gold=False):
    """gold: the stick is a gold item (gold only on a second stage, past the remote exclusion list)."""
    return {"shape": shape, "colour": colour, "pos": pos, "deg": deg, "screws": screws, "gold": gold}


def scene(shapes, sticks, free_holes, shared=()):
    """shared: (stick index, slot) pairs whose screw is the one already placed there by an earlier stick."""
    names = {v[0]: k for k, v in shapes.items()}
    objects, screws = [], []
    for i, s in enumerate(sticks):
        slots = shapes[names[s["shape"]]][1]
        for k in s["screws"]:
            p = world(s["pos"], s["deg"], slots[k])
            if p not in screws:
                screws.append(p)
    holes = list(screws) + [tuple(h) for h in free_holes]
    board = []
    board.append({"name": "Plate", "transform": {"position": [0, 0, 0.5]},
                  "components": [{"type": "SpriteRenderer",
                                  "fields": {"sprite": "plate", "drawMode": 1, "size": [3.44, 5.3],
                                             "sortingLayerName": "Background"}}]})
    for n, h in enumerate(holes):
        board.append({"prefab": "screw_hole", "name": "Hole %d" % n, "transform": {"position": [h[0], h[1], 0]}})
    for n, s in enumerate(sticks):
        placed = {"prefab": "sticks/%s_%s" % (s["shape"], s["colour"]), "name": "Stick %d" % n,
                  "transform": {"position": [s["pos"][0], s["pos"][1], 0], "rotation": [0, 0, s["deg"]]}}
        if s["gold"]:
            placed["overrides"] = [{"target": "", "component": "StickProvider", "fields": {"isGoldItem": True}}]
        board.append(placed)
    for n, p in enumerate(screws):
        board.append({"prefab": "screw", "name": "Screw %d" % n, "transform": {"position": [p[0], p[1], 0]}})
    objects.append({"name": "Board",
                    "components": [{"type": "SceneScaleProvider", "fields": {"scale": 1}}],
                    "children": board})
    objects.append({"prefab": "level_end_checker", "name": "LevelEndChecker"})
    return {"objects": objects}


def row(y, xs):
    return [(x, y) for x in xs]


# Free holes high on the plate and clear of the moves display: sticks fall and swing downwards,
# so nothing ever covers them, and screws seated there never catch a falling stick.
TOP = row(2.1, [-1.45, -1.0, 1.0, 1.45])


LEVELS = {
    # One stick, two screws: two moves and it falls.
    "level_2": ([stick("NormalRectangle", "Red", (0, 1.0), 0, [0, 2])], TOP),
    # Stage 1 of a two-stage level: a plank and a heart.
    "level_1_1": ([stick("ThinRectangle", "Blue", (0, 1.4), 0, [0, 2]),
                   stick("Heart", "Pink", (0, -0.2), 0, [0, 1])], TOP),
    # Stage 2: two sticks of different colours crossing over one hole, one screw through both.
    # The green plank is a gold item where the remote list lets level 1 have them.
    "level_1_2": ([stick("NormalRectangle", "Green", (0, 0.9), 30, [1, 0], gold=True),
                   stick("NormalRectangle", "Blue", (0, 0.9), -30, [1, 2])], TOP),
    # A long plank that swings on its last screw.
    "level_3": ([stick("FiveRectangle", "Purple", (0, 1.2), 0, [0, 4]),
                 stick("L", "Orange", (-0.6, -0.7), 0, [0, 3])], TOP),
    # Too few moves: the limit runs out with sticks left.
    "level_4": ([stick("ThickRectangle", "LightBlue", (0, 1.3), 0, [0, 2]),
                 stick("BigSquare", "LightGreen", (0.6, -0.5), 0, [1, 3])], TOP),
    # The heaviest board: eight sticks of eight colours. The verticals' top screws go through the
    # top plank's holes too, so one screw pins two sticks there.
    "level_5": ([stick("SevenRectangle", "Red", (0, 1.85), 0, [0, 6]),
                 stick("NormalRectangle", "Blue", (-0.98, 1.07), 90, [0, 2]),
                 stick("NormalRectangle", "Yellow", (0.98, 1.07), 90, [0, 2]),
                 stick("Plus", "Green", (0, 0.4), 0, [0]),
                 stick("Circle", "Pink", (-0.9, -0.9), 0, [0]),
                 stick("Triangle", "Orange", (0.9, -0.9), 0, [0]),
                 stick("S", "Purple", (0, -1.2), 0, [0, 1]),
                 stick("FiveRectangle", "LightBlue", (0, -2.05), 0, [0, 4])],
                row(-2.45, [-1.3, -0.45, 0.45, 1.3])),
    # One board for each booster: the disc hangs on one screw (the screw booster takes it), the
    # upright plank on two (the hammer takes it), the top plank's two screws go to the top holes.
    "level_boosters": ([stick("NormalRectangle", "Red", (0, 1.3), 0, [0, 2]),
                        stick("Circle", "Blue", (-0.8, -0.6), 0, [0]),
                        stick("ThinRectangle", "Green", (0.7, -0.5), 90, [0, 2])], TOP),
}


def write_all(write, shapes):
    for name, (sticks, free) in LEVELS.items():
        write(os.path.join(HERE, name + ".json"), scene(shapes, sticks, free))
