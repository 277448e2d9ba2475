/*
 * Picks a per-user data folder from the environment, passing over a variable that is unset, empty
 * or not an absolute path.
 */
#include "engine/core/AppPaths.h"

#include <cstdlib>

namespace engine {

std::string AppPaths::DefaultDataDir(const std::string& app) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/" + app;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.local/share/" + app;
    return "./" + app + "-data";
}

}  // namespace engine
