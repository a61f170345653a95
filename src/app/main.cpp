/*
 * Starts the program directly or through its window module, as the build chooses.
 */
#ifdef BFS_TUTOR_WINDOW_MODULE
#include "ProgramLauncher.h"
#else
#include "Program.h"
#endif

int main(int argc, char* argv[])
{
#ifdef BFS_TUTOR_WINDOW_MODULE
    return LaunchProgram(argc, argv, "bfs-tutor-window.so");
#else
    return RunProgram(argc, argv);
#endif
}
