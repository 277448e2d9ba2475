#pragma once
// The game's process: the host's options, the content checked before anything runs, the engine's
// back ends plugged into the loop, the start scene, and the report at exit.

int RunGame(int argc, char** argv);
