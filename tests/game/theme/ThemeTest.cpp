// The theme: what the default theme writes into a piece's renderer, the database's order and the
// saved choice of theme 0, the colour-blind palette's separation under simulated colour-vision
// deficiencies, and the board dressed by theme 0 in the running game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/SettingsStore.h"
#include "game/core/TuningFile.h"
#include "game/session/GameSession.h"
#include "game/theme/DefaultThemeSO.h"
#include "game/theme/ThemeDatabaseSO.h"
#include "game/theme/ThemeObjectComponent.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::render::Material;
using engine::render::MaterialPropertyBlock;
using engine::render::SpriteLibrary;
using engine::render::SpriteRenderer;
using Game::Theme::ColorData;
using Game::Theme::DefaultThemeSO;
using Game::Theme::ThemeData;
using Game::Theme::ThemeDatabaseSO;

// Installs the standard sprites once for a whole suite, because the library they go into is
// static. The helpers build a minimal theme and a renderer with known looks, so a test can tell
// what the theme wrote from what was there before. Suites derived from this class run the same
// static set-up and tear-down for themselves.
class ThemeTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        factory = std::make_unique<engine::render::SpriteFactory>(16.0f);
        SpriteLibrary::InstallStandard(*factory);
    }
    static void TearDownTestSuite() {
        SpriteLibrary::Clear();
        factory.reset();
    }
    // Knows one shape, Circle, and one colour, Red. Other kinds are missing on purpose for the
    // tests of missing entries, and a test may change its own copy freely.
    static DefaultThemeSO Theme() {
        DefaultThemeSO theme;
        theme.themeDataList.push_back(
            ThemeData{ObjectType::Circle,
                      {"stick.Circle.out", "stick.Circle.in", "stick.Circle.outline", "stick.Circle.gold"}});
        // The first colour ends up in _OutColor and the second in _InColor. The last member is the
        // symbol, which one test fills in.
        theme.colorDataList.push_back(ColorData{ColorType::Red, {0.5f, 0, 0, 1}, {1, 0.2f, 0.2f, 1}, ""});
        return theme;
    }
    // A renderer as a prefab authors it: its own sprite, the plain material, a tint block.
    static std::unique_ptr<SpriteRenderer> Authored() {
        auto r = std::make_unique<SpriteRenderer>();
        r->sprite = SpriteLibrary::Find("hole");
        MaterialPropertyBlock block;
        // Green is not in the theme, so finding it later proves that the block was left alone.
        block.SetColor("_InColor", {0, 1, 0, 1});
        r->SetPropertyBlock(block);
        return r;
    }
    // Fetches the block anew on each call, so an assertion sees the state after the latest theme
    // call and not an older copy.
    static MaterialPropertyBlock Block(const SpriteRenderer& r) {
        MaterialPropertyBlock b;
        r.GetPropertyBlock(b);
        return b;
    }
    static inline std::unique_ptr<engine::render::SpriteFactory> factory;
};

