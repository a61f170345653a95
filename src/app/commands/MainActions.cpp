/*
 * Builds the menus, binds their entries to the commands and keeps texts, ticks and availability in
 * step with the program. The create functions make the entries without text, and retranslate()
 * fills the texts in, at the start and after a change of language. A triggered entry runs its
 * command through the command runner, except the language entries, which call the window directly.
 * State flows the other way through render(), which enables entries from a CommandState and ends
 * in showToggles(), where ticks are read back from the options and the prediction session.
 */
#include "MainActions.h"

#include "AnimationGif.h"
#include "CommandRunner.h"
#include "CommandState.h"
#include "DocumentCommands.h"
#include "ExportCommands.h"
#include "FormWording.h"
#include "GraphEditor.h"
#include "Navigation.h"
#include "Page.h"
#include "PredictionSession.h"
#include "ViewOptions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QSignalBlocker>

MainActions::MainActions(QMenuBar& menuBar, Commands commands, QObject* parent)
    : QObject(parent)
    , commands_(std::move(commands))
{
    // The order of these calls is the order of the menus in the bar.
    createFileMenu(menuBar);
    createEditMenu(menuBar);
    createTraversalMenu(menuBar);
    createViewMenu(menuBar);
    helpMenu = menuBar.addMenu(QString());
    // The window's function is copied into the entry here, so it has to be set before the
    // constructor runs; a later change to commands_.window would not reach this entry.
    help = add(helpMenu, {QKeySequence(Qt::Key_F1)}, commands_.window.showHelp);
    about = add(helpMenu, {}, commands_.window.about);
    // Comes last because it goes through the menu and action pointers, which are set only by the
    // calls above.
    retranslate();
}

void MainActions::createFileMenu(QMenuBar& menuBar)
{
    // The lambdas below capture these local references, which binds them to the objects themselves
    // and not to the local names. They stay usable after this function returns, for as long as the
    // command objects live.
    DocumentCommands& documents = commands_.documents;
    ExportCommands& exports = commands_.exports;
    fileMenu = menuBar.addMenu(QString());
    open = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_O)}, [&documents] { documents.open(); });
    examplesMenu = fileMenu->addMenu(QString());
    // Each entry keeps its own copy of the example's file, so it does not depend on the list after
    // the loop. Nothing else may be put into this menu ahead of the examples, since retranslate()
    // finds them by position.
    for (const ExampleGraph& example : FormWording::examples())
        add(examplesMenu, {}, [&documents, file = example.file] { documents.openExample(file); });
    randomGraph = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { emit randomGraphAsked(); });
    numberedRandomGraph = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
                              [this] { emit numberedRandomGraphAsked(); });
    fileMenu->addSeparator();
    saveGraph = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [&documents] { documents.saveGraphAs(); });
    savePicture = add(fileMenu, {}, [&exports] { exports.savePicture(false); });
    savePictureWithQueue = add(fileMenu, {}, [&exports] { exports.savePicture(true); });
    saveProtocol = add(fileMenu, {}, [&exports] { exports.saveProtocol(); });
    saveWorksheet = add(fileMenu, {}, [&exports] { exports.saveWorksheet(); });
    saveClassSet = add(fileMenu, {}, [&exports] { exports.saveClassSet(); });
    // A browser page writes no folders.
    saveClassSet->setVisible(!Page::InBrowser());
    saveSlides = add(fileMenu, {}, [&exports] { exports.saveSlides(); });
    saveAnimation = add(fileMenu, {}, [&exports] { exports.saveAnimation(); });
    // Visibility is settled once, here. render() later enables or disables the entry but never
    // shows it, so a hidden entry stays hidden whatever the state.
    saveAnimation->setVisible(AnimationAvailable());
    lessonLink = add(fileMenu, {}, commands_.window.copyLessonLink);
    lessonLink->setVisible(Page::InBrowser());
    fileMenu->addSeparator();
    exit = add(fileMenu, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, commands_.window.exit);
}

