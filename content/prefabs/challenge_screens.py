#!/usr/bin/env python3
"""Writes the challenge menu and its entry, the challenge announcement, the boss offer, the gold
pop-up and the gold item's shine and sparkles as prefab files.

Run from the repository root: python3 content/prefabs/challenge_screens.py
"""
import json
import os

UI = 5
DARK = [0.29, 0.22, 0.16, 1]
WHITE = [1, 1, 1, 1]
GOLD_TEXT = [0.78, 0.5, 0.05, 1]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                    "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": list(pos),
                                                "sizeDelta": list(size)}}


def obj(name, components, children=None, active=True, layer=UI):
    o = {"name": name, "layer": layer, "active": active, "components": components}
    if children:
        o["children"] = children
    return o


def image(sprite, color=WHITE, sliced=True, raycast=False):
    f = {"color": color, "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
        if sliced:
            f["type"] = 1
        else:
            f["preserveAspect"] = True
    return {"type": "Image", "fields": f}


def text(value, size, color=DARK, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "bold": bold,
                                       "alignment": 4}}


def label(name, value, size, pos=(0, 0), box=(800, 140), color=DARK, bold=True):
    return obj(name, [rect(pos, box), text(value, size, color, bold)])


def icon(name, sprite, pos, size):
    return obj(name, [rect(pos, (size, size)), image(sprite, sliced=False)])


def button(name, sprite, caption, pos, size, caption_size=64, children=None):
    kids = [label("Label", caption, caption_size, (0, 6), (size[0] - 40, size[1] - 30), WHITE)] if caption else []
    return obj(name, [rect(pos, size), image(sprite, raycast=True),
                      {"type": "Button", "fields": {"disabledColor": [0.62, 0.62, 0.64, 0.85],
                                                    "disabledSprite": "button.gray"}}],
               kids + (children or []))


def dim():
    return obj("Dim", [rect(stretch=True), image(None, [0.08, 0.06, 0.12, 0.62], raycast=True)])


def ribbon(title, y, width, sprite="button.orange", size=76):
    return obj("Ribbon", [rect((0, y), (width, 170)), image(sprite)],
               [label("Title", title, size, (0, 8), (width - 60, 140), WHITE)])


