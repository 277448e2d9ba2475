#pragma once
// A countdown that reports its completion once per run.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zelvo {

// Handlers with no arguments; Add returns an id for Remove.
class EventHandlers {
  public:
    int Add(std::function<void()> handler) {
        _handlers.emplace_back(++_lastId, std::move(handler));
        return _lastId;
    }
    void Remove(int id) {
        std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
    }
    bool empty() const { return _handlers.empty(); }
    void Invoke() const {
        auto copy = _handlers;  // a handler may unsubscribe
        for (auto& [id, h] : copy)
            if (h) h();
    }

  private:
    std::vector<std::pair<int, std::function<void()>>> _handlers;
    int _lastId = 0;
};

class Timer {
  public:
    explicit Timer(float duration) : _duration(duration) {}

    EventHandlers CompletedEvent;

    float NormalizedTime() const;
    // 0 -> 1 over the first half, back to 0 over the second.
    float NormalizedTimePingPong() const;
    bool Done() const { return _duration <= _timer; }
    float Duration() const { return _duration; }
    float Time() const { return _timer; }

    void Restart() {
        _timer = 0;
        _firstCompleteFlag = false;
    }
    void Restart(float newDuration) {
        _duration = newDuration;
        Restart();
    }
    // Advances; true once the duration is reached (and on every call after, until a restart).
    bool Update(float deltaTime);
    std::string ToString() const;

  private:
    float _duration;
    float _timer = 0;
    bool _firstCompleteFlag = false;
};

}  // namespace Zelvo
