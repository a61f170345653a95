// The window module's entry, which the program calls once it knows that it
// shows a window or paints a document.
#include "Program.h"

extern "C" __attribute__((visibility("default"))) int bfs_tutor_run(int argc, char* argv[])
{
    return RunProgram(argc, argv);
}
