/*
 * Provides a routine that yields a single timed wait and runs the given function when it is next
 * resumed.
 */
#include "framework/utilities/ZelvoCoroutine.h"

namespace Zelvo {

namespace {

class WaitRoutine : public engine::IRoutine {
  public:
    WaitRoutine(float delay, std::function<void()> func) : _delay(delay), _func(std::move(func)) {}

    bool MoveNext() override {
        // The step advances before its case runs, so the function is not called a second time even
        // if it throws or the routine is resumed after finishing.
        switch (_step++) {
            case 0:
                return true;  // wait
            case 1:
                if (_func) _func();
                return false;
            default:
                return false;
        }
    }
    engine::RoutineWait Current() const override { return engine::RoutineWait::ForSeconds(_delay); }

  private:
    float _delay;
    std::function<void()> _func;
    int _step = 0;
};

}  // namespace

std::unique_ptr<engine::IRoutine> ZelvoCoroutine::Wait(float delay, std::function<void()> func) {
    return std::make_unique<WaitRoutine>(delay, std::move(func));
}

}  // namespace Zelvo
