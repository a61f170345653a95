#pragma once

#include "CommandLine.h"
#include "Settings.h"

// What the program was asked at start, read before any application exists:
// the command line, the kept settings, and the language it answers in
// (the command line's, else the settings').
struct ProgramRequest {
    CommandLine line;
    SettingsFile settingsFile;
    StoredSettings stored;
    QString language;
};
ProgramRequest ReadProgramRequest(CommandLine line);
// The command line, before any application exists (its words are Russian).
CommandLine ReadCommandLine(int argc, char* argv[]);

// Whether the answer goes to the terminal and needs Qt Core alone: a usage
// error, --help, --version or --protocol.
bool AnswersOnTheTerminal(const CommandLine& line);
