// Starts exactly as the program does and exits after the window's first paint.
#ifdef BFS_TUTOR_WINDOW_MODULE
#include "ProgramLauncher.h"
#else
#include "FirstPaint.h"
#include "Program.h"
#endif

int main(int argc, char* argv[])
{
#ifdef BFS_TUTOR_WINDOW_MODULE
    return LaunchProgram(argc, argv, "startup-probe-window.so");
#else
    return RunProgram(argc, argv, [](QWidget& window) { new QuitAfterFirstPaint(window); });
#endif
}
