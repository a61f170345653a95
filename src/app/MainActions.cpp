/*
 * Builds the menu bar once with entries that have no text, then sets the texts in a separate pass
 * that a language change can repeat. Commands made by add() run through the window's handle(); the
 * checkable entries, the languages and headLeaves are connected directly. After that, update()
 * switches entries on and off from the history and the timer, and the timer's state is kept so
 * that both passes name the Auto entry alike.
 */
#include "MainActions.h"

#include "ExplanationPanel.h"
#include "FileCommands.h"
#include "GraphEditor.h"
#include "MainForm.h"
#include "PredictionMode.h"
#include "StepHistory.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSlider>

namespace {

// The speed track bar keeps its own keys while it has the focus: there the
// arrows, the page keys, Home and End move the bar, not the traversal.
class SliderKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends this event to the focused widget before it tries the shortcuts. Accepting it
        // makes the key arrive as an ordinary key press, so Right moves the bar instead of making
        // a step. Keys not listed, such as Space, still reach their shortcuts.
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

MainActions::MainActions(TfrmMain& window)
    : QObject(&window)
    , window_(window)
{
    createFileMenu();
    createEditMenu();
    createTraversalMenu();
    createViewMenu();
    helpMenu = window.menuBar()->addMenu(QString());
    help = add(helpMenu, {QKeySequence(Qt::Key_F1)}, &TfrmMain::showHelp);
    about = add(helpMenu, {}, &TfrmMain::btnHelpClick);
    // Has to come after all the menus are made, since it uses nearly every menu and action
    // pointer.
    retranslate();

    // Edit fields keep their keys by themselves (Space, the arrows, Home).
    window.tbTime->installEventFilter(new SliderKeys(this));
}

void MainActions::createFileMenu()
{
    fileMenu = window_.menuBar()->addMenu(QString());
    open = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_O)}, &TfrmMain::btnLoadFileClick);
    examplesMenu = fileMenu->addMenu(QString());
    // The entries are added in the order of the list, and retranslate() relies on that order to
    // find them again. The lambda copies the file pointer, not the example, because the list is
    // gone after the loop; the name itself must therefore outlive the list.
    for (const ExampleGraph& example : ExampleGraphs::all())
        add(examplesMenu, {}, [this, file = example.file] { window_.files().openExample(file); });
    randomGraph = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_R)}, &TfrmMain::btnRandomClick);
    fileMenu->addSeparator();
    saveGraph = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { window_.files().saveGraphAs(); });
    savePicture = add(fileMenu, {}, [this] { window_.files().savePicture(false); });
    savePictureWithQueue = add(fileMenu, {}, [this] { window_.files().savePicture(true); });
    saveProtocol = add(fileMenu, {}, [this] { window_.files().saveProtocol(); });
    fileMenu->addSeparator();
    exit = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TfrmMain::btnExitClick);
}

