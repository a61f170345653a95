#include "ProgramLauncher.h"

#include "HeadlessCommands.h"
#include "ProgramStart.h"
#include "WindowModule.h"

#include <utility>

int LaunchProgram(int argc, char* argv[], const char* windowModule)
{
    // The module reads the settings itself: they are read here only for
    // the language of an answer on the terminal.
    CommandLine line = ReadCommandLine(argc, argv);
    if (!AnswersOnTheTerminal(line))
        return RunWindowModule(argc, argv, windowModule);
    return RunWithoutWindow(argc, argv, ReadProgramRequest(std::move(line)).language);
}