void MainActions::createEditMenu(QMenuBar& menuBar)
{
    GraphEditor& editor = commands_.editor;
    editMenu = menuBar.addMenu(QString());
    newGraph = add(editMenu, {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { commands_.documents.newGraph(); });
    editEdges = addToggle(editMenu, QKeySequence(Qt::Key_E), [&editor](bool on) { editor.setEdgeMode(on); });
    addVertex = add(editMenu, {}, [&editor] { editor.addVertex(); });
    removeVertex = add(editMenu, {}, [&editor] { editor.removeLastVertex(); });
    editMenu->addSeparator();
    // The selection is asked for when the entry is triggered, not when it is created, so the copy
    // takes what is selected at that moment.
    copy = add(editMenu, {QKeySequence(Qt::CTRL | Qt::Key_C)},
               [this] { commands_.exports.copy(commands_.window.selectedText()); });
    copyPicture = add(editMenu, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this] { commands_.exports.copyPicture(); });
}

void MainActions::createTraversalMenu(QMenuBar& menuBar)
{
    Navigation& navigation = commands_.navigation;
    traversalMenu = menuBar.addMenu(QString());
    // Both keys run the same command; the first in the list is the primary one, which the menu
    // shows beside the text.
    step = add(traversalMenu, {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Right)},
               [&navigation] { navigation.step(); });
    stepBack = add(traversalMenu, {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Backspace)},
                   [&navigation] { navigation.stepBack(); });
    autoRun = add(traversalMenu, {QKeySequence(Qt::Key_A)}, [&navigation] { navigation.toggleAuto(); });
    traversalMenu->addSeparator();
    toEndOfTraversal = add(traversalMenu, {QKeySequence(Qt::Key_End)}, [&navigation] { navigation.toEndOfTraversal(); });
    toFinish = add(traversalMenu, {QKeySequence(Qt::CTRL | Qt::Key_End)}, [&navigation] { navigation.toFinish(); });
    goToTraversal = add(traversalMenu, {QKeySequence(Qt::Key_G)}, [&navigation] { navigation.goToTraversal(); });
    restart = add(traversalMenu, {QKeySequence(Qt::Key_Home)}, [&navigation] { navigation.restart(); });
    traversalMenu->addSeparator();
    predict = addToggle(traversalMenu, QKeySequence(Qt::CTRL | Qt::Key_P),
                        [&navigation](bool on) { navigation.setPrediction(on); });
    headLeaves = add(traversalMenu, {QKeySequence(Qt::Key_Q)}, [this] { commands_.prediction.answerHeadLeaves(); });
    // Disabled until the first render(), which then follows state.headLeaves.
    headLeaves->setEnabled(false);
}