// Compares channel by channel with float tolerance, so a failure shows which channel is off.
void ExpectColour(engine::Color got, engine::Color want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

TEST_F(ThemeTest, APieceTakesItsShapesSpritesAndItsColourPairInTheTwoToneMaterial) {
    DefaultThemeSO theme = Theme();
    auto renderer = Authored();
    ThemeObjectComponent piece{renderer.get(), ColorType::Red, ObjectType::Circle};
    theme.ApplyTheme(piece);
    EXPECT_EQ(renderer->sprite, SpriteLibrary::Find("stick.Circle.out"));
    EXPECT_EQ(renderer->material(), theme.material);
    const MaterialPropertyBlock block = Block(*renderer);
    EXPECT_EQ(block.GetTexture("_OutTexture"), SpriteLibrary::Find("stick.Circle.out")->texture);
    EXPECT_EQ(block.GetTexture("_InTexture"), SpriteLibrary::Find("stick.Circle.in")->texture);
    ExpectColour(block.GetColor("_OutColor"), {0.5f, 0, 0, 1});
    ExpectColour(block.GetColor("_InColor"), {1, 0.2f, 0.2f, 1});
    // A piece's single colour is the inner one of the pair, not the outer.
    ExpectColour(theme.GetColor(piece), {1, 0.2f, 0.2f, 1});

    theme.SetOutline(piece, true);
    EXPECT_EQ(Block(*renderer).GetTexture("_OutlineTexture"),
              SpriteLibrary::Find("stick.Circle.outline")->texture);
    EXPECT_FLOAT_EQ(Block(*renderer).GetFloat("_Outline"), 1);
    ExpectColour(Block(*renderer).GetColor("_InColor"), {1, 0.2f, 0.2f, 1});  // the outline keeps the colours
    theme.SetOutline(piece, false);
    // The fallback of -1 separates a written 0 from a missing value: if switching off merely
    // dropped the property, this would read -1.
    EXPECT_FLOAT_EQ(Block(*renderer).GetFloat("_Outline", -1), 0);
}

TEST_F(ThemeTest, TheThreeEdgesOfApplyingATheme) {
    DefaultThemeSO theme = Theme();
    theme.goldMaterial = Material::Default();
    {
        SCOPED_TRACE("a shape kind without theme data keeps its authored looks");
        auto renderer = Authored();
        const auto sprite = renderer->sprite;
        const auto material = renderer->material();
        ThemeObjectComponent piece{renderer.get(), ColorType::Red, ObjectType::Heart};
        // Both calls must do nothing for a shape without data. The outline is asked for as well,
        // since it would otherwise look for an outline sprite that the theme doesn't have.
        theme.ApplyTheme(piece);
        theme.SetOutline(piece, true);
        EXPECT_EQ(renderer->sprite, sprite);
        EXPECT_EQ(renderer->material(), material);
        ExpectColour(Block(*renderer).GetColor("_InColor"), {0, 1, 0, 1});
        EXPECT_FALSE(Block(*renderer).HasTexture("_OutlineTexture"));
    }
    {
        SCOPED_TRACE("a gold piece: the gold sprite and material, no colour block");
        // A bare renderer and not Authored(), which already carries a property block and would
        // spoil the last check of this part.
        auto renderer = std::make_unique<SpriteRenderer>();
        ThemeObjectComponent piece{renderer.get(), ColorType::Gold, ObjectType::Circle};
        theme.ApplyTheme(piece);
        EXPECT_EQ(renderer->sprite, SpriteLibrary::Find("stick.Circle.gold"));
        EXPECT_EQ(renderer->material(), theme.goldMaterial);
        EXPECT_FALSE(renderer->HasPropertyBlock());
    }
    {
        SCOPED_TRACE("a colour kind missing from the list: transparent black, sprites still set");
        // The authored block holds green, so the old tint must be overwritten even though the
        // theme has no blue.
        auto renderer = Authored();
        ThemeObjectComponent piece{renderer.get(), ColorType::Blue, ObjectType::Circle};
        theme.ApplyTheme(piece);
        EXPECT_EQ(renderer->sprite, SpriteLibrary::Find("stick.Circle.out"));
        // The opaque white fallback shows that transparent black was really written, as a missing
        // property would read as white.
        ExpectColour(Block(*renderer).GetColor("_OutColor", {1, 1, 1, 1}), {0, 0, 0, 0});
        ExpectColour(Block(*renderer).GetColor("_InColor", {1, 1, 1, 1}), {0, 0, 0, 0});
        ExpectColour(theme.GetColor(piece), {0, 0, 0, 0});
    }
}

TEST_F(ThemeTest, ASymbolIsDrawnIntoTheInnerImage) {
    DefaultThemeSO theme = Theme();
    theme.colorDataList[0].symbol = "star";
    auto renderer = Authored();
    ThemeObjectComponent piece{renderer.get(), ColorType::Red, ObjectType::Circle};
    theme.ApplyTheme(piece);
    const auto inner = Block(*renderer).GetTexture("_InTexture");
    // Needed before the comparison below, which a null texture would pass.
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, SpriteLibrary::Find("stick.Circle.in")->texture);
}

