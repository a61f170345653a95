#include "ProgramLauncher.h"

#include "HeadlessCommands.h"
#include "ProgramStart.h"
#include "WindowModule.h"

int LaunchProgram(int argc, char* argv[], const char* windowModule)
{
    // The module reads the settings itself: they are read here only for
    // the language of an answer on the terminal.
    if (!AnswersOnTheTerminal(ReadCommandLine(argc, argv)))
        return RunWindowModule(argc, argv, windowModule);
    return RunWithoutWindow(argc, argv, ReadProgramRequest(argc, argv).language);
}
