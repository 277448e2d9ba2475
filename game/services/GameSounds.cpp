/*
 * Builds the game's sound effects in code and hands them to the shared audio service, and keeps
 * the player's sound switch. Make describes an effect as a few tones, Render mixes them into
 * 16-bit samples, and RegisterAll stores the result under the effect's enum number. Play uses that
 * same number, so registration has to come first for an effect to be heard. The sound setting is
 * separate: it is kept as text in a settings store and reaches the audio service as a mute flag.
 */
#include "game/services/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/services/Audio.h"
#include "engine/services/SettingsStore.h"

namespace {

constexpr float kRate = static_cast<float>(engine::Audio::kSampleRate);

// A tone that slides from one pitch to another under a quick attack and an exponential fade.
struct Tone {
    // Equal values hold a steady pitch; different ones slide in a straight line over the tone's
    // length.
    float from = 440, to = 440;  // Hz
    float length = 0.1f;         // seconds
    float start = 0;             // seconds into the effect
    float volume = 0.5f;
    float decay = 6;        // fade rate over the tone's length
    float noise = 0;        // share of noise mixed in (thuds, whooshes)
    float harmonic = 0.2f;  // a touch of the octave for body
};

// Tones may overlap, as each is added into one buffer at its own start time. The buffer lasts
// until the latest tone ends, not for the sum of the lengths: tones of 0.14 s at 0 and 0.22 s at
// 0.11 s need 0.33 s.
std::vector<int16_t> Render(std::initializer_list<Tone> tones) {
    float total = 0;
    for (const Tone& t : tones) total = std::max(total, t.start + t.length);
    std::vector<float> mix(static_cast<size_t>(total * kRate) + 1, 0.0f);
    uint32_t seed = 0x2545F491u;  // fixed: the same sounds on every run
    for (const Tone& t : tones) {
        const size_t first = static_cast<size_t>(t.start * kRate);
        // A tone too short for one sample gives a count of zero; the loop is then skipped, so the
        // division by count never sees zero.
        const size_t count = static_cast<size_t>(t.length * kRate);
        float phase = 0;
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(count);
            const float freq = t.from + (t.to - t.from) * u;
            // The phase is summed sample by sample because the frequency changes along the way.
            // Multiplying the current frequency by the elapsed time would bend the slide away from
            // the intended pitches.
            phase += 2 * std::numbers::pi_v<float> * freq / kRate;
            // Ramps up over the first 4 ms, since starting at full volume would click.
            const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * kRate));
            // The exponential alone does not reach zero: with a decay of 1 about 37% would remain
            // at the end and cut off audibly. The (1 - u) factor brings it down to silence.
            const float envelope = attack * std::exp(-t.decay * u) * (1 - u);
            // Advances on every sample, even for tones without noise, and carries over between
            // tones. Changing one tone's length therefore changes the noise of the tones after it
            // in the same effect.
            seed = seed * 1664525u + 1013904223u;
            // Takes the upper 24 bits, which a float holds exactly, and maps them to the range
            // from -1 up to just below 1.
            const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
            const float wave = std::sin(phase) + t.harmonic * std::sin(2 * phase);
            mix[first + i] += t.volume * envelope * ((1 - t.noise) * wave + t.noise * white);
        }
    }
    std::vector<int16_t> out(mix.size());
    // Overlapping tones and the added octave can push the mix past 1, so it is clamped before
    // scaling; otherwise the conversion to 16 bits could overflow. The peak of 30000 stays under
    // the limit of 32767.
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 30000.0f);
    return out;
}

}  // namespace

