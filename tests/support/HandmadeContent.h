#pragma once
// The game's content with the small hand-made catalogue in place of the shipped level set: the
// scripted runs play its levels (two stages at level 1, the heaviest board at level 5...).
// Built once per process in a temporary folder.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

inline std::string HandmadeContent() {
    namespace fs = std::filesystem;
    static const std::string root = [] {
        const fs::path source = fs::path(SCREW_SOURCE_DIR) / "content";
        const fs::path copy =
            fs::temp_directory_path() / ("screw_handmade_" + std::to_string(::getpid())) / "content";
        fs::remove_all(copy);
        fs::create_directories(copy.parent_path());
        fs::copy(source, copy, fs::copy_options::recursive);
        fs::copy_file(source / "level_database_handmade.json", copy / "level_database.json",
                      fs::copy_options::overwrite_existing);
        return copy.string();
    }();
    return root;
}

}  // namespace test_support
