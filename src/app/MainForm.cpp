#include "MainForm.h"

#include "BfsStepper.h"
#include "ErrorWording.h"
#include "ExplanationPanel.h"
#include "FormGeometry.h"
#include "GraphEditor.h"
#include "GraphFile.h"
#include "GraphPicture.h"
#include "HelpWindow.h"
#include "ImageView.h"
#include "Language.h"
#include "LevelColors.h"
#include "MainActions.h"
#include "PictureHints.h"
#include "PredictionMode.h"
#include "ProgramIcons.h"
#include "Prompts.h"
#include "QuestionBox.h"
#include "QueueStrip.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include <chrono>

using namespace FormGeometry;

TfrmMain::TfrmMain(Prompts& prompts, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
    , prompts_(prompts)
{
    setObjectName(QStringLiteral("frmMain"));
    setAcceptDrops(true);
    setWindowIcon(WindowIcon());
    setFont(ProgramFont());

    createForm();
    createControls();
    retranslateForm();
    connectHandlers();
    setFocusOrder();
    panel = new ExplanationPanel(ClientSize.height(), this);
    addDockWidget(Qt::RightDockWidgetArea, panel);
    editor_ = new GraphEditor(*this);
    actions_ = new MainActions(*this);
    prediction_ = new PredictionMode(*this, *panel->questionBox);
    im->onClick = [this](QPoint point) {
        const int vertex = VertexAt(point, graph().VertexCount, PictureSize);
        if (editor_->edgeMode())
            editor_->clickVertex(vertex);
        else if (prediction_->questionOpen())
            prediction_->answerVertexClick(vertex);
    };
    im->setOverlay([this](QPainter& painter) { paintPictureMarks(painter); });
    im2->onClick = [this](QPoint point) {
        if (prediction_->questionOpen())
            prediction_->answerStripClick(graph().QueueLength > 0 && point.x() < QueueCellWidth);
    };
    lblStatus = new QLabel(this);
    statusBar()->addWidget(lblStatus, 1);
    statusBar()->setSizeGripEnabled(false);
    FormCreate();
    updateCommands();

    // The window is as large as the form and its frame, and stays so.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::applicationTitle()
{
    return tr("Обход в ширину, диаметр графа, радиус каждой вершины");
}

void TfrmMain::handle(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        showError(error);
    }
}

void TfrmMain::showError(const std::exception& error)
{
    prompts_.showMessage(this, MessageIcon::Critical, applicationTitle(), ErrorWording::text(error) + '.');
}

void TfrmMain::setLanguage(const QString& code)
{
    Language::apply(code);
    // The change reaches every window by a posted event: deliver it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    actions_->showLanguage(Language::current());
}

void TfrmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && actions_) {
        retranslateForm();
        actions_->retranslate();
        panel->retranslate();
        updateCommands();
    }
    QMainWindow::changeEvent(event);
}

void TfrmMain::applySettings(const StoredSettings& settings)
{
    tbTime->setValue(settings.speed);
    edtNumOfV->setText(settings.vertexCount);
    edtE->setText(settings.density);
    lastFolder_ = settings.folder;
    lastFileName_ = settings.fileName;
    actions_->showPanel->setChecked(settings.panelShown);
    actions_->showHints->setChecked(settings.hintsShown);
    actions_->showLanguage(Language::current());
}

StoredSettings TfrmMain::currentSettings() const
{
    StoredSettings settings;
    settings.speed = tbTime->value();
    settings.vertexCount = edtNumOfV->text();
    settings.density = edtE->text();
    settings.folder = lastFolder_;
    settings.fileName = lastFileName_;
    settings.panelShown = actions_->showPanel->isChecked();
    settings.hintsShown = actions_->showHints->isChecked();
    settings.language = Language::current();
    return settings;
}

