// The form itself: its controls at their places, their words, the focus
// order and the wiring of the controls to the handlers.
#include "MainForm.h"

#include "FormGeometry.h"
#include "ImageView.h"
#include "LevelColors.h"
#include "ProgramIcons.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

namespace {

using namespace FormGeometry;

QPushButton* NewButton(QWidget* parent, const QString& text, QStyle::StandardPixmap picture, QRect geometry)
{
    auto* button = new QPushButton(parent->style()->standardIcon(picture), text, parent);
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

} // namespace

void TfrmMain::createForm()
{
    form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(ClientSize);
    QPalette buttonFace = form->palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    form->setPalette(buttonFace);
    form->setAutoFillBackground(true);
    setCentralWidget(form);
}

void TfrmMain::createControls()
{
    im = new ImageView(PictureSize, form);
    im->move(8, 8);
    im2 = new ImageView(QueueStripSize, form);
    im2->move(8, 496);

    // One pixel taller than 33, so that both lines of the finish caption fit.
    lblNote = NewLabel(form, tr("Обход из вершины №%1").arg(1), QRect(493, 272, 241, 34));
    lblNote->setFont(ProgramFont(15, true));
    lblNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNote->hide();

    createRadiusGrid();

    tmrAuto = new QTimer(this);
    tmrAuto->setInterval(1000);

    createManagementPanel();

    // Named as the handlers and the tests know them.
    for (auto [control, name] : {std::pair<QObject*, const char*>{im, "im"}, {im2, "im2"}, {lblNote, "lblNote"},
                                 {Radiuses, "Radiuses"}, {tmrAuto, "tmrAuto"}, {grbManagement, "grbManagement"},
                                 {btnLoadFile, "btnLoadFile"}, {btnRandom, "btnRandom"}, {edtNumOfV, "edtNumOfV"},
                                 {lblVNote, "lblVNote"}, {edtE, "edtE"}, {lblENote, "lblENote"}, {btnStep, "btnStep"},
                                 {btnAuto, "btnAuto"}, {tbTime, "tbTime"}, {lblms, "lblms"}, {btnHelp, "btnHelp"},
                                 {btnExit, "btnExit"}})
        control->setObjectName(QLatin1String(name));
}

// Every fixed text of the form, set again when the language changes.
void TfrmMain::retranslateForm()
{
    // "[*]" is where the title shows a star while the graph has unsaved edits.
    setWindowTitle(applicationTitle() + QStringLiteral("[*]"));
    Radiuses->setHorizontalHeaderLabels({tr("№ вершины"), tr("Радиус")});
    // 66 and 81, unless the key column's title needs a little more.
    const int keyWidth = std::max(66, Radiuses->horizontalHeader()->sectionSizeHint(0));
    Radiuses->setColumnWidth(0, keyWidth);
    Radiuses->setColumnWidth(1, 147 - keyWidth);
    grbManagement->setTitle(tr("Панель управления"));
    btnLoadFile->setText(tr("Загрузить граф из файла"));
    btnRandom->setText(tr("Случайно"));
    lblVNote->setText(tr("вершин"));
    lblENote->setText(tr("% (плотность)"));
    btnStep->setText(tr("Шаг >>"));
    btnAuto->setText(tmrAuto->isActive() ? tr("Стоп") : tr("Авто"));
    btnHelp->setToolTip(tr("О программе"));
    btnExit->setText(tr("Выход"));
    if (history_.step() == 0) {
        // Hidden until the first step; its words must be current all the same.
        lblNote->setText(tr("Обход из вершины №%1").arg(1));
        noteAtLoad_ = lblNote->text();
    } else {
        lblNote->setText(history_.finished() ? tr("Обход завершён!\nДиаметр графа: %1")
                                                   .arg(history_.outcomeAt(history_.step()).Diameter)
                                             : tr("Обход из вершины №%1").arg(graph().StartVertex));
    }
}

void TfrmMain::createRadiusGrid()
{
    Radiuses = new QTableWidget(1, 2, form);
    Radiuses->setGeometry(536, 312, 153, 177);
    Radiuses->verticalHeader()->hide();
    Radiuses->verticalHeader()->setDefaultSectionSize(18);
    Radiuses->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Radiuses->horizontalHeader()->setStretchLastSection(true);
    Radiuses->horizontalHeader()->setHighlightSections(false);
    Radiuses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Radiuses->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Radiuses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Radiuses->setSelectionMode(QAbstractItemView::SingleSelection);
    Radiuses->setShowGrid(true);
    Radiuses->setTabKeyNavigation(false); // Tab leaves the grid, as everywhere else
    clearRadiusRows();
}

void TfrmMain::createManagementPanel()
{
    grbManagement = new QGroupBox(form);
    grbManagement->setGeometry(496, 8, 233, 257);
    QWidget* panel = grbManagement;

    btnLoadFile = NewButton(panel, QString(), QStyle::SP_DialogOpenButton, QRect(16, 24, 201, 33));
    btnRandom = NewButton(panel, QString(), QStyle::SP_CustomBase, QRect(16, 56, 105, 41));
    btnRandom->setIcon(DiceIcon());
    edtNumOfV = NewEdit(panel, QStringLiteral("20"), QRect(120, 56, 33, 21));
    lblVNote = NewLabel(panel, QString(), QRect(156, 59, 39, 13));
    edtE = NewEdit(panel, QStringLiteral("20"), QRect(120, 76, 33, 21));
    lblENote = NewLabel(panel, QString(), QRect(156, 80, 72, 13));

    btnStep = NewButton(panel, QString(), QStyle::SP_MediaSeekForward, QRect(16, 104, 201, 33));
    btnAuto = NewButton(panel, QString(), QStyle::SP_BrowserReload, QRect(16, 136, 201, 33));
    setSteppingEnabled(false);

    createTrackBar(panel);

    btnHelp = NewButton(panel, QStringLiteral("?"), QStyle::SP_MessageBoxQuestion, QRect(56, 216, 33, 33));
    btnExit = NewButton(panel, QString(), QStyle::SP_DialogCancelButton, QRect(104, 216, 81, 33));
}

void TfrmMain::createTrackBar(QWidget* panel)
{
    tbTime = new QSlider(Qt::Horizontal, panel);
    tbTime->setGeometry(16, 179, 153, 25);
    tbTime->setRange(100, 5000);
    tbTime->setTickPosition(QSlider::TicksBelow);
    tbTime->setTickInterval(450);
    // Round values: 50 ms a key, 100 ms a click on the groove, and a drag
    // snaps to 50 ms before the value changes.
    tbTime->setSingleStep(SpeedKeyStep);
    tbTime->setPageStep(2 * SpeedKeyStep);
    tbTime->setValue(1000);
    connect(tbTime, &QSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove)
            tbTime->setSliderPosition(
                (tbTime->sliderPosition() + SpeedKeyStep / 2) / SpeedKeyStep * SpeedKeyStep);
    });
    lblms = new QLabel(QStringLiteral("1000 ms"), panel);
    lblms->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeLblms();
}

