#!/usr/bin/env python3
"""Writes the result screens, the money counter and the fake ad panels as prefab files.

Run from the repository root: python3 content/prefabs/result_screens.py
"""
import json
import os

UI = 5
DARK = [0.29, 0.22, 0.16, 1]
WHITE = [1, 1, 1, 1]
GOLD = [1, 0.78, 0.18, 1]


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


def text(value, size, color=DARK, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "bold": bold,
                                       "alignment": 4}}


def label(name, value, size, pos=(0, 0), box=(800, 140), color=DARK, bold=True):
    return obj(name, [rect(pos, box), text(value, size, color, bold)])


def button(name, sprite, caption, pos, size, caption_size=64, children=None):
    kids = [label("Label", caption, caption_size, (0, 6), (size[0] - 40, size[1] - 30), WHITE)]
    return obj(name, [rect(pos, size), image(sprite, raycast=True),
                      {"type": "Button", "fields": {"disabledColor": [0.62, 0.62, 0.64, 0.85],
                                                    "disabledSprite": "button.gray"}}],
               kids + (children or []))


def dim():
    return obj("Dim", [rect(stretch=True), image(None, [0.08, 0.06, 0.12, 0.62], raycast=True)])


def write(name, root):
    path = os.path.join(os.path.dirname(__file__), name + ".json")
    with open(path, "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")


