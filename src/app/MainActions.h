#pragma once

#include <QObject>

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

    QMenu* fileMenu;
    QMenu* traversalMenu;
    QMenu* viewMenu;
    QMenu* helpMenu;

    QAction* open;
    QAction* randomGraph;
    QAction* exit;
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
    QAction* add(QMenu* menu, const QString& text, std::initializer_list<QKeySequence> keys,
                 void (TfrmMain::*handler)());

    TfrmMain& window_;
};
