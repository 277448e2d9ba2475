#pragma once

#include <cstdlib>

#include <filesystem>
#include <string>
#include <system_error>

namespace validate {

// A player's data folder for one headless run, made by mkdtemp under the system's temporary folder
// and removed with everything in it when this goes. Declare it before the host and the session:
// their last writes (the settings store) may make the folder again on the way out, and it must
// outlive them to take those files with it. The analytics log's lines are all written before the
// data folder is let go.
class TempDataFolder {
  public:
    explicit TempDataFolder(const char* prefix) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / prefix).string() + "-XXXXXX";
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDataFolder() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return _path; }

  private:
    std::string _path;
};

}  // namespace validate
