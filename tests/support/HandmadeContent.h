#pragma once
// The game's content with the small hand-made catalogue in place of the shipped level set: the
// scripted runs play its levels (two stages at level 1, the heaviest board at level 5...).
// Made once per process in a temporary folder, of links to the shipped content but for the
// catalogue, and removed when the process ends.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

inline std::string HandmadeContent() {
    namespace fs = std::filesystem;
    struct Folder {
        fs::path root;
        fs::path content;
        Folder() {
            const fs::path source = fs::path(SCREW_SOURCE_DIR) / "content";
            root = fs::temp_directory_path() / ("screw_handmade_" + std::to_string(::getpid()));
            content = root / "content";
            fs::remove_all(root);
            fs::create_directories(content);
            for (const fs::directory_entry& entry : fs::directory_iterator(source))
                if (entry.path().filename() != "level_database.json")
                    fs::create_symlink(entry.path(), content / entry.path().filename());
            fs::copy_file(source / "level_database_handmade.json", content / "level_database.json");
        }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(root, ignored);  // removes the links, never what they point at
        }
    };
    static const Folder folder;
    return folder.content.string();
}

}  // namespace test_support
