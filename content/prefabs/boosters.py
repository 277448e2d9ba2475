#!/usr/bin/env python3
"""Writes the booster prefabs: the booster bar under the board (booster_menu.json), the hammer
(hammer.json) and its sparks (hammer_hit_particle.json). Run from anywhere; commit what it writes.

The bar takes the bottom 320 units of the 1080x1920 reference, anchored to the bottom edge."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
UI = 5
BAR_HEIGHT = 320
BROWN = [0.42, 0.3, 0.2, 1]
WHITE = [1, 1, 1, 1]


def comp(type_, **fields):
    return {"type": type_, "fields": fields}


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor), pivot=list(pivot),
                anchoredPosition=list(pos), sizeDelta=list(size))


def node(name, components, children=(), active=True):
    return {"name": name, "layer": UI, "active": active, "components": components, "children": list(children)}


def image(sprite, color=WHITE, sliced=False, raycast=False):
    fields = {"sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        fields["type"] = 1
    return comp("Image", **fields)


def text(value, size, color=WHITE, bold=True):
    return comp("Text", text=value, fontSize=size, color=color, alignment=4, bold=bold)


def booster_button(name, x, icon, icon_size, default_count, price):
    """A round button with its icon, a stock badge (top right) and a price tag (bottom)."""
    return node(name, [rect(pos=(x, 10), size=(250, 250)), image("button.blue", sliced=True, raycast=True),
                       comp("Button", pressedScale=0.92)], [
        node("Icon", [rect(pos=(0, 14), size=(icon_size, icon_size)), image(icon)]),
        node("Count", [rect(anchor=(1, 1), pos=(-18, -18), size=(96, 96)), image("button.red", sliced=True)],
             [node("Text", [rect(size=(96, 90)), text(str(default_count), 56)])]),
        node("Price", [rect(anchor=(0.5, 0), pos=(0, 4), size=(200, 76)), image("panel.dark", sliced=True)], [
            node("Coin", [rect(pos=(-56, 0), size=(56, 56)), image("icon.coin")]),
            node("Text", [rect(pos=(22, 0), size=(110, 70)), text(str(price), 50)])], active=False),
    ])


def in_use_panel(name, icon, icon_size, message):
    """Shown while the booster is armed, in place of the bar: what to tap, and a button to put it away.
    The panel stops short of the bar's right end, where the challenges button stays over it; the
    message, on two lines, fits between the icon and the button."""
    return node(name, [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))], [
        node("Panel", [rect(pos=(-103, 10), size=(818, 230)), image("panel", sliced=True)], [
            node("Icon", [rect(anchor=(0, 0.5), pos=(100, 0), size=(icon_size, icon_size)), image(icon)]),
            node("Text", [rect(pos=(2, 0), size=(450, 130)), text(message, 50, BROWN)]),
            node("Cancel", [rect(anchor=(1, 0.5), pos=(-95, 0), size=(150, 150)),
                            image("button.red", sliced=True, raycast=True), comp("Button", pressedScale=0.92)],
                 [node("Icon", [rect(size=(84, 84)), image("icon.close")])]),
        ])], active=False)


def booster_menu():
    root = "BoosterMenu"
    screw, stick = root + "/Bar/Screw", root + "/Bar/Stick"
    provider = comp("BoosterMenuProvider",
                    parent=root + "/Bar",
                    screwParent=screw,
                    removeScrewBoosterParent=root + "/ScrewInUse",
                    removeScrewBoosterCounterParent=screw + "/Count",
                    removeScrewBoosterCountText=screw + "/Count/Text",
                    removeScrewBoosterMoneyParent=screw + "/Price",
                    removeScrewBoosterMoneyText=screw + "/Price/Text",
                    stickParent=stick,
                    removeStickBoosterParent=root + "/StickInUse",
                    removeStickBoosterCounterParent=stick + "/Count",
                    removeStickBoosterCountText=stick + "/Count/Text",
                    removeStickBoosterMoneyParent=stick + "/Price",
                    removeStickBoosterMoneyText=stick + "/Price/Text",
                    removeScrewBoosterButton=screw,
                    removeStickBoosterButton=stick,
                    removeScrewBoosterCancelButton=root + "/ScrewInUse/Panel/Cancel",
                    removeStickBoosterCancelButton=root + "/StickInUse/Panel/Cancel")
    bar = node("Bar", [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))], [
        booster_button("Screw", -170, "screw", 150, 1, 30),
        booster_button("Stick", 170, "icon.hammer", 170, 1, 45),
    ])
    for child in bar["children"]:
        child["active"] = False  # shown from their levels on
    # Where the hammer sets out: over the stick button, but outside the bar, which is hidden while
    # the hammer flies.
    hammer_start = node("HammerStart", [rect(pos=(170, 10), size=(250, 250)), comp("HammerPositionProvider")])
    return {"objects": [node(root, [rect(anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0), size=(0, BAR_HEIGHT)),
                                    provider],
                             [bar, hammer_start, in_use_panel("ScrewInUse", "screw", 130, "Tap a screw\nto remove it"),
                              in_use_panel("StickInUse", "icon.hammer", 150, "Tap a stick\nto smash it")])]}


def hammer():
    swing = {
        # Rotation keys hold degrees about z in x.
        "clips": [
            {"name": "Idle", "duration": 0.5, "loop": True,
             "rotation": [{"time": 0, "value": [-30, 0, 0]}, {"time": 0.5, "value": [-30, 0, 0]}]},
            # Back, down onto the stick (at 0.22 s, just before the sparks), a small bounce.
            {"name": "Hit", "duration": 0.45, "loop": False,
             "rotation": [{"time": 0, "value": [-30, 0, 0]}, {"time": 0.1, "value": [-55, 0, 0]},
                          {"time": 0.22, "value": [12, 0, 0]}, {"time": 0.3, "value": [4, 0, 0]},
                          {"time": 0.45, "value": [8, 0, 0]}]},
        ],
        "transitions": [{"from": "Idle", "to": "Hit", "parameter": "StartHit", "value": True}],
        "defaultState": "Idle",
    }
    return {"objects": [{
        "name": "Hammer", "transform": {"scale": [0.12, 0.12, 0.12]},
        "components": [comp("HammerAnimProvider", animatorController="Hammer/Swing")],
        "children": [{"name": "Swing", "components": [comp("Animator", **swing)],
                      "children": [{"name": "Image", "components": [
                          comp("SpriteRenderer", sprite="hammer", sortingLayerName="UI", sortingOrder=10)]}]}],
    }]}


def hammer_hit_particle(count=18):
    sparks = [{"name": "Spark %d" % i, "components": [comp("SpriteRenderer", sprite="spark", sortingOrder=20)]}
              for i in range(count)]
    return {"objects": [{
        "name": "HammerHitParticle",
        "components": [comp("SortingGroup", sortingLayerName="UI", sortingOrder=20),
                       comp("ParticleSystem", startLifetime=0.55, startSpeed=3.2, speedSpread=0.55, startSize=0.16,
                            endSizeFactor=0.35, gravity=[0, -7], direction=90, spread=300, seed=7),
                       comp("HammerHitParticleControl", particleSystem="HammerHitParticle",
                            sortingGroup="HammerHitParticle")],
        "children": sparks,
    }]}


def write(name, doc):
    with open(os.path.join(HERE, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write("booster_menu", booster_menu())
    write("hammer", hammer())
    write("hammer_hit_particle", hammer_hit_particle())


if __name__ == "__main__":
    main()
