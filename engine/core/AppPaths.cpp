/*
 * Computes directory paths without creating them. Content lookup runs from the program's own
 * symlink to two candidate folders to the first holding the marker; a failed filesystem query
 * yields an empty result, not an exception.
 */
#include "engine/core/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string AppPaths::DefaultDataDir(const std::string& app) {
    // An unset, empty or relative value falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/" + app;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.local/share/" + app;
    return "./" + app + "-data";
}

}  // namespace engine

namespace engine {

std::string AppPaths::ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

std::vector<std::string> AppPaths::ContentDirCandidates(const std::string& app) {
    const std::string exeDir = ExecutableDir();
    // An empty base would turn the candidates into paths relative to the working directory.
    if (exeDir.empty()) return {};
    const std::filesystem::path bin(exeDir);
    // For app "g", /usr/bin gives /usr/share/g/content, and /src/build/debug/bin gives
    // /src/content.
    return {(bin.parent_path() / "share" / app / "content").lexically_normal().string(),
            (bin.parent_path().parent_path().parent_path() / "content").lexically_normal().string()};
}

std::string AppPaths::FindContentDir(const std::string& app, const std::string& marker) {
    std::error_code ec;
    for (const std::string& dir : ContentDirCandidates(app))
        if (std::filesystem::is_regular_file(std::filesystem::path(dir) / marker, ec)) return dir;
    return {};
}

}  // namespace engine
