// Files from outside made hostile: a number no double holds, a member beyond its type's range, a
// file too large for its kind, a device and a pipe in a file's place. Every reader of shipped
// content and scripts refuses with a message that names the file (and the member where the text
// parsed), rather than aborting or reading without end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/TextFile.h"
#include "engine/platform/InputScript.h"
#include "framework/levels/LevelDatabase.h"
#include "game/core/Setting.h"
#include "tools/levels/LevelDescription.h"
#include "tools/levels/LevelSet.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Reader {
    const char* name;
    const char* fileName;     // the file the reader opens in its folder
    const char* overflowing;  // a text with 1e999 where a number belongs
    std::function<void(const fs::path& folder)> read;
};

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"tuning record", "setting.json", R"({"pickScrewThreshold": 1e999})",
         [](const fs::path& d) { Setting::Load(d / "setting.json"); }},
        {"catalogue", "level_database.json", R"({"loopStartIndex": 1e999, "levelList": []})",
         [](const fs::path& d) {
             Zelvo::LevelDatabase::LoadFile((d / "level_database.json").string(),
                                            [](const std::string&) { return true; });
         }},
        {"level description", "level_001.json", R"({"scale": 1e999})",
         [](const fs::path& d) { levels::LoadLevelDescription((d / "level_001.json").string()); }},
        {"level set", "levels.json", R"({"loopStartIndex": 1e999})",
         [](const fs::path& d) { levels::LoadLevelSet(d.string()); }},
        {"input script", "play.script", "10 tap 1e999 5\n",
         [](const fs::path& d) { engine::LoadInputScript((d / "play.script").string()); }},
    };
    return readers;
}

class HostileFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("screw_hostile_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // What the reader threw, or "" when it read the file.
    static std::string Refusal(const Reader& reader, const fs::path& folder) {
        try {
            reader.read(folder);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir;
};

TEST_F(HostileFile, ANumberNoDoubleHoldsIsRefusedNamingTheFile) {
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const fs::path file = dir / reader.fileName;
        std::ofstream(file) << reader.overflowing;
        const std::string message = Refusal(reader, dir);
        EXPECT_THAT(message, HasSubstr(file.string()));
        EXPECT_THAT(message, HasSubstr("1e999"));
        fs::remove(file);
    }
}

TEST_F(HostileFile, AValueBeyondItsMembersRangeIsRefusedNamingFileAndMember) {
    std::ofstream(dir / "setting.json") << R"({"pickScrewThreshold": 1e300})";
    const std::string message = Refusal(Readers()[0], dir);
    EXPECT_THAT(message, HasSubstr((dir / "setting.json").string()));
    EXPECT_THAT(message, HasSubstr("pickScrewThreshold"));
}

TEST_F(HostileFile, ATooLargeFileADeviceAndAPipeAreRefusedByNameBeforeReading) {
    const fs::path large = dir / "large.txt";
    std::ofstream(large) << std::string(engine::kContentFileLimit + 1, ' ');
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path target;
        const char* message;
    };
    const std::vector<Case> cases = {
        {large, "too large"}, {"/dev/zero", "not a regular file"}, {pipe, "not a regular file"}};
    for (const Reader& reader : Readers())
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + " as " + c.target.string());
            const fs::path file = dir / reader.fileName;
            fs::create_symlink(c.target, file);
            const std::string message = Refusal(reader, dir);
            EXPECT_THAT(message, HasSubstr(file.string()));
            EXPECT_THAT(message, HasSubstr(c.message));
            fs::remove(file);
        }
}

}  // namespace
