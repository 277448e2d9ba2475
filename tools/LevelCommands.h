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
    int levels = 100;
    std::vector<std::string> only;
    bool physics = false;
    bool keep = false;  // leave stages that already have a description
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

}  // namespace tools