void MainActions::createViewMenu(QMenuBar& menuBar)
{
    ViewOptions& options = commands_.options;
    viewMenu = menuBar.addMenu(QString());
    // The panel cannot be closed by itself (it has no title bar), so the
    // entry shows and hides it rather than closing it.
    showPanel = addToggle(viewMenu, {}, [&options](bool on) { options.setPanelShown(on); });
    showHints = addToggle(viewMenu, {}, [&options](bool on) { options.setHintsShown(on); });

    viewMenu->addSeparator();
    // On many keyboards the plus sign needs Shift on the equals key, so the plain equals key is
    // accepted as well.
    zoomIn = add(viewMenu, {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                 [&options] { options.zoomIn(); });
    zoomOut = add(viewMenu, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [&options] { options.zoomOut(); });
    zoomReset = add(viewMenu, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [&options] { options.setZoom(1); });
    presentation = addToggle(viewMenu, QKeySequence(Qt::Key_F11), [&options](bool on) { options.setPresenting(on); });
    viewMenu->addSeparator();

    coloursMenu = viewMenu->addMenu(QString());
    // The group is exclusive: ticking one palette unticks the other, and both changes emit
    // toggled. The handlers therefore act only on `on`. Choosing the distinct colours calls
    // setDistinctColours(true) from one entry, while the false from the other is ignored and
    // cannot set the option back.
    auto* palettes = new QActionGroup(this);
    originalColours = addToggle(coloursMenu, {}, [&options](bool on) {
        if (on)
            options.setDistinctColours(false);
    });
    distinctColours = addToggle(coloursMenu, {}, [&options](bool on) {
        if (on)
            options.setDistinctColours(true);
    });
    palettes->addAction(originalColours);
    palettes->addAction(distinctColours);

    // Each language by its own name, whatever the language now.
    languageMenu = viewMenu->addMenu(QStringLiteral("Язык / Language"));
    auto* languages = new QActionGroup(this);
    for (const auto& [code, name] : {std::pair{"ru", "Русский"}, std::pair{"en", "English"}}) {
        QAction* language = languageMenu->addAction(QString::fromUtf8(name));
        language->setCheckable(true);
        // The code is kept with the entry for two uses: it is what setLanguage receives, and what
        // showLanguage() compares to find the entry to tick.
        language->setData(QString::fromLatin1(code));
        languages->addAction(language);
        // Bound to triggered, which setChecked() does not emit, so showLanguage() can move the
        // tick without asking for the language again.
        connect(language, &QAction::triggered, this,
                [this, language] { commands_.window.setLanguage(language->data().toString()); });
    }
}

// Every text of the menus, set again when the language changes.
void MainActions::retranslate()
{
    fileMenu->setTitle(tr("&Файл"));
    open->setText(tr("&Открыть граф…"));
    examplesMenu->setTitle(tr("&Примеры"));
    const auto examples = FormWording::examples();
    // Texts are matched by position: entry i was made for example i in createFileMenu(). The list
    // must therefore have the same length and order in each language, or at() would go out of
    // range or a title would land on another example's file.
    for (std::size_t i = 0; i < examples.size(); ++i)
        examplesMenu->actions().at(int(i))->setText(examples[i].title);
    randomGraph->setText(tr("&Случайный граф"));
    numberedRandomGraph->setText(tr("Случайный граф по &номеру…"));
    saveGraph->setText(tr("Сохранить &граф как…"));
    savePicture->setText(tr("Сохранить &рисунок…"));
    savePictureWithQueue->setText(tr("Сохранить рисунок с &очередью…"));
    saveProtocol->setText(tr("Сохранить п&ротокол…"));
    saveWorksheet->setText(tr("Рабочий &лист (PDF)…"));
    saveClassSet->setText(tr("Рабочие листы для &класса…"));
    saveSlides->setText(tr("Сла&йды (PDF)…"));
    saveAnimation->setText(tr("&Анимация (GIF)…"));
    lessonLink->setText(tr("Ссылка на &урок"));
    exit->setText(tr("В&ыход"));

    editMenu->setTitle(tr("&Правка"));
    newGraph->setText(tr("&Новый граф…"));
    editEdges->setText(tr("&Рёбра"));
    addVertex->setText(tr("&Добавить вершину"));
    removeVertex->setText(tr("&Удалить последнюю вершину"));
    copy->setText(tr("&Копировать"));
    copyPicture->setText(tr("Копировать &рисунок"));

    traversalMenu->setTitle(tr("&Обход"));
    step->setText(tr("&Шаг"));
    stepBack->setText(tr("Шаг &назад"));
    // A change of language brings no timer state with it, so the one remembered by the last
    // render() is used; otherwise the entry could offer to start a timer that is already running.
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
    zoomIn->setText(tr("&Крупнее"));
    zoomOut->setText(tr("&Мельче"));
    zoomReset->setText(tr("&Обычный размер"));
    presentation->setText(tr("По&каз"));
    coloursMenu->setTitle(tr("&Цвета"));
    originalColours->setText(tr("как в &оригинале"));
    distinctColours->setText(tr("&различимые"));

    helpMenu->setTitle(tr("&Справка"));
    help->setText(tr("&Как пользоваться"));
    about->setText(tr("&О программе"));
}

// The comparison is exact: "en" ticks English and unticks Russian, while a longer form such as
// "en_US" would match neither entry and leave both unticked.
void MainActions::showLanguage(const QString& code)
{
    for (QAction* language : languageMenu->actions())
        language->setChecked(language->data().toString() == code);
}

// Makes a plain entry; an empty key list leaves it without a shortcut. The command is moved into
// the connection and passed to the runner at each trigger. The runner is held by address, so it
// must outlive the entry's use.
QAction* MainActions::add(QMenu* menu, std::initializer_list<QKeySequence> keys, std::function<void()> command)
{
    QAction* action = menu->addAction(QString());
    action->setShortcuts(QList<QKeySequence>(keys));
    connect(action, &QAction::triggered, this,
            [runner = &commands_.runner, command = std::move(command)] { runner->run(command); });
    return action;
}

// Makes an entry with a tick; an empty key gives it no shortcut. It listens to toggled, so the
// command receives the new state, and a change made by an action group arrives here as well.
QAction* MainActions::addToggle(QMenu* menu, QKeySequence key, std::function<void(bool)> command)
{
    QAction* action = menu->addAction(QString());
    action->setShortcut(key);
    action->setCheckable(true);
    // Showing the state (render) blocks the signal, so only a toggle by the
    // user runs the command.
    // A command may be called off (a question answered No): the toggle then
    // shows the state as it is, not as the click left it.
    connect(action, &QAction::toggled, this, [this, command = std::move(command)](bool on) {
        // `command` and `on` are borrowed by reference and hold only during this handler, so this
        // relies on run() finishing the call before it returns.
        commands_.runner.run([&] { command(on); });
        showToggles();
    });
    return action;
}

// A disabled action ignores its shortcut too, so this governs the keys as well as the menus.
// Entries not named here, such as opening a graph, making a new one or a random one, are left
// enabled, which keeps a way to get a graph when state.graphCommands is false.
void MainActions::render(const CommandState& state, bool timerRunning)
{
    step->setEnabled(state.step);
    autoRun->setEnabled(state.autoRun);
    timerRunning_ = timerRunning;
    autoRun->setText(timerRunning ? tr("&Стоп") : tr("&Авто"));
    toEndOfTraversal->setEnabled(state.toEndOfTraversal);
    toFinish->setEnabled(state.toFinish);
    stepBack->setEnabled(state.stepBack);
    for (QAction* action : {saveGraph, savePicture, savePictureWithQueue, saveProtocol, editEdges, addVertex,
                            removeVertex, copyPicture, lessonLink})
        action->setEnabled(state.graphCommands);
    restart->setEnabled(state.restart);
    goToTraversal->setEnabled(state.goToTraversal);
    headLeaves->setEnabled(state.headLeaves);
    saveWorksheet->setEnabled(state.answerKey);
    // The class set has a flag of its own, separate from the one that governs the single
    // worksheet, the slides and the animation.
    saveClassSet->setEnabled(state.answerBooklet);
    // The whole run: as a worksheet's key, it would answer every question.
    saveSlides->setEnabled(state.answerKey);
    saveAnimation->setEnabled(state.answerKey);
    showToggles();
}

// Sets the ticks from the options and the prediction session, never from the entries themselves.
// The two palette entries share one flag: when distinctColours() is false, the original colours
// are ticked and the distinct ones cleared.
void MainActions::showToggles()
{
    const ViewOptions& options = commands_.options;
    for (auto [action, on] : {std::pair{showPanel, options.panelShown()}, {showHints, options.hintsShown()},
                              {originalColours, !options.distinctColours()},
                              {presentation, options.presenting()},
                              {distinctColours, options.distinctColours()},
                              {editEdges, options.edgeMode()}, {predict, commands_.prediction.enabled()}}) {
        // Without the blocker setChecked() would emit toggled and run the command again. Ticking
        // the edge mode, for instance, would call setEdgeMode(true) a second time and reset the
        // score. It lasts for one pass of the loop, so each action gets its signals back at once.
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
}
