#pragma once

#include "MainActions.h"

#include <QMainWindow>

#include <memory>

class AutoRun;
class CommandRunner;
class DocumentCommands;
class ExplanationPanel;
class ExportCommands;
class FormView;
class GraphEditor;
class HelpWindow;
class Lesson;
class Navigation;
class PredictionSession;
class Prompts;
class StatusLine;
class ViewOptions;
class WindowNotices;
class WindowZoom;

// The one window. It creates the lesson, its views and its commands,
// connects them, and passes on what only a window receives: closing, drops
// and a change of language. The handlers keep the names the form's controls
// have always called; each hands over to a command.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(Prompts& prompts, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void FormCreate();
    void btnLoadFileClick();
    void btnRandomClick();
    void btnStepClick();
    void btnAutoClick();
    void tmrAutoTimer();
    void tbTimeChange(int position);
    void btnHelpClick();
    void btnExitClick();
    void Draw();
    void DrawQueue();

    // Opens a dropped or named file as Открыть does, after asking to save.
    // The name as the system spells it, so that any name opens.
    void openFile(const QByteArray& encodedName);
    // Switches the program's language; every view redraws in it.
    void setLanguage(const QString& code);
    void showHelp();
    // No larger than the screen it opens on, and wholly on it.
    void fitScreen();
    // In a browser: the window is the page.
    void fillPage();

    Lesson& lesson() const { return *lesson_; }
    FormView& form() const { return *form_; }
    ExplanationPanel& panel() const { return *panel_; }
    MainActions& actions() const { return *actions_; }
    PredictionSession& prediction() const { return *prediction_; }
    Navigation& navigation() const { return *navigation_; }
    DocumentCommands& documents() const { return *documents_; }
    ExportCommands& exports() const { return *exports_; }
    StatusLine& statusLine() const { return *statusLine_; }
    ViewOptions& options() const { return *options_; }
    AutoRun& autoRun() const { return *autoRun_; }
    HelpWindow* helpWindow() const { return helpWindow_; }
    CommandRunner& runner() const { return *runner_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createCommands(Prompts& prompts);
    void connectViews();
    void render();
    void retranslate();
    void showTitle();
    void applyPalette();
    void settleFocus();
    void escape();
    void clickPicture(int vertex);

    Lesson* lesson_;
    PredictionSession* prediction_;
    AutoRun* autoRun_;
    ViewOptions* options_;
    FormView* form_;
    ExplanationPanel* panel_;
    StatusLine* statusLine_;
    HelpWindow* helpWindow_ = nullptr;
    std::unique_ptr<CommandRunner> runner_;
    std::unique_ptr<DocumentCommands> documents_;
    std::unique_ptr<Navigation> navigation_;
    std::unique_ptr<ExportCommands> exports_;
    GraphEditor* editor_;
    MainActions* actions_;
    WindowZoom* zoom_;
    WindowNotices* notices_;
};
