#include "MainForm.h"

#include "AutoRun.h"
#include "CommandRunner.h"
#include "CommandState.h"
#include "DocumentCommands.h"
#include "ExplanationPanel.h"
#include "ExportCommands.h"
#include "FormFrame.h"
#include "FormGeometry.h"
#include "FormView.h"
#include "FormWording.h"
#include "GraphEditor.h"
#include "HelpWindow.h"
#include "ImageView.h"
#include "Language.h"
#include "Lesson.h"
#include "LevelColors.h"
#include "LinkWording.h"
#include "Navigation.h"
#include "Page.h"
#include "PredictionSession.h"
#include "ProgramIcons.h"
#include "PromptWording.h"
#include "Prompts.h"
#include "QuestionBox.h"
#include "StatusLine.h"
#include "StepWording.h"
#include "ViewOptions.h"
#include "WindowNotices.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

#include <chrono>

TfrmMain::TfrmMain(Prompts& prompts, QWidget* parent)
    : QMainWindow(parent)
    , lesson_(new Lesson(this))
    , prediction_(new PredictionSession(*lesson_, this))
    , autoRun_(new AutoRun(*lesson_, this))
    , options_(new ViewOptions(*lesson_, this))
{
    setObjectName(QStringLiteral("frmMain"));
    // Before any view is connected, so that each repaints in the new colours.
    connect(options_, &ViewOptions::changed, this, &TfrmMain::applyPalette);
    applyPalette();
    setAcceptDrops(true);
    setWindowIcon(WindowIcon());
    setFont(ProgramFont());

    form_ = new FormView(*lesson_, *autoRun_, *options_, *prediction_, this);
    setCentralWidget(new FormFrame(*form_, this));
    panel_ = new ExplanationPanel(*lesson_, *prediction_, *options_, FormGeometry::ClientSize.height(), this);
    addDockWidget(Qt::RightDockWidgetArea, panel_);
    statusLine_ = new StatusLine(*lesson_, *prediction_, this);
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->setSizeGripEnabled(false);
    notices_ = new WindowNotices(*statusBar(), *lesson_, *options_, this);
    zoom_ = new WindowZoom(*this, *form_, *panel_, *options_);
    createCommands(prompts);
    connectViews();
    retranslate();
    FormCreate();
    render();

    // The window is as large as the form and its frame; made larger or
    // smaller, the form follows it.
    layout()->activate();
    resize(sizeHint());
    layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QRect(QPoint(), sizeHint()).center());
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::createCommands(Prompts& prompts)
{
    runner_ = std::make_unique<CommandRunner>(prompts, *this);
    runner_->setFocusRule([this](bool byStudent) {
        // The student is put in the answer field while a question is open
        // (on "Ещё раз" after a wrong answer), else on the picture, where
        // every key of the window works.
        if (prediction_->choosing())
            panel_->questionBox->btnTryAgain->setFocus();
        else if (prediction_->questionOpen())
            panel_->questionBox->edtAnswer->setFocus();
        else if (byStudent)
            form_->im->setFocus();
    });
    documents_ = std::make_unique<DocumentCommands>(*lesson_, *prediction_, *runner_);
    navigation_ = std::make_unique<Navigation>(*lesson_, *prediction_, *autoRun_, *options_, *runner_);
    exports_ = std::make_unique<ExportCommands>(*lesson_, *prediction_, *options_, *autoRun_, *documents_,
                                                devicePixelRatioF());
    editor_ = new GraphEditor(*lesson_, *prediction_, *options_, *runner_, this);
    const WindowCommands window{
        .showHelp = [this] { showHelp(); },
        .about = [this] { btnHelpClick(); },
        .exit = [this] { btnExitClick(); },
        .copyLessonLink = [this] { notices_->sayUntilNext(LinkWording::copied(exports_->copyLessonLink())); },
        .setLanguage = [this](const QString& code) { setLanguage(code); },
        .selectedText = [this] { return panel_->selectedText(); },
    };
    actions_ = new MainActions(*menuBar(),
                               {*documents_, *navigation_, *editor_, *exports_, *options_, *prediction_, *runner_, window},
                               this);
}

