// The settings panel in the game's main scene: opened and closed by its events, its switches saved
// and shown again after a scene start, vibration on vibrating once, the privacy view, the colour
// theme; and the sound player, silent without an audio device and when switched off.

#include <gtest/gtest.h>

#include "engine/services/Audio.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/GameSounds.h"
#include "game/services/HapticComponent.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/types/ScrewComponents.h"
#include "game/ui/SettingsEvents.h"
#include "game/ui/SettingsProviders.h"
#include "tests/game/ui/HudGameFixture.h"

using hud_test::HudGame;

namespace {

constexpr const char* kScreen = "SettingsCanvas/SettingsMenu/Screen";
// Built from kScreen, so a renamed screen has to be changed in one place only.
const std::string kPanel = std::string(kScreen) + "/Panel";

// The ASSERT leaves this helper only. The calling test records the failure and goes on with its
// next line.
void Click(engine::GameObject* o) {
    ASSERT_NE(o, nullptr);
    o->GetComponent<engine::ui::Button>()->Click();
}
std::string Label(engine::GameObject* o) {
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<no label>";
}

class Settings : public HudGame {
  protected:
    void Open() {
        Send<OpenSettingsUIEvent>();
        Frames(3);  // shown, then its scripts start
        ASSERT_TRUE(Shown(kScreen));
    }
    std::string SoundState() { return Label(Object(kPanel + "/Sound/Toggle/State")); }
    std::string VibrationState() { return Label(Object(kPanel + "/Vibration/Toggle/State")); }
};

TEST_F(Settings, TheTopMenuButtonOpensThePanelAndAnOpenAndACloseTogetherLeaveItHidden) {
    Play(1);
    EXPECT_FALSE(Shown(kScreen));
    Click(Object("Canvas/Hud/TopMenu/Settings"));
    Frames(2);
    EXPECT_TRUE(Shown(kScreen));
    Click(Object(kPanel + "/Close"));
    Frames(2);
    EXPECT_FALSE(Shown(kScreen));
    // Both events are sent before any frame runs, so they are handled together, and the close has
    // to win.
    Send<OpenSettingsUIEvent>();
    Send<CloseSettingsUIEvent>();
    Frames(2);
    EXPECT_FALSE(Shown(kScreen));
}

TEST_F(Settings, SwitchesAreSavedAndShownAgainAtTheNextSceneStart) {
    Play(1);
    Open();
    EXPECT_EQ(SoundState(), "ON");
    EXPECT_EQ(VibrationState(), "ON");
    EXPECT_FALSE(engine::Audio::Shared().muted());

    Click(Object(kPanel + "/Sound/Toggle"));
    Click(Object(kPanel + "/Vibration/Toggle"));
    EXPECT_EQ(SoundState(), "OFF");
    EXPECT_EQ(VibrationState(), "OFF");
    EXPECT_TRUE(engine::Audio::Shared().muted());
    // The two switches are kept apart: sound under a key of its own, vibration inside the saved
    // game record.
    EXPECT_EQ(engine::SettingsStore::Shared().GetString(SoundSetting::kSoundKey), "off");
    const std::string saved = engine::SettingsStore::Shared().GetString(Zelvo::DataManager::kSaveKey).value();
    EXPECT_FALSE(Zelvo::DataManager::FromText(saved).hapticActive);
    EXPECT_EQ(saved.find("Sound"), std::string::npos) << "the saved record's text has no sound member";

    // Loading the scene again builds the panel anew, so the labels that follow can only come from
    // what was stored.
    harness->scenes->LoadScene("main");
    Frames(4);
    Open();
    EXPECT_EQ(SoundState(), "OFF");
    EXPECT_EQ(VibrationState(), "OFF");
    EXPECT_TRUE(engine::Audio::Shared().muted()) << "the stored choice is applied at scene start";

    // Besides testing the way back, this leaves the shared audio unmuted for later tests.
    Click(Object(kPanel + "/Sound/Toggle"));
    EXPECT_FALSE(engine::Audio::Shared().muted());
    EXPECT_EQ(engine::SettingsStore::Shared().GetString(SoundSetting::kSoundKey), "on");
}

TEST_F(Settings, SwitchingVibrationOnVibratesOnceAndSwitchingItOffDoesNot) {
    Play(1);
    Open();
    Click(Object(kPanel + "/Vibration/Toggle"));  // off
    EXPECT_EQ(Count<HapticComponent>(), 0);
    Click(Object(kPanel + "/Vibration/Toggle"));  // on
    Zelvo::Ecs::Query<HapticComponent> requests(world());
    // No frame is run between the click and the query, so the requests are counted just as the
    // click left them, before any system can use them up.
    world().Commit();
    int count = 0;
    requests.ForEach([&](engine::ecs::Entity, HapticComponent& h) {
        ++count;
        EXPECT_EQ(h.hapticTypes, HapticPreset::MediumImpact);
        EXPECT_EQ(h.intervalTime, 0);
    });
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(data().GameData.hapticActive);
}

TEST_F(Settings, TheSettingButtonPlaysOpenThenClose) {
    Play(1);
    Open();
    auto* menu = Object(kPanel)->GetComponent<SettingUI>();
    auto* animator = Object(kPanel)->GetComponent<engine::ui::Animator>();
    ASSERT_NE(menu, nullptr);
    Frames(1);
    EXPECT_TRUE(menu->isOpen) << "shown, the menu slides in";
    EXPECT_EQ(animator->currentState(), "Open");
    menu->SettingButton();
    // SettingButton changes `isOpen` and asks for the other state; the animator is stepped by hand
    // to take up that state without running a whole frame.
    animator->Step(0.01f);
    EXPECT_EQ(animator->currentState(), "Close");
    EXPECT_FALSE(menu->isOpen);
    menu->SettingButton();
    animator->Step(0.01f);
    EXPECT_EQ(animator->currentState(), "Open");
}

TEST_F(Settings, ThePrivacyViewOpensOverThePanelAndGoesBack) {
    Play(1);
    Open();
    const std::string view = std::string(kScreen) + "/PrivacyView";
    EXPECT_FALSE(Shown(view));
    Click(Object(kPanel + "/Privacy"));
    // No frame is needed here: the click itself shows and hides the view. The view lies beside the
    // panel under the same screen, so going back leaves the screen open.
    EXPECT_TRUE(Shown(view));
    EXPECT_EQ(Label(Object(view + "/Panel/Viewport/Content/Line00")), "Your privacy");
    Click(Object(view + "/Panel/Back"));
    EXPECT_FALSE(Shown(view));
    EXPECT_TRUE(Shown(kScreen));
}

TEST_F(Settings, TheColourThemeSwitchesInTurnAndIsKept) {
    Play(1);
    Open();
    const std::string state = kPanel + "/Theme/Toggle/State";
    EXPECT_EQ(Label(Object(state)), "Default");
    Click(Object(kPanel + "/Theme/Toggle"));
    EXPECT_EQ(Label(Object(state)), "Colour-blind");
    EXPECT_EQ(engine::SettingsStore::Shared().GetString(Game::Theme::ThemeDatabaseSO::kSettingsKey),
              "colourBlind");
    harness->scenes->LoadScene("main");
    Frames(4);
    auto& themes = Zelvo::Ecs::ZelvoInject::GetInjection<Game::Theme::ThemeDatabaseSO>(world());
    ASSERT_FALSE(themes.themeList.empty());
    EXPECT_EQ(themes.Names().size(), 2u);
    // This click proves that the choice survived the reload. Starting from "Colour-blind", the
    // second of two themes, it wraps round to "Default"; from a forgotten choice it would have
    // gone to "Colour-blind".
    Click(Object(kPanel + "/Theme/Toggle"));
    EXPECT_EQ(Label(Object(state)), "Default");
}

TEST_F(Settings, APickAndItsPutBackSoundWithNoAudioDeviceAndNothingSoundsWhenSwitchedOff) {
    Play(1);
    StartLevel();
    engine::Audio& audio = engine::Audio::Shared();
    EXPECT_EQ(audio.output(), nullptr) << "a headless run opens no audio device";
    // Drops whatever the start of the level has played, so the record holds the sounds of the taps
    // alone.
    audio.ClearRecord();
    engine::Vector3 screwAt;
    Zelvo::Ecs::Query<ScrewComponent, engine::ecs::EngineRef<engine::Transform>> screws(world());
    screws.ForEach([&](engine::ecs::Entity, ScrewComponent&, engine::ecs::EngineRef<engine::Transform>& t) {
        // Ends with the position of the last screw visited. The same spot is tapped each time:
        // first to lift the screw, then to put it back.
        screwAt = t->position();
    });
    Tap({screwAt.x, screwAt.y});
    Frames(2);
    Tap({screwAt.x, screwAt.y});
    Frames(2);
    EXPECT_EQ(audio.played(), (std::vector<int>{static_cast<int>(SoundEffect::Pick),
                                                static_cast<int>(SoundEffect::PutBack)}));
    SoundSetting::Set(false);
    Tap({screwAt.x, screwAt.y});
    Frames(2);
    // The third tap would have sounded as a pick, so a count still at 2 shows that the switch
    // silenced it.
    EXPECT_EQ(audio.playCount(), 2);
    // The setting is shared and stored, so it is switched on again for the tests that follow.
    SoundSetting::Set(true);
}

TEST(GameSoundsMade, EveryEffectIsShortAudibleAndInRange) {
    // Count closes the enumeration and is not an effect itself, so a new effect placed before it
    // is tested without a change here.
    for (int e = 0; e < static_cast<int>(SoundEffect::Count); ++e) {
        const std::vector<int16_t> samples = GameSounds::Make(static_cast<SoundEffect>(e));
        ASSERT_FALSE(samples.empty()) << GameSounds::Name(static_cast<SoundEffect>(e));
        // Fewer samples than the rate per second means less than one second of sound.
        EXPECT_LT(samples.size(), static_cast<size_t>(engine::Audio::kSampleRate)) << "under a second";
        int peak = 0;
        // Widened to int first, because the absolute value of -32768 does not fit into 16 bits.
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << GameSounds::Name(static_cast<SoundEffect>(e));
        // Makes the effect a second time and compares sample by sample, so noise from an unseeded
        // random source would fail.
        EXPECT_EQ(samples, GameSounds::Make(static_cast<SoundEffect>(e))) << "the same on every run";
    }
}

}  // namespace
