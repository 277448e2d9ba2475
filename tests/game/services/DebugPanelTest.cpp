// The corner-tap gesture that opens the debug options panel, and the panel's entry code, which
// lives only in the data folder.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugOptionsPanel.h"
#include "game/services/DebugPanelWrapperSystem.h"
#include "game/types/LevelEvents.h"
#include "tests/game/services/ServicesFixture.h"

using Game::ManagerSystem::DebugPanelWrapperSystem;
using Key = DebugPanelWrapperSystem::Key;
using State = engine::DebugOptionsPanel::State;

namespace {

// Feeds pointer presses to the gesture system and watches the state of the panel it controls. The
// entry code is read from a temporary data folder, so a test chooses whether there is one.
class DebugPanelGesture : public ServicesFixture {
  protected:
    DebugPanelGesture() {
        // The data folder and the input state belong to the whole process, so both are set here
        // and reset in the destructor.
        engine::DataFolder::Set(dir.path);
        engine::Input::Reset();
        system.panel = &panel;
        Inject(system);
        system.OnAwake();
    }
    ~DebugPanelGesture() override {
        // The system lets go of the panel and the world while both still exist.
        system.Dispose();
        engine::DataFolder::Reset();
        engine::Input::Reset();
    }
    // The file ends in a line break, yet the tests submit the code without one, so reading the
    // code has to drop it.
    void WriteCode(const std::string& code) {
        std::ofstream(dir.path / engine::DebugOptionsPanel::kCodeFileName) << code << "\n";
    }
    // A press at a fraction of the screen (origin bottom left), in a frame of its own.
    void Press(float x, float y) {
        engine::Input::BeginFrame();
        engine::Input::PointerDown({x * engine::Screen::width(), y * engine::Screen::height()});
        Run(system, 1.0f / 60);
        // The release gets a frame of its own, so the next press is seen as a new one and not as
        // the same pointer held down.
        engine::Input::BeginFrame();
        engine::Input::PointerUp({x * engine::Screen::width(), y * engine::Screen::height()});
        Run(system, 1.0f / 60);
    }
    // Turns a key of the sequence into a screen position: a top corner for left and right, the
    // centre for none.
    void PressKey(Key key) {
        if (key == Key::left)
            Press(0.1f, 0.9f);
        else if (key == Key::right)
            Press(0.9f, 0.9f);
        else
            Press(0.5f, 0.5f);
    }

