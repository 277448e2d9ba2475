/*
 * Checks that RemoteConfig returns a value only when its JSON type and range fit, and otherwise
 * the caller's default. A table of texts drives the parsing cases, each with the answers and
 * whether something must be logged. The shared instance is tested apart, since it depends on
 * process-wide paths that have to be put back afterwards.
 */
#include "engine/services/RemoteConfig.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/DataFolder.h"
#include "tests/engine/services/TempFolder.h"

using engine::RemoteConfig;

struct RemoteCase {
    const char* name;
    const char* text;
    int intValue;           // GetInt("k", -7)
    const char* textValue;  // Get("t", "dflt")
    bool logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
inline void PrintTo(const RemoteCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteConfigCases : public testing::TestWithParam<RemoteCase> {};

TEST_P(RemoteConfigCases, AnswersTheValueOrTheDefault) {
    const RemoteCase& c = GetParam();
    // The capture must exist before parsing and stay through the getters, because a bad text and a
    // value of the wrong type can be noticed at different moments.
    engine::ScopedLogCapture log;
    RemoteConfig config = RemoteConfig::FromText(c.text, "remote.json");
    EXPECT_EQ(config.GetInt("k", -7), c.intValue);
    EXPECT_EQ(config.Get("t", "dflt"), c.textValue);
    EXPECT_EQ(log.lines() > 0, c.logged) << log.text();
    if (c.logged) {
        EXPECT_NE(log.text().find("remote.json"), std::string::npos) << log.text();
    }
}

// A missing key is quiet, while a wrong type is logged. The two large numbers sit on either side
// of the int range: -2147483648 is the lowest int and is accepted, 2147483648 is one above the
// highest and gives -7. In "notJson" the readable "k" before the break is not used either.
INSTANTIATE_TEST_SUITE_P(Values, RemoteConfigCases,
                         testing::Values(RemoteCase{"both", R"({"k": 42, "t": "1, 2"})", 42, "1, 2", false},
                                         RemoteCase{"absent", R"({"other": 1})", -7, "dflt", false},
                                         RemoteCase{"negative", R"({"k": -2147483648})", -2147483648, "dflt",
                                                    false},
                                         RemoteCase{"textForInt", R"({"k": "42"})", -7, "dflt", true},
                                         RemoteCase{"tooBig", R"({"k": 2147483648})", -7, "dflt", true},
                                         RemoteCase{"fraction", R"({"k": 4.5})", -7, "dflt", true},
                                         RemoteCase{"numberForText", R"({"k": 3, "t": 3})", 3, "dflt", true},
                                         RemoteCase{"notJson", R"({"k": 42,)", -7, "dflt", true},
                                         RemoteCase{"notAnObject", R"([42])", -7, "dflt", true},
                                         RemoteCase{"empty", "", -7, "dflt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteConfig, SharedReadsTheDataFolderFileOrTheNamedOne) {
    TempFolder dir;
    engine::DataFolder::Set(dir.path);
    RemoteConfig::ResetShared();
    EXPECT_TRUE(RemoteConfig::Shared().empty());  // no file: nothing, quietly

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Shared() reads it.
    std::ofstream(dir.path / RemoteConfig::kFileName) << R"({"max_energy": 9})";
    RemoteConfig::ResetShared();
    EXPECT_EQ(RemoteConfig::Shared().GetInt("max_energy", 5), 9);

    std::ofstream(dir.path / "other.json") << R"({"max_energy": 3})";
    RemoteConfig::SetFilePath(dir.path / "other.json");
    // The reset makes the next Shared() load again. The data folder's file still says 9, so 3
    // shows that the named file wins.
    RemoteConfig::ResetShared();
    EXPECT_EQ(RemoteConfig::Shared().GetInt("max_energy", 5), 3);

    RemoteConfig::SetFilePath({});
    RemoteConfig::ResetShared();
    engine::DataFolder::Reset();
}
