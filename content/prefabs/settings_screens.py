#!/usr/bin/env python3
"""Writes the settings panel (sound, vibration, privacy) and its privacy view as a prefab file.

Run from the repository root: python3 content/prefabs/settings_screens.py
"""
import json
import os
import textwrap

UI = 5
DARK = [0.29, 0.22, 0.16, 1]
WHITE = [1, 1, 1, 1]

PRIVACY = [
    ("Your privacy", True),
    ("This game keeps everything it knows on this device: your level, your gold, your boosters, "
     "your energy and your settings. Nothing is sent anywhere.", False),
    ("What is stored", True),
    ("Your progress and settings are saved in the game's data folder so that you can carry on "
     "where you left off. Deleting the game deletes them.", False),
    ("Game events", True),
    ("To help us make levels fairer, the game writes a short local log of what happens in play, "
     "such as a level started, won or lost, or a booster used. The log stays on this device, is "
     "kept small and replaces itself as it grows. It holds no name, no contact and no "
     "identifier of you or your device.", False),
    ("Adverts", True),
    ("The adverts in this version are stand-ins made by the game itself. They learn nothing "
     "about you.", False),
    ("Your choices", True),
    ("Sound and vibration can be switched off on the settings panel at any time.", False),
]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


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


def text(value, size, color=DARK, bold=True, alignment=4):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "bold": bold,
                                       "alignment": alignment}}


def label(name, value, size, pos=(0, 0), box=(800, 140), color=DARK, bold=True, alignment=4, extra=None):
    return obj(name, [rect(pos, box), text(value, size, color, bold, alignment)] + (extra or []))


def button(name, sprite, caption, pos, size, caption_size=64, children=None, extra=None):
    kids = [label("Label", caption, caption_size, (0, 6), (size[0] - 30, size[1] - 20), WHITE)] if caption else []
    return obj(name, [rect(pos, size), image(sprite, raycast=True),
                      {"type": "Button", "fields": {}}] + (extra or []), kids + (children or []))


def icon(name, sprite, pos, size):
    return obj(name, [rect(pos, (size, size)), image(sprite, sliced=False)])


def dim():
    return obj("Dim", [rect(stretch=True), image(None, [0.08, 0.06, 0.12, 0.62], raycast=True)])


def toggle_row(name, caption, y, script, path):
    toggle = button("Toggle", "button.green", None, (200, 0), (240, 120), children=[
        label("State", "ON", 56, (0, 6), (220, 100), WHITE)])
    fields = {"button": path + "/Toggle", "image": path + "/Toggle", "stateText": path + "/Toggle/State",
              "onSprite": "button.green", "offSprite": "button.gray"}
    if script == "HapticSettingUI":
        fields.update({"hapticImage": path + "/Toggle", "hapticOn": "button.green", "hapticOff": "button.gray"})
    return obj(name, [rect((0, y), (720, 150)), image("panel.light" if False else None, [0, 0, 0, 0]),
                      {"type": script, "fields": fields}], [
        label("Caption", caption, 60, (-150, 4), (400, 120), alignment=3),
        toggle,
    ])


def privacy_view(base):
    lines = []
    for body, heading in PRIVACY:
        if heading:
            lines.append((body, 56, True))
        else:
            for line in textwrap.wrap(body, 34):
                lines.append((line, 42, False))
            lines.append(("", 24, False))
    line_height = {56: 86, 42: 60, 24: 30}
    height = sum(line_height[s] for _, s, _ in lines) + 40
    children = []
    y = -20
    for i, (value, size, bold) in enumerate(lines):
        h = line_height[size]
        children.append(obj("Line%02d" % i, [rect((40, y), (700, h), (0, 1), (0, 1)),
                                             text(value, size, DARK, bold, alignment=3)]))
        y -= h
    content = obj("Content", [rect((0, 0), (780, height), (0.5, 1), (0.5, 1))], children)
    viewport = obj("Viewport", [rect((0, -40), (780, 1180)), image(None, [1, 1, 1, 0.35], raycast=True),
                                {"type": "ScrollRect", "fields": {
                                    "content": base + "/Panel/Viewport/Content",
                                    "viewport": base + "/Panel/Viewport"}}], [content])
    panel = obj("Panel", [rect((0, 0), (900, 1600)), image("panel")], [
        obj("Ribbon", [rect((0, 720), (700, 170)), image("button.blue")],
            [label("Title", "Privacy", 84, (0, 8), (660, 140), WHITE)]),
        viewport,
        button("Back", "button.green", "Back", (0, -700), (420, 150), 64),
    ])
    return obj("PrivacyView", [rect(stretch=True)], [dim(), panel], active=False)


def settings_menu():
    base = "SettingsMenu/Screen"
    panel_path = base + "/Panel"
    panel = obj("Panel", [rect((0, -40), (860, 1140)), image("panel"),
                          {"type": "Animator", "fields": {
                              "defaultState": "Idle",
                              "clips": [
                                  {"name": "Idle", "duration": 0.1, "scale": [{"time": 0, "value": [1, 1, 1]}]},
                                  {"name": "Open", "duration": 0.26, "scale": [
                                      {"time": 0, "value": [0.6, 0.6, 1]}, {"time": 0.18, "value": [1.05, 1.05, 1]},
                                      {"time": 0.26, "value": [1, 1, 1]}]},
                                  {"name": "Close", "duration": 0.15, "scale": [
                                      {"time": 0, "value": [1, 1, 1]}, {"time": 0.15, "value": [0.8, 0.8, 1]}]}],
                              "transitions": [
                                  {"from": "*", "to": "Open", "parameter": "Open", "trigger": True},
                                  {"from": "*", "to": "Close", "parameter": "Close", "trigger": True}]}},
                          {"type": "SettingUI", "fields": {"animator": panel_path}}], [
        obj("Ribbon", [rect((0, 520), (700, 170)), image("button.blue")],
            [label("Title", "Settings", 84, (0, 8), (660, 140), WHITE)]),
        toggle_row("Sound", "Sound", 300, "SoundSettingUI", panel_path + "/Sound"),
        toggle_row("Vibration", "Vibration", 130, "HapticSettingUI", panel_path + "/Vibration"),
        obj("Theme", [rect((0, -40), (720, 150)), {"type": "ThemeSettingUI", "fields": {
            "button": panel_path + "/Theme/Toggle", "nameText": panel_path + "/Theme/Toggle/State"}}], [
            label("Caption", "Colours", 60, (-150, 4), (400, 120), alignment=3),
            button("Toggle", "button.blue", None, (140, 0), (400, 120), children=[
                label("State", "Default", 44, (0, 6), (370, 100), WHITE)]),
        ]),
        button("Privacy", "button.orange", "Privacy", (0, -240), (520, 150), 60,
               extra=[{"type": "PrivacySettingUI", "fields": {
                   "button": panel_path + "/Privacy", "privacyView": base + "/PrivacyView",
                   "backButton": base + "/PrivacyView/Panel/Back"}}]),
        label("Note", "Your progress stays on this device.", 40, (0, -410), (780, 70), bold=False),
        button("Close", "button.white", None, (390, 540), (110, 110), children=[
            icon("Icon", "icon.close", (0, 0), 64)]),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel, privacy_view(base + "/PrivacyView")], active=False)
    root = obj("SettingsMenu", [rect(stretch=True), {"type": "SettingUIProvider", "fields": {
        "parent": base, "closeButton": panel_path + "/Close"}}], [screen])
    path = os.path.join(os.path.dirname(__file__), "settings_menu.json")
    with open(path, "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


settings_menu()