class ThemeDatabaseTest : public ThemeTest {
  protected:
    void SetUp() override {
        // Tests in one process share this path, so each creates the folder and removes it again.
        dir = fs::temp_directory_path() / ("screw_theme_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& text) {
        fs::path file = dir / "theme_database.json";
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the path is returned.
        std::ofstream(file) << text;
        return file;
    }
    fs::path dir;
};

TEST_F(ThemeDatabaseTest, TheSavedChoiceComesFirstAndAnUnknownNameKeepsTheAuthoredOrder) {
    ThemeDatabaseSO db = ThemeDatabaseSO::Load(fs::path(SCREW_SOURCE_DIR) / "content/theme_database.json");
    ASSERT_EQ(db.Names(), (std::vector<std::string>{"default", "colourBlind"}));
    // Asking for a colour needs only the piece's kinds, so no renderer is given.
    ThemeObjectComponent red{nullptr, ColorType::Red, ObjectType::Circle};
    const engine::Color plain = db.GetColor(0, red);
    // Moves the named theme to index 0 and shifts default to index 1, as the next lookups show.
    EXPECT_TRUE(db.ChooseFirst("colourBlind"));
    const engine::Color colourBlind = db.GetColor(0, red);
    EXPECT_NE(plain.g, colourBlind.g);
    ExpectColour(db.GetColor(1, red), plain);
    // An unknown name returns false and also undoes the earlier choice: index 0 is default again,
    // not colourBlind.
    EXPECT_FALSE(db.ChooseFirst("sepia"));
    ExpectColour(db.GetColor(0, red), plain);
    ExpectColour(db.GetColor(7, red), {0, 0, 0, 0});  // an index with no theme

    engine::SettingsStore store(dir / "settings.db");
    // A store without the key gives an empty name and no error.
    EXPECT_EQ(ThemeDatabaseSO::SavedChoice(store), "");
    store.SetString(ThemeDatabaseSO::kSettingsKey, "colourBlind");
    EXPECT_EQ(ThemeDatabaseSO::SavedChoice(store), "colourBlind");
}

// Covers a sprite name that doesn't exist, a symbol that doesn't exist and a colour of the wrong
// type. Whoever edits the file has only the message to go by, so it must hold both the file's path
// and the member at fault; for the first two cases that means the full path with its list indices.
TEST_F(ThemeDatabaseTest, ABrokenDatabaseNamesTheFileAndTheMember) {
    struct Case {
        const char* text;
        const char* member;
    };
    for (
        const Case& c : {
            Case{
                R"({"themeList": [{"themeDataList": [{"objectType": 0, "spriteData": {"outImage": "nope"}}]}]})",
                "themeList[0].themeDataList[0].spriteData.outImage"},
            Case{R"({"themeList": [{"colorDataList": [{"colorType": 1, "symbol": "moon"}]}]})",
                 "themeList[0].colorDataList[0].symbol"},
            Case{R"({"themeList": [{"colorDataList": [{"colorType": 1, "inColor": "red"}]}]})", "inColor"},
        }) {
        SCOPED_TRACE(c.text);
        const fs::path file = Write(c.text);
        try {
            ThemeDatabaseSO::Load(file);
            // Reached only if the load didn't throw; without it an accepted broken file would pass
            // the test.
            ADD_FAILURE() << "accepted";
        } catch (const TuningFileError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.member), std::string::npos) << e.what();
        }
    }
}

