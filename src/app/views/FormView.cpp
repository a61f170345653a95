/*
 * Builds the form's controls and keeps two canvases, the graph picture and the queue strip, in
 * step with the lesson. Signals drive the display: a new graph clears the picture and draws it, a
 * move of one step paints just the difference, and a longer jump rebuilds picture and radius rows
 * from the history. Marks such as hints and paths are overlays painted above the canvas, so
 * changing them needs an update and no repainting of the canvas. Clicks are turned into signals
 * and the lesson is left alone. Controls must exist before the focus order, the texts and the
 * connections that use them.
 */
#include "FormView.h"

#include "AutoRun.h"
#include "CommandState.h"
#include "FormGeometry.h"
#include "FormWording.h"
#include "GraphPicture.h"
#include "ImageView.h"
#include "Lesson.h"
#include "LevelColors.h"
#include "MomentPicture.h"
#include "PictureHints.h"
#include "PredictionSession.h"
#include "ProgramIcons.h"
#include "QueueStrip.h"
#include "TraversalTree.h"
#include "ViewOptions.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>

namespace {

using namespace FormGeometry;

// Auto-default is switched off so that Enter inside a dialog does not press whichever button last
// had the focus. The text stays empty here because retranslate() sets the wording.
QPushButton* NewButton(QWidget* parent, QStyle::StandardPixmap picture, QRect geometry)
{
    auto* button = new QPushButton(BuiltInIcon(parent->style(), picture), QString(), parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLabel* NewLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* NewEdit(QWidget* parent, const QString& text, QRect geometry)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(geometry);
    return edit;
}

// The speed track bar keeps its own keys while it has the focus: there the
// arrows, the page keys, Home and End move the bar, not the traversal.
class SliderKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes Qt
    // deliver the key to the focused slider as an ordinary press, so a window shortcut on the same
    // key does not fire. Other keys pass through and still work as shortcuts.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
                event->accept();
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

FormView::FormView(const Lesson& lesson, const AutoRun& autoRun, const ViewOptions& options,
                   const PredictionSession& prediction, QWidget* parent)
    : QWidget(parent)
    , lesson_(lesson)
    , autoRun_(autoRun)
    , options_(options)
    , prediction_(prediction)
{
    setObjectName(QStringLiteral("form"));
    setFixedSize(ClientSize);
    // The background is drawn in the Window role, so that role is given the button colour.
    // FormFrame copies this palette for the room around the form.
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);

    createControls();
    setFocusOrder();
    retranslate();

    im->onClick = [this](QPoint point) {
        emit pictureClicked(VertexAt(point, lesson_.graph().VertexCount, PictureSize));
    };
    im->setOverlay([this](QPainter& painter) { paintPictureMarks(painter); });
    // True needs both a waiting vertex and a point inside the first cell; with an empty queue a
    // click there counts as elsewhere.
    im2->onClick = [this](QPoint point) {
        emit stripClicked(lesson_.graph().QueueLength > 0 && point.x() < QueueCellWidth);
    };
    connect(&lesson_, &Lesson::graphReplaced, this, &FormView::showGraphReplaced);
    connect(&lesson_, &Lesson::moved, this, &FormView::showMove);
    connect(&autoRun_, &AutoRun::runningChanged, this, [this] { btnAuto->setText(FormWording::autoButton(autoRun_.running())); });
    connect(&autoRun_, &AutoRun::intervalChanged, this, &FormView::showInterval);
    connect(&options_, &ViewOptions::changed, this, &FormView::showOptions);
    // The marks over the picture leave out what would answer an open question.
    connect(&prediction_, &PredictionSession::changed, im, qOverload<>(&QWidget::update));
}

void FormView::createControls()
{
    im = new ImageView(PictureSize, this);
    im->move(8, PictureTop);
    im2 = new ImageView(QueueStripSize, this);
    im2->move(8, QueueStripTop);

    // One pixel taller than 33, so that both lines of the finish caption fit.
    lblNote = NewLabel(this, QString(), QRect(493, 272, 241, 34));
    lblNote->setFont(ProgramFont(15, true));
    lblNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNote->hide();

    createRadiusGrid();
    // Both helpers must run before the naming loop below, which dereferences the pointers they
    // set.
    createManagementPanel();

    // Named as the handlers and the tests know them.
    for (auto [control, name] : {std::pair<QObject*, const char*>{im, "im"}, {im2, "im2"}, {lblNote, "lblNote"},
                                 {Radiuses, "Radiuses"}, {grbManagement, "grbManagement"},
                                 {btnLoadFile, "btnLoadFile"}, {btnRandom, "btnRandom"}, {edtNumOfV, "edtNumOfV"},
                                 {lblVNote, "lblVNote"}, {edtE, "edtE"}, {lblENote, "lblENote"}, {btnStep, "btnStep"},
                                 {btnAuto, "btnAuto"}, {tbTime, "tbTime"}, {lblms, "lblms"}, {btnHelp, "btnHelp"},
                                 {btnExit, "btnExit"}})
        control->setObjectName(QLatin1String(name));
}

// Every text of the form, set again when the language changes.
void FormView::retranslate()
{
    // The titles go in first, because the size hint below measures the key column's new text. The
    // two widths always add up to 147 at zoom 1: a hint of 60 gives 66 and 81, a hint of 72 gives
    // 72 and 75.
    Radiuses->setHorizontalHeaderLabels({tr("№ вершины"), tr("Радиус")});
    // 66 and 81, unless the key column's title needs a little more.
    const int keyWidth = std::max(qRound(66 * zoom_), Radiuses->horizontalHeader()->sectionSizeHint(0));
    Radiuses->setColumnWidth(0, keyWidth);
    Radiuses->setColumnWidth(1, qRound(147 * zoom_) - keyWidth);
    grbManagement->setTitle(tr("Панель управления"));
    btnLoadFile->setText(tr("Загрузить граф из файла"));
    btnRandom->setText(tr("Случайно"));
    lblVNote->setText(tr("вершин"));
    lblENote->setText(tr("% (плотность)"));
    btnStep->setText(tr("Шаг >>"));
    btnAuto->setText(FormWording::autoButton(autoRun_.running()));
    btnHelp->setToolTip(tr("О программе"));
    btnExit->setText(tr("Выход"));
    showNote();
    // The words for the queue's head and tail are fetched while the strip is painted, so a repaint
    // is enough to change their language.
    im2->update();
}

void FormView::createManagementPanel()
{
    grbManagement = new QGroupBox(this);
    grbManagement->setGeometry(496, 8, 233, 257);
    QWidget* panel = grbManagement;

    btnLoadFile = NewButton(panel, QStyle::SP_DialogOpenButton, QRect(16, 24, 201, 33));
    btnRandom = NewButton(panel, QStyle::SP_CustomBase, QRect(16, 56, 105, 41));
    // Replaces the style's icon that NewButton() put there.
    btnRandom->setIcon(DiceIcon());
    edtNumOfV = NewEdit(panel, QStringLiteral("20"), QRect(120, 56, 33, 21));
    lblVNote = NewLabel(panel, QString(), QRect(156, 59, 39, 13));
    edtE = NewEdit(panel, QStringLiteral("20"), QRect(120, 76, 33, 21));
    lblENote = NewLabel(panel, QString(), QRect(156, 80, 72, 13));

    btnStep = NewButton(panel, QStyle::SP_MediaSeekForward, QRect(16, 104, 201, 33));
    btnAuto = NewButton(panel, QStyle::SP_BrowserReload, QRect(16, 136, 201, 33));
    // Both stay disabled until showCommands() says that stepping is possible.
    btnStep->setEnabled(false);
    btnAuto->setEnabled(false);

    createTrackBar(panel);

    btnHelp = NewButton(panel, QStyle::SP_MessageBoxQuestion, QRect(56, 216, 33, 33));
    btnHelp->setText(QStringLiteral("?"));
    btnExit = NewButton(panel, QStyle::SP_DialogCancelButton, QRect(104, 216, 81, 33));
}

void FormView::createTrackBar(QWidget* panel)
{
    tbTime = new QSlider(Qt::Horizontal, panel);
    tbTime->setGeometry(16, 179, 153, 25);
    // The range has to precede setValue(): a new slider ends at 99 and would cut 1000 down to
    // that.
    tbTime->setRange(100, 5000);
    tbTime->setTickPosition(QSlider::TicksBelow);
    tbTime->setTickInterval(450);
    // Round values: 50 ms a key, 100 ms a click on the groove, and a drag
    // snaps to 50 ms before the value changes.
    tbTime->setSingleStep(SpeedKeyStep);
    tbTime->setPageStep(2 * SpeedKeyStep);
    tbTime->setValue(1000);
    // The signal arrives after the slider position has moved but before the value follows it, so a
    // position corrected here is the one the value takes. Adding half a step before the integer
    // division rounds to the nearest: with a step of 50, 1234 becomes 1259 / 50 = 25, hence 1250,
    // while 1220 becomes 1200.
    connect(tbTime, &QSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove)
            tbTime->setSliderPosition(
                (tbTime->sliderPosition() + SpeedKeyStep / 2) / SpeedKeyStep * SpeedKeyStep);
    });
    // The form owns the filter, which therefore lives as long as the slider it watches.
    tbTime->installEventFilter(new SliderKeys(this));
    lblms = new QLabel(QStringLiteral("1000 ms"), panel);
    lblms->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeLblms();
}

