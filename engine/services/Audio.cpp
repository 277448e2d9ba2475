#include "engine/services/Audio.h"

namespace engine {

Audio& Audio::Shared() {
    static Audio audio;
    return audio;
}

void Audio::Register(int effect, std::vector<int16_t> samples) {
    // The record's room is taken with the first effect, at start, so that no play allocates.
    _played.reserve(kRecordSize);
    if (effect < 0) return;
    if (static_cast<size_t>(effect) >= _effects.size()) _effects.resize(static_cast<size_t>(effect) + 1);
    _effects[static_cast<size_t>(effect)] = std::move(samples);
    if (_output) _output->Load(effect, _effects[static_cast<size_t>(effect)], kSampleRate);
}

bool Audio::IsRegistered(int effect) const {
    return effect >= 0 && static_cast<size_t>(effect) < _effects.size() &&
           !_effects[static_cast<size_t>(effect)].empty();
}

std::span<const int16_t> Audio::Samples(int effect) const {
    if (!IsRegistered(effect)) return {};
    return _effects[static_cast<size_t>(effect)];
}

void Audio::Play(int effect) {
    if (_muted || !IsRegistered(effect)) return;
    // The record is a fixed ring once full, so a play allocates nothing after the first few.
    if (_played.size() == kRecordSize) _played.erase(_played.begin());
    _played.push_back(effect);
    ++_playCount;
    if (_output) _output->Play(effect);
}

void Audio::SetOutput(IAudioOutput* output) {
    _output = output;
    if (!_output) return;
    for (size_t i = 0; i < _effects.size(); ++i)
        if (!_effects[i].empty()) _output->Load(static_cast<int>(i), _effects[i], kSampleRate);
}

}  // namespace engine
