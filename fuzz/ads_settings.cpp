// ads.json: the advertising SDK's settings.

#include "engine/services/AdSdk.h"
#include "fuzz/FuzzSupport.h"

// Parses the input with no try block, so an exception escaping the reader ends the run as a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::AdSdkSettings settings =
        engine::AdSdkSettings::FromText(fuzz::Text(data, size), "ads.json");
    (void)settings;
    return 0;
}
