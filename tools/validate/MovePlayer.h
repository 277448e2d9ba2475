#pragma once
// Taps a list of screw moves into the running game: pick the screw where the board shows it, tap
// the target hole once it is free, wait for the flight, then the next move. The validator and the
// self-playing game both drive the board with it.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/ecs/World.h"
#include "engine/platform/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/query/Query.h"
#include "game/board/BoardReport.h"
#include "game/flow/LevelEventLog.h"
#include "game/theme/GoldItemSystems.h"
#include "game/ui/GoldItemMenuProvider.h"
#include "tools/validate/StageReplay.h"

namespace replay {

// Taps come one at a time: each is a one-line script, kept until its release has gone out. Other
// input (a window, a script) can be passed through.
class TapSource : public engine::IEventSource {
  public:
    explicit TapSource(engine::IEventSource* inner = nullptr) : _inner(inner) {}
    Events Poll(int64_t frame) override {
        _frame = frame;
        Events events = _inner ? _inner->Poll(frame) : Events{};
        if (_script) _script->Poll(frame);
        return events;
    }
    void Tap(engine::Vector2 screen) {
        engine::ScriptAction tap;
        tap.frame = _frame + 1;
        tap.kind = engine::ScriptAction::Kind::Tap;
        tap.position = screen;
        _script = std::make_unique<engine::ScriptedInput>(std::vector<engine::ScriptAction>{tap});
    }

  private:
    engine::IEventSource* _inner = nullptr;
    int64_t _frame = 0;
    std::unique_ptr<engine::ScriptedInput> _script;
};

namespace detail {
inline int FindHole(const board::BoardState& board, int index) {
    char name[24];
    std::snprintf(name, sizeof name, "Hole %d", index);
    for (size_t i = 0; i < board.holes.size(); ++i)
        if (board.holes[i].name == name) return static_cast<int>(i);
    return -1;
}

// The run's level events hold every stage played so far: only those from `from` on count.
inline size_t LoggedCount() {
    return LevelEventLog::Entries().size();
}
inline bool Logged(const char* event, size_t from) {
    const std::vector<LevelEventLog::Entry>& events = LevelEventLog::Entries();
    for (size_t i = from; i < events.size(); ++i)
        if (events[i].event == event) return true;
    return false;
}

inline GoldItemMenuProvider* OpenGoldPopUp() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return nullptr;
    GoldItemMenuProvider* open = nullptr;
    Zelvo::Ecs::Query<GoldItemMenuComponent>(*world).ForEach(
        [&](engine::ecs::Entity, GoldItemMenuComponent& menu) {
            if (menu.parent && menu.parent->activeInHierarchy())
                open = menu.parent->GetComponentInParent<GoldItemMenuProvider>();
        });
    return open;
}
inline int GoldItemsOnBoard() {
    engine::ecs::World* world = engine::ecs::World::Default();
    return world ? Zelvo::Ecs::QueryExtensions::GetLengthSlow(Zelvo::Ecs::Query<GoldItemComponent>(*world))
                 : 0;
}
inline bool GoldPopUpOpen() {
    return OpenGoldPopUp() != nullptr;
}
// Presses the pop-up's continue button; false while it cannot be pressed.
inline bool ContinueGoldPopUp() {
    GoldItemMenuProvider* popUp = OpenGoldPopUp();
    if (!popUp || !popUp->continueButton || !popUp->continueButton->interactable) return false;
    popUp->continueButton->Click();
    return true;
}

}  // namespace detail

// Walks the moves: pick the screw, tap the hole, wait for the flight to end, then the next.
class MovePlayer {
  public:
    MovePlayer(const ReplayRequest& request, TapSource& taps, int64_t startFrame)
        : _request(request), _taps(taps), _start(startFrame), _waitUntil(startFrame + 30) {}

