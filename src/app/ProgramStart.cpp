/*
 * Gathers what the program needs at start into one request. ReadCommandLine comes first; its
 * result can go straight to AnswersOnTheTerminal, which needs no settings, or be moved into
 * ReadProgramRequest, which adds them and picks the language.
 */
#include "ProgramStart.h"

#include "Language.h"
#include "Page.h"
#include "Platform.h"

#include <utility>

CommandLine ReadCommandLine(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("bfs-tutor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BFS_TUTOR_VERSION));
    return CommandLineWords::parse(Platform::Arguments(argc, argv), Platform::RawArguments(argc, argv));
}

ProgramRequest ReadProgramRequest(CommandLine line)
{
    ProgramRequest request;
    request.line = std::move(line);
    const QString settingsPath = SettingsFilePath();
    // Has to precede the inspection, which judges the file by what is on disk at that moment.
    Page::RestoreKeptFile(settingsPath);
    request.settingsFile = InspectSettingsFile(settingsPath);
    request.stored = LoadSettings(request.settingsFile);
    request.language = Language::isKnown(request.line.language) ? request.line.language : request.stored.language;
    return request;
}

bool AnswersOnTheTerminal(const CommandLine& line)
{
    return !line.error.isEmpty() || line.help || line.version || line.protocol;
}