void MainActions::createEditMenu()
{
    editMenu = window_.menuBar()->addMenu(QString());
    newGraph = add(editMenu, {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { window_.editor().newGraph(); });
    // Made without add() because the command needs the new check state. The toggled signal also
    // comes when code changes the check mark, so the mode follows the mark however it was changed.
    editEdges = editMenu->addAction(QString());
    editEdges->setShortcut(QKeySequence(Qt::Key_E));
    editEdges->setCheckable(true);
    connect(editEdges, &QAction::toggled, &window_, [this](bool on) { window_.editor().setEdgeMode(on); });
    addVertex = add(editMenu, {}, [this] { window_.editor().addVertex(); });
    removeVertex = add(editMenu, {}, [this] { window_.editor().removeLastVertex(); });
    editMenu->addSeparator();
    copyPicture = add(editMenu, {QKeySequence(Qt::CTRL | Qt::Key_C)}, [this] { window_.files().copyPicture(); });
}

void MainActions::createTraversalMenu()
{
    traversalMenu = window_.menuBar()->addMenu(QString());
    // Both keys make a step; the first in the list is the one the menu shows.
    step = add(traversalMenu, {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Right)}, &TfrmMain::btnStepClick);
    stepBack = add(traversalMenu, {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Backspace)},
                   &TfrmMain::stepBack);
    autoRun = add(traversalMenu, {QKeySequence(Qt::Key_A)}, &TfrmMain::btnAutoClick);
    traversalMenu->addSeparator();
    toEndOfTraversal = add(traversalMenu, {QKeySequence(Qt::Key_End)}, &TfrmMain::runToEndOfTraversal);
    toFinish = add(traversalMenu, {QKeySequence(Qt::CTRL | Qt::Key_End)}, &TfrmMain::runToFinish);
    goToTraversal = add(traversalMenu, {QKeySequence(Qt::Key_G)}, &TfrmMain::goToTraversal);
    restart = add(traversalMenu, {QKeySequence(Qt::Key_Home)}, &TfrmMain::restart);
    traversalMenu->addSeparator();
    predict = traversalMenu->addAction(QString());
    predict->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    predict->setCheckable(true);
    connect(predict, &QAction::toggled, &window_, &TfrmMain::setPredictionMode);
    headLeaves = traversalMenu->addAction(QString());
    headLeaves->setShortcut(QKeySequence(Qt::Key_Q));
    // Starts disabled, and update() leaves it as it is.
    headLeaves->setEnabled(false);
    connect(headLeaves, &QAction::triggered, &window_, [this] { window_.prediction().answerHeadLeaves(); });
}

void MainActions::createViewMenu()
{
    viewMenu = window_.menuBar()->addMenu(QString());
    // The panel cannot be closed by itself (it has no title bar), so the
    // entry shows and hides it rather than closing it.
    showPanel = viewMenu->addAction(QString());
    showPanel->setCheckable(true);
    // Checked before the connection is made, so building the menu does not itself call setVisible
    // on the panel. The panel must already exist at this point.
    showPanel->setChecked(true);
    connect(showPanel, &QAction::toggled, window_.panel, &QWidget::setVisible);
    showHints = viewMenu->addAction(QString());
    showHints->setCheckable(true);
    connect(showHints, &QAction::toggled, &window_, &TfrmMain::setHintsShown);

    // Each language by its own name, whatever the language now.
    languageMenu = viewMenu->addMenu(QStringLiteral("Язык / Language"));
    // An action group is exclusive by default, so choosing one language unchecks the other.
    auto* languages = new QActionGroup(this);
    for (const auto& [code, name] : {std::pair{"ru", "Русский"}, std::pair{"en", "English"}}) {
        QAction* language = languageMenu->addAction(QString::fromUtf8(name));
        language->setCheckable(true);
        // The code is kept in the action: the handler below reads it to switch, and showLanguage()
        // compares it to find the entry to check.
        language->setData(QString::fromLatin1(code));
        languages->addAction(language);
        // Uses triggered, not toggled: it comes from the user's choice but not from setChecked(),
        // so showLanguage() can move the mark without switching the language again.
        connect(language, &QAction::triggered, &window_,
                [this, language] { window_.setLanguage(language->data().toString()); });
    }
}

