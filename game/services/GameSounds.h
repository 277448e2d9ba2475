#pragma once
// The game's short sound effects, made by our own code at start-up (no sound files), and the
// player's sound switch. The switch is kept under its own key, kSoundKey, in the settings store,
// beside the saved record rather than inside it, so the record's stored text is unchanged.

#include <cstdint>
#include <vector>

namespace engine {
class SettingsStore;
}

enum class SoundEffect {
    Pick = 0,
    PutBack,
    Land,
    StickFall,
    StageWon,
    LevelWon,
    Coins,
    Hammer,
    Refused,
    Count
};

namespace GameSounds {

// The samples of one effect: mono, 16-bit, at engine::Audio::kSampleRate.
std::vector<int16_t> Make(SoundEffect effect);
// Registers every effect with the shared audio once per program.
void RegisterAll();
void Play(SoundEffect effect);
// "pick", "put_back", ... (the report).
const char* Name(SoundEffect effect);

}  // namespace GameSounds

namespace SoundSetting {

inline constexpr const char* kSoundKey = "SoundActive";
// On unless the player switched it off; an unreadable value counts as on.
bool IsOn(const engine::SettingsStore& store);
bool IsOn();
// Stores the choice and mutes or unmutes the shared audio.
void Set(engine::SettingsStore& store, bool on);
void Set(bool on);
// Mutes the shared audio as the stored choice says (at scene start).
void Apply();

}  // namespace SoundSetting
