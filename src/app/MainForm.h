#pragma once

#include "FileCommands.h"
#include "GraphFile.h"
#include "RandomGraph.h"
#include "Settings.h"
#include "StepHistory.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class ExplanationPanel;
class GraphEditor;
class HelpWindow;
class ImageView;
class MainActions;
class PredictionMode;
class Prompts;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class QTimer;

// The one window: the form with the pictures and the control panel in the
// middle, menus above, a status bar below. Its handlers drive the graph and
// traversal libraries and turn what they report into pictures, captions,
// grid rows, button states and the timer.
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(Prompts& prompts, QWidget* parent = nullptr);
    ~TfrmMain() override;

    static QString applicationTitle();

    // Handlers, as the controls call them.
    void FormCreate();
    void btnLoadFileClick();
    void btnRandomClick();
    void btnStepClick();
    void btnAutoClick();
    void tmrAutoTimer();
    void tbTimeChange(int position);
    void btnHelpClick();
    void btnExitClick();

    // Moves through the recorded traversal; each stops a running timer.
    void stepBack();
    void runToEndOfTraversal();
    void runToFinish();
    void goToTraversal();
    void restart();

    // Puts a graph on the screen as a load does: the traversal starts afresh.
    // `modified` marks a graph that differs from its file (or has none).
    void showGraph(const GraphText& text, const QString& name, bool modified);
    // Reads the file (all or nothing) and shows it under `name`, or under
    // the file's name.
    void loadAndShow(const QString& fileName, const QString& name = {});
    // Asks whether unsaved edits are saved first; false: call the command off.
    bool maybeSave();
    void graphSaved(const QString& name);
    const QString& graphName() const { return graphName_; }
    // Opens a dropped or named file as Открыть does, after asking to save.
    void openFile(const QString& fileName);

    void setEdgeModeFromKeyboard(bool on);

    // Switches the program's language; every text follows at once.
    void setLanguage(const QString& code);

    // What is remembered between runs.
    void applySettings(const StoredSettings& settings);
    StoredSettings currentSettings() const;

    // Shows the next step; in prediction mode, after the answer.
    void revealStep();
    void showPanelForQuestion();
    void setPredictionMode(bool on);

    // Marks over the pictures, off by default; the canvases stay as they are.
    void setHintsShown(bool shown);
    void showHelp();

    // Paints the graph onto its canvas (without clearing it), then the queue.
    void Draw();
    void DrawQueue();

    const GraphState& graph() const { return history_.state(); }
    const StepHistory& history() const { return history_; }
    RandomEngine& random() { return random_; }
    MainActions& actions() { return *actions_; }
    PredictionMode& prediction() { return *prediction_; }
    GraphEditor& editor() { return *editor_; }
    FileCommands& files() { return files_; }
    Prompts& prompts() { return prompts_; }

    // Everything beside the form that follows the moment: the commands, the
    // status bar and the panel.
    void updateCommands();

    // Runs a handler; an error it raises is shown in one error box.
    void handle(const std::function<void()>& command);
    void handle(void (TfrmMain::*handler)()) { handle([this, handler] { (this->*handler)(); }); }

    QWidget* form;
    ImageView* im;
    ImageView* im2;
    QLabel* lblNote;
    QTableWidget* Radiuses;
    QTimer* tmrAuto;
    QGroupBox* grbManagement;
    QPushButton* btnLoadFile;
    QPushButton* btnRandom;
    QLineEdit* edtNumOfV;
    QLabel* lblVNote;
    QLineEdit* edtE;
    QLabel* lblENote;
    QPushButton* btnStep;
    QPushButton* btnAuto;
    QSlider* tbTime;
    QLabel* lblms;
    QPushButton* btnHelp;
    QPushButton* btnExit;
    QLabel* lblStatus;
    ExplanationPanel* panel;
    HelpWindow* helpWindow = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createForm();
    void retranslateForm();
    void createControls();
    void createManagementPanel();
    void createTrackBar(QWidget* panel);
    void createRadiusGrid();
    void connectHandlers();
    void setFocusOrder();

    void showError(const std::exception& error);

    void paintPictureMarks(QPainter& painter);
    void escape();
    void showStep(const StepOutcome& outcome);
    void showFinish(const StepOutcome& outcome);
    void showMoment();
    void restoreCanvas();
    void jumpTo(int step);
    void stopTimer();
    void showRadiusRows();
    void clearRadiusRows();
    void appendRadiusRow(int vertex, int radius);
    void placeLblms();
    void setSteppingEnabled(bool enabled);
    QString statusText() const;

    Prompts& prompts_;
    StepHistory history_;
    RandomEngine random_;
    QString lastFileName_;
    QString lastFolder_;
    QString graphName_;
    QString noteAtLoad_;
    bool gridHasPlaceholderRow_ = true;
    MainActions* actions_ = nullptr;
    PredictionMode* prediction_ = nullptr;
    GraphEditor* editor_ = nullptr;
    FileCommands files_{*this};
    bool hintsShown_ = false;
};