// Paints from the history instead of adding to what the canvas holds, so it suits a canvas whose
// earlier content is of no use.
void FormView::repaintPictures()
{
    PaintMoment(im->canvas(), lesson_.history());
    im->update();
    DrawQueue();
}

void FormView::setFocusOrder()
{
    // Each neighbouring pair is linked in turn, so the array reads in Tab order. This differs from
    // the order of creation, which Qt would otherwise follow.
    QWidget* order[] = {btnLoadFile, btnStep, btnAuto, btnHelp, btnExit, tbTime, btnRandom, edtNumOfV, edtE, Radiuses};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The picture takes the focus when stepping ends, so that the next Space
    // lands nowhere; it is never reached by Tab.
    im->setFocusPolicy(Qt::ClickFocus);
    im2->setFocusPolicy(Qt::NoFocus);
}

void FormView::Draw()
{
    // Paints over what the canvas already holds, so the canvas must show the previous step or have
    // just been cleared. The returned rectangle limits the screen update when no marks lie on top.
    const QRect painted = PaintStep(im->canvas(), lesson_.history());
    // Marks over the picture may move anywhere with a step.
    if (marksShown())
        im->update();
    else
        im->showPainted(painted);
    DrawQueue();
}

bool FormView::marksShown() const
{
    // Must cover each case in which paintPictureMarks() draws; a missed one would let Draw()
    // refresh too small an area and leave old marks on the screen. A picked vertex counts in edge
    // mode alone, and a path target of 0 means none.
    return options_.hintsShown() || options_.pathTarget() != 0 || (options_.edgeMode() && options_.picked() != 0);
}

