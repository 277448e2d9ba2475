/*
 * Keeps two lists and swaps them in Drain, so callbacks may post without disturbing the list being
 * walked.
 */
#include "engine/services/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    _posted.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    if (_posted.empty()) return 0;
    // The swap hands over the whole batch without copying callbacks, and both lists keep their
    // capacity.
    _running.swap(_posted);
    const size_t count = _running.size();
    // Clear even when a callback throws, so nothing runs twice.
    struct ClearOnExit {
        std::vector<std::function<void()>>& list;
        ~ClearOnExit() { list.clear(); }
    } clear{_running};
    for (auto& work : _running) work();
    return count;
}

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace engine