    // After every frame; true when the replay is over.
    bool Step(int64_t frame, ReplayResult& result) {
        engine::ecs::World* world = engine::ecs::World::Default();
        if (!world) return Timeout(frame, result);
        board::ReadBoard(*world, _board);
        const board::BoardState& board = _board;
        // A stage played after others in one run (the autoplay) must not read their success or
        // time-out as its own.
        if (!_eventsFromSet) {
            _eventsFrom = detail::LoggedCount();
            _eventsFromSet = true;
        }
        if (board.holes.empty() || board.screws.empty()) return Timeout(frame, result);
        if (detail::Logged("TimeCountFinishEvent", _eventsFrom))
            return Fail(frame, result, "out of time after " + std::to_string(_next) + " moves");
        // A gold item that left the board stops the level under its pop-up: take the base gold, as
        // most players would, and play on once it has closed.
        _goldOnBoard = std::max(_goldOnBoard, detail::GoldItemsOnBoard());
        if (detail::GoldPopUpOpen()) {
            if (!_answeringGold && detail::ContinueGoldPopUp()) {
                _answeringGold = true;
                ++result.goldItems;
            }
            return Timeout(frame, result);
        }
        _answeringGold = false;
        // With a gold item the stage is won by the level's own success test, once its pop-up closed.
        if (_goldOnBoard > 0 && board.sticksLeft == 0 &&
            !detail::Logged("LevelStateSuccessEvent", _eventsFrom))
            return Timeout(frame, result);
        if (board.hasCounter && board.sticksTotal > 0 && board.sticksLeft == 0) {
            result.won = _next >= _request.moves.size() && result.goldItems >= _goldOnBoard;
            if (_next < _request.moves.size())
                result.problem = "board cleared before the last move";
            else if (!result.won)
                result.problem = std::to_string(_goldOnBoard) + " gold items but " +
                                 std::to_string(result.goldItems) + " gold pop-ups";
            result.frames = frame;
            if (board.hasMoveLimit) result.movesUsed = _request.moveCount - board.movesLeft;
            return true;
        }
        if (frame < _waitUntil) return false;
        for (const board::BoardScrew& s : board.screws)
            if (s.hole < 0 || s.flying) return Timeout(frame, result);
        if (_next >= _request.moves.size()) {
            if (_finished < 0) _finished = frame;
            if (frame - _finished > 900) {
                result.problem = std::to_string(board.sticksLeft) + " sticks left after the last move";
                result.frames = frame;
                return true;
            }
            return false;
        }
        const levels::Move move = _request.moves[_next];
        const int from = detail::FindHole(board, move.from), to = detail::FindHole(board, move.to);
        if (from < 0 || to < 0)
            return Fail(frame, result,
                        "the board has no hole " + std::to_string(from < 0 ? move.from : move.to));
        const board::BoardScrew* screw = nullptr;
        for (const board::BoardScrew& s : board.screws)
            if (s.hole == from) screw = &s;
        if (_phase == Phase::Pick) {
            if (!screw)
                return Fail(
                    frame, result,
                    "move " + std::to_string(_next + 1) + ": no screw in hole " + std::to_string(move.from));
            if (screw->picked) {
                _phase = Phase::Target;
            } else if (frame >= _retryAt) {
                _taps.Tap(screw->screen);
                _retryAt = frame + 20;
                _since = _since < 0 ? frame : _since;
                if (frame - _since > 200)
                    return Fail(frame, result,
                                "move " + std::to_string(_next + 1) + ": the screw on hole " +
                                    std::to_string(move.from) + " cannot be picked");
                return false;
            } else {
                return false;
            }
        }
        if (_phase == Phase::Target) {
            if (!screw) {  // it has left its hole: flying or landed
                _phase = Phase::Pick;
                _since = -1;
                _retryAt = 0;
                ++_next;
                _waitUntil = frame + (_request.paces.empty() ? _request.paceFrames
                                                             : _request.paces[_next % _request.paces.size()]);
                return false;
            }
            if (frame >= _retryAt) {
                // A hole a falling stick is still passing over frees up a moment later: wait, as a
                // player would.
                const std::string_view state = board.holes[to].state;
                if (state != "free") {
                    if (frame - _since > 240)
                        return Fail(frame, result,
                                    "move " + std::to_string(_next + 1) + ": hole " +
                                        std::to_string(move.to) + " is " + std::string(state));
                    return false;
                }
                _taps.Tap(board.holes[to].screen);
                _retryAt = frame + 20;
                if (frame - _since > 300)
                    return Fail(frame, result,
                                "move " + std::to_string(_next + 1) + ": the screw does not go to hole " +
                                    std::to_string(move.to));
            }
        }
        return false;
    }

  private:
    enum class Phase { Pick, Target };

    bool Timeout(int64_t frame, ReplayResult& result) {
        if (frame - _start < _request.maxFrames) return false;
        return Fail(frame, result, "the board never settled");
    }
    bool Fail(int64_t frame, ReplayResult& result, std::string why) {
        result.problem = std::move(why);
        result.frames = frame;
        return true;
    }

    const ReplayRequest& _request;
    TapSource& _taps;
    size_t _next = 0;
    Phase _phase = Phase::Pick;
    int64_t _start = 0, _waitUntil = 30, _retryAt = 0, _since = -1, _finished = -1;
    bool _answeringGold = false;
    int _goldOnBoard = 0;      // the most gold items the board has shown at once
    size_t _eventsFrom = 0;    // the level events logged before this stage began
    board::BoardState _board;  // read every frame into the same room
    bool _eventsFromSet = false;
};

}  // namespace replay
