#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class CommandRunner;
class DocumentCommands;
class ExportCommands;
class GraphEditor;
class Navigation;
class PredictionSession;
class QAction;
class QMenu;
class QMenuBar;
class ViewOptions;
struct CommandState;

// What the window itself does for a menu entry.
struct WindowCommands {
    std::function<void()> showHelp;
    std::function<void()> about;
    std::function<void()> exit;
    // Copies the link of the lesson's moment (in a browser).
    std::function<void()> copyLessonLink;
    std::function<void(const QString& language)> setLanguage;
    // The text the student has selected in the window, if any.
    std::function<QString()> selectedText;
};

// Everything the menus and keys reach.
struct Commands {
    DocumentCommands& documents;
    Navigation& navigation;
    GraphEditor& editor;
    ExportCommands& exports;
    ViewOptions& options;
    PredictionSession& prediction;
    CommandRunner& runner;
    WindowCommands window;
};

// The window's commands: each a QAction with its text and keys, created
// once, put into the menus, bound to a command and enabled exactly when it
// can act. Each runs through the command runner.
class MainActions : public QObject {
    Q_OBJECT

public:
    MainActions(QMenuBar& menuBar, Commands commands, QObject* parent);

    // Enables what can act now, names the Auto entry after the timer and
    // ticks the options that are on.
    void render(const CommandState& state, bool timerRunning);
    void retranslate();
    // Checks the language now in use in the language menu.
    void showLanguage(const QString& code);

    QMenu* fileMenu;
    QMenu* examplesMenu;
    QMenu* editMenu;
    QMenu* traversalMenu;
    QMenu* viewMenu;
    QMenu* languageMenu;
    QMenu* coloursMenu;
    QMenu* helpMenu;

    QAction* open;
    QAction* randomGraph;
    QAction* numberedRandomGraph;
    QAction* saveGraph;
    QAction* savePicture;
    QAction* savePictureWithQueue;
    QAction* saveProtocol;
    QAction* saveWorksheet;
    QAction* saveClassSet;
    QAction* saveSlides;
    QAction* saveAnimation; // hidden where the build writes no animations
    QAction* lessonLink; // only in a browser, where a link opens the program
    QAction* exit;
    QAction* newGraph;
    QAction* editEdges;
    QAction* addVertex;
    QAction* removeVertex;
    QAction* copy; // the selected text, or else the picture
    QAction* copyPicture;
    QAction* step;
    QAction* stepBack;
    QAction* autoRun;
    QAction* toEndOfTraversal;
    QAction* toFinish;
    QAction* goToTraversal;
    QAction* restart;
    QAction* predict;
    QAction* headLeaves;
    QAction* showPanel;
    QAction* showHints;
    QAction* zoomIn;
    QAction* zoomOut;
    QAction* zoomReset;
    QAction* presentation;
    QAction* originalColours;
    QAction* distinctColours;
    QAction* help;
    QAction* about;

signals:
    // The form's random button's command: it reads the form's two fields.
    void randomGraphAsked();
    void numberedRandomGraphAsked();

private:
    QAction* add(QMenu* menu, std::initializer_list<QKeySequence> keys, std::function<void()> command);
    QAction* addToggle(QMenu* menu, QKeySequence key, std::function<void(bool)> command);
    // The checked toggles, as the options and the mode are.
    void showToggles();
    void createFileMenu(QMenuBar& menuBar);
    void createEditMenu(QMenuBar& menuBar);
    void createTraversalMenu(QMenuBar& menuBar);
    void createViewMenu(QMenuBar& menuBar);

    Commands commands_;
    bool timerRunning_ = false;
};
