// screwpuzzle: the game's executable. The host's options choose a window or a headless run; the
// game itself reads no command line.

#include <filesystem>

#include "engine/platform/Host.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/app/SampleComponents.h"

int main(int argc, char** argv) {
    engine::HostOptions options;
    // Run from the repository or from anywhere in a developer build.
    if (!std::filesystem::is_directory(options.contentDir)) options.contentDir = SCREW_CONTENT_DIR;
    int status = engine::ParseHostCommandLine(argc, argv, options, "screwpuzzle");
    if (status >= 0) return status;

    sample::RegisterSampleComponents(engine::ComponentRegistry::Default());
    engine::Host host(options);
    return host.Run();
}
