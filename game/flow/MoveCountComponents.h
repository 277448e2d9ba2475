#pragma once
// The stage's move and time limits and the signal that the moves are used up.

struct MoveCountComponent {
    int currentMoveCount = 0;
    int totalCount = 0;
    // Moves left; shown to the player.
    int moveCount = 0;
    bool isStart = false;
    // Flights counted against the limit so far: the moves a win took. totalCount counts only the
    // frames the count fell below its lowest value so far, which a counter starting at 0 never does.
    int usedMoveCount = 0;
};

// The moves are used up and the board is being watched until it settles.
struct StartMoveCountControlComponent {
    float time = 0;
    float intervaltime = 0;
};

struct TimeCountComponent {
    // Seconds left.
    float count = 0;
    float totalCount = 0;
    bool isStart = false;
};
