/*
 * Builds a small canvas by hand and checks the guided-tap overlay: a mask shrinks onto a chosen
 * button, a hand appears on it, and a tap on the mask is passed on to that button. The fixture
 * creates the objects, fills the Tutorial's fields, calls Awake and lays out the rectangles
 * itself, since Frames only updates the ECS world. The tests call ActiveTutorialButton, let frames
 * pass where timing matters, then read the scene objects and the tap counters that the button
 * listeners raise.
 */
#include "framework/tween/Tutorial.h"

#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"
#include "engine/render/Affine2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Unmask.h"

using engine::GameObject;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using Zelvo::Tutorial;

namespace {

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace

// The objects are made by default member initialisers, which run in declaration order once the
// TweenFixture base is built. So scene exists before canvas, and canvas and panel exist before the
// children that name them as parent; moving a child above its parent would pass an uninitialised
// pointer.
struct TutorialFixture : TweenFixture {
    GameObject* canvas = scene->CreateGameObject("canvas");
    RectTransform* canvasRect = canvas->AddComponent<RectTransform>();
    GameObject* panel = scene->CreateGameObject("panel", canvas);
    GameObject* mask = scene->CreateGameObject("mask", panel);
    GameObject* handle = scene->CreateGameObject("handle", panel);
    GameObject* boosterButton = scene->CreateGameObject("booster", canvas);
    GameObject* settingsButton = scene->CreateGameObject("settings", canvas);
    Tutorial* tutorial = nullptr;
    // The button listeners hold references to these two counters, so they must outlive every
    // click; as fixture members they last the whole test.
    int boosterTaps = 0;
    int settingsTaps = 0;

    TutorialFixture() {
        canvasRect->sizeDelta = {1080, 1920};
        panel->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
        mask->AddComponent<RectTransform>();
        mask->AddComponent<Image>();
        mask->AddComponent<Button>();
        mask->AddComponent<Zelvo::Unmask>();
        handle->AddComponent<RectTransform>();
        MakeButton(boosterButton, {-300, -700}, boosterTaps);
        MakeButton(settingsButton, {400, 800}, settingsTaps);
        // Both start hidden, so a test that finds them active knows the tutorial switched them on.
        panel->SetActive(false);
        handle->SetActive(false);

        tutorial = scene->CreateGameObject("tutorial")->AddComponent<Tutorial>();
        // The three objects are assigned between AddComponent and Awake, so Awake already finds
        // them in place.
        tutorial->tutorialPanel = panel;
        tutorial->mask = mask;
        tutorial->handle = handle;
        tutorial->Awake();
        Layout();
    }

    void MakeButton(GameObject* object, Vector2 at, int& taps) {
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = {200, 120};
        // Each button gets a sprite of its own, so comparing sprite pointers tells which button
        // the mask copied.
        object->AddComponent<Image>()->sprite = std::make_shared<engine::render::Sprite>();
        object->AddComponent<Button>()->AddListener([&taps] { ++taps; });
    }

    // What the canvas does before drawing: lay the rectangles out, parents first.
    void Layout() {
        canvasRect->Layout({-540, -960, 1080, 1920}, engine::render::Affine2::Identity(), {0, 0});
        for (GameObject* o : {panel, boosterButton, settingsButton}) LayoutUnder(o, *canvasRect);
        // The mask and the hand come second because LayoutUnder reads the panel rectangle that the
        // loop above has just computed.
        for (GameObject* o : {mask, handle}) LayoutUnder(o, *panel->GetComponent<RectTransform>());
    }
    static void LayoutUnder(GameObject* object, const RectTransform& parent) {
        // The last argument is the parent's pivot as a point on the canvas: for a rectangle
        // starting at -540 and 1080 wide, a pivot of 0.5 gives x = -540 + 540 = 0.
        const engine::Rect r = parent.canvasRect();
        object->GetComponent<RectTransform>()->Layout(
            r, parent.localToCanvas(), {r.x + parent.pivot.x * r.width, r.y + parent.pivot.y * r.height});
    }
    Vector2 PivotOf(GameObject* o) { return Zelvo::Unmask::CanvasPivot(*o->GetComponent<RectTransform>()); }
};

TEST_F(TutorialFixture, SpotlightShrinksOntoTheButtonThenTheHandPointsAtIt) {
    int completed = 0;
    tutorial->ActiveTutorialButton(*boosterButton->GetComponent<Button>(), [&] { ++completed; });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(mask->GetComponent<Image>()->sprite, boosterButton->GetComponent<Image>()->sprite);
    EXPECT_EQ(mask->transform()->localScale(), (engine::Vector3{10, 10, 10}));

    Frames(1, 0.1f);
    EXPECT_NEAR(mask->transform()->localScale().x, 10 - 9 * 0.25f, 1e-4f);  // in-quad halfway
    Frames(1, 0.1f);
    EXPECT_NEAR(mask->transform()->localScale().x, 1, 1e-5f);
    // The hand stays hidden on the frame where the scale lands on 1 and shows up one frame later.
    EXPECT_FALSE(handle->activeSelf());
    Frames(1, 0.1f);
    EXPECT_TRUE(handle->activeSelf());

    Layout();
    ExpectNear(PivotOf(mask), PivotOf(boosterButton));
    ExpectNear(PivotOf(handle), PivotOf(boosterButton));
    // 200 is the width MakeButton gave the booster, so the mask takes over the button's size as
    // well as its place.
    EXPECT_EQ(mask->GetComponent<RectTransform>()->canvasRect().width, 200);
    EXPECT_EQ(completed, 0);
}

TEST_F(TutorialFixture, TappingTheSpotlightTapsTheButtonAndClosesOnce) {
    int completed = 0;
    tutorial->ActiveTutorialButton(*boosterButton->GetComponent<Button>(), [&] { ++completed; });
    Frames(3, 0.1f);
    // The click goes to the mask, not the button, so a booster tap can only come from the tutorial
    // passing it on.
    mask->GetComponent<Button>()->Click();
    EXPECT_EQ(boosterTaps, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(handle->activeSelf());

    boosterButton->GetComponent<Button>()->Click();  // later taps are the game's alone
    EXPECT_EQ(boosterTaps, 2);
    EXPECT_EQ(completed, 1);
}

// A second tutorial on another button must leave the first button's own handler working.
TEST_F(TutorialFixture, AnotherActivationKeepsTheEarlierButtonsHandlers) {
    int first = 0, second = 0;
    tutorial->ActiveTutorialButton(*boosterButton->GetComponent<Button>(), [&] { ++first; });
    tutorial->ActiveTutorialButton(*settingsButton->GetComponent<Button>(), [&] { ++second; });
    // The booster is no longer the target: its own handler counts the tap, but neither callback
    // runs and the panel stays open.
    boosterButton->GetComponent<Button>()->Click();
    EXPECT_EQ(boosterTaps, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(panel->activeSelf());
    mask->GetComponent<Button>()->Click();
    EXPECT_EQ(settingsTaps, 1);
    EXPECT_EQ(second, 1);

    // The script gone, its listener on the button does nothing.
    tutorial->ActiveTutorialButton(*boosterButton->GetComponent<Button>(), [&] { ++first; });
    tutorial->OnDestroy();
    boosterButton->GetComponent<Button>()->Click();
    EXPECT_EQ(boosterTaps, 2);
    EXPECT_EQ(first, 0);
    // Three frames after OnDestroy give an animation left from the last activation time to play
    // out.
    Frames(3, 0.1f);
}
