#include "Program.h"

#include "CommandLine.h"
#include "FormWording.h"
#include "HeadlessCommands.h"
#include "Language.h"
#include "MainForm.h"
#include "Platform.h"
#include "Prompts.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <memory>

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeEventLoop)
{
    QCoreApplication::setApplicationName(QStringLiteral("bfs-tutor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BFS_TUTOR_VERSION));
    const CommandLine line =
        CommandLineWords::parse(Platform::Arguments(argc, argv), Platform::RawArguments(argc, argv));
    SettingsFile settingsFile = InspectSettingsFile(SettingsFilePath());
    const StoredSettings stored = LoadSettings(settingsFile);
    const QString language = Language::isKnown(line.language) ? line.language : stored.language;
    if (!line.error.isEmpty() || line.help || line.version || line.protocol || !line.worksheetFile.isEmpty())
        return RunWithoutWindow(argc, argv, language);

    if (!Platform::HasDisplay()) {
        std::fputs("Нет экрана для окна программы: запустите её в графическом сеансе (или задайте DISPLAY).\n"
                   "No display to show the window on: start the program from a desktop session.\n",
                   stderr);
        return 1;
    }
    // In a browser the event loop outlives this frame (exec() returns at
    // once, without unwinding it): what the window uses lives on the heap,
    // and the application keeps its argument count where it stays valid.
    static int applicationArgc = argc;
    Platform::BeginStartUpWork();
    const auto app = std::make_unique<QApplication>(applicationArgc, argv);
    Platform::FinishStartUpWork();
    Language::apply(language);
    // Ties the window to its desktop entry (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bfstutor.BfsTutor"));

    const auto prompts = std::make_unique<QtPrompts>();
    const auto frmMain = std::make_unique<TfrmMain>(*prompts);
    ApplySettings(*frmMain, stored);
    frmMain->fitScreen();
    if (settingsFile.damaged)
        frmMain->statusBar()->showMessage(FormWording::settingsDamaged(DamagedCopyPath(settingsFile)));
#ifdef Q_OS_WASM
    frmMain->setWindowFlag(Qt::FramelessWindowHint);
    frmMain->showNormal();
#else
    frmMain->show();
#endif
    if (!line.file.isEmpty())
        QTimer::singleShot(0, frmMain.get(), [window = frmMain.get(), file = line.fileBytes] { window->openFile(file); });
    if (beforeEventLoop)
        beforeEventLoop(*frmMain);
    const int status = QApplication::exec();
    // Only what changed is written: closing leaves an unchanged file alone.
    if (const StoredSettings now = SettingsOf(*frmMain); now != stored || settingsFile.damaged)
        SaveSettings(settingsFile, now);
    return status;
}
