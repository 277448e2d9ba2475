#pragma once
// screwpuzzle-levels recording-test: a recording of the game becomes a test. The recording is
// replayed once against the content; when it reaches its recorded state it is copied under
// tests/recordings, where the build picks it up as a test that replays it in `make test`.

#include <string>

namespace tools {

struct RecordingTestOptions {
    std::string recording;                      // the file --record wrote
    std::string name;                           // the test's name: letters, digits, '_' and '-'
    std::string testsDir = "tests/recordings";  // where checked-in recordings live
    std::string game;                           // the game binary; empty: the one beside this tool
};

int RecordingTestCommand(const std::string& contentDir, const RecordingTestOptions& options);

}  // namespace tools
