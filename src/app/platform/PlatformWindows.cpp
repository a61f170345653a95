// Windows.
#include "Platform.h"

#include <QFile>


#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace Platform {

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        if (count == argc)
            return arguments;
        arguments.clear();
    }
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

QList<QByteArray> RawArguments(int argc, char* argv[])
{
    QList<QByteArray> raw;
    for (const QString& argument : Arguments(argc, argv))
        raw << argument.toUtf8(); // names travel as UTF-8 there
    return raw;
}

// Windows would write the answers in the ANSI code page (Cyrillic as "?")
// and turn each LF into CR LF, the protocol's CR LF too.
void AnswerOnTheTerminal()
{
    // A Windows GUI program has no console of its own: unless its answers
    // are redirected, they go to the console it was started from.
    const bool outRedirected = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
    const bool errRedirected = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN;
    if ((!outRedirected || !errRedirected) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outRedirected)
            std::freopen("CONOUT$", "w", stdout);
        if (!errRedirected)
            std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

bool HasDisplay()
{
    return true;
}

void BeginStartUpWork()
{
}

void FinishStartUpWork()
{
}

} // namespace Platform