// Machado, Oliveira and Fernandes (2009), full severity, applied to linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// The identity matrix lets normal vision go through the same calculation as the deficiencies.
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Row i gives output channel i from linear red, green and blue. Here and in the two matrices below
// each row adds up to 1 within rounding, so greys stay grey and only hues shift.
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Turns an sRGB colour into CIELAB as seen through the given matrix: decode to linear light, apply
// the matrix, convert to XYZ relative to the D65 white, then to L, a and b. Alpha is ignored.
// White gives roughly (100, 0, 0), and black gives L = 116 * 16/116 - 16 = 0.
std::array<double, 3> SimulatedLab(engine::Color c, const Matrix& m) {
    // The matrices apply to linear light, so the sRGB curve is removed first. Values up to 0.04045
    // lie on its straight part near black.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const std::array<double, 3> rgb{linear(c.r), linear(c.g), linear(c.b)};
    std::array<double, 3> s{};
    // The product can leave the displayable range: pure red under kDeuteranopia gives -0.01182 for
    // blue, which becomes 0.
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    // CIELAB replaces the cube root by a straight line near zero. The two parts meet at 0.008856,
    // where both give about 0.207.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The smallest CIELAB distance between any two of the ten stick colours, over normal vision and
// the three simulated deficiencies.
double SmallestSeparation(ThemeDatabaseSO& db, int theme) {
    // Larger than any distance between two colours, so the first pair replaces it.
    double smallest = 1e9;
    for (const Matrix* m : {&kNormal, &kProtanopia, &kDeuteranopia, &kTritanopia}) {
        std::vector<std::array<double, 3>> labs;
        // Relies on the stick colours running from 0 to Yellow without a gap. A colour added after
        // Yellow would not be measured until this bound is changed.
        for (int c = 0; c <= static_cast<int>(ColorType::Yellow); ++c) {
            ThemeObjectComponent piece{nullptr, static_cast<ColorType>(c), ObjectType::Circle};
            labs.push_back(SimulatedLab(db.GetColor(theme, piece), *m));
        }
        // Starting j at i + 1 takes each pair once and never a colour with itself, which would
        // give 0. Ten colours make 45 pairs for each kind of vision. The distance is the plain
        // Euclidean one in L, a and b.
        for (size_t i = 0; i < labs.size(); ++i)
            for (size_t j = i + 1; j < labs.size(); ++j)
                smallest = std::min(smallest, std::hypot(labs[i][0] - labs[j][0], labs[i][1] - labs[j][1],
                                                         labs[i][2] - labs[j][2]));
    }
    return smallest;
}

TEST_F(ThemeDatabaseTest, TheColourBlindPaletteStaysApartUnderEveryCommonDeficiency) {
    ThemeDatabaseSO db = ThemeDatabaseSO::Load(fs::path(SCREW_SOURCE_DIR) / "content/theme_database.json");
    // After this the colour-blind theme is at index 0 and the default one at 1, which the two
    // measurements below depend on.
    ASSERT_TRUE(db.ChooseFirst("colourBlind"));
    const double colourBlind = SmallestSeparation(db, 0);
    const double plain = SmallestSeparation(db, 1);
    // Stores the figure in the test report, so a palette change can be followed even while the
    // test passes.
    RecordProperty("smallestSeparationColourBlind", std::to_string(colourBlind));
    std::printf("smallest pairwise CIELAB distance: colour-blind theme %.1f, default theme %.1f\n",
                colourBlind, plain);
    EXPECT_GE(colourBlind, 25.0);
    // Fails if the default palette is ever improved past the limit, as the contrast between the
    // two themes is part of what is checked.
    EXPECT_LT(plain, 25.0) << "the default palette is the one that needs the other theme";
    // Every colour of the colour-blind theme also carries a symbol of its own.
    std::vector<std::string> symbols;
    for (int c = 0; c <= static_cast<int>(ColorType::Yellow); ++c) {
        auto renderer = std::make_unique<SpriteRenderer>();
        ThemeObjectComponent piece{renderer.get(), static_cast<ColorType>(c), ObjectType::Circle};
        db.ApplyTheme(0, piece);
        // Textures are told apart by address, turned into text so they can be sorted.
        symbols.push_back(std::to_string(
            reinterpret_cast<std::uintptr_t>(Block(*renderer).GetTexture("_InTexture").get())));
    }
    std::sort(symbols.begin(), symbols.end());
    // std::unique finds only neighbouring duplicates, hence the sort above. It returns the end
    // when no two are equal.
    EXPECT_EQ(std::unique(symbols.begin(), symbols.end()), symbols.end()) << "ten different inner images";
}

}  // namespace