def write(name, root):
    path = os.path.join(os.path.dirname(__file__), name + ".json")
    with open(path, "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


# One challenge entry: a card with five state panels, exactly one shown at a time.
def challenge_entry():
    root = "ChallengeEntry"

    def panel(name, caption, value_pos, value_size, value_color, button_sprite, button_caption, extra=None,
              button_icon=None):
        kids = [label("Caption", caption, 34, (0, 60), (260, 60), DARK, False),
                label("StateText", "0", value_size, value_pos, (250, 90), value_color)]
        btn_kids = []
        if button_icon:
            btn_kids.append(icon("Icon", button_icon, (-70, 4), 54))
        kids.append(button("Button", button_sprite, button_caption, (0, -120), (240, 100), 44, btn_kids))
        kids += extra or []
        return obj(name, [rect(stretch=True), {"type": "GridScreenObject", "fields": {
            "stateText": f"{root}/{name}/StateText", "activeButton": f"{root}/{name}/Button",
            "activeButtonSprite": "button.green", "passiveButtonSprite": "button.gray"}}], kids)

    panels = [
        panel("LockNeedLevel", "Opens at level", (0, -10), 64, DARK, "button.gray", "Locked",
              [icon("Lock", "icon.lock", (0, 120), 0)]),
        panel("LockNeedMoney", "Unlock for", (30, -10), 64, GOLD_TEXT, "button.green", "Buy",
              [icon("Coin", "icon.coin", (-70, -10), 64)]),
        panel("Unlock", "Win to earn", (30, -10), 64, GOLD_TEXT, "button.blue", "Play",
              [icon("Coin", "icon.coin", (-70, -10), 64)]),
        panel("Success", "Best", (0, -10), 56, [0.2, 0.55, 0.15, 1], "button.orange", "Replay",
              [icon("Star", "icon.star", (0, 118), 60)]),
        panel("Fail", "Win to earn", (30, -10), 64, GOLD_TEXT, "button.blue", "Retry",
              [icon("Coin", "icon.coin", (-70, -10), 64)]),
    ]
    for p in panels:
        p["active"] = False
    # The lock icon of the first panel sits at the top like the star of the won one.
    panels[0]["children"][-1] = icon("Lock", "icon.lock", (0, 118), 60)
    card = obj(root, [rect((0, 0), (286, 380)), image("panel", raycast=True),
                      {"type": "Button", "fields": {"pressedScale": 0.97}},
                      {"type": "ChallengeLevelObject", "fields": {
                          "successScreen": f"{root}/Success", "failScreen": f"{root}/Fail",
                          "lockNeedMoneyScreen": f"{root}/LockNeedMoney",
                          "lockNeedLevelScreen": f"{root}/LockNeedLevel", "unlockScreen": f"{root}/Unlock",
                          "button": root}}], panels)
    write("challenge_entry", card)


def challenge_menu():
    root = "ChallengeMenu"
    base = f"{root}/Screen/Panel"
    open_button = button("OpenButton", "button.orange", "", (-28, 28), (190, 190), children=[
        icon("Star", "icon.star", (0, 22), 100),
        label("Caption", "Challenges", 25, (0, -60), (180, 44), WHITE),
        obj("Badge", [rect((72, 72), (78, 78)), image("button.red")],
            [label("Count", "0", 42, (0, 2), (70, 70), WHITE)]),
    ])
    open_button["components"][0] = rect((-28, 28), (190, 190), (1, 0), (1, 0))
    open_button["active"] = False
    scroll = obj("Scroll", [rect((0, -70), (940, 1290)), image("panel.dark", [1, 1, 1, 0.18]),
                            {"type": "ScrollRect", "fields": {"content": f"{base}/Scroll/Viewport/Content",
                                                              "viewport": f"{base}/Scroll/Viewport"}}], [
        obj("Viewport", [rect((0, 0), (0, 0), stretch=True)], [
            obj("Content", [rect((0, 0), (0, 100), (0, 1), (0, 1)),
                            {"type": "GridLayoutGroup", "fields": {
                                "cellSize": [286, 380], "spacing": [20, 26], "constraintCount": 3,
                                "fitContent": True, "padding": {"left": 12, "right": 12, "top": 18,
                                                                "bottom": 18}}}])])])
    scroll["children"][0]["components"][0] = {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
        "sizeDelta": [-16, -16]}}
    energy = obj("Energy", [rect((-320, 610), (280, 96)), image("panel.dark")], [
        icon("Heart", "icon.heart", (-96, 0), 64),
        label("Label", "Energy", 32, (-6, 0), (120, 70), WHITE),
        button("EnergyPlus", "button.green", "", (98, 0), (76, 76), children=[icon("Plus", "icon.plus", (0, 0), 46)]),
    ])
    panel = obj("Panel", [rect((0, -20), (1000, 1620)), image("panel")], [
        ribbon("Challenges", 740, 760),
        button("CloseButton", "button.red", "", (430, 740), (110, 110), children=[icon("X", "icon.close", (0, 0), 64)]),
        energy,
        label("Hint", "Win challenges for big rewards!", 34, (150, 610), (600, 90), DARK, False),
        scroll,
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    menu = obj(root, [rect(stretch=True), {"type": "ChallengeLevelMenuProvider", "fields": {
        "parent": f"{root}/Screen",
        "challengeMenuOpenButton": f"{root}/OpenButton",
        "challengeMenuContent": f"{base}/Scroll/Viewport/Content",
        "unlockChallengeLevelCountText": f"{root}/OpenButton/Badge/Count",
        "unlockChallengeLevelCountParent": f"{root}/OpenButton/Badge",
        "energyPlusObject": f"{base}/Energy/EnergyPlus",
        "scrollView": f"{base}/Scroll",
        "openButton": f"{root}/OpenButton",
        "closeButton": f"{base}/CloseButton",
        "energyButton": f"{base}/Energy/EnergyPlus"}}], [open_button, screen])
    write("challenge_menu", menu)


def popup(file, root, provider, fields, title, ribbon_sprite, hint, yes, no, art):
    base = f"{root}/Screen/Panel"
    panel = obj("Panel", [rect((0, 0), (900, 980)), image("panel")], [
        ribbon(title, 450, 740, ribbon_sprite, 80),
        art,
        label("Hint", hint, 48, (0, -40), (780, 150), DARK, False),
        button("YesButton", "button.green", yes, (0, -230), (560, 170), 64),
        button("NoButton", "button.gray", no, (0, -410), (420, 130), 52),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    f = {"parent": f"{root}/Screen"}
    f[fields[0]] = f"{base}/YesButton"
    f[fields[1]] = f"{base}/NoButton"
    write(file, obj(root, [rect(stretch=True), {"type": provider, "fields": f}], [screen]))


def gold_item_menu():
    root = "GoldItemMenu"
    base = f"{root}/Screen/Panel"
    claim_root = f"{base}/GoldClaim"
    factors = [2, 3, 4, 3, 2]
    colors = [[0.55, 0.78, 1, 1], [0.45, 0.86, 0.5, 1], [1, 0.72, 0.2, 1], [0.45, 0.86, 0.5, 1],
              [0.55, 0.78, 1, 1]]
    seg_w, bar_w = 150, 750
    segments = []
    for i, (f, c) in enumerate(zip(factors, colors)):
        x = -bar_w / 2 + seg_w / 2 + i * seg_w
        segments.append(obj(f"Segment{i}", [rect((x, 0), (seg_w - 6, 104)), image("bar", c)],
                            [obj("Text", [rect((0, 0), (seg_w, 104)), text(f"{f}x", 44, DARK)])]))
    claim = obj("GoldClaim", [rect((0, -170), (900, 520)),
                              {"type": "GoldClaimObject", "fields": {
                                  "leftLimit": claim_root + "/LeftLimit", "rightLimit": claim_root + "/RightLimit",
                                  "arrowObject": claim_root + "/Marker", "claimFactorList": factors,
                                  "claimFactorTextList": [f"{claim_root}/ClaimBar/Segment{i}/Text"
                                                          for i in range(len(factors))],
                                  "animationTime": 1.2, "claimStep": len(factors)}}], [
        obj("ClaimBar", [rect((0, 120), (bar_w + 24, 128)), image("bar", [0.35, 0.26, 0.2, 1])], segments),
        obj("LeftLimit", [rect((-bar_w / 2, 120), (4, 4))]),
        obj("RightLimit", [rect((bar_w / 2, 120), (4, 4))]),
        obj("Marker", [rect((-bar_w / 2, 120), (22, 168)), image("bar", [0.85, 0.16, 0.2, 1])]),
        button("ClaimButton", "button.green", "", (0, -100), (640, 180), 60, [
            label("Caption", "CLAIM", 60, (-150, 6), (260, 120), WHITE),
            icon("Coin", "icon.coin", (40, 6), 84),
            label("Amount", "0", 72, (175, 6), (190, 120), WHITE),
        ]),
    ])
    panel = obj("Panel", [rect((0, 40), (940, 1180)), image("panel")], [
        ribbon("Gold Item!", 530, 760, "button.orange", 80),
        label("Subtitle", "You found a gold piece", 52, (0, 360), (800, 90), DARK, False),
        icon("RewardCoin", "icon.coin", (-90, 230), 130),
        label("Reward", "0", 110, (70, 230), (260, 150), DARK),
        claim,
        button("ContinueButton", "button.blue", "No Thanks", (0, -470), (520, 150), 58),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    write("gold_item_menu", obj(root, [rect(stretch=True), {"type": "GoldItemMenuProvider", "fields": {
        "parent": f"{root}/Screen", "claimRevenueText": f"{claim_root}/ClaimButton/Amount",
        "baseRevenueText": f"{base}/Reward", "claimButton": f"{claim_root}/ClaimButton",
        "continueButton": f"{base}/ContinueButton"}}], [screen]))


# The shine: a mask cut to the stick's sprite (set at run time) and a light band inside it. Both
# draw in the gold sorting layer, above the stick and its holes.
def gold_mask():
    band = {"name": "Shine", "transform": {"position": [0, 0, 0], "rotation": [0, 0, 24], "scale": [0.22, 4, 1]},
            "components": [{"type": "SpriteRenderer", "fields": {
                "sprite": "white", "color": [1, 1, 0.86, 0.6], "sortingLayerName": "GoldLayer",
                "sortingOrder": 10, "maskInteraction": 1}}]}
    root = {"name": "GoldMask", "components": [
        {"type": "SpriteMask", "fields": {"isCustomRangeActive": True, "frontSortingLayerName": "GoldLayer",
                                          "frontSortingOrder": 20, "backSortingLayerName": "GoldLayer",
                                          "backSortingOrder": 5}},
        {"type": "GoldMaskObject", "fields": {"spriteMask": "GoldMask", "shine": "GoldMask/Shine",
                                              "sweepTime": 1.2, "restTime": 1.1, "sweepWidth": 2.4}}],
            "children": [band]}
    write("gold_mask", root)


def gold_sparkle():
    spots = [(-300, 420), (250, 180), (-120, -260), (320, -520), (40, 640), (-360, -40)]
    emitters = []
    for i, (x, y) in enumerate(spots):
        emitters.append(obj(f"Sparkle{i}", [rect((x, y), (10, 10)), {"type": "UIParticleSystem", "fields": {
            "sprite": "icon.star", "burstCount": 5, "startColor": [1, 0.9, 0.45, 0.95], "startLifetime": 0.9,
            "startSpeed": 160, "startSize": 44, "endSizeFactor": 0.1, "gravity": [0, 0], "seed": 11 + i}}]))
    root = obj("GoldSparkle", [rect((0, 0), (1080, 1920), (0, 0), (0, 0)),
                               {"type": "Canvas", "fields": {"sortingOrder": -1}},
                               {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}},
                               {"type": "GoldItemSparkle", "fields": {
                                   "particles": [f"GoldSparkle/Sparkle{i}" for i in range(len(spots))],
                                   "interval": 0.3}}], emitters)
    write("gold_sparkle", root)


challenge_entry()
challenge_menu()
popup("challenge_popup", "ChallengePopUp", "ChallengeLevelPopUpProvider", ("goButton", "noThanksButton"),
      "New Challenge!", "button.blue", "A new challenge level is open.\nWin it for a big reward!", "Let's Go",
      "No Thanks", icon("Star", "icon.star", (0, 230), 200))
popup("boss_offer", "BossOffer", "BossOfferProvider", ("acceptButton", "declineButton"), "Boss Level!",
      "button.red", "A tough board with a time limit.\nBeat it for a pile of gold!", "Fight!", "Not Now",
      icon("Coin", "icon.coin", (0, 230), 200))
gold_item_menu()
gold_mask()
gold_sparkle()
