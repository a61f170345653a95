#pragma once

#include "GraphState.h"
#include "RandomGraph.h"

#include <QString>
#include <QWidget>

class ImageView;
class Prompts;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class QTimer;

// The one window. Its handlers drive the graph and traversal libraries and
// turn what they report into pictures, captions, grid rows, button states
// and the timer.
class TfrmMain : public QWidget {
public:
    explicit TfrmMain(Prompts& prompts, QWidget* parent = nullptr);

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

    // Paints the graph onto its canvas (without clearing it), then the queue.
    void Draw();
    void DrawQueue();

    const GraphState& graph() const { return graph_; }
    RandomEngine& random() { return random_; }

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

private:
    void createControls();
    void createManagementPanel();
    void createRadiusGrid();
    void connectHandlers();
    void setFocusOrder();

    // The one place where a handler's error is caught and shown.
    void handle(void (TfrmMain::*handler)());
    void showError(const std::exception& error);
    void showMessage(int icon, const QString& caption, const QString& text);

    void loadAndShow(const QString& fileName);
    void clearRadiusRows();
    void appendRadiusRow(int vertex, int radius);
    void placeLblms();
    void setSteppingEnabled(bool enabled);

    Prompts& prompts_;
    GraphState graph_;
    RandomEngine random_;
    QString lastFileName_;
    bool gridHasPlaceholderRow_ = true;
};