    // Declared before the system, which holds a pointer to it, so the panel is destroyed after the
    // system.
    engine::DebugOptionsPanel panel;
    DebugPanelWrapperSystem system;
};

// Checks the mapping from position to key on its own. Both the height and the side must be past
// their line: (0.5, 0.9) is high enough but in the middle, and (0.9, 0.5) is at the side but too
// low.
TEST(DebugPanelKeys, TheTopCornersBeyondSevenTenthsCountTheRestIsNone) {
    const engine::Vector2 screen{1080, 1920};
    struct Case {
        float x, y;
        Key key;
    } cases[] = {
        {0.9f, 0.9f, Key::right},  {0.1f, 0.9f, Key::left}, {0.5f, 0.9f, Key::none},
        {0.9f, 0.5f, Key::none},   {0.1f, 0.1f, Key::none}, {0.75f, 0.75f, Key::right},
        {0.29f, 0.71f, Key::left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugPanelWrapperSystem::GetKey({c.x * screen.x, c.y * screen.y}, screen), c.key)
            << c.x << "," << c.y;
    // Exactly 0.7 of the width (or height) is not past the line.
    EXPECT_EQ(DebugPanelWrapperSystem::GetKey({756, 1800}, screen), Key::none);
    // 1344 is 0.7 of 1920, while 1000 is well past 756, so here the height alone decides.
    EXPECT_EQ(DebugPanelWrapperSystem::GetKey({1000, 1344}, screen), Key::none);
}

TEST_F(DebugPanelGesture, TheFifthPressOfTheSequenceAsksForTheCodeAndTheCodeOpensIt) {
    WriteCode("tortoise-42");
    // Stops one short of the end: the first four presses must leave the panel closed. The keys
    // come from the system itself, so the test does not repeat their order.
    for (size_t i = 0; i + 1 < system._keys.size(); ++i) {
        PressKey(system._keys[i]);
        EXPECT_EQ(panel.state(), State::Closed) << "press " << i + 1;
    }
    PressKey(system._keys.back());
    EXPECT_EQ(panel.state(), State::AskingCode);
    // A wrong code, here only the start of the right one, leaves the question open for another
    // try.
    EXPECT_FALSE(panel.SubmitCode("tortoise"));
    EXPECT_EQ(panel.state(), State::AskingCode);
    EXPECT_TRUE(panel.SubmitCode("tortoise-42"));
    EXPECT_EQ(panel.state(), State::Open);
}

TEST_F(DebugPanelGesture, APressInTheMiddleStartsTheSequenceOver) {
    WriteCode("tortoise-42");
    PressKey(system._keys[0]);
    PressKey(system._keys[1]);
    PressKey(Key::none);
    // Three keys follow the reset, which is too few. The five after them make eight, and although
    // the last five are correct, the panel stays closed. Only a new reset followed by exactly five
    // opens the question.
    for (size_t i = 2; i < system._keys.size(); ++i) PressKey(system._keys[i]);
    EXPECT_EQ(panel.state(), State::Closed);
    for (Key k : system._keys) PressKey(k);
    EXPECT_EQ(panel.state(), State::Closed) << "eight corner presses since the reset: too many to match";
    PressKey(Key::none);
    for (Key k : system._keys) PressKey(k);
    EXPECT_EQ(panel.state(), State::AskingCode);
}

TEST_F(DebugPanelGesture, AnEdgePressAtSevenTenthsResetsLikeTheMiddle) {
    WriteCode("tortoise-42");
    for (size_t i = 0; i < 4; ++i) PressKey(system._keys[i]);
    // The height is well inside the corner zone and only the width sits on the line, so the press
    // counts as none. The fifth key is then the first of a new sequence.
    Press(0.7f, 0.9f);
    PressKey(system._keys[4]);
    EXPECT_EQ(panel.state(), State::Closed);
}

TEST_F(DebugPanelGesture, WithoutTheEntryCodeSettingThePanelNeverOpens) {
    engine::ScopedLogCapture capture(engine::LogLevel::Info);
    // The folder holds no code file yet, so even the right sequence leads only to a log message.
    // An empty code must not match the missing one.
    for (Key k : system._keys) PressKey(k);
    EXPECT_EQ(panel.state(), State::Closed);
    EXPECT_NE(capture.text().find("no entry code"), std::string::npos);
    EXPECT_FALSE(panel.SubmitCode(""));
    WriteCode("   ");
    EXPECT_FALSE(panel.Show(true)) << "a blank code is no code";
    EXPECT_EQ(panel.state(), State::Closed);
}

TEST_F(DebugPanelGesture, ThePanelShowsTheLevelAndTheSavedRecordAndItsButtonsEndTheLevel) {
    ASSERT_EQ(panel.sections().size(), 2u);
    EXPECT_EQ(panel.sections()[0].title, "Level");
    // The fixture creates no level, which is what this text stands for.
    EXPECT_EQ(panel.sections()[0].text(), "no level");
    ASSERT_TRUE(panel.Press("Win"));
    // The buttons send events, and these can be found only after a dispatch.
    hub().DispatchEvents();
    EXPECT_TRUE(Zelvo::Ecs::EventSystem::HasEvent<LevelStateSuccessEvent>(world));
    ASSERT_TRUE(panel.Press("Lose"));
    hub().DispatchEvents();
    EXPECT_TRUE(Zelvo::Ecs::EventSystem::HasEvent<LevelFailEvent>(world));
    EXPECT_TRUE(Zelvo::Ecs::EventSystem::HasEvent<LevelEndEvent>(world));
    // The destructor calls Dispose again after this, so a second call must do no harm.
    system.Dispose();
    EXPECT_TRUE(panel.sections().empty()) << "nothing points into a world that is gone";
    EXPECT_TRUE(panel.buttons().empty());
}

}  // namespace
