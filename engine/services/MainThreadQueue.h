#pragma once
// Work handed back to the main thread: platform stand-ins post their answers here and the host
// drains the queue between frames, so answers arrive as they would from a phone's SDK.

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call, in posting order; work posted while draining waits for
    // the next drain. Returns how many ran. An empty queue costs nothing.
    size_t Drain();
    size_t pending() const { return _posted.size(); }
    void Clear() { _posted.clear(); }

    static MainThreadQueue& Shared();

  private:
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _running;
};

}  // namespace engine