void TfrmMain::connectHandlers()
{
    const auto on = [this](QPushButton* button, void (TfrmMain::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { handle(handler); });
    };
    on(btnLoadFile, &TfrmMain::btnLoadFileClick);
    on(btnRandom, &TfrmMain::btnRandomClick);
    on(btnStep, &TfrmMain::btnStepClick);
    on(btnAuto, &TfrmMain::btnAutoClick);
    on(btnHelp, &TfrmMain::btnHelpClick);
    on(btnExit, &TfrmMain::btnExitClick);
    connect(tmrAuto, &QTimer::timeout, this, [this] { handle(&TfrmMain::tmrAutoTimer); });
    connect(tbTime, &QSlider::valueChanged, this, &TfrmMain::tbTimeChange);
    // Exit is the window's cancel button: Escape anywhere presses it, except
    // while edges are being edited, where it lets go of the picked vertex.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escapeKey->setContext(Qt::WindowShortcut);
    connect(escapeKey, &QShortcut::activated, this, &TfrmMain::escape);
}

void TfrmMain::setFocusOrder()
{
    const QWidget* order[] = {btnLoadFile, btnStep, btnAuto, btnHelp, btnExit, tbTime, btnRandom,
                              edtNumOfV,   edtE,    Radiuses};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    // The picture takes the focus when stepping ends, so that the next Space
    // lands nowhere; it is never reached by Tab.
    im->setFocusPolicy(Qt::ClickFocus);
    im2->setFocusPolicy(Qt::NoFocus);
}

void TfrmMain::clearRadiusRows()
{
    // An empty grid still shows one empty row, which the first appended
    // row then takes over.
    Radiuses->setRowCount(1);
    for (int column = 0; column < 2; ++column)
        Radiuses->setItem(0, column, new QTableWidgetItem());
    gridHasPlaceholderRow_ = true;
}

void TfrmMain::appendRadiusRow(int vertex, int radius)
{
    int row = Radiuses->rowCount();
    if (gridHasPlaceholderRow_)
        row = 0;
    else
        Radiuses->insertRow(row);
    gridHasPlaceholderRow_ = false;

    auto* key = new QTableWidgetItem(QString::number(vertex));
    // The key column looks like the grid's fixed column.
    key->setBackground(palette().color(QPalette::Button));
    key->setFlags(Qt::ItemIsEnabled);
    Radiuses->setItem(row, 0, key);
    Radiuses->setItem(row, 1, new QTableWidgetItem(QString::number(radius)));
    Radiuses->scrollToItem(key);
}

void TfrmMain::placeLblms()
{
    // Right-aligned and as wide as its text: the right edge stays put.
    const int width = lblms->fontMetrics().horizontalAdvance(lblms->text());
    lblms->setGeometry(LblmsRightEdge - width, 184, width, 13);
}
