#include "Program.h"

#include "CommandLine.h"
#include "FilePaths.h"
#include "FormWording.h"
#include "Language.h"
#include "WindowSettings.h"
#include "MainForm.h"
#include "Prompts.h"

#include <QApplication>
#include <QFile>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <cstdlib>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <thread>
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

bool HasDisplay()
{
#ifdef Q_OS_LINUX
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// The arguments as the system passed them. On Windows argv is in the ANSI
// code page, which loses Cyrillic, so they come from the UTF-16 command line.
QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
#ifdef _WIN32
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        if (count == argc)
            return arguments;
        arguments.clear();
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

// The same as the bytes names travel in (see EncodedName): on POSIX exactly
// what the system passed, which need not be valid text.
QList<QByteArray> RawArgumentsOf(int argc, char* argv[])
{
    QList<QByteArray> raw;
#ifdef _WIN32
    for (const QString& argument : ArgumentsOf(argc, argv))
        raw << EncodedName(argument);
#else
    for (int i = 0; i < argc; ++i)
        raw << QByteArray(argv[i]);
#endif
    return raw;
}

} // namespace

namespace {

// The answers on the terminal are UTF-8 bytes with their line ends as
// written, on every system. Windows would write them in the ANSI code page
// (Cyrillic as "?") and turn each LF into CR LF, the protocol's CR LF too.
void WriteUtf8Output()
{
#ifdef _WIN32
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
#endif
}

// --help, --version, --protocol and bad arguments: answered on the terminal,
// with no window and no display.
int RunWithoutWindow(int argc, char* argv[], const QString& language)
{
    WriteUtf8Output();
    // Text on a worksheet's pages needs fonts, and fonts a GUI application,
    // here one without a screen.
    const QStringList arguments = ArgumentsOf(argc, argv);
    const bool pages = CommandLineWords::asksFor(arguments, QStringLiteral("--worksheet"));
    if (pages)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        pages ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    Language::apply(language);
    const CommandLine line = CommandLineWords::parse(arguments, RawArgumentsOf(argc, argv));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.error));
        return 64; // a usage error, as sysexits names it
    }
    if (line.help || line.version) {
        const QByteArray text =
            line.help ? line.helpText.toUtf8() : QByteArrayLiteral("bfs-tutor " BFS_TUTOR_VERSION "\n");
        return WriteAll(text, stdout, stderr);
    }
    if (!line.worksheetFile.isEmpty())
        return WriteWorksheetFile(line, stderr);
    if (line.randomGraph)
        return WriteRandomProtocol(*line.randomGraph, stdout, stderr);
    return WriteProtocol(line.protocolFileBytes, stdout, stderr);
}

#ifdef Q_OS_LINUX
// Under Qt's fonts on Linux, fontconfig reads its configuration and looks
// over the installed fonts once, when the first text is measured: a good
// part of start-up, on the one thread that builds the window. Begun here, it
// is done on the other core while the application connects to the display.
// The library is already loaded with Qt; without it nothing is begun.
std::jthread ReadFontConfigurationAside()
{
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::jthread(init);
    return {};
}
#endif

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeEventLoop)
{
    QCoreApplication::setApplicationName(QStringLiteral("bfs-tutor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BFS_TUTOR_VERSION));
    const CommandLine line = CommandLineWords::parse(ArgumentsOf(argc, argv), RawArgumentsOf(argc, argv));
    SettingsFile settingsFile = InspectSettingsFile(SettingsFilePath());
    const StoredSettings stored = LoadSettings(settingsFile);
    const QString language = Language::isKnown(line.language) ? line.language : stored.language;
    if (!line.error.isEmpty() || line.help || line.version || line.protocol || !line.worksheetFile.isEmpty())
        return RunWithoutWindow(argc, argv, language);

    if (!HasDisplay()) {
        std::fputs("Нет экрана для окна программы: запустите её в графическом сеансе (или задайте DISPLAY).\n"
                   "No display to show the window on: start the program from a desktop session.\n",
                   stderr);
        return 1;
    }
#ifdef Q_OS_LINUX
    std::jthread fontConfiguration = ReadFontConfigurationAside();
#endif
    QApplication app(argc, argv);
#ifdef Q_OS_LINUX
    // Done before any text is measured, or Qt would read it all again.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
#endif
    Language::apply(language);
    // Ties the window to its desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bfstutor.BfsTutor"));

    QtPrompts prompts;
    TfrmMain frmMain(prompts);
    ApplySettings(frmMain, stored);
    frmMain.fitScreen();
    if (settingsFile.damaged)
        frmMain.statusBar()->showMessage(FormWording::settingsDamaged(DamagedCopyPath(settingsFile)));
    frmMain.show();
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &frmMain, [&frmMain, file = line.fileBytes] { frmMain.openFile(file); });
    if (beforeEventLoop)
        beforeEventLoop(frmMain);
    const int status = QApplication::exec();
    // Only what changed is written: closing leaves an unchanged file alone.
    if (const StoredSettings now = SettingsOf(frmMain); now != stored || settingsFile.damaged)
        SaveSettings(settingsFile, now);
    return status;
}
