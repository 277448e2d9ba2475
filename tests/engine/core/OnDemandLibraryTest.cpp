// Libraries opened on first use: what a caller sees when one is there, missing, or lacks a symbol.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/OnDemandLibrary.h"

namespace {

using ::testing::HasSubstr;

// The math library under its glibc name, so these tests need a Linux system with glibc.
constexpr const char* kMath = "libm.so.6";
// Must match no installed library; the tests also look for this name in the error text.
constexpr const char* kMissing = "libscrew-no-such-library.so.0";

TEST(OnDemandLibraryTest, OpensOnFirstUseAndFindsItsFunctions) {
    EXPECT_TRUE(engine::ondemand::Open(kMath));
    EXPECT_TRUE(engine::ondemand::IsOpen(kMath));
    // The cast has to match the C signature of cos, as the compiler cannot check it.
    auto* cosine = reinterpret_cast<double (*)(double)>(engine::ondemand::Require(kMath, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    // Find answers null for an unknown symbol, where Require ends the process.
    EXPECT_EQ(engine::ondemand::Find(kMath, "screw_no_such_function"), nullptr);
}

TEST(OnDemandLibraryTest, AMissingLibraryIsReportedAndNotCountedOpen) {
    std::string why;
    EXPECT_FALSE(engine::ondemand::Open(kMissing, &why));
    EXPECT_THAT(why, HasSubstr(kMissing));
    EXPECT_FALSE(engine::ondemand::IsOpen(kMissing));
    EXPECT_EQ(engine::ondemand::Find(kMissing, "anything"), nullptr);
}

// EXPECT_DEATH runs each statement in a child process and matches its error output against a
// regular expression, hence the escaped brackets.
TEST(OnDemandLibraryDeathTest, ARequiredFunctionMissingStopsWithBothNamed) {
    EXPECT_DEATH(engine::ondemand::Require(kMissing, "anything"), kMissing);
    EXPECT_DEATH(engine::ondemand::Require(kMath, "screw_no_such_function"),
                 "libm.so.6 is needed \\(no screw_no_such_function in it\\)");
}

}  // namespace
