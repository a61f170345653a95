#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class QAction;
class QMenu;
class StepHistory;
class TfrmMain;

// The window's commands: each a QAction with its text and keys, created
// once, put into the menus and enabled exactly when it can act.
class MainActions : public QObject {
    Q_OBJECT

public:
    explicit MainActions(TfrmMain& window);

    // Enables what can act now and names the Auto entry after the timer.
    void update(const StepHistory& history, bool timerRunning);
    void retranslate();
    // Checks the language now in use in the language menu.
    void showLanguage(const QString& code);

    QMenu* fileMenu;
    QMenu* examplesMenu;
    QMenu* editMenu;
    QMenu* traversalMenu;
    QMenu* viewMenu;
    QMenu* languageMenu;
    QMenu* helpMenu;

    QAction* open;
    QAction* randomGraph;
    QAction* saveGraph;
    QAction* savePicture;
    QAction* savePictureWithQueue;
    QAction* saveProtocol;
    QAction* exit;
    QAction* newGraph;
    QAction* editEdges;
    QAction* addVertex;
    QAction* removeVertex;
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
    QAction* help;
    QAction* about;

private:
    QAction* add(QMenu* menu, std::initializer_list<QKeySequence> keys, void (TfrmMain::*handler)());
    QAction* add(QMenu* menu, std::initializer_list<QKeySequence> keys, std::function<void()> command);
    void createFileMenu();
    void createEditMenu();
    void createTraversalMenu();
    void createViewMenu();

    TfrmMain& window_;
    bool timerRunning_ = false;
};