void TfrmMain::connectViews()
{
    const auto on = [this](QPushButton* button, void (TfrmMain::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(form_->btnLoadFile, &TfrmMain::btnLoadFileClick);
    on(form_->btnRandom, &TfrmMain::btnRandomClick);
    on(form_->btnStep, &TfrmMain::btnStepClick);
    on(form_->btnAuto, &TfrmMain::btnAutoClick);
    on(form_->btnHelp, &TfrmMain::btnHelpClick);
    on(form_->btnExit, &TfrmMain::btnExitClick);
    connect(autoRun_, &AutoRun::tick, this, &TfrmMain::tmrAutoTimer);
    connect(form_->tbTime, &QSlider::valueChanged, this, &TfrmMain::tbTimeChange);
    connect(actions_, &MainActions::randomGraphAsked, this, &TfrmMain::btnRandomClick);
    connect(actions_, &MainActions::numberedRandomGraphAsked, this, [this] {
        runner_->run([this] { documents_->openNumberedRandom(form_->edtNumOfV->text(), form_->edtE->text()); });
    });
    connect(form_, &FormView::pictureClicked, this, &TfrmMain::clickPicture);
    connect(panel_, &ExplanationPanel::vertexClicked, this, &TfrmMain::clickPicture);
    connect(panel_, &ExplanationPanel::treeEdgeClicked, this, [this](int u, int v) {
        notices_->say(StepWording::treeEdge(lesson_->graph(), {u, v}));
    });
    connect(panel_, &ExplanationPanel::moveEdgeRequested, this,
            [this](int index, int delta) { runner_->run([=, this] { editor_->moveEdge(index, delta); }); });
    connect(form_, &FormView::stripClicked, this,
            [this](bool onHead) { runner_->run([=, this] { prediction_->answerStrip(onHead); }); });
    QuestionBox* box = panel_->questionBox;
    for (auto signal : {&QuestionBox::answerTyped, &QuestionBox::refusedKey})
        connect(box, signal, this,
                [this](const QString& text) { runner_->run([=, this] { prediction_->answerTyped(text); }); });
    connect(box->btnHeadLeaves, &QPushButton::clicked, this,
            [this] { runner_->run([this] { prediction_->answerHeadLeaves(); }); });
    connect(box->btnTryAgain, &QPushButton::clicked, this, [this] { runner_->run([this] { prediction_->tryAgain(); }); });
    connect(box->btnShowStep, &QPushButton::clicked, this, [this] { runner_->run([this] { prediction_->showStep(); }); });
    connect(editor_, &GraphEditor::notice, notices_, &WindowNotices::sayEdit);

    // Whatever changes, the commands and the panel follow.
    connect(lesson_, &Lesson::graphReplaced, this, &TfrmMain::render);
    connect(lesson_, &Lesson::moved, this, &TfrmMain::render);
    connect(lesson_, &Lesson::modifiedChanged, this, &QWidget::setWindowModified);
    connect(lesson_, &Lesson::titleChanged, this, &TfrmMain::showTitle);
    connect(lesson_, &Lesson::graphReplaced, this, &TfrmMain::showTitle);
    connect(prediction_, &PredictionSession::changed, this, &TfrmMain::render);
    connect(options_, &ViewOptions::changed, this, &TfrmMain::render);
    connect(options_, &ViewOptions::changed, zoom_, &WindowZoom::apply);
    connect(zoom_, &WindowZoom::capped, this,
            [this](qreal shown) { notices_->say(FormWording::zoomCapped(qRound(shown * 100))); });
    connect(autoRun_, &AutoRun::runningChanged, this, &TfrmMain::render);

    // Exit is the window's cancel button: Escape anywhere presses it, except
    // while edges are being edited, where it lets go of the picked vertex.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escapeKey->setContext(Qt::WindowShortcut);
    connect(escapeKey, &QShortcut::activated, this, &TfrmMain::escape);
}

void TfrmMain::render()
{
    const LessonFacts facts{
        .hasGraph = lesson_->hasGraph(),
        .finished = lesson_->finished(),
        .canStepBack = lesson_->history().canStepBack(),
        .timerRunning = autoRun_->running(),
        .questionOpen = prediction_->questionOpen() && !prediction_->choosing(),
        .predicting = prediction_->enabled(),
    };
    const CommandState commands = CommandsFor(facts);
    actions_->render(commands, facts.timerRunning);
    form_->showCommands(commands);
    panel_->setVisible(options_->panelShown());
}

void TfrmMain::retranslate()
{
    QGuiApplication::setApplicationDisplayName(FormWording::applicationTitle());
    showTitle();
    form_->retranslate();
    panel_->render();
    statusLine_->render();
    actions_->retranslate();
    actions_->showLanguage(Language::current());
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    zoom_->followResize(event->size());
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    zoom_->windowShown();
}

void TfrmMain::fitScreen()
{
    zoom_->fitScreen();
}

void TfrmMain::fillPage()
{
    zoom_->fillPage();
}

void TfrmMain::applyPalette()
{
    SetPalette(options_->distinctColours() ? Palette::Distinct : Palette::Original);
}

void TfrmMain::showTitle()
{
    // As desktop programs do: the graph's name, a star ("[*]") while it has
    // unsaved edits, and the program's name after a dash; with no graph the
    // program's name alone. The title is written whole here: the desktop
    // adds the name only to a title that lacks it, and would keep the old
    // language's name after a switch, as the graph's part had not changed.
    const QString program = FormWording::applicationTitle();
    const QString graph = lesson_->hasGraph() ? FormWording::graphTitle(lesson_->title()) : QString();
    const QString dash = QStringLiteral(" — ");
    setWindowTitle(graph.isEmpty() ? program : graph + QStringLiteral("[*]") + dash + program);
    // In a browser the tab shows it, as a window manager shows a title.
    Page::ShowTitle(graph.isEmpty() ? program : graph + dash + program);
}

void TfrmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TfrmMain::setLanguage(const QString& code)
{
    Language::apply(code);
    // The change reaches every window by a posted event: deliver it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TfrmMain::FormCreate()
{
    documents_->random().seed(static_cast<RandomEngine::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    form_->btnHelp->setText(QString());
}

void TfrmMain::btnLoadFileClick()
{
    runner_->run([this] { documents_->open(); });
}

void TfrmMain::btnRandomClick()
{
    runner_->run([this] { documents_->openRandom(form_->edtNumOfV->text(), form_->edtE->text()); });
}

void TfrmMain::btnStepClick()
{
    runner_->run([this] { navigation_->step(); });
}

void TfrmMain::btnAutoClick()
{
    runner_->run([this] { navigation_->toggleAuto(); });
}

void TfrmMain::tmrAutoTimer()
{
    runner_->run([this] { navigation_->tick(); }, false);
}

void TfrmMain::tbTimeChange(int position)
{
    autoRun_->setInterval(position);
}

void TfrmMain::btnHelpClick()
{
    runner_->prompts().showMessage(this, MessageIcon::Information, PromptWording::aboutCaption(),
                                   PromptWording::aboutText());
}

void TfrmMain::btnExitClick()
{
    // A page cannot close its own tab.
    if (Page::InBrowser()) {
        notices_->say(FormWording::closeTheTab());
        return;
    }
    // At once, unless there are unsaved edits and the student calls it off.
    if (close())
        QCoreApplication::exit(0);
}

void TfrmMain::Draw()
{
    form_->Draw();
}

void TfrmMain::DrawQueue()
{
    form_->DrawQueue();
}

void TfrmMain::openFile(const QByteArray& encodedName)
{
    runner_->run([this, encodedName] { documents_->openFile(encodedName); });
}

void TfrmMain::showHelp()
{
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
}

void TfrmMain::escape()
{
    if (options_->presenting())
        options_->setPresenting(false);
    else if (options_->edgeMode())
        runner_->run([this] { editor_->escape(); });
    else if (prediction_->questionOpen())
        return; // "not now": the question stays open, and so does the program
    else if (!navigation_->hidePath())
        form_->btnExit->click();
}

void TfrmMain::clickPicture(int vertex)
{
    runner_->run([this, vertex] {
        if (options_->edgeMode())
            editor_->clickVertex(vertex);
        else if (prediction_->questionOpen())
            prediction_->answerVertex(vertex);
        else if (!navigation_->showPathTo(vertex))
            notices_->say(vertex == 0 || lesson_->graph().StartVertex == 0
                              ? StepWording::pathHint(lesson_->graph().StartVertex != 0)
                              : StepWording::shortestPath(lesson_->graph(), vertex));
    });
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Answers given in prediction mode are not kept anywhere else. (On the
    // desktop the questions are answered before whenLessonMayGo returns.)
    bool mayClose = false;
    documents_->whenLessonMayGo([&mayClose] { mayClose = true; }, ScoreLoss::Close);
    if (mayClose) {
        autoRun_->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // A page is handed a dropped file's bytes without its name: there the
    // drop is taken only to say how a file is opened instead.
    if (event->mimeData()->hasUrls() || Page::InBrowser())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    if (Page::InBrowser()) {
        notices_->say(FormWording::dropInBrowser());
        return;
    }
    runner_->run([this, urls = event->mimeData()->urls()] { documents_->openDropped(urls); });
}
