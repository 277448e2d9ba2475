#pragma once
// Where the player's saved data lives. The host sets it from its options before the game starts.

#include <string>

namespace engine {

class AppPaths {
  public:
    static const std::string& dataDir() { return s_dataDir; }
    static void SetDataDir(std::string dir) { s_dataDir = std::move(dir); }
    // The user's data folder for this game: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>,
    // else ./<app>-data.
    static std::string DefaultDataDir(const std::string& app);

  private:
    static inline std::string s_dataDir;
};

}  // namespace engine
