// screwpuzzle-levels: the level tools. build (descriptions -> scenes and the catalogue), solve
// (least moves of one description), generate (the seeded level set), validate (every stage
// replayed in the real game) and sheet (every stage drawn onto a contact sheet).

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/core/AppPaths.h"

#include "tools/LevelCommands.h"
#include "tools/RecordingTest.h"
#include "tools/levels/LevelDescription.h"

// Binds the options of every subcommand to local variables, parses, settles the content folder and
// hands over to the one command that was named. The variables hold their defaults until the parse
// writes into them, so they have to live in this scope. The exit status is the command's own
// result, or 2 or 1 when an exception ends it.
int main(int argc, char** argv) {
    CLI::App app{"Level tools of the screw puzzle"};
    // Exactly one subcommand: none at all is a parse error, so the chain of tests further down
    // finds one to run.
    app.require_subcommand(1);
    tools::CommonOptions common;
    // Belongs to the app and not to a subcommand, so it is written first, as in `--content other
    // build`. The help text shows the value the variable has at this call, which is why defaults
    // are set before it.
    app.add_option("--content", common.contentDir, "The content folder")->capture_default_str();

    auto* build = app.add_subcommand("build", "Write the level scenes and the catalogue from content/levels");
    std::string catalogueName = "level_database";
    build->add_option("--catalogue", catalogueName, "Catalogue file to write, under the content folder")
        ->capture_default_str();

    auto* solve = app.add_subcommand("solve", "Least number of moves that clears a level description");
    std::string solveFile;
    // A name without dashes makes this a positional argument.
    solve->add_option("FILE", solveFile, "Level description")->required();

    auto* generate = app.add_subcommand("generate", "Generate the level set into content/levels");
    tools::GenerateOptions gen;
    generate->add_option("--seed", gen.seed, "Seed of the whole set")->capture_default_str();
    generate->add_option("--levels", gen.levels, "Normal levels (the first ten are made by hand)")
        ->capture_default_str();
    // Takes any number of values after one flag, as in `--only 3 7 12`; the -1 means no upper
    // limit.
    generate->add_option("--only", gen.only, "Regenerate only these stages")->expected(0, -1);
    generate->add_flag("--keep", gen.keep, "Leave stages that already have a description");
    generate->add_flag("--physics", gen.physics, "Keep only boards the real game also clears");
    generate->add_flag("--verbose", gen.verbose, "Say why each board the real game did not clear failed");
    generate->add_option("--jobs", gen.jobs, "Parallel replays")->capture_default_str();

    auto* validate = app.add_subcommand("validate", "Replay every stage in the real game");
    tools::ValidateOptions val;
    validate->add_option("--jobs,-j", val.jobs, "Parallel replays (0: one per core this process may use)")
        ->capture_default_str();
    // Any other word is refused while parsing, before a replay starts.
    validate->add_option("--set", val.set, "ci (2 and 60 frames between moves, one held-out nudge) or full")
        ->check(CLI::IsMember({"ci", "full"}))
        ->capture_default_str();
    validate->add_option("--shots", val.shots, "Folder for a picture of each stage's last frame");
    validate->add_option("--only", val.only, "Only these stages")->expected(0, -1);

    auto* sheet = app.add_subcommand("sheet", "Draw every stage to a PNG contact sheet");
    std::string sheetOut = "build/sheets";
    sheet->add_option("--out", sheetOut, "Folder for the sheets")->capture_default_str();

    auto* curve = app.add_subcommand("curve", "The difficulty table per ten levels and the win-rate plot");
    std::string plot;
    // Stays empty when not given, and CurveCommand receives the empty string as it is.
    curve->add_option("--plot", plot, "PNG of the simulated players' win rate per level");
    bool each = false;
    curve->add_flag("--each", each, "A line for every level as well");
    auto* recordingTest = app.add_subcommand(
        "recording-test", "Check in a recording of the game (--record) as a test that replays it");
    tools::RecordingTestOptions recording;
    recordingTest->add_option("RECORDING", recording.recording, "The recording")->required();
    recordingTest->add_option("--name", recording.name, "The test's name")->required();
    recordingTest->add_option("--tests", recording.testsDir, "Where checked-in recordings live")
        ->capture_default_str();
    recordingTest->add_option("--game", recording.game,
                              "The game binary (default: the one beside this tool)");

    // The macro returns from main when parsing throws: a request for help ends with status 0, a
    // bad argument with an error status. Nothing below runs in either case.
    CLI11_PARSE(app, argc, argv);
    // Run from elsewhere than a checkout's root, the tools find the content the way the game does.
    if (common.contentDir == "content" && !std::filesystem::exists("content/level_database.json")) {
        // Reached only while the folder still reads "content" and no catalogue is there. A folder
        // given under another name is kept as typed, and when the search finds nothing the old
        // value stays, leaving the command to deal with it.
        const std::string found = engine::AppPaths::FindContentDir("screwpuzzle", "level_database.json");
        if (!found.empty()) common.contentDir = found;
    }
    // Handlers are tried in order, so the one for description errors stands before the general
    // one; the other way round, an error type derived from std::exception would end with status 1
    // and never 2.
    try {
        // A subcommand tests true when it was named on the command line. As only one can be, the
        // order of these lines does not matter.
        if (*build) return tools::BuildCommand(common, catalogueName);
        if (*solve) return tools::SolveCommand(solveFile);
        if (*generate) return tools::GenerateCommand(common, gen);
        if (*validate) return tools::ValidateCommand(common, val);
        if (*sheet) return tools::SheetCommand(common, sheetOut);
        if (*curve) return tools::CurveCommand(common, plot, each);
        if (*recordingTest) return tools::RecordingTestCommand(common.contentDir, recording);
    } catch (const levels::DescriptionError& e) {
        // Broken level files: the file and the member are named, the status says "bad content".
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Only a parse that named no subcommand would get here, and require_subcommand rules that out.
    return 0;
}
