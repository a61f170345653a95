#include "Program.h"

#include "CommandLine.h"
#include "CommandRunner.h"
#include "DocumentCommandLine.h"
#include "DocumentCommands.h"
#include "FormWording.h"
#include "HeadlessCommands.h"
#include "Language.h"
#include "LessonLink.h"
#include "LevelColors.h"
#include "LinkWording.h"
#include "MainForm.h"
#include "Page.h"
#include "Platform.h"
#include "ProgramStart.h"
#include "Prompts.h"
#include "WindowSettings.h"

#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// In a browser the program starts from its page's address: a lesson link
// names the graph, the moment and the language. What it could not follow
// is said in the status bar; an unreadable graph is an error, as a file's.
void OpenLessonLink(TfrmMain& window)
{
    const LessonLink link = ReadLessonLink(Page::Query());
    QStringList notes;
    if (Language::isKnown(link.language))
        window.setLanguage(link.language);
    else if (!link.language.isEmpty())
        notes << LinkWording::languageNotRead(link.language);
    window.runner().run([&] { notes.prepend(window.documents().openLessonLink(link)); });
    notes.removeAll(QString());
    if (!notes.isEmpty())
        window.statusBar()->showMessage(notes.join(QLatin1Char(' ')));
}

// Marks the page's timeline at the window's first frame, where the page's
// first frame is measured.
class FirstFrameMark : public QObject {
public:
    explicit FirstFrameMark(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            Page::MarkFrame("bfs-tutor-first-frame");
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int RunProgram(int argc, char* argv[], const std::function<void(QWidget& window)>& beforeEventLoop)
{
    Page::Mark("bfs-tutor-main"); // in a browser: where the page's start-up is spent
    const ProgramRequest request = ReadProgramRequest(ReadCommandLine(argc, argv));
    const CommandLine& line = request.line;
    const SettingsFile& settingsFile = request.settingsFile;
    const StoredSettings& stored = request.stored;
    const QString& language = request.language;
    if (AnswersOnTheTerminal(line))
        return RunWithoutWindow(argc, argv, language);
    if (line.document != CommandLine::Document::None)
        return RunDocumentWithoutWindow(argc, argv, language);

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
    // A page has no desktop font: its dialogs and menus speak in the program's.
    if (Page::InBrowser())
        QApplication::setFont(ProgramFont());

    const auto prompts = std::make_unique<QtPrompts>();
    const auto frmMain = std::make_unique<TfrmMain>(*prompts);
    Page::Mark("bfs-tutor-window-built");
    ApplySettings(*frmMain, stored);
    // Only what changed is written: closing leaves an unchanged file alone.
    // A page is never closed, only left: its settings are kept then.
    auto keepSettings = [window = frmMain.get(), written = std::make_shared<StoredSettings>(stored),
                               settingsFile, damaged = settingsFile.damaged]() mutable {
        const StoredSettings now = SettingsOf(*window);
        if (now == *written && !damaged)
            return;
        SaveSettings(settingsFile, now);
        Page::KeepFile(settingsFile.path);
        *written = now;
        damaged = false;
    };
    if (Page::InBrowser()) {
        new FirstFrameMark(*frmMain);
        frmMain->fillPage();
        Page::WhenLeaving(keepSettings);
        // Once the page shows the window, as a file named on the command line.
        QTimer::singleShot(0, frmMain.get(), [window = frmMain.get()] { OpenLessonLink(*window); });
    } else {
        frmMain->fitScreen();
        frmMain->show();
    }
    // Said once the window shows: a status bar hides its own line under a
    // message only when both are on the screen.
    if (settingsFile.damaged)
        frmMain->statusBar()->showMessage(FormWording::settingsDamaged(DamagedCopyPath(settingsFile)));
    if (!line.file.isEmpty())
        QTimer::singleShot(0, frmMain.get(), [window = frmMain.get(), file = line.fileBytes] { window->openFile(file); });
    if (beforeEventLoop)
        beforeEventLoop(*frmMain);
    const int status = QApplication::exec();
    keepSettings();
    return status;
}