def success_menu():
    factors = [2, 3, 4, 3, 2]
    colors = [[0.55, 0.78, 1, 1], [0.45, 0.86, 0.5, 1], [1, 0.72, 0.2, 1], [0.45, 0.86, 0.5, 1],
              [0.55, 0.78, 1, 1]]
    seg_w, bar_w = 150, 750
    segments = []
    for i, (f, c) in enumerate(zip(factors, colors)):
        x = -bar_w / 2 + seg_w / 2 + i * seg_w
        segments.append(obj(f"Segment{i}", [rect((x, 0), (seg_w - 6, 104)), image("bar", c)],
                            [obj("Text", [rect((0, 0), (seg_w, 104)), text(f"{f}x", 44, DARK)])]))
    bar = obj("ClaimBar", [rect((0, 147.5), (bar_w + 24, 128)), image("bar", [0.35, 0.26, 0.2, 1])], segments)
    claim_root = "SuccessMenu/Screen/Panel/GoldClaim"
    gold_claim = obj("GoldClaim", [rect((0, 0), (900, 385)),
                                   {"type": "GoldClaimObject", "fields": {
                                       "leftLimit": claim_root + "/LeftLimit",
                                       "rightLimit": claim_root + "/RightLimit",
                                       "arrowObject": claim_root + "/Marker",
                                       "claimFactorList": factors,
                                       "claimFactorTextList": [f"{claim_root}/ClaimBar/Segment{i}/Text"
                                                               for i in range(len(factors))],
                                       "animationTime": 1.2, "claimStep": len(factors)}}], [
        bar,
        # The needle rides above the bar, pointing down at its tile, so it never covers a label.
        obj("LeftLimit", [rect((-bar_w / 2, 233.5), (4, 4))]),
        obj("RightLimit", [rect((bar_w / 2, 233.5), (4, 4))]),
        obj("Marker", [rect((-bar_w / 2, 233.5), (44, 56)), image("bar", [0.85, 0.16, 0.2, 1])]),
        button("ClaimButton", "button.green", "", (0, -82.5), (640, 180), 60, [
            label("Caption", "CLAIM", 60, (-150, 6), (260, 120), WHITE),
            obj("Coin", [rect((40, 6), (84, 84)), image("icon.coin", sliced=False)]),
            label("Amount", "0", 72, (175, 6), (190, 120), WHITE),
        ]),
    ], active=False)
    # The panel stacks its parts and fits its height to them: before the claim bar is earned it is the
    # head and the Continue button alone, with no empty middle.
    head = obj("Head", [rect((0, 0), (900, 575))], [
        obj("Ribbon", [rect((0, 227.5), (820, 170)), image("button.orange")],
            [label("Title", "Level Complete!", 76, (0, 8), (760, 140), WHITE)]),
        obj("Stars", [rect((0, 62.5), (600, 130))], [
            obj("Left", [rect((-170, -14), (110, 110)), image("icon.star", sliced=False)]),
            obj("Middle", [rect((0, 6), (140, 140)), image("icon.star", sliced=False)]),
            obj("Right", [rect((170, -14), (110, 110)), image("icon.star", sliced=False)]),
        ]),
        label("Subtitle", "You earned", 54, (0, -62.5), (700, 90), DARK, False),
        obj("RewardCoin", [rect((-90, -172.5), (130, 130)), image("icon.coin", sliced=False)]),
        label("Reward", "0", 110, (70, -172.5), (260, 150), DARK),
    ])
    panel = obj("Panel", [rect((0, 40), (940, 1240)), image("panel"),
                          {"type": "VerticalLayoutGroup", "fields": {
                              "padding": {"bottom": 60}, "spacing": 30, "childControlWidth": False,
                              "fitContent": True}}], [
        head,
        gold_claim,
        button("ContinueButton", "button.blue", "Continue", (0, 0), (560, 160), 62),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    coins = obj("Coins", [rect((-360, 880), (10, 10)),
                          {"type": "UIParticleSystem", "fields": {
                              "sprite": "icon.coin", "startSize": 64, "startSpeed": 700, "startLifetime": 0.9,
                              "endSizeFactor": 0.6, "gravity": [0, -900], "seed": 7}},
                          {"type": "CoinParticleProvider", "fields": {
                              "particleImage": "SuccessMenu/Coins",
                              "sourceTransform1": claim_root + "/Marker",
                              "sourceTransform2": "SuccessMenu/Screen/Panel/Head/RewardCoin"}}])
    root = obj("SuccessMenu", [rect(stretch=True), {"type": "SuccessMenuProvider", "fields": {
        "parent": "SuccessMenu/Screen",
        "goldClaimParent": claim_root,
        "baseRevenueText": "SuccessMenu/Screen/Panel/Head/Reward",
        "claimRevenueText": claim_root + "/ClaimButton/Amount",
        "claimButton": claim_root + "/ClaimButton",
        "continueButton": "SuccessMenu/Screen/Panel/ContinueButton"}}], [screen, coins])
    write("success_menu", root)


def continue_screen(file, root_name, provider, title, extra_field, offer, claim_field, give_up_field, hint):
    base = f"{root_name}/Screen/Panel"
    panel = obj("Panel", [rect((0, 0), (900, 1000)), image("panel")], [
        obj("Ribbon", [rect((0, 460), (720, 170)), image("button.red")],
            [label("Title", title, 84, (0, 8), (680, 140), WHITE)]),
        label("Hint", hint, 52, (0, 250), (760, 120), DARK, False),
        label("Extra", offer, 110, (0, 90), (760, 160), [0.2, 0.55, 0.15, 1]),
        button("ExtraButton", "button.green", "Watch Ad", (0, -130), (620, 180), 66),
        button("GiveUpButton", "button.orange", "Give Up", (0, -340), (480, 150), 58),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    root = obj(root_name, [rect(stretch=True), {"type": provider, "fields": {
        "parent": f"{root_name}/Screen",
        extra_field: f"{base}/Extra",
        claim_field: f"{base}/ExtraButton",
        give_up_field: f"{base}/GiveUpButton"}}], [screen])
    write(file, root)


def fail_menu():
    panel = obj("Panel", [rect((0, 0), (860, 760)), image("panel")], [
        obj("Ribbon", [rect((0, 340), (700, 170)), image("button.red")],
            [label("Title", "Level Failed", 84, (0, 8), (660, 140), WHITE)]),
        label("Hint", "Give it another go!", 56, (0, 120), (760, 120), DARK, False),
        button("TryAgainButton", "button.blue", "Try Again", (0, -160), (560, 170), 64),
    ])
    screen = obj("Screen", [rect(stretch=True)], [dim(), panel], active=False)
    root = obj("FailMenu", [rect(stretch=True), {"type": "FailMenuProvider", "fields": {
        "parent": "FailMenu/Screen", "tryAgainButton": "FailMenu/Screen/Panel/TryAgainButton"}}], [screen])
    write("fail_menu", root)


def money_display():
    # The left end of the level's top bar; the road map shows it too.
    root = obj("MoneyDisplay", [rect((24, -24), (290, 104), (0, 1), (0, 1)),
                                {"type": "MoneyMenuProvider", "fields": {"parent": "MoneyDisplay/Counter"}}], [
        obj("Counter", [rect((145, -52), (290, 104), (0, 1)), image("panel.dark")], [
            obj("Coin", [rect((-92, 0), (80, 80)), image("icon.coin", sliced=False)]),
            obj("Amount", [rect((40, 0), (180, 96)), text("0", 60, WHITE),
                           {"type": "MoneyTextProvider", "fields": {"moneyText": "MoneyDisplay/Counter/Amount"}}]),
        ]),
    ])
    write("money_display", root)


def fake_ads_menu():
    inter = obj("Interstitial", [rect(stretch=True)], [
        obj("Backdrop", [rect(stretch=True), image(None, [0.1, 0.12, 0.2, 0.96], raycast=True)]),
        label("Title", "Advertisement", 96, (0, 200), (900, 160), WHITE),
        button("CloseButton", "button.gray", "Close", (0, -200), (420, 150), 58),
    ], active=False)
    rewarded = obj("Rewarded", [rect(stretch=True)], [
        obj("Backdrop", [rect(stretch=True), image(None, [0.1, 0.12, 0.2, 0.96], raycast=True)]),
        label("Title", "Rewarded Ad", 96, (0, 300), (900, 160), WHITE),
        label("Hint", "Watch to the end for your reward", 48, (0, 150), (960, 100), WHITE, False),
        button("WatchedButton", "button.green", "Watched", (0, -80), (520, 170), 62),
        button("SkippedButton", "button.gray", "Skip", (0, -300), (420, 150), 58),
    ], active=False)
    banner = obj("Banner", [rect((0, 0), (1080, 150), (0.5, 0), (0.5, 0)), image(None, [0.92, 0.92, 0.95, 1])],
                 [label("Text", "Banner ad", 48, (0, 0), (800, 120), [0.4, 0.4, 0.45, 1], False)], active=False)
    root = obj("FakeAdsMenu", [rect((0, 0), (1080, 1920), (0, 0), (0, 0)),
                               {"type": "Canvas", "fields": {"sortingOrder": 100}},
                               {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}},
                               {"type": "FakeAdsMenu", "fields": {
                                   "fakeInterstitial": "FakeAdsMenu/Interstitial",
                                   "fakeRewarded": "FakeAdsMenu/Rewarded",
                                   "bannerImage": "FakeAdsMenu/Banner"}}],
               [banner, inter, rewarded])
    # The panels' scripts sit on their own objects.
    inter["components"].append({"type": "FakeInterstitial", "fields": {
        "parent": "FakeAdsMenu/Interstitial", "closeButton": "FakeAdsMenu/Interstitial/CloseButton"}})
    rewarded["components"].append({"type": "FakeRewarded", "fields": {
        "fakeRewardedParent": "FakeAdsMenu/Rewarded",
        "watchedButton": "FakeAdsMenu/Rewarded/WatchedButton",
        "skippedButton": "FakeAdsMenu/Rewarded/SkippedButton"}})
    write("fake_ads_menu", root)


success_menu()
continue_screen("move_fail", "MoveFail", "MoveFailUIProvider", "Out of Moves!", "extraMoveText", "+5 Moves",
                "ClaimTimeButton", "ContinueMoveButton", "Keep going with extra moves?")
continue_screen("time_fail", "TimeFail", "TimeFailUIProvider", "Out of Time!", "extraTimeText", "+0 Secs",
                "ClaimTimeButton", "ContinueTimeButton", "Keep going with extra time?")
fail_menu()
money_display()
fake_ads_menu()
