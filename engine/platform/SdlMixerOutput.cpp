#include "engine/platform/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/OnDemandLibrary.h"

#ifdef SCREW_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine {

namespace {
constexpr int kChannels = 16;

#ifdef SCREW_HAVE_ALSA
// ALSA writes its own lines to stderr when it finds no device; our one log line says it instead.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif
}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open() {
    std::string why;
    if (!sdl::Open(SCREW_LIBRARY_SDL_MIXER, &why)) {
        Log::Info("sound: no mixer ({}); playing silently", why);
        return nullptr;
    }
#ifdef SCREW_HAVE_ALSA
    // ALSA is SDL's to load; the handler is set in the copy SDL will use, when there is one.
    if (auto* quiet = reinterpret_cast<decltype(&snd_lib_error_set_handler)>(
            ondemand::Find("libasound.so.2", "snd_lib_error_set_handler")))
        quiet(QuietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("sound: no audio device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(Audio::kSampleRate, AUDIO_S16SYS, 1, 512) != 0) {
        Log::Info("sound: the audio device did not open ({}); playing silently", Mix_GetError());
        // SDL's audio stays up, idle, until the process ends: quitting it here waits for SDL's
        // device watcher (ALSA's wakes every 100 ms), and the window's first frame would wait too.
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerOutput>(new SdlMixerOutput());
}

SdlMixerOutput::~SdlMixerOutput() {
    Mix_HaltChannel(-1);
    for (Effect& e : _effects)
        if (e.chunk) Mix_FreeChunk(e.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerOutput::Load(int effect, std::span<const int16_t> samples, int sampleRate) {
    if (effect < 0) return;
    if (static_cast<size_t>(effect) >= _effects.size()) _effects.resize(static_cast<size_t>(effect) + 1);
    Effect& e = _effects[static_cast<size_t>(effect)];
    if (e.chunk) {
        Mix_HaltChannel(-1);
        Mix_FreeChunk(e.chunk);
        e.chunk = nullptr;
    }
    // The device was opened at the effects' own rate, mono 16-bit: the samples go in as they are.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (frequency != sampleRate || channels != 1 || format != AUDIO_S16SYS || samples.empty()) return;
    e.samples.assign(samples.begin(), samples.end());
    e.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(e.samples.data()),
                                static_cast<Uint32>(e.samples.size() * sizeof(int16_t)));
}

void SdlMixerOutput::Play(int effect) {
    if (effect < 0 || static_cast<size_t>(effect) >= _effects.size()) return;
    if (Mix_Chunk* chunk = _effects[static_cast<size_t>(effect)].chunk) Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace engine
