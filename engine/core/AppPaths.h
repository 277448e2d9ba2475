#pragma once
// Where the player's saved data lives (the host sets it from its options before the game starts),
// and where the program and its content are.

#include <string>
#include <vector>

namespace engine {

class AppPaths {
  public:
    static const std::string& dataDir() { return s_dataDir; }
    static void SetDataDir(std::string dir) { s_dataDir = std::move(dir); }
    // The user's data folder for this game: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>,
    // else ./<app>-data.
    static std::string DefaultDataDir(const std::string& app);

    // The folder of the running program (from /proc/self/exe; empty when unknown).
    static std::string ExecutableDir();
    // The game's content folder, found from the program's own place: an installed game keeps it
    // in <prefix>/share/<app>/content beside <prefix>/bin, a build tree in <checkout>/content
    // above build/<preset>/bin. Empty when neither holds `marker`.
    static std::string FindContentDir(const std::string& app, const std::string& marker);
    // The places FindContentDir looks in, in order.
    static std::vector<std::string> ContentDirCandidates(const std::string& app);

  private:
    static inline std::string s_dataDir;
};

}  // namespace engine