namespace booster_test {
namespace {

class ThemedBoard : public BoosterGame {
  protected:
    // Reads the block from the live board object, so it shows what the running game applied and
    // not what a theme would give.
    MaterialPropertyBlock StickBlock(const std::string& path) {
        MaterialPropertyBlock b;
        Object(path)->GetComponent<SpriteRenderer>()->GetPropertyBlock(b);
        return b;
    }
};

TEST_F(ThemedBoard, TheBoardIsDressedByThemeZeroWhichTheSavedSettingChooses) {
    ThemeObjectComponent red{nullptr, ColorType::Red, ObjectType::NormalRectangle};
    // Kept outside the loop so that the two runs can be compared after both games are gone.
    engine::Color seen[2];
    for (int run = 0; run < 2; ++run) {
        const std::string theme = run == 0 ? "" : "colourBlind";
        SCOPED_TRACE(theme.empty() ? "no saved choice" : theme);
        Start(Record(5, 0, 1, 1), theme);
        // Loaded separately and never reordered, so the run number doubles as the theme's index in
        // the file: 0 for default, 1 for colourBlind.
        ThemeDatabaseSO authored = ThemeDatabaseSO::Load(root / "content/theme_database.json");
        const engine::Color want = authored.GetColor(run, red);  // the file's order: default, colourBlind
        seen[run] = StickBlock("Board/Stick 0").GetColor("_InColor");
        ExpectColour(seen[run], want);
        EXPECT_EQ(Object("Board/Stick 0")->GetComponent<SpriteRenderer>()->material()->shader(),
                  engine::render::ShaderKind::TwoTone);
        // Ends this game before the next pass starts another with a different saved setting.
        harness.reset();
    }
    // Without this, two themes with the same red would let the test pass even if the setting had
    // no effect.
    EXPECT_NE(seen[0].g, seen[1].g);
}

}  // namespace
}  // namespace booster_test

namespace {

// Broken shipped themes stop the start, as a broken catalogue does, before any scene runs.
TEST(ThemeStartUp, ABrokenThemeDatabaseStopsTheSessionNamingFileAndMember) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("screw_theme_start_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // A full copy of the shipped content leaves the theme database as the only broken part, so the
    // start can't fail over a missing file.
    fs::copy(fs::path(SCREW_SOURCE_DIR) / "content", root / "content", fs::copy_options::recursive);
    // Replaces the copied database, so it has to come after the copy. The symbol "moon" is the
    // member at fault.
    std::ofstream(root / "content" / ThemeDatabaseSO::kContentFile)
        << R"({"themeList": [{"name": "default", "colorDataList": [{"colorType": 3, "symbol": "moon"}]}]})";
    test_support::ResetGameProcess(root / "data");
    GameSessionOptions start;
    start.contentDir = (root / "content").string();
    start.dataDir = (root / "data").string();
    start.spritePixelsPerUnit = 16;
    try {
        // The constructor itself must throw; no frame is run and no scene is loaded by the test.
        GameSession session(start);
        ADD_FAILURE() << "the session started";
    } catch (const TuningFileError& e) {
        EXPECT_NE(std::string(e.what()).find("theme_database.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("themeList[0].colorDataList[0].symbol"), std::string::npos)
            << e.what();
    }
    // Neither EXPECT nor ADD_FAILURE leaves the function, so the folder is also removed after a
    // failed check.
    fs::remove_all(root);
}

}  // namespace
