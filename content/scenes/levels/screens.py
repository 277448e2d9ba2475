"""The road map's level badge and the moves/time display. The road map scene itself
(content/scenes/roadmap.json: the road between the badges, the ribbon, the gold and energy counters)
is laid out by hand and edited in place; nothing here writes it."""

UI = 5
INK = [0.42, 0.3, 0.2, 1]


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), pos, size)


def text(value, size, colour=INK, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": colour, "alignment": 4, "bold": bold}}


def image(sprite, colour=(1, 1, 1, 1), sliced=True):
    fields = {"sprite": sprite, "color": list(colour)}
    if sliced:
        fields["type"] = 1
    return {"type": "Image", "fields": fields}


def badge_prefab():
    return {"objects": [{
        "name": "LevelBadge", "layer": UI,
        "components": [rect((0.5, 0.5), (0.5, 0.5), size=(300, 300)),
                       {"type": "LevelUIObject", "fields": {
                           "levelIndexText": "LevelBadge/Parent/Number", "levelBackground": "LevelBadge/Parent",
                           "levelStateParent": "LevelBadge/Parent/Hard", "bossMark": "LevelBadge/Parent/Boss",
                           "parent": "LevelBadge/Parent"}}],
        "children": [{
            "name": "Parent", "layer": UI,
            "components": [centred((0, 0), (240, 240)), image("button.gray")],
            "children": [
                {"name": "Number", "layer": UI, "components": [centred((0, 6), (220, 140)), text("1", 96, [1, 1, 1, 1])]},
                {"name": "Hard", "layer": UI, "active": False,
                 "components": [centred((0, -104), (170, 58)), image("button.red")],
                 "children": [{"name": "Label", "layer": UI,
                               "components": [centred((0, 2), (170, 58)), text("HARD", 38, [1, 1, 1, 1])]}]},
                # A boss is offered when this level starts.
                {"name": "Boss", "layer": UI, "active": False,
                 "components": [centred((0, 104), (170, 58)), image("panel.dark")],
                 "children": [{"name": "Label", "layer": UI,
                               "components": [centred((0, 2), (170, 58)), text("BOSS", 38, [1, 0.84, 0.3, 1])]}]},
            ]}],
    }]}


def counts_prefab():
    return {"objects": [{
        "name": "ChallengeCounts", "layer": UI, "active": True,
        "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -142), (300, 98)),
                       {"type": "ChallengeCountsProvider", "fields": {
                           "moves": "ChallengeCounts/Panel/Moves", "time": "ChallengeCounts/Panel/Time",
                           "parent": "ChallengeCounts/Panel", "moveText": "ChallengeCounts/Panel/Moves/Count",
                           "timeText": "ChallengeCounts/Panel/Time/Count"}}],
        "children": [{
            "name": "Panel", "layer": UI, "active": False,
            "components": [rect((0, 0), (1, 1)), image("panel")],
            "children": [
                {"name": "Moves", "layer": UI, "active": False, "components": [rect((0, 0), (1, 1))],
                 "children": [
                     {"name": "Label", "layer": UI, "components": [centred((0, 28), (280, 36)), text("MOVES", 30)]},
                     {"name": "Count", "layer": UI, "components": [centred((0, -14), (280, 66)), text("0", 58)]}]},
                # The clock of a timed level sits beside the moves, as a pill of its own.
                {"name": "Time", "layer": UI, "active": False,
                 "components": [centred((262, 0), (190, 84)), image("panel")],
                 "children": [
                     {"name": "Count", "layer": UI, "components": [centred((0, 0), (180, 70)), text("00:00", 46)]}]},
            ]}],
    }]}


def write_all(write, prefabs):
    import os
    write(os.path.join(prefabs, "level_badge.json"), badge_prefab())
    write(os.path.join(prefabs, "counts_display.json"), counts_prefab())
