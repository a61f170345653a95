#pragma once

#include <QFont>
#include <QWidget>

#include <vector>

class AutoRun;
class ImageView;
class Lesson;
class PredictionSession;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class ViewOptions;
struct CommandState;

// The form: the two pictures, the control panel, the caption and the radius
// grid, each control at its place and under its name. It shows the lesson
// and never changes it: a click on a picture or a control is passed on.
class FormView : public QWidget {
    Q_OBJECT

public:
    FormView(const Lesson& lesson, const AutoRun& autoRun, const ViewOptions& options, const PredictionSession& prediction,
             QWidget* parent);

    // Paints the graph onto its canvas (without clearing it), then the queue.
    void Draw();
    void DrawQueue();

    void showCommands(const CommandState& commands);

    // Every control, its text and both pictures that much larger (1 is the
    // form as it always was); the pictures are painted afresh at that size.
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }
    // For a classroom screen: the picture as large as the area allows, the
    // queue strip and the caption under it, and nothing else; setZoom
    // brings the form back.
    void present(QSize area);
    void retranslate();

    ImageView* im;
    ImageView* im2;
    QLabel* lblNote;
    QTableWidget* Radiuses;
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

signals:
    // A click on the graph picture: the vertex, or 0 beside every vertex.
    void pictureClicked(int vertex);
    // A click on the queue strip: on its head cell or elsewhere.
    void stripClicked(bool onHead);

private:
    // The colours the canvases were painted in.
    bool distinctColours_ = false;
    qreal zoom_ = 1;
    // Each control's place and font at 100 %, kept at the first zoom.
    struct Placed {
        QWidget* control;
        QRect geometry;
        QFont font;
    };
    std::vector<Placed> placed_;
    QSize presentation_; // the area while presenting, else empty
    QRect scaled(QRect rect) const;
    void rememberPlaces();
    void repaintPictures();

    void createControls();
    void createManagementPanel();
    void createTrackBar(QWidget* panel);
    void createRadiusGrid();
    void setFocusOrder();

    void showGraphReplaced();
    void showMove(int from, int to);
    void showNote();
    void showOptions();
    void showInterval(int milliseconds);
    void showRadiusRows();
    void clearRadiusRows();
    void appendRadiusRow(int vertex, int radius);
    void removeLastRadiusRow();
    void placeLblms();
    void paintPictureMarks(QPainter& painter);
    // Whether paintPictureMarks() draws anything.
    bool marksShown() const;
    void paintStripMarks(QPainter& painter);

    const Lesson& lesson_;
    const AutoRun& autoRun_;
    const ViewOptions& options_;
    const PredictionSession& prediction_;
    bool gridHasPlaceholderRow_ = true;
};
