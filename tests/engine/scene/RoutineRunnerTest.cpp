/*
 * Checks how RoutineRunner advances a routine: one step inside Start, then another each time the
 * current wait is over, until MoveNext returns false.
 */
#include <gtest/gtest.h>

#include "engine/scene/RoutineRunner.h"

namespace engine {
namespace {

// Steps through a list of waits, counting its steps.
class Script : public IRoutine {
  public:
    Script(std::vector<RoutineWait> waits, int* steps) : _waits(std::move(waits)), _steps(steps) {}
    bool MoveNext() override {
        ++*_steps;
        // The increment leaves _i one past the wait just reached, which is why Current reads _i -
        // 1 and may be called only after MoveNext has returned true.
        return _i++ < _waits.size();
    }
    RoutineWait Current() const override { return _waits[_i - 1]; }

  private:
    std::vector<RoutineWait> _waits;
    size_t _i = 0;
    int* _steps;
};

TEST(RoutineRunnerTest, StepsAtOnceThenAfterEachWait) {
    RoutineRunner runner;
    int steps = 0;
    runner.Start(std::make_unique<Script>(
        std::vector<RoutineWait>{RoutineWait::NextFrame(), RoutineWait::ForSeconds(0.5f)}, &steps));
    EXPECT_EQ(steps, 1);
    runner.Tick(0.25f);
    EXPECT_EQ(steps, 2);  // next frame
    runner.Tick(0.25f);
    EXPECT_EQ(steps, 2);
    // The half-second wait began after the second step, so the two ticks since then add up to 0.25
    // + 0.25.
    runner.Tick(0.25f);
    EXPECT_EQ(steps, 3);  // 0.5 s passed: the last step ends it
    EXPECT_EQ(runner.running(), 0u);
}

TEST(RoutineRunnerTest, StopEndsARoutineAndARoutineThatEndsAtOnceIsNotKept) {
    RoutineRunner runner;
    int a = 0, b = 0;
    auto h = runner.Start(std::make_unique<Script>(std::vector<RoutineWait>{RoutineWait::NextFrame()}, &a));
    EXPECT_EQ(runner.Start(std::make_unique<Script>(std::vector<RoutineWait>{}, &b)), nullptr);
    runner.Stop(h);
    runner.Tick(1);
    // Still 1: Start made that step, and the tick after Stop adds none.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(runner.running(), 0u);
}

}  // namespace
}  // namespace engine
