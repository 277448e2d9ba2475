/*
 * Checks that a single templated Visit method is enough to write a struct to JSON and to read it
 * back. Record gathers members of many kinds, from numbers and enums to containers, nested structs
 * and math types, and the tests parse over its defaults. The last tests feed bad input and compare
 * the path and the message that JsonError carries, so a change of wording there shows up here.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonVisit.h"

namespace engine {
namespace {

enum class Shape { Plank = 0, Circle = 1, Heart = 2 };

// The defaults are neither zero nor empty, so a test can tell a member left alone from one that
// was reset.
struct Inner {
    int count = 3;
    std::string label = "inner";
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("label", label);
    }
};

struct Record {
    bool flag = true;
    int level = 1;
    // Narrower than int to exercise the range check: 300 and -1 must both be refused.
    uint8_t small = 7;
    float speed = 1.5f;
    Shape shape = Shape::Circle;
    std::vector<int> list{1, 2};
    std::map<std::string, float> table;
    std::optional<int> maybe;
    Inner inner;
    std::vector<Inner> inners;
    Vector2 v2{1, 2};
    Vector3 v3{1, 2, 3};
    Color color = Color::white();
    Quaternion rotation;
    template <class V>
    void Visit(V& v) {
        // The order of these calls is the order of the written keys. The first test expects flag
        // in front and rotation at the back, so a new member belongs between them.
        v("flag", flag);
        v("level", level);
        v("small", small);
        v("speed", speed);
        v("shape", shape);
        v("list", list);
        v("table", table);
        v("maybe", maybe);
        v("inner", inner);
        v("inners", inners);
        v("v2", v2);
        v("v3", v3);
        v("color", color);
        v("rotation", rotation);
    }
};

TEST(JsonVisitTest, WritesInDeclarationOrderAndReadsBack) {
    Record r;
    r.level = 12;
    r.shape = Shape::Heart;
    r.table = {{"a", 0.5f}};
    r.maybe = 4;
    r.inners = {{5, "x"}, {6, "y"}};
    r.rotation = Quaternion::Euler(0, 0, 90);
    Json j = ToJson(r);
    std::vector<std::string> keys;
    // Looking at the two ends is enough to catch a Json type that sorts its keys: it would put
    // color first and v3 last.
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys.front(), "flag");
    EXPECT_EQ(keys.back(), "rotation");
    EXPECT_EQ(j["shape"], 2);  // enums as integers
    // Rotations are written as Euler angles in degrees, so index 2 holds the turn of 90 about z.
    EXPECT_NEAR(j["rotation"][2].get<float>(), 90, 1e-3);

    Record back;
    FromJson(j, back);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.shape, Shape::Heart);
    EXPECT_EQ(back.maybe, 4);
    ASSERT_EQ(back.inners.size(), 2u);
    EXPECT_EQ(back.inners[1].label, "y");
    EXPECT_FLOAT_EQ(back.table["a"], 0.5f);
    // Compared by the angle between them, as q and -q are the same rotation and the trip through
    // Euler angles can change the numbers.
    EXPECT_LT(Quaternion::Angle(back.rotation, r.rotation), 0.01f);
}

TEST(JsonVisitTest, MissingMembersKeepDefaults) {
    Record r;
    // Reading lays the document over the existing object, in nested structs too: inner takes the
    // label "z" while its count stays 3.
    FromJson(Json::parse(R"({"level": 5, "inner": {"label": "z"}})"), r);
    EXPECT_EQ(r.level, 5);
    EXPECT_EQ(r.inner.label, "z");
    EXPECT_EQ(r.inner.count, 3);
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    EXPECT_EQ(r.list, (std::vector<int>{1, 2}));
}

TEST(JsonVisitTest, MembersAreReadInAnyOrder) {
    Record r;
    // inner comes first although Visit names it after the other three, so a reader that only moved
    // forward through the document would miss them.
    FromJson(Json::parse(R"({"inner": {"label": "z", "count": 9}, "speed": 4, "flag": false, "level": 5})"),
             r);
    EXPECT_EQ(r.level, 5);
    EXPECT_FALSE(r.flag);
    EXPECT_FLOAT_EQ(r.speed, 4);
    EXPECT_EQ(r.inner.count, 9);
    EXPECT_EQ(r.inner.label, "z");
}

TEST(JsonVisitTest, MathValuesAcceptTheirOtherForms) {
    Record r;
    // Two numbers for v3 set z to 0 rather than keep its default of 3. The last colour byte, hex
    // 80, is 128, so alpha is 128/255, about 0.502.
    FromJson(Json::parse(R"({"v2": {"x": 3, "y": 4}, "v3": [5, 6], "color": "#FF000080"})"), r);
    EXPECT_EQ(r.v2, (Vector2{3, 4}));
    EXPECT_EQ(r.v3, (Vector3{5, 6, 0}));
    EXPECT_FLOAT_EQ(r.color.r, 1);
    EXPECT_NEAR(r.color.a, 128 / 255.0f, 1e-6);
}

TEST(JsonVisitTest, BadValuesNameTheMemberPath) {
    struct Case {
        const char* json;
        const char* path;
        const char* problem;
    };
    // Paths join member names with dots and put list positions in brackets, and an error at the
    // root has an empty path. The long inners case fails at its eleventh element to check a
    // position of two digits.
    const Case cases[] = {
        {R"({"level": "five"})", "level", "expected an integer, got a string"},
        {R"({"level": 1.5})", "level", "expected an integer"},
        {R"({"small": 300})", "small", "out of range"},
        {R"({"small": -1})", "small", "out of range"},
        {R"({"flag": 1})", "flag", "expected a boolean"},
        {R"({"speed": "fast"})", "speed", "expected a number"},
        {R"({"levle": 1})", "levle", "unknown member"},
        {R"({"inner": {"cuont": 1}})", "inner.cuont", "unknown member"},
        {R"({"speed": 2, "inner": {"label": "x", "count": 1, "counts": 2}, "level": 3})", "inner.counts",
         "unknown member"},
        {R"({"inners": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"count": "x"}]})", "inners[10].count",
         "expected an integer"},
        {R"({"inners": [{}, {"count": true}]})", "inners[1].count", "expected an integer"},
        {R"({"list": {"a": 1}})", "list", "expected an array"},
        {R"({"v3": [1, 2, 3, 4]})", "v3", "expected [x, y, z]"},
        {R"({"v3": [1, "y", 3]})", "v3[1]", "expected a number"},
        {R"({"color": "#GG0000"})", "color", "expected a colour"},
        {R"({"table": {"a": "b"}})", "table.a", "expected a number"},
        {R"([1, 2])", "", "expected an object"},
    };
    for (const Case& c : cases) {
        // A new Record for each case, since a failed read may already have changed the members
        // before the bad one.
        Record r;
        try {
            FromJson(Json::parse(c.json), r);
            // Reached only when the bad input was accepted. ADD_FAILURE lets the loop go on to the
            // remaining cases, where FAIL would leave the test.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const JsonError& e) {
            EXPECT_EQ(e.path(), c.path) << c.json;
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(JsonVisitTest, PathPrefixIsKeptForNestedDocuments) {
    Record r;
    try {
        // The prefix is joined to the member name with a dot. A null is an error for an integer,
        // not a request for the default.
        FromJson(Json::parse(R"({"level": null})"), r, "records[3]");
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_EQ(e.path(), "records[3].level");
    }
}

}  // namespace
}  // namespace engine
