#pragma once
// The commands of screwpuzzle-levels; each returns the process exit status.

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct CommonOptions {
    std::string contentDir = "content";
    std::string levelsDir() const { return contentDir + "/levels"; }
};

struct GenerateOptions {
    uint64_t seed = 20261223;
    int levels = 200;
    std::vector<std::string> only;
    bool physics = false;
    bool keep = false;     // leave stages that already have a description
    bool verbose = false;  // say why each rejected board failed in the game
    int jobs = 0;
};

struct ValidateOptions {
    int jobs = 0;            // 0: one per core this process may use
    std::string set = "ci";  // ci: the quick set make test runs; full: every pace and nudge
    std::string shots;       // a picture of each straight replay's last frame goes here
    std::vector<std::string> only;
};

int BuildCommand(const CommonOptions& common, const std::string& catalogueName);
int SolveCommand(const std::string& file);
int GenerateCommand(const CommonOptions& common, const GenerateOptions& options);
int ValidateCommand(const CommonOptions& common, const ValidateOptions& options);
int SheetCommand(const CommonOptions& common, const std::string& outDir);
// The difficulty table per block of ten levels and the curve's rules; a PNG plot when a path is given.
int CurveCommand(const CommonOptions& common, const std::string& plotPath, bool each);

}  // namespace tools
