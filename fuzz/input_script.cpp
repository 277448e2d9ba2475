// The host's --script file of frame-numbered taps, keys and button presses.

#include "engine/platform/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto actions = engine::ParseInputScript(fuzz::Text(data, size), "input.txt");
        // Play the first frames of it: releases and ordering are part of the reading.
        engine::ScriptedInput input(actions);
        for (int64_t frame = 0; frame < 8; ++frame) (void)input.Poll(frame);
    } catch (const engine::ScriptError&) {
    }
    return 0;
}
