// A prefab file, as a scene instantiates it (with its overrides and nested prefabs).

#include "fuzz/FuzzSupport.h"
#include "fuzz/SceneFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::SceneFolder folder;
    static const bool scene = [] {
        folder.Write("scenes/fuzz.json",
                     R"({"objects": [{"prefab": "fuzzed"}, {"prefab": "fuzzed", "name": "Twice"}]})");
        return true;
    }();
    (void)scene;
    folder.Write("prefabs/fuzzed.json", fuzz::Text(data, size));
    folder.Load("fuzz");
    return 0;
}
