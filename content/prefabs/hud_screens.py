#!/usr/bin/env python3
"""Writes the level's heads-up display, the energy refill menu, the booster introductions, the stage
marker and the locked hole's padlock and price tag as prefab files.

The top bar takes the upper TOP_BAR canvas units of the screen and the booster bar the lower
BOTTOM_BAR; the board's camera (BoardCameraFit in the main scene) fits the plate between them.

Run from the repository root: python3 content/prefabs/hud_screens.py
"""
import json
import os

UI = 5
DARK = [0.29, 0.22, 0.16, 1]
WHITE = [1, 1, 1, 1]
TOP_BAR = 250
ROW2 = -142  # top of the bar's second row


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def top_band(height):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "anchoredPosition": [0, 0], "sizeDelta": [0, height]}}


def obj(name, components, children=None, active=True):
    o = {"name": name, "layer": UI, "active": active, "components": components}
    if children:
        o["children"] = children
    return o


def image(sprite, color=WHITE, sliced=True, raycast=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
        if sliced:
            f["type"] = 1
    return {"type": "Image", "fields": f}


def text(value, size, color=DARK, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "bold": bold,
                                       "alignment": 4}}


def label(name, value, size, pos=(0, 0), box=(800, 140), color=DARK, bold=True, extra=None):
    return obj(name, [rect(pos, box), text(value, size, color, bold)] + (extra or []))


def button_parts():
    return {"type": "Button", "fields": {"disabledColor": [0.62, 0.62, 0.64, 0.85], "disabledSprite": "button.gray"}}


def button(name, sprite, caption, pos, size, caption_size=64, children=None, anchor=(0.5, 0.5), pivot=(0.5, 0.5),
           extra=None):
    kids = [label("Label", caption, caption_size, (0, 6), (size[0] - 30, size[1] - 20), WHITE)] if caption else []
    return obj(name, [rect(pos, size, anchor, pivot), image(sprite, raycast=True), button_parts()] + (extra or []),
               kids + (children or []))


def icon(name, sprite, pos, size):
    return obj(name, [rect(pos, (size, size)), image(sprite, sliced=False)])


def dim():
    return obj("Dim", [rect(stretch=True), image(None, [0.08, 0.06, 0.12, 0.62], raycast=True)])


def write(name, root):
    path = os.path.join(os.path.dirname(__file__), name + ".json")
    with open(path, "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


def hud():
    top_right = (1, 1)
    top_left = (0, 1)
    energy = obj("Energy", [rect((-24, -24), (290, 104), top_right, top_right), image("panel.dark")], [
        icon("Heart", "icon.heart", (-92, 0), 88),
        label("Count", "5", 44, (-92, 2), (80, 70), WHITE,
              extra=[{"type": "EnergyTextProvider", "fields": {"countText": "Hud/Display/TopArea/Energy/Count"}}]),
        label("Time", "MAX", 42, (10, 0), (130, 80), WHITE,
              extra=[{"type": "EnergyTimeTextProvider", "fields": {"timeText": "Hud/Display/TopArea/Energy/Time"}}]),
        button("Plus", None, None, (108, 0), (64, 64), extra=[{"type": "EnergyPlusButton", "fields": {}}],
               children=[icon("Icon", "icon.plus", (0, 0), 50)]),
    ])
    # The plus button is an image-less hit area over its icon.
    energy["children"][3]["components"][1] = image(None, [1, 1, 1, 0], raycast=True)
    top_area = obj("TopArea", [top_band(TOP_BAR)], [
        obj("Bar", [rect(stretch=True), image(None, [0.84, 0.72, 0.56, 0.45])]),
        obj("Edge", [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 6]}}, image(None, [0.62, 0.48, 0.34, 0.5])]),
        label("Title", "Level 1", 60, (0, -22), (420, 78), extra=[]),
        obj("Stages", [rect((0, -106), (360, 30), (0.5, 1), (0.5, 1)),
                       {"type": "GridLayoutGroup", "fields": {"cellSize": [60, 22], "spacing": [12, 0],
                                                               "centerRows": True}}]),
        energy,
        button("Restart", "button.orange", None, (24, ROW2), (98, 98), anchor=top_left, pivot=top_left,
               children=[icon("Icon", "icon.restart", (0, 2), 70)]),
        button("TestWin", "button.green", "WIN", (140, ROW2), (110, 98), 34, anchor=top_left, pivot=top_left),
        button("TestLose", "button.red", "LOSE", (262, ROW2), (110, 98), 34, anchor=top_left, pivot=top_left),
    ])
    # The title sits at the top centre of the bar.
    top_area["children"][2]["components"][0] = rect((0, -22), (420, 78), (0.5, 1), (0.5, 1))
    display = obj("Display", [rect(stretch=True)], [top_area])
    top_menu = obj("TopMenu", [rect(stretch=True)], [
        button("Settings", "button.blue", None, (-24, ROW2), (98, 98), anchor=top_right, pivot=top_right,
               children=[icon("Icon", "icon.gear", (0, 0), 70)]),
    ])
    root = obj("Hud", [rect(stretch=True),
                       {"type": "InGameMenuProvider", "fields": {
                           "parent": "Hud/Display", "safeAreaParent": "Hud/Display/TopArea",
                           "levelStageParent": "Hud/Display/TopArea/Stages",
                           "levelText": "Hud/Display/TopArea/Title",
                           "restartButton": "Hud/Display/TopArea/Restart",
                           "successButton": "Hud/Display/TopArea/TestWin",
                           "failureButton": "Hud/Display/TopArea/TestLose"}},
                       {"type": "MainMenuProvider", "fields": {
                           "parent": "Hud/TopMenu", "settingsButton": "Hud/TopMenu/Settings"}}],
               [display, top_menu])
    write("hud", root)


