#pragma once
// The folder that holds the player's files (the settings store, the remote values): the one set
// here (tests), else the host's data folder (--data-dir), else $XDG_DATA_HOME/screwpuzzle, else
// ~/.local/share/screwpuzzle.

#include <filesystem>

namespace engine {

class DataFolder {
  public:
    static constexpr const char* kAppName = "screwpuzzle";

    // A folder let go may be removed next: the event log's lines on their way to it are written
    // first, so none comes to make it again.
    static void Set(std::filesystem::path folder);
    static void Reset();
    // The folder in use; created on first use so a fresh install needs no set-up.
    static std::filesystem::path Get();
    // The folder set here, empty when none is.
    static const std::filesystem::path& chosen() { return s_folder; }

  private:
    static inline std::filesystem::path s_folder;
};

}  // namespace engine
