#include "ProgramLauncher.h"

#include "HeadlessCommands.h"
#include "ProgramStart.h"
#include "WindowModule.h"

int LaunchProgram(int argc, char* argv[], const char* windowModule)
{
    const ProgramRequest request = ReadProgramRequest(argc, argv);
    if (AnswersOnTheTerminal(request.line))
        return RunWithoutWindow(argc, argv, request.language);
    return RunWindowModule(argc, argv, windowModule);
}
