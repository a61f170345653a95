#include "MainActions.h"

#include "ExplanationPanel.h"
#include "FileCommands.h"
#include "GraphEditor.h"
#include "MainForm.h"
#include "PredictionMode.h"
#include "StepHistory.h"

#include <QAction>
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
    QMenuBar* bar = window.menuBar();
    createFileMenu();
    createEditMenu();

    traversalMenu = bar->addMenu(QStringLiteral("&Обход"));
    step = add(traversalMenu, QStringLiteral("&Шаг"), {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Right)},
               &TfrmMain::btnStepClick);
    stepBack = add(traversalMenu, QStringLiteral("Шаг &назад"),
                   {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Backspace)}, &TfrmMain::stepBack);
    autoRun = add(traversalMenu, QStringLiteral("&Авто"), {QKeySequence(Qt::Key_A)}, &TfrmMain::btnAutoClick);
    traversalMenu->addSeparator();
    toEndOfTraversal = add(traversalMenu, QStringLiteral("До конца этого &обхода"), {QKeySequence(Qt::Key_End)},
                           &TfrmMain::runToEndOfTraversal);
    toFinish = add(traversalMenu, QStringLiteral("До &конца"), {QKeySequence(Qt::CTRL | Qt::Key_End)},
                   &TfrmMain::runToFinish);
    goToTraversal = add(traversalMenu, QStringLiteral("&Перейти к обходу из вершины…"), {QKeySequence(Qt::Key_G)},
                        &TfrmMain::goToTraversal);
    restart = add(traversalMenu, QStringLiteral("&Заново"), {QKeySequence(Qt::Key_Home)}, &TfrmMain::restart);
    traversalMenu->addSeparator();
    predict = traversalMenu->addAction(QStringLiteral("Проверь &себя"));
    predict->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    predict->setCheckable(true);
    connect(predict, &QAction::toggled, &window, &TfrmMain::setPredictionMode);
    headLeaves = traversalMenu->addAction(QStringLiteral("Голова &уходит из очереди"));
    headLeaves->setShortcut(QKeySequence(Qt::Key_Q));
    headLeaves->setEnabled(false);
    connect(headLeaves, &QAction::triggered, &window, [&window] { window.prediction().answerHeadLeaves(); });

    viewMenu = bar->addMenu(QStringLiteral("&Вид"));
    // The panel cannot be closed by itself (it has no title bar), so the
    // entry shows and hides it rather than closing it.
    showPanel = viewMenu->addAction(QStringLiteral("&Пояснения"));
    showPanel->setCheckable(true);
    showPanel->setChecked(true);
    connect(showPanel, &QAction::toggled, window.panel, &QWidget::setVisible);
    showHints = viewMenu->addAction(QStringLiteral("Подсказки на &рисунке"));
    showHints->setCheckable(true);
    connect(showHints, &QAction::toggled, &window, &TfrmMain::setHintsShown);

    helpMenu = bar->addMenu(QStringLiteral("&Справка"));
    help = add(helpMenu, QStringLiteral("&Как пользоваться"), {QKeySequence(Qt::Key_F1)}, &TfrmMain::showHelp);
    about = add(helpMenu, QStringLiteral("&О программе"), {}, &TfrmMain::btnHelpClick);

    // Edit fields keep their keys by themselves (Space, the arrows, Home).
    window.tbTime->installEventFilter(new SliderKeys(this));
}

void MainActions::createFileMenu()
{
    fileMenu = window_.menuBar()->addMenu(QStringLiteral("&Файл"));
    open = add(fileMenu, QStringLiteral("&Открыть граф…"), {QKeySequence(Qt::CTRL | Qt::Key_O)},
               &TfrmMain::btnLoadFileClick);
    examplesMenu = fileMenu->addMenu(QStringLiteral("&Примеры"));
    for (const ExampleGraph& example : ExampleGraphs::all())
        add(examplesMenu, example.title, {}, [this, example] { window_.files().openExample(example); });
    randomGraph = add(fileMenu, QStringLiteral("&Случайный граф"), {QKeySequence(Qt::CTRL | Qt::Key_R)},
                      &TfrmMain::btnRandomClick);
    fileMenu->addSeparator();
    saveGraph = add(fileMenu, QStringLiteral("Сохранить &граф как…"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                    [this] { window_.files().saveGraphAs(); });
    savePicture = add(fileMenu, QStringLiteral("Сохранить &рисунок…"), {},
                      [this] { window_.files().savePicture(false); });
    savePictureWithQueue = add(fileMenu, QStringLiteral("Сохранить рисунок с &очередью…"), {},
                               [this] { window_.files().savePicture(true); });
    saveProtocol = add(fileMenu, QStringLiteral("Сохранить п&ротокол…"), {}, [this] { window_.files().saveProtocol(); });
    fileMenu->addSeparator();
    exit = add(fileMenu, QStringLiteral("В&ыход"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TfrmMain::btnExitClick);
}

void MainActions::createEditMenu()
{
    editMenu = window_.menuBar()->addMenu(QStringLiteral("&Правка"));
    newGraph = add(editMenu, QStringLiteral("&Новый граф…"), {QKeySequence(Qt::CTRL | Qt::Key_N)},
                   [this] { window_.editor().newGraph(); });
    editEdges = editMenu->addAction(QStringLiteral("&Рёбра"));
    editEdges->setShortcut(QKeySequence(Qt::Key_E));
    editEdges->setCheckable(true);
    connect(editEdges, &QAction::toggled, &window_, [this](bool on) { window_.editor().setEdgeMode(on); });
    addVertex = add(editMenu, QStringLiteral("&Добавить вершину"), {}, [this] { window_.editor().addVertex(); });
    removeVertex = add(editMenu, QStringLiteral("&Удалить последнюю вершину"), {},
                       [this] { window_.editor().removeLastVertex(); });
    editMenu->addSeparator();
    copyPicture = add(editMenu, QStringLiteral("&Копировать рисунок"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                      [this] { window_.files().copyPicture(); });
}

QAction* MainActions::add(QMenu* menu, const QString& text, std::initializer_list<QKeySequence> keys,
                          void (TfrmMain::*handler)())
{
    return add(menu, text, keys, [this, handler] { (window_.*handler)(); });
}

QAction* MainActions::add(QMenu* menu, const QString& text, std::initializer_list<QKeySequence> keys,
                          std::function<void()> command)
{
    QAction* action = menu->addAction(text);
    action->setShortcuts(QList<QKeySequence>(keys));
    connect(action, &QAction::triggered, &window_, [this, command = std::move(command)] { window_.handle(command); });
    return action;
}

void MainActions::update(const StepHistory& history, bool timerRunning)
{
    const bool loaded = history.hasGraph();
    const bool canGoOn = loaded && !history.finished();
    step->setEnabled(canGoOn);
    autoRun->setEnabled(canGoOn || timerRunning);
    autoRun->setText(timerRunning ? QStringLiteral("&Стоп") : QStringLiteral("&Авто"));
    toEndOfTraversal->setEnabled(canGoOn);
    toFinish->setEnabled(canGoOn);
    stepBack->setEnabled(history.canStepBack());
    for (QAction* action : {saveGraph, savePicture, savePictureWithQueue, saveProtocol, editEdges, addVertex,
                            removeVertex, copyPicture})
        action->setEnabled(loaded);
    restart->setEnabled(history.canStepBack());
    goToTraversal->setEnabled(loaded);
}