// Every text of the menus, set again when the language changes.
void MainActions::retranslate()
{
    fileMenu->setTitle(tr("&Файл"));
    open->setText(tr("&Открыть граф…"));
    examplesMenu->setTitle(tr("&Примеры"));
    const auto examples = ExampleGraphs::all();
    // Titles are matched to entries by position alone, so the examples menu must hold nothing but
    // the examples, in the same order as the list. An entry put before them would shift every
    // title by one.
    for (std::size_t i = 0; i < examples.size(); ++i)
        examplesMenu->actions().at(int(i))->setText(examples[i].title);
    randomGraph->setText(tr("&Случайный граф"));
    saveGraph->setText(tr("Сохранить &граф как…"));
    savePicture->setText(tr("Сохранить &рисунок…"));
    savePictureWithQueue->setText(tr("Сохранить рисунок с &очередью…"));
    saveProtocol->setText(tr("Сохранить п&ротокол…"));
    exit->setText(tr("В&ыход"));

    editMenu->setTitle(tr("&Правка"));
    newGraph->setText(tr("&Новый граф…"));
    editEdges->setText(tr("&Рёбра"));
    addVertex->setText(tr("&Добавить вершину"));
    removeVertex->setText(tr("&Удалить последнюю вершину"));
    copyPicture->setText(tr("&Копировать рисунок"));

    traversalMenu->setTitle(tr("&Обход"));
    step->setText(tr("&Шаг"));
    stepBack->setText(tr("Шаг &назад"));
    // Uses the state remembered by update(), so a language change while the timer runs still
    // leaves the entry reading as Stop.
    autoRun->setText(timerRunning_ ? tr("&Стоп") : tr("&Авто"));
    toEndOfTraversal->setText(tr("До конца этого &обхода"));
    toFinish->setText(tr("До &конца"));
    goToTraversal->setText(tr("&Перейти к обходу из вершины…"));
    restart->setText(tr("&Заново"));
    predict->setText(tr("Проверь &себя"));
    headLeaves->setText(tr("Голова &уходит из очереди"));

    viewMenu->setTitle(tr("&Вид"));
    showPanel->setText(tr("&Пояснения"));
    showHints->setText(tr("Подсказки на &рисунке"));

    helpMenu->setTitle(tr("&Справка"));
    help->setText(tr("&Как пользоваться"));
    about->setText(tr("&О программе"));
}

void MainActions::showLanguage(const QString& code)
{
    for (QAction* language : languageMenu->actions())
        language->setChecked(language->data().toString() == code);
}

QAction* MainActions::add(QMenu* menu, std::initializer_list<QKeySequence> keys, void (TfrmMain::*handler)())
{
    // Wraps the member function in a plain callable and passes it to the other overload, so both
    // kinds of command are set up in one place.
    return add(menu, keys, [window = &window_, handler] { (window->*handler)(); });
}

QAction* MainActions::add(QMenu* menu, std::initializer_list<QKeySequence> keys, std::function<void()> command)
{
    QAction* action = menu->addAction(QString());
    // An empty list gives the action no shortcut.
    action->setShortcuts(QList<QKeySequence>(keys));
    // The window is the connection's context, so the connection ends with it. The command is
    // stored in the connection and handed to handle() at each trigger, not called directly.
    connect(action, &QAction::triggered, &window_,
            [window = &window_, command = std::move(command)] { window->handle(command); });
    return action;
}

void MainActions::update(const StepHistory& history, bool timerRunning)
{
    const bool loaded = history.hasGraph();
    const bool canGoOn = loaded && !history.finished();
    step->setEnabled(canGoOn);
    // Auto stays enabled while the timer runs even if no step is left, since the same entry stops
    // it. With a finished history and a running timer, Step is off but this one is on and reads as
    // Stop.
    autoRun->setEnabled(canGoOn || timerRunning);
    timerRunning_ = timerRunning;
    autoRun->setText(timerRunning ? tr("&Стоп") : tr("&Авто"));
    toEndOfTraversal->setEnabled(canGoOn);
    toFinish->setEnabled(canGoOn);
    stepBack->setEnabled(history.canStepBack());
    // These need only a loaded graph, finished or not. Open, the random graph, the examples and
    // the new graph are not touched here, so a graph can be brought in when there is none.
    for (QAction* action : {saveGraph, savePicture, savePictureWithQueue, saveProtocol, editEdges, addVertex,
                            removeVertex, copyPicture})
        action->setEnabled(loaded);
    // Same condition as for the step back: at the very beginning there is nothing to return from.
    restart->setEnabled(history.canStepBack());
    goToTraversal->setEnabled(loaded);
}