def energy_menu():
    base = "EnergyMenu/Screen/Panel"
    panel = obj("Panel", [rect((0, 0), (860, 900)), image("panel")], [
        obj("Ribbon", [rect((0, 390), (700, 170)), image("button.red")],
            [label("Title", "Energy", 84, (0, 8), (660, 140), WHITE)]),
        icon("Heart", "icon.heart", (0, 150), 260),
        label("Amount", "+5", 84, (0, 150), (240, 120), WHITE),
        label("Hint", "Next energy in", 48, (0, -40), (700, 70), bold=False),
        label("Time", "20:00", 64, (0, -110), (400, 80),
              extra=[{"type": "EnergyTimeTextProvider", "fields": {"timeText": base + "/Time"}}]),
        button("RefillButton", "button.green", None, (0, -280), (520, 170), children=[
            label("Label", "Refill", 60, (-70, 6), (260, 120), WHITE),
            icon("Coin", "icon.coin", (90, 4), 76),
            label("Price", "75", 60, (175, 6), (130, 120), WHITE),
        ]),
        button("Close", "button.white", None, (390, 420), (110, 110), children=[
            icon("Icon", "icon.close", (0, 0), 64)]),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    root = obj("EnergyMenu", [rect(stretch=True), {"type": "EnergyMenuProvider", "fields": {
        "parent": "EnergyMenu/Screen", "energyCostMoneyText": base + "/RefillButton/Price",
        "energyAmountText": base + "/Amount", "closeButton": base + "/Close",
        "refillButton": base + "/RefillButton"}}], [screen])
    write("energy_menu", root)


def booster_popups():
    def popup(name, title, picture, lines):
        return obj(name, [rect(stretch=True)], [
            dim(),
            obj("Panel", [rect((0, 0), (860, 860)), image("panel")], [
                obj("Ribbon", [rect((0, 370), (720, 170)), image("button.blue")],
                    [label("Title", "New Booster!", 80, (0, 8), (680, 140), WHITE)]),
                label("Name", title, 64, (0, 230), (760, 90)),
                picture,
                label("Line1", lines[0], 44, (0, -120), (780, 64), bold=False),
                label("Line2", lines[1], 44, (0, -180), (780, 64), bold=False),
                button("Continue", "button.green", "Got it!", (0, -310), (460, 150), 60),
            ]),
        ], active=False)
    screw = popup("Screw", "Screw Remover", icon("Picture", "screw", (0, 50), 220),
                  ["Tap it, then tap a screw:", "out it comes, no hole needed."])
    stick = popup("Stick", "Hammer", icon("Picture", "icon.hammer", (0, 50), 220),
                  ["Tap it, then tap a piece:", "the hammer smashes it away."])
    root = obj("BoosterPopUps", [rect(stretch=True), {"type": "BoosterPopUpMenuProvider", "fields": {
        "screwBoostPopUpParent": "BoosterPopUps/Screw", "stickBoostPopUpParent": "BoosterPopUps/Stick",
        "screwContinueButton": "BoosterPopUps/Screw/Panel/Continue",
        "stickContinueButton": "BoosterPopUps/Stick/Panel/Continue"}}], [screw, stick])
    write("booster_popups", root)


def stage_marker():
    root = obj("StageMarker", [rect((0, 0), (60, 22)), image("button.white", sliced=True),
                               {"type": "LevelStateUIObject", "fields": {"stateImage": "StageMarker"}}])
    write("level_stage_marker", root)


def hole_lock():
    # On the board, over the hole: a dark cap, so the hole cannot pass for a free one, and the padlock.
    root = {"name": "Lock", "transform": {"position": [0, 0, -0.05]},
            "components": [{"type": "HoleLockView", "fields": {}}],
            "children": [
                {"name": "Cap", "transform": {"scale": [0.42, 0.42, 1]},
                 "components": [{"type": "SpriteRenderer", "fields": {
                     "sprite": "hole", "color": [0.42, 0.3, 0.2, 1], "sortingLayerName": "Screw",
                     "sortingOrder": 20}}]},
                {"name": "Padlock", "transform": {"position": [0, 0.01, 0], "scale": [0.24, 0.24, 1]},
                 "components": [{"type": "SpriteRenderer", "fields": {
                     "sprite": "icon.lock", "sortingLayerName": "Screw", "sortingOrder": 21}}]},
            ]}
    write("hole_lock", root)
    tag = obj("LockPrice", [rect((0, 0), (132, 56), (0, 0), (0.5, 0.5)),
                            {"type": "LockPriceLabel", "fields": {
                                "tag": "LockPrice/Tag", "priceText": "LockPrice/Tag/Price",
                                "background": "LockPrice/Tag"}}], [
        obj("Tag", [rect(stretch=True), image("panel.dark", [1, 1, 1, 0.92])], [
            icon("Coin", "icon.coin", (-36, 0), 42),
            label("Price", "25", 38, (18, 1), (80, 50), WHITE),
        ]),
    ])
    write("hole_lock_price", tag)


hud()
energy_menu()
booster_popups()
stage_marker()
hole_lock()