void FormView::DrawQueue()
{
    PaintQueue(im2->canvas(), lesson_.graph());
    im2->update();
}

void FormView::showGraphReplaced()
{
    clearRadiusRows();
    // Draw() does not clear, so without this the old graph would remain under the new one.
    ClearCanvas(im->canvas(), Qt::black);
    Draw();
    showNote();
}

// One step forward or back paints only what that step changed; any other
// move paints the moment afresh.
void FormView::showMove(int from, int to)
{
    // Outcomes are numbered by the step that produced them. Going from 4 to 5 reads outcome 5 and
    // may add a row; going back from 5 to 4 reads outcome 5 again, through `from`, and removes
    // that same row. The grid thus matches the history without being rebuilt.
    if (to == from + 1) {
        const StepOutcome& outcome = lesson_.history().outcomeAt(to);
        if (outcome.RadiusRecorded)
            appendRadiusRow(outcome.Source, outcome.Radius);
        Draw();
    } else if (to == from - 1) {
        PaintStepBack(im->canvas(), lesson_.history());
        im->update();
        DrawQueue();
        if (lesson_.history().outcomeAt(from).RadiusRecorded)
            removeLastRadiusRow();
    } else {
        // Reached by jumps such as 2 to 7, where outcomes 3 to 7 may each have added a radius; the
        // rows are therefore collected again from step 1.
        PaintMoment(im->canvas(), lesson_.history());
        im->update();
        DrawQueue();
        showRadiusRows();
    }
    showNote();
}

