// The start-up probe's window module: the program's, exiting after the
// window's first paint.
#include "FirstPaint.h"
#include "Program.h"

extern "C" __attribute__((visibility("default"))) int bfs_tutor_run(int argc, char* argv[])
{
    return RunProgram(argc, argv, [](QWidget& window) { new QuitAfterFirstPaint(window); });
}
