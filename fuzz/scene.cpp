// A scene file, built with every component the game registers.

#include "fuzz/FuzzSupport.h"
#include "fuzz/SceneFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SceneFolder folder;
    folder.Write("scenes/fuzz.json", fuzz::Text(data, size));
    folder.Load("fuzz");
    return 0;
}