void TfrmMain::FormCreate()
{
    random_.seed(static_cast<RandomEngine::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    btnHelp->setText(QString());
}

void TfrmMain::escape()
{
    if (editor_->edgeMode())
        editor_->escape();
    else
        btnExit->click();
}

void TfrmMain::btnLoadFileClick()
{
    if (!maybeSave())
        return;
    const QString folder = !lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir() ? lastFolder_ : QDir::currentPath();
    const QString fileName = prompts_.chooseFileToOpen(this, folder, lastFileName_,
                                                       tr("Текстовые файлы (*.txt)"));
    if (fileName.isEmpty())
        return;
    lastFileName_ = QFileInfo(fileName).fileName();
    lastFolder_ = QFileInfo(fileName).absolutePath();
    loadAndShow(fileName);
}

void TfrmMain::setEdgeModeFromKeyboard(bool on)
{
    actions_->editEdges->setChecked(on);
}

void TfrmMain::paintPictureMarks(QPainter& painter)
{
    if (hintsShown_) {
        const int step = history_.step();
        PaintGraphHints(painter, graph(), step > 0 ? &history_.outcomeAt(step) : nullptr, PictureSize);
    }
    editor_->paintPick(painter);
}

void TfrmMain::btnRandomClick()
{
    if (!maybeSave())
        return;
    // Both fields are checked before anything changes.
    const auto vertexCount = VertexCountFromText(edtNumOfV->text().toStdString());
    if (!vertexCount) {
        prompts_.showMessage(this, MessageIcon::Warning, tr("Ошибка"),
                             tr("Неверно задано количество вершин! Максимум: %1 (от %2 до %1)")
                                 .arg(MaxVertices)
                                 .arg(MinRandomVertices));
        return;
    }
    const auto density = DensityFromText(edtE->text().toStdString());
    if (!density) {
        prompts_.showMessage(this, MessageIcon::Warning, tr("Ошибка"),
                             tr("Неверно задана плотность графа! (от 0 до %1)").arg(MaxDensity));
        return;
    }
    const std::filesystem::path file =
        GenerateRandomGraphFile(QFile::encodeName(QDir::currentPath()).toStdString(), *vertexCount, *density, random_);
    const QString name = QFile::decodeName(file.filename().c_str());
    loadAndShow(QDir::current().filePath(name));
    prompts_.showMessage(this, MessageIcon::Information, tr("ОК"),
                         tr("Файл \"%1\" успешно сгенерирован и загружен!").arg(name));
}

void TfrmMain::btnStepClick()
{
    if (!prediction_->holdsStep(true))
        revealStep();
}

void TfrmMain::revealStep()
{
    showStep(history_.stepForward());
}

void TfrmMain::showStep(const StepOutcome& outcome)
{
    if (outcome.Kind == StepKind::Start) {
        ClearCanvas(im->canvas(), Qt::white);
        lblNote->show();
    }
    if (outcome.RadiusRecorded)
        appendRadiusRow(outcome.Source, outcome.Radius);
    lblNote->setText(tr("Обход из вершины №%1").arg(graph().StartVertex));
    Draw();
    if (outcome.Kind == StepKind::Finish)
        showFinish(outcome);
    updateCommands();
}

void TfrmMain::showFinish(const StepOutcome& outcome)
{
    // Stepping ends here: the focus must not fall to the next button, where
    // the student's next Space would press it.
    if (btnStep->hasFocus() || btnAuto->hasFocus())
        im->setFocus();
    setSteppingEnabled(false);
    lblNote->setText(tr("Обход завершён!\nДиаметр графа: %1").arg(outcome.Diameter));
    if (tmrAuto->isActive())
        btnAutoClick();
}

void TfrmMain::btnAutoClick()
{
    if (tmrAuto->isActive())
        tmrAuto->stop();
    else
        tmrAuto->start();
    btnAuto->setText(tmrAuto->isActive() ? tr("Стоп") : tr("Авто"));
    updateCommands();
}

void TfrmMain::tmrAutoTimer()
{
    // In prediction mode the timer waits for each answer: it only paces
    // the questions and the steps they reveal.
    if (!prediction_->holdsStep(false))
        revealStep();
}

void TfrmMain::tbTimeChange(int position)
{
    lblms->setText(QStringLiteral("%1 ms").arg(position));
    placeLblms();
    // On a running timer this restarts the period.
    tmrAuto->setInterval(position);
}

void TfrmMain::btnHelpClick()
{
    prompts_.showMessage(this, MessageIcon::Information, tr("О программе"),
                         tr("Обход в ширину: радиус каждой вершины и диаметр графа.\n"
                            "Учебная программа, написана в 2026 году."));
}

void TfrmMain::btnExitClick()
{
    // At once, unless there are unsaved edits and the student calls it off.
    if (!maybeSave())
        return;
    setWindowModified(false);
    tmrAuto->stop();
    close();
    QCoreApplication::exit(0);
}

void TfrmMain::Draw()
{
    PaintGraph(im->canvas(), graph());
    im->update();
    DrawQueue();
}

void TfrmMain::DrawQueue()
{
    PaintQueue(im2->canvas(), graph());
    im2->update();
}

void TfrmMain::setSteppingEnabled(bool enabled)
{
    btnStep->setEnabled(enabled);
    btnAuto->setEnabled(enabled);
}

// Everything beside the form that follows the moment: the commands, the
// status bar and the panel.
void TfrmMain::updateCommands()
{
    if (!actions_ || !prediction_)
        return; // still being built
    actions_->update(history_, tmrAuto->isActive());
    actions_->headLeaves->setEnabled(prediction_->questionOpen());
    lblStatus->setText(statusText());
    panel->showMoment(history_);
    im->update();
    im2->update();
}

QString TfrmMain::statusText() const
{
    const QString mode = prediction_ && prediction_->enabled()
                             ? tr(" — Проверь себя: %1").arg(prediction_->scoreText())
                             : QString();
    if (!history_.hasGraph())
        return tr("Граф не загружен") + mode;
    const GraphState& state = graph();
    return tr("%1 — вершин: %2, рёбер: %3 — Шаг %4 из %5")
               .arg(graphName_)
               .arg(state.VertexCount)
               .arg(state.EdgeCount)
               .arg(history_.step())
               .arg(history_.totalSteps())
           + mode;
}

void TfrmMain::showPanelForQuestion()
{
    actions_->showPanel->setChecked(true);
    panel->tabs->setCurrentIndex(0);
}

void TfrmMain::setPredictionMode(bool on)
{
    if (on)
        showPanelForQuestion();
    prediction_->setEnabled(on);
    updateCommands();
}

void TfrmMain::setHintsShown(bool shown)
{
    hintsShown_ = shown;
    panel->showHints(shown);
    im->update();
    if (!shown) {
        im2->setOverlay({});
        return;
    }
    im2->setOverlay([this](QPainter& painter) {
        PaintQueueHints(painter, graph(), QueueStripSize, tr("голова"), tr("хвост"));
    });
}

void TfrmMain::showHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow(this);
    helpWindow->show();
    helpWindow->raise();
}
