// Starts exactly as the program does and exits after the window's first paint.
#include "FirstPaint.h"
#include "Program.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, [](QWidget& window) { new QuitAfterFirstPaint(window); });
}