void FormView::showNote()
{
    lblNote->setText(FormWording::note(lesson_.history()));
    // At step 0 nothing has happened yet, so the caption is hidden whatever its text.
    lblNote->setVisible(lesson_.step() > 0);
}

void FormView::showCommands(const CommandState& commands)
{
    // Stepping may end here: the focus must not fall to the next button,
    // where the student's next Space would press it.
    if ((btnStep->hasFocus() && !commands.step) || (btnAuto->hasFocus() && !commands.autoRun))
        im->setFocus();
    // Disabling comes after the focus check, since a button that is disabled loses the focus and
    // hasFocus() would then be false.
    btnStep->setEnabled(commands.step);
    btnAuto->setEnabled(commands.autoRun);
}

void FormView::showOptions()
{
    // The colours are part of the canvas, so a change of them needs a full repaint. The remembered
    // value spares that work when some other option changed.
    if (options_.distinctColours() != distinctColours_) {
        distinctColours_ = options_.distinctColours();
        PaintMoment(im->canvas(), lesson_.history());
        DrawQueue();
    }
    im->update();
    // The strip's overlay is removed when hints are off, whereas the picture's overlay stays
    // installed and reads the options each time it paints.
    im2->setOverlay(options_.hintsShown() ? ImageView::Overlay([this](QPainter& p) { paintStripMarks(p); })
                                          : ImageView::Overlay());
}

void FormView::showInterval(int milliseconds)
{
    lblms->setText(QStringLiteral("%1 ms").arg(milliseconds));
    // The width depends on the text, so the label is placed again after each change.
    placeLblms();
}

void FormView::paintPictureMarks(QPainter& painter)
{
    // The path is worked out from the graph at each paint, so it follows the current step without
    // being stored. Outside edge mode the picked vertex is passed as 0, which keeps an old choice
    // from being marked.
    PaintPictureMarks(painter, lesson_.history(), options_.hintsShown(), prediction_.nextStepHidden(),
                      options_.edgeMode() ? options_.picked() : 0, PictureSize,
                      TreePathTo(lesson_.graph(), options_.pathTarget()));
}

void FormView::paintStripMarks(QPainter& painter)
{
    PaintQueueHints(painter, lesson_.graph(), QueueStripSize, FormWording::queueHead(), FormWording::queueTail());
}

void FormView::placeLblms()
{
    // Right-aligned and as wide as its text: the right edge stays put.
    int width = lblms->fontMetrics().horizontalAdvance(lblms->text());
    if (zoom_ != 1) // drawn afresh, small or large text is not quite to scale
        width = std::max(width, lblms->sizeHint().width());
    // The rectangle has no width: scaling it moves just the right edge, and the measured text
    // width is then taken off to the left. If the edge lands at 200 and the text is 45 wide, the
    // label starts at 155.
    const QRect place = scaled(QRect(LblmsRightEdge, 184, 0, 13));
    lblms->setGeometry(place.x() - width, place.y(), width, place.height());
}
