// screwpuzzle: the game's executable. The host's options choose a window or a headless run; the
// game itself reads no command line.

#include "game/app/GameApp.h"

int main(int argc, char** argv) {
    return RunGame(argc, argv);
}