namespace GameSounds {

// Count, or a value outside the enum, gives an empty buffer.
std::vector<int16_t> Make(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::Pick:
            return Render({{.from = 620, .to = 980, .length = 0.08f, .volume = 0.45f}});
        case SoundEffect::PutBack:
            return Render({{.from = 760, .to = 480, .length = 0.08f, .volume = 0.4f}});
        case SoundEffect::Land:
            return Render({{.from = 240, .to = 150, .length = 0.09f, .volume = 0.6f, .noise = 0.25f},
                           {.from = 1500, .to = 1400, .length = 0.04f, .volume = 0.2f}});
        case SoundEffect::StickFall:
            return Render(
                {{.from = 520, .to = 140, .length = 0.32f, .volume = 0.35f, .decay = 2, .noise = 0.45f}});
        case SoundEffect::StageWon:
            return Render(
                {{.from = 523, .to = 523, .length = 0.14f, .volume = 0.4f, .decay = 3},
                 {.from = 784, .to = 784, .length = 0.22f, .start = 0.11f, .volume = 0.4f, .decay = 3}});
        case SoundEffect::LevelWon:
            // A rising C major chord: each note starts 0.13 s after the previous one and overlaps
            // its last 0.03 s, and the final note is held longer.
            return Render(
                {{.from = 523, .to = 523, .length = 0.16f, .volume = 0.38f, .decay = 3},
                 {.from = 659, .to = 659, .length = 0.16f, .start = 0.13f, .volume = 0.38f, .decay = 3},
                 {.from = 784, .to = 784, .length = 0.16f, .start = 0.26f, .volume = 0.38f, .decay = 3},
                 {.from = 1047,
                  .to = 1047,
                  .length = 0.42f,
                  .start = 0.39f,
                  .volume = 0.42f,
                  .decay = 2.5f}});
        case SoundEffect::Coins:
            return Render({{.from = 1320, .to = 1320, .length = 0.09f, .volume = 0.3f, .harmonic = 0.5f},
                           {.from = 1760,
                            .to = 1760,
                            .length = 0.16f,
                            .start = 0.07f,
                            .volume = 0.3f,
                            .harmonic = 0.5f}});
        case SoundEffect::Hammer:
            return Render(
                {{.from = 110, .to = 60, .length = 0.22f, .volume = 0.8f, .decay = 5, .noise = 0.35f},
                 {.from = 900, .to = 500, .length = 0.06f, .volume = 0.25f, .noise = 0.6f}});
        case SoundEffect::Refused:
            // Two low buzzes with a 0.02 s gap, the first ending at 0.09 s and the second starting
            // at 0.11 s. The strong octave makes them harsher.
            return Render(
                {{.from = 200, .to = 190, .length = 0.09f, .volume = 0.4f, .decay = 1, .harmonic = 0.8f},
                 {.from = 170,
                  .to = 160,
                  .length = 0.12f,
                  .start = 0.11f,
                  .volume = 0.4f,
                  .decay = 1,
                  .harmonic = 0.8f}});
        case SoundEffect::Count:
            break;
    }
    return {};
}

void RegisterAll() {
    engine::Audio& audio = engine::Audio::Shared();
    // Effects already registered are skipped before Make runs, so calling this again renders
    // nothing twice.
    for (int e = 0; e < static_cast<int>(SoundEffect::Count); ++e)
        if (!audio.IsRegistered(e)) audio.Register(e, Make(static_cast<SoundEffect>(e)));
}

// The table is indexed by enum value, so its order must follow the enum's, and a new effect needs
// its name here.
const char* Name(SoundEffect effect) {
    static constexpr const char* kNames[] = {"pick",      "put_back", "land",   "stick_fall", "stage_won",
                                             "level_won", "coins",    "hammer", "refused"};
    const int i = static_cast<int>(effect);
    return i >= 0 && i < static_cast<int>(SoundEffect::Count) ? kNames[i] : "?";
}

void Play(SoundEffect effect) {
    engine::Audio::Shared().Play(static_cast<int>(effect));
}

}  // namespace GameSounds

namespace SoundSetting {

// Sound is on unless the stored text is exactly "off"; a missing entry counts as on.
bool IsOn(const engine::SettingsStore& store) {
    return store.GetString(kSoundKey).value_or("on") != "off";
}

bool IsOn() {
    return IsOn(engine::SettingsStore::Shared());
}

// Mutes the shared audio service at once, whichever store is passed in.
void Set(engine::SettingsStore& store, bool on) {
    store.SetString(kSoundKey, on ? "on" : "off");
    engine::Audio::Shared().SetMuted(!on);
}

void Set(bool on) {
    Set(engine::SettingsStore::Shared(), on);
}

// Brings the audio service in line with the saved choice without writing to the store.
void Apply() {
    engine::Audio::Shared().SetMuted(!IsOn());
}

}  // namespace SoundSetting
