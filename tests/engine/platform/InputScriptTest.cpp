/*
 * Parses short script texts and plays them back frame by frame. The parser returns actions ordered
 * by frame or throws an error naming the file and line. Polling a frame then carries out what is
 * due: taps and keys change the Input state, button paths go to a handler, and pause and resume
 * come back as flags for the caller. Input and Screen are shared by the whole process, so the tap
 * test restores both when it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/InputScript.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(InputScriptTest, ParsesEveryActionInFrameOrder) {
    // The key line comes second among the actions but has the lowest frame, so it must sort first.
    // It also ends in a carriage return, which must not become part of the key name.
    auto actions = ParseInputScript(
        "# comment\n"
        "\n"
        "30 tap 540 960\n"
        "10 key L\r\n"
        "40 button Canvas/Menu/Play Button\n"
        "50 pause\n"
        "60 resume\n",
        "s.txt");
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[0].kind, ScriptAction::Kind::Key);
    EXPECT_EQ(actions[0].key, KeyCode::L);
    // Comment and blank lines count, so the number matches what an editor shows.
    EXPECT_EQ(actions[0].line, 4);
    EXPECT_EQ(actions[1].position, (Vector2{540, 960}));
    // The path runs to the end of the line, spaces included.
    EXPECT_EQ(actions[2].path, "Canvas/Menu/Play Button");
    EXPECT_EQ(actions[3].kind, ScriptAction::Kind::Pause);
    EXPECT_EQ(actions[4].frame, 60);
}

TEST(InputScriptTest, BadLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"1 tap 1 2\nx tap 1 2", "s.txt:2: the line must start with a frame number"},
        {"-5 pause", "s.txt:1: the line must start with a frame number"},
        {"5", "s.txt:1: missing action"},
        {"5 tap 1", "s.txt:1: tap needs two numbers"},
        {"5 tap 1 two", "s.txt:1: tap needs two numbers"},
        {"5 tap 1 2 3", "s.txt:1: unexpected text"},
        {"5 key F1", "s.txt:1: unknown key \"F1\""},
        {"5 button", "s.txt:1: button needs an object path"},
        {"5 jump", "s.txt:1: unknown action \"jump\""},
        {"5 pause now", "s.txt:1: unexpected text"},
        // Clock moves whose time in nanoseconds would not fit its counter.
        {"5 clock +65701627200", "s.txt:1: clock moves at most"},
        {"5 clock -9223372036854775807", "s.txt:1: clock moves at most"},
        {"5 clock 4000-01-01 00:00:00", "s.txt:1: clock needs"},
        {"5 clock 2024-01-01 -3:00:00", "s.txt:1: clock needs"},
    };
    for (const Case& c : cases) {
        try {
            ParseInputScript(c.text, "s.txt");
            // Reached only when nothing was thrown; without it a wrongly accepted line would pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(InputScriptTest, TapPressesForOneFrameInScreenPixels) {
    Input::Reset();
    Screen::SetSize(540, 960);  // half the reference size
    ScriptedInput script(ParseInputScript("2 tap 100 200\n3 key M\n", "s"));
    // Input begins its frame before the script acts, so the checks after each call see what that
    // poll pressed or released.
    auto frame = [&](int64_t f) {
        Input::BeginFrame();
        return script.Poll(f);
    };
    frame(0);
    frame(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    frame(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Reference pixels from the top-left, scaled to the screen, with y counted from the bottom.
    EXPECT_EQ(Input::mousePosition(), (Vector3{50, 860, 0}));
    // The script has no release line: the poll of the following frame lifts the tap by itself, in
    // the same frame that presses M.
    frame(3);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    frame(4);
    EXPECT_FALSE(Input::GetKey(KeyCode::M));
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    Input::Reset();
}

TEST(InputScriptTest, ButtonsGoToTheHandlerAndMissesAreReported) {
    std::vector<std::string> clicked;
    ScriptedInput script(ParseInputScript("1 button A/B\n1 button Missing\n2 pause\n3 resume", "s"));
    // Returning false is how the handler reports that no such button exists, and the script turns
    // that into a problem.
    script.SetButtonHandler([&](const std::string& p) {
        clicked.push_back(p);
        return p == "A/B";
    });
    script.Poll(0);
    script.Poll(1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"A/B", "Missing"}));
    ASSERT_EQ(script.problems().size(), 1u);
    EXPECT_THAT(script.problems()[0], HasSubstr("Missing"));
    EXPECT_TRUE(script.Poll(2).pause);
    EXPECT_TRUE(script.Poll(3).resume);
}

}  // namespace
}  // namespace engine
