/*
 * Drives the main window through its buttons, actions, keys and timer, and checks what the user
 * sees: texts, enabled controls, the grid, and the pixels of the picture and the queue strip. The
 * tests share the WindowTest fixture, whose prompts object answers dialogs from a queue and
 * records each box, so an answer must be queued before the click that needs it. The graphs are
 * mostly tiny, so the state after a given number of steps can be counted by hand. Later tests
 * change the zoom or the presentation size and compare the canvas with the geometry, with the
 * graph's state or with the screen.
 */
#include "FormGeometry.h"
#include "GraphPicture.h"
#include "GraphTexts.h"
#include "LevelColors.h"
#include "ViewOptions.h"
#include "WindowFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>

#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// The title while no graph is open, and the tail of the title once one is.
const QString Title = QStringLiteral("Обход в ширину, диаметр графа, радиус каждой вершины");

// The title names the graph, with a star while it has unsaved edits, and
// the program after it.
TEST_F(WindowTest, TitleNamesTheGraphAndMarksUnsavedEdits)
{
    load("3 1 2 2 3", QStringLiteral("треугольник.txt"));
    // The [*] is Qt's own mark. windowTitle() returns it as it stands whether or not the star
    // shows, so the text is the same before and after an edit and isWindowModified() tells them
    // apart.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("треугольник.txt[*] — ") + Title);
    EXPECT_FALSE(window->isWindowModified());
    window->actions().addVertex->trigger();
    EXPECT_TRUE(window->isWindowModified()) << "the star shows";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("треугольник.txt[*] — ") + Title);

    // The added vertex is unsaved, so opening another graph asks first. The answer has to be
    // waiting.
    prompts.saveChoices.push_back(SaveChoice::Discard);
    window->documents().openExample("path.txt");
    // An example is titled by its own name and not by its file name, and it starts without unsaved
    // edits.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Путь из 6 вершин[*] — ") + Title);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(WindowTest, ControlsStartWhereAndAsTheyShould)
{
    EXPECT_EQ(window->windowTitle(), Title);
    EXPECT_FALSE(window->isWindowModified());
    // The window could open at the right size with a form of another size inside it, so both are
    // measured.
    EXPECT_EQ((&window->form())->size(), QSize(737, 521));
    EXPECT_EQ(window->centralWidget()->size(), QSize(737, 521)) << "the window opens as large as the form";
    EXPECT_EQ(window->form().pos(), QPoint(0, 0));
    EXPECT_FALSE(window->windowIcon().isNull());

    // Positions are relative to the parent. The panel's buttons count from the panel at 496, 8, so
    // the load button at 16, 24 sits at 512, 32 on the form.
    const struct {
        QWidget* control;
        QRect geometry;
        QString text;
    } controls[] = {
        {window->form().im, {8, 8, 481, 481}, {}},
        {window->form().im2, {8, 496, 721, 17}, {}},
        {window->form().grbManagement, {496, 8, 233, 257}, "Панель управления"},
        {window->form().btnLoadFile, {16, 24, 201, 33}, "Загрузить граф из файла"},
        {window->form().btnRandom, {16, 56, 105, 41}, "Случайно"},
        {window->form().edtNumOfV, {120, 56, 33, 21}, "20"},
        {window->form().edtE, {120, 76, 33, 21}, "20"},
        {window->form().btnStep, {16, 104, 201, 33}, "Шаг >>"},
        {window->form().btnAuto, {16, 136, 201, 33}, "Авто"},
        {window->form().tbTime, {16, 179, 153, 25}, {}},
        {window->form().btnHelp, {56, 216, 33, 33}, ""},
        {window->form().btnExit, {104, 216, 81, 33}, "Выход"},
        {window->form().Radiuses, {536, 312, 153, 177}, {}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();
        // Texts are compared for buttons and edit boxes and for nothing else in the table, which
        // is why the panel's title is checked again after the loop.
        if (auto* button = qobject_cast<QPushButton*>(c.control)) {
            EXPECT_EQ(button->text(), c.text);
            EXPECT_FALSE(button->icon().isNull()) << c.text.toStdString();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(c.control)) {
            EXPECT_EQ(edit->text(), c.text);
        }
    }
    EXPECT_EQ(window->form().grbManagement->title(), "Панель управления");

    EXPECT_FALSE(window->form().btnStep->isEnabled());
    EXPECT_FALSE(window->form().btnAuto->isEnabled());
    EXPECT_TRUE(window->form().btnLoadFile->isEnabled());
    EXPECT_TRUE(window->form().btnRandom->isEnabled());
    // The window has not been shown, so isVisible() would be false for every control. isHidden()
    // tells whether the label itself was hidden.
    EXPECT_TRUE(window->form().lblNote->isHidden());
    EXPECT_TRUE(window->form().lblNote->font().bold());
    EXPECT_FALSE(window->autoRun().tmrAuto->isActive());
    EXPECT_EQ(window->autoRun().tmrAuto->interval(), 1000);

    EXPECT_EQ(window->form().tbTime->minimum(), 100);
    EXPECT_EQ(window->form().tbTime->maximum(), 5000);
    EXPECT_EQ(window->form().tbTime->value(), 1000);
    EXPECT_EQ(window->form().tbTime->tickInterval(), 450);
    EXPECT_EQ(window->form().tbTime->singleStep(), 50);
    EXPECT_EQ(window->form().tbTime->pageStep(), 100);
    EXPECT_EQ(window->form().lblms->text(), "1000 ms");
    // Qt's right() is the last column inside the rectangle, so one more gives the true edge.
    EXPECT_EQ(window->form().lblms->geometry().right() + 1, 216);

    // The empty grid keeps one blank row. Other tests here count on this too.
    EXPECT_EQ(window->form().Radiuses->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(window->form().Radiuses->horizontalHeaderItem(0)->text(), "№ вершины");
    EXPECT_EQ(window->form().Radiuses->horizontalHeaderItem(1)->text(), "Радиус");
    EXPECT_EQ(window->form().Radiuses->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// The buttons' pictures are Qt's own on every desktop: an icon theme that
// has a picture of its own for the open button changes nothing on the form.
TEST_F(WindowTest, ButtonPicturesIgnoreTheDesktopsIconTheme)
{
    // Taken before the theme changes, from the fixture's own window, as the picture to compare
    // with.
    const QImage plain = window->form().btnLoadFile->icon().pixmap(16).toImage();
    ASSERT_FALSE(plain.isNull());

    QTemporaryDir themes;
    const QDir theme(themes.filePath(QStringLiteral("red")));
    ASSERT_TRUE(theme.mkpath(QStringLiteral("16x16/actions")));
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=red\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    // Closing writes the index to disk before Qt reads the theme.
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(theme.filePath(QStringLiteral("16x16/actions/folder-open.png"))));
    // The theme settings belong to the whole program, so the old ones are kept and put back after
    // the second window is built.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("red"));
    // Proves that the red theme really answers for this icon. Otherwise the comparison at the end
    // would pass without testing anything.
    ASSERT_EQ(QIcon::fromTheme(QStringLiteral("folder-open")).pixmap(16).toImage().pixel(8, 8), qRgb(255, 0, 0))
        << "the theme is in use";

    // A second window is needed, because the fixture's window was built before the theme was
    // switched on.
    TfrmMain themed(prompts);
    const QImage picture = themed.form().btnLoadFile->icon().pixmap(16).toImage();
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
    EXPECT_EQ(picture, plain);
}

// The buttons read Qt's picture files only at the sizes they paint, yet show
// exactly what Qt's own icon shows: at every size, pixel ratio and mode
// (greyed when disabled), the same pixels.
TEST_F(WindowTest, ButtonPicturesAreQtsOwnAtEverySize)
{
    const FormView& form = window->form();
    const std::vector<std::pair<const QPushButton*, QStyle::StandardPixmap>> buttons{
        {form.btnLoadFile, QStyle::SP_DialogOpenButton},   {form.btnStep, QStyle::SP_MediaSeekForward},
        {form.btnAuto, QStyle::SP_BrowserReload},          {form.btnHelp, QStyle::SP_MessageBoxQuestion},
        {form.btnExit, QStyle::SP_DialogCancelButton},
    };
    // While this is on, the style may take a standard icon from the desktop's theme. Off, it gives
    // the pictures built into Qt, which are what the buttons must match.
    const bool aware = QGuiApplication::desktopSettingsAware();
    QGuiApplication::setDesktopSettingsAware(false);
    for (const auto& [button, picture] : buttons) {
        const QIcon qts = button->style()->standardIcon(picture);
        // Asked in an order that reads a small file before a large one.
        for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 200})
            for (const qreal ratio : {1.0, 1.5, 2.0})
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    // Nine sizes, three ratios and four modes make 108 pictures for each button.
                    // They are all asked of the same icon, so pictures it kept from earlier sizes
                    // must not spoil later ones.
                    const QPixmap shown = button->icon().pixmap(QSize(size, size), ratio, mode);
                    const QPixmap expected = qts.pixmap(QSize(size, size), ratio, mode);
                    ASSERT_FALSE(shown.isNull());
                    EXPECT_EQ(shown.toImage(), expected.toImage())
                        << "picture " << picture << ", size " << size << ", ratio " << ratio << ", mode " << mode;
                    // The ratio is checked by itself, since equal pixels with another ratio would
                    // be drawn at another size.
                    EXPECT_EQ(shown.devicePixelRatio(), expected.devicePixelRatio());
                    EXPECT_EQ(button->icon().actualSize(QSize(size, size), mode), qts.actualSize(QSize(size, size), mode));
                }
    }
    // The setting is shared by the whole program, so later tests must find it as it was.
    QGuiApplication::setDesktopSettingsAware(aware);
}

// A key bound to two actions does nothing at all in Qt: every key the
// window's actions listen to belongs to one of them.
TEST_F(WindowTest, NoTwoActionsShareAKey)
{
    // Maps each key to the text of the first action that claimed it.
    std::map<QString, QString> owner;
    for (const QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            const QString name = key.toString();
            // emplace does not replace an entry that is already there. It returns that entry and
            // false, so the report can name both actions.
            const auto [place, fresh] = owner.emplace(name, action->text());
            EXPECT_TRUE(fresh) << name.toStdString() << ": " << place->second.toStdString() << " and "
                               << action->text().toStdString();
        }
    // If the search found no actions, the loop would pass without checking a single key.
    EXPECT_GT(owner.size(), 20u);
}

TEST_F(WindowTest, EveryCaptionFitsItsControl)
{
    for (QLabel* label : {window->form().lblVNote, window->form().lblENote, window->form().lblms})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    for (QPushButton* button : {window->form().btnLoadFile, window->form().btnRandom, window->form().btnStep, window->form().btnAuto, window->form().btnExit})
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    const QFontMetrics note(window->form().lblNote->font());
    // The closing note has two lines, the end of the traversal and the diameter, so the label
    // needs the height of two.
    EXPECT_LE(2 * note.lineSpacing(), window->form().lblNote->height());
    // The highest vertex number gives the longest form of this line.
    EXPECT_LE(note.horizontalAdvance("Обход из вершины №20"), window->form().lblNote->width());
    auto* header = window->form().Radiuses->horizontalHeader();
    EXPECT_LE(header->sectionSizeHint(0), header->sectionSize(0));
}

TEST_F(WindowTest, LoadEnablesSteppingAndDrawsTheGraph)
{
    load("4\r\n1 3\r\n2 4\r\n1 2");
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    // Compared as folders and not as strings, so a different spelling of the same path does not
    // matter.
    EXPECT_EQ(QDir(prompts.dialogs[0].folder), QDir(folder.path()));
    EXPECT_EQ(prompts.dialogs[0].filter, "Текстовые файлы (*.txt)");
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_EQ(window->lesson().graph().VertexCount, 4);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_TRUE(window->form().btnAuto->isEnabled());
    const QImage& picture = window->form().im->canvas();
    // The black corner belongs to the picture drawn by the load. The first step clears it, as
    // StartStepClearsThePictureWhite checks.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black)) << "frame of the load";
    EXPECT_EQ(picture.pixelColor(240, 27), QColor(0, 255, 255)) << "vertex 1";
    EXPECT_EQ(picture.pixelColor(250, 20), QColor(255, 255, 0)) << "yellow ring of vertex 1";

    // The dialog offers the last chosen name the next time.
    click(window->form().btnLoadFile);
    // No answer was queued for this second click, so the dialog is cancelled, but its request is
    // still recorded.
    ASSERT_EQ(prompts.dialogs.size(), 2u);
    EXPECT_EQ(prompts.dialogs[1].startName, "graph.txt");
}

TEST_F(WindowTest, LoadEmptiesTheGridAndHidesTheNote)
{
    load("2 1 2");
    // With two vertices the fourth step completes vertex 1 and fills its row, so there is
    // something for the next load to clear.
    for (int call = 0; call < 4; ++call)
        click(window->form().btnStep);
    ASSERT_EQ(cell(0, 0), "1");
    ASSERT_TRUE(window->form().lblNote->isVisible() || !window->form().lblNote->isHidden());

    load("3 1 2");
    EXPECT_EQ(window->form().Radiuses->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_TRUE(window->form().lblNote->isHidden());
    const QImage& strip = window->form().im2->canvas();
    // This point lies in the first place of the queue, which is cyan once a source is queued.
    // White means that the queue is empty.
    EXPECT_EQ(strip.pixelColor(2, 8), QColor(Qt::white)) << "no queue left from the old traversal";
}

TEST_F(WindowTest, CancelledDialogChangesNothing)
{
    load("2 1 2");
    click(window->form().btnStep);
    // A copy of the whole state, so the comparison below covers every field its equality looks at
    // and not just a few chosen ones.
    const GraphState before = window->lesson().graph();
    const QImage picture = window->form().im->canvas().copy();

    click(window->form().btnLoadFile); // no answer queued: cancelled
    EXPECT_EQ(window->lesson().graph(), before);
    EXPECT_EQ(window->form().im->canvas(), picture);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(WindowTest, FailedLoadShowsOneErrorAndChangesNothing)
{
    load("2 1 2");
    click(window->form().btnStep);
    click(window->form().btnStep);
    const GraphState before = window->lesson().graph();
    const QImage picture = window->form().im->canvas().copy();
    const QImage strip = window->form().im2->canvas().copy();

    load("3\r\n1 2\r\n2 1a", "bad.txt");
    ASSERT_EQ(prompts.messages.size(), 1u);
    const auto& error = prompts.messages[0];
    EXPECT_EQ(error.icon, MessageIcon::Critical);
    EXPECT_EQ(error.caption, Title);
    // The third line is "2 1a". The 2 is at position 1 and the blank at 2, so the bad word begins
    // at position 3.
    EXPECT_EQ(error.text, "Ошибка ввода-вывода 106: \"1a\" — не целое число (строка 3, позиция 3).");
    EXPECT_EQ(window->lesson().graph(), before);
    EXPECT_EQ(window->form().im->canvas(), picture);
    EXPECT_EQ(window->form().im2->canvas(), strip);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_FALSE(window->form().lblNote->isHidden());

    click(window->form().btnStep); // still usable
    // Three steps from vertex 1: it is queued, vertex 2 is found and queued, then vertex 1 leaves.
    // That leaves one vertex in the queue, so the step after the failed load took up the old
    // traversal where it stood.
    EXPECT_EQ(window->lesson().graph().QueueLength, 1);
}

TEST_F(WindowTest, TwoVerticesStepToTheDiameter)
{
    load("2 1 2");
    // Each start vertex takes four calls: queue it, find the other vertex, remove the first,
    // remove the second. The radius appears on the fourth. Two starts make eight calls, and the
    // ninth announces the diameter.
    const struct {
        QString note;
        int rows; // filled grid rows after the call
    } calls[] = {
        {"Обход из вершины №1", 0}, {"Обход из вершины №1", 0}, {"Обход из вершины №1", 0},
        {"Обход из вершины №1", 1}, {"Обход из вершины №2", 1}, {"Обход из вершины №2", 1},
        {"Обход из вершины №2", 1}, {"Обход из вершины №2", 2}, {"Обход завершён!\nДиаметр графа: 1", 2},
    };
    for (int call = 0; call < 9; ++call) {
        SCOPED_TRACE("call " + std::to_string(call + 1));
        click(window->form().btnStep);
        EXPECT_FALSE(window->form().lblNote->isHidden());
        EXPECT_EQ(window->form().lblNote->text(), calls[call].note);
        // Before the first radius is known the grid still has its one blank row, hence the maximum
        // with 1.
        EXPECT_EQ(window->form().Radiuses->rowCount(), std::max(1, calls[call].rows));
        // Index 8 is the ninth and last call. Both buttons must go off with that call, not one
        // click later.
        EXPECT_EQ(window->form().btnStep->isEnabled(), call < 8);
        EXPECT_EQ(window->form().btnAuto->isEnabled(), call < 8);
    }
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), "1");
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 1), "1");
    EXPECT_EQ(window->form().im2->canvas().pixelColor(2, 8), QColor(Qt::white)) << "empty queue at the finish";
}

TEST_F(WindowTest, StartStepClearsThePictureWhite)
{
    load("2 1 2");
    click(window->form().btnStep);
    const QImage& picture = window->form().im->canvas();
    // The frame drawn by the load was black in this corner, so white shows that the whole picture
    // was cleared and not just painted over.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white)) << "the load's frame is gone";
    EXPECT_EQ(picture.pixelColor(260, 20), QColor(0, 255, 0)) << "source ring of vertex 1";
    const QImage& strip = window->form().im2->canvas();
    EXPECT_EQ(strip.pixelColor(2, 8), QColor(0, 255, 255)) << "the source queued";
}

TEST_F(WindowTest, DrawRepaintsTheQueueStripToo)
{
    load("3 1 2");
    // The strip is spoiled on purpose, so the white found below can come only from the repaint.
    window->form().im2->canvas().fill(Qt::red);
    window->Draw();
    EXPECT_EQ(window->form().im2->canvas().pixelColor(100, 8), QColor(Qt::white));
}

TEST_F(WindowTest, AutoPressedTwiceStepsNothing)
{
    load("2 1 2");
    // The interval is still a full second, far longer than two clicks take. An equal state shows
    // that neither press makes a step by itself.
    const GraphState before = window->lesson().graph();
    click(window->form().btnAuto);
    EXPECT_TRUE(window->autoRun().tmrAuto->isActive());
    EXPECT_EQ(window->form().btnAuto->text(), "Стоп");
    click(window->form().btnAuto);
    EXPECT_FALSE(window->autoRun().tmrAuto->isActive());
    EXPECT_EQ(window->form().btnAuto->text(), "Авто");
    EXPECT_EQ(window->lesson().graph(), before);
}

TEST_F(WindowTest, TimerRunsToTheFinishAndStops)
{
    load("3 1 2 2 3");
    // Set on the timer directly, because the slider does not go below 100. For three vertices each
    // start takes 1 + 2 + 3 = 6 steps, so the run is 3 * 6 + 1 = 19 steps, about a tenth of a
    // second and far inside the limit.
    window->autoRun().tmrAuto->setInterval(5);
    click(window->form().btnAuto);
    // The wait runs the event loop, without which the timer would not fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->lesson().graph().Finished; }, 5000));
    EXPECT_FALSE(window->autoRun().tmrAuto->isActive());
    EXPECT_EQ(window->form().btnAuto->text(), "Авто");
    EXPECT_EQ(window->form().lblNote->text(), "Обход завершён!\nДиаметр графа: 2");
    EXPECT_EQ(window->form().Radiuses->rowCount(), 3);
}

TEST_F(WindowTest, TrackBarSetsTheIntervalAndRestartsTheTimer)
{
    load("2 1 2");
    click(window->form().btnAuto);
    window->form().tbTime->setValue(250);
    EXPECT_EQ(window->form().lblms->text(), "250 ms");
    EXPECT_EQ(window->autoRun().tmrAuto->interval(), 250);
    EXPECT_TRUE(window->autoRun().tmrAuto->isActive());
    // The right edge stays where it was although "250 ms" is shorter than "1000 ms", so the label
    // must be placed anew whenever its text changes.
    EXPECT_EQ(window->form().lblms->geometry().right() + 1, 216);
    // The new period is 250 ms. Anything above 200 passes, which leaves 50 ms for a slow machine
    // between the change and this reading.
    const int remaining = window->autoRun().tmrAuto->remainingTime();
    EXPECT_GT(remaining, 200) << "a full new period after the change";

    window->form().tbTime->setValue(5000);
    EXPECT_EQ(window->form().lblms->text(), "5000 ms");
    // The slider cuts the value down to its maximum of 5000, so the label and the timer see no
    // larger number.
    window->form().tbTime->setValue(99999);
    EXPECT_EQ(window->form().lblms->text(), "5000 ms") << "never outside 100 to 5000";
}

TEST_F(WindowTest, LoadWhileTheTimerRunsKeepsItRunning)
{
    load("3 1 2 2 3");
    click(window->form().btnAuto);
    // The first graph is well under way by now, so a position left over from it would be seen
    // after the load.
    for (int call = 0; call < 4; ++call)
        click(window->form().btnStep);
    load("2 1 2", "other.txt");
    EXPECT_TRUE(window->autoRun().tmrAuto->isActive());
    EXPECT_EQ(window->form().btnAuto->text(), "Стоп");
    // A running timer starts again with the new interval, so the next step comes at once and not
    // after the rest of a second.
    window->autoRun().tmrAuto->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->lesson().graph().StartVertex != 0; }, 2000));
    EXPECT_EQ(window->lesson().graph().StartVertex, 1) << "the new graph starts from vertex 1";
    EXPECT_EQ(window->lesson().graph().VertexCount, 2);
}

TEST_F(WindowTest, AboutBoxHasTwoLinesWithTheVersion)
{
    click(window->form().btnHelp);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "О программе");
    // One line break means two lines. The version is matched by its form, so a new release does
    // not break the test.
    EXPECT_EQ(prompts.messages[0].text.count('\n'), 1);
    EXPECT_TRUE(prompts.messages[0].text.contains("2026"));
    EXPECT_TRUE(prompts.messages[0].text.contains(QRegularExpression(QStringLiteral("версия \\d+\\.\\d+"))));
}

TEST_F(WindowTest, TabFollowsTheControlPanelOrder)
{
    // Tab skips disabled controls, and Step and Auto are disabled until a graph is loaded.
    load("2 1 2");
    window->show();
    // Keyboard focus works only in the active window, so this must come before the first key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->form().btnLoadFile->setFocus();
    // The list ends with the control the walk began from, so the tenth Tab proves that the order
    // closes into a ring.
    const QWidget* expected[] = {window->form().btnStep,   window->form().btnAuto,   window->form().btnHelp, window->form().btnExit,
                                 window->form().tbTime,    window->form().btnRandom, window->form().edtNumOfV, window->form().edtE,
                                 window->form().Radiuses,  window->form().btnLoadFile};
    for (const QWidget* next : expected) {
        // The key goes to whatever has the focus now, as it would for a user, so each press
        // depends on the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    window->close();
}

// One way to leave the program, by the button or by Escape, with the timer running or not.
struct QuitCase {
    const char* name;
    bool timerRunning;
    bool byEscape;

    friend void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }
};

class QuitTest : public WindowTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, ClosesAtOnce)
{
    load("2 1 2");
    if (GetParam().timerRunning)
        click(window->form().btnAuto);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Sent to an edit box and not to the window, because a text field could swallow the key.
    if (GetParam().byEscape)
        QTest::keyClick(window->form().edtE, Qt::Key_Escape);
    else
        click(window->form().btnExit);
    EXPECT_FALSE(window->isVisible());
    // Closing must also stop the timer, or it would go on stepping a window nobody can see.
    EXPECT_FALSE(window->autoRun().tmrAuto->isActive());
    EXPECT_TRUE(prompts.messages.empty()) << "no confirmation";
}

// All four combinations of the two flags. The names become part of the test names and must stay
// unique.
INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         testing::Values(QuitCase{"exit_button", false, false}, QuitCase{"exit_button_timer", true, false},
                                         QuitCase{"escape", false, true}, QuitCase{"escape_timer", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Zoomed, the form keeps its layout at the larger size, and the picture is
// painted afresh there: each vertex where the geometry puts it, in its
// level's colour; back at 100 % the picture is exactly as before.
TEST_F(WindowTest, ZoomScalesTheFormAndRepaintsThePicture)
{
    load("4 1 2 2 3 3 4");
    // Three steps queue vertex 1, find vertex 2 and remove vertex 1. The edge 1–2 is then in the
    // tree, while vertices 3 and 4 are still unreached, so both edge colours are on the picture.
    for (int i = 0; i < 3; ++i)
        click(window->form().btnStep);
    const QImage atFull = window->form().im->canvas().copy();
    const GraphState& graph = window->lesson().graph();
    for (const qreal zoom : {1.5, 2.0}) {
        window->form().setZoom(zoom);
        // Qt rounds each side to the nearest pixel: 737 * 1.5 = 1105.5 becomes 1106, and 521 * 1.5
        // = 781.5 becomes 782.
        EXPECT_EQ(window->form().size(), QSize(737, 521) * zoom) << zoom;
        EXPECT_EQ(window->form().im->size(), QSize(481, 481) * zoom) << zoom;
        EXPECT_EQ(window->form().btnStep->geometry(), QRect(QPoint(16, 104) * zoom, QSize(201, 33) * zoom)) << zoom;
        const QImage canvas = window->form().im->canvas();
        // The canvas must grow with the zoom. One that stayed at 481 and was stretched on painting
        // would fail here.
        EXPECT_EQ(canvas.size(), QSize(481, 481) * zoom) << "as many pixels as the screen shows";
        // Points are worked out on the unzoomed picture of 481 pixels and multiplied afterwards,
        // so the check holds the painting to the same geometry at each zoom.
        for (int v = 1; v <= graph.VertexCount; ++v) {
            // Inside the disk, left of the number and inside any ring.
            const QPointF at = (QPointF(VertexPosition(v, graph.VertexCount, QSize(481, 481))) + QPointF(-4.5, -4.5)) * zoom;
            EXPECT_EQ(canvas.pixelColor(at.toPoint()), LevelColor(graph.Level[v])) << "vertex " << v << " at " << zoom;
        }
        // Half way along an edge: the tree edge 1–2 blue, the edge 3–4 red.
        const auto middle = [&](int a, int b) {
            // Half a pixel is added before scaling so that the point is the middle of the pixel
            // and not its corner. At zoom 2 the corner alone would land on the edge of the line's
            // pixels.
            const QPointF mid = (QPointF(VertexPosition(a, 4, QSize(481, 481))) + QPointF(VertexPosition(b, 4, QSize(481, 481)))) / 2;
            return canvas.pixelColor(((mid + QPointF(0.5, 0.5)) * zoom).toPoint());
        };
        EXPECT_EQ(middle(1, 2), QColor(0, 0, 255)) << zoom;
        EXPECT_EQ(middle(3, 4), QColor(255, 0, 0)) << zoom;
    }
    // The small zoom joins in here for the label widths alone, as the colour checks above use
    // points picked for the larger ones.
    for (const qreal zoom : {0.5, 1.5, 2.0}) {
        window->form().setZoom(zoom);
        for (QLabel* label : window->form().findChildren<QLabel*>()) {
            // A text with a line break is measured as if it were one line, so it would seem too
            // wide.
            if (!label->text().contains('\n')) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << label->objectName().toStdString() << " shows its whole text at " << zoom;
            }
        }
    }
    window->form().setZoom(1);
    // Equality in each pixel shows that the picture is painted again from the graph's state.
    // Scaling the larger picture back down would leave blurred edges.
    EXPECT_EQ(window->form().im->canvas(), atFull);
    EXPECT_EQ(window->form().btnStep->geometry(), QRect(16, 104, 201, 33));
}

// What the screen shows of a widget: the window's last painted pixels.
QImage OnScreen(QWidget* widget)
{
    QApplication::processEvents(); // the paints asked for
    // The grab counts from the window's corner, so the widget's own corner is translated first.
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    // This reads what has already been painted on the window. QWidget::grab() would paint the
    // widget afresh and hide a part that was not updated. The fixed format lets two images be
    // compared whatever formats they came in.
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A step forward shows again only the part of the picture it changed: the
// screen must still show the whole picture of each moment, at any zoom, with
// marks over it or none, and after steps back.
TEST_F(WindowTest, TheScreenShowsEachMomentsWholePicture)
{
    struct Case {
        const char* name;
        qreal zoom;
        bool hints;
    };
    // The window must really be on the screen, because there are no painted pixels to read before
    // that.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Room for the whole picture at every zoom. The window's zoom follows its
    // size, so the form's is set after.
    window->resize(1800, 1200);
    QApplication::processEvents();
    for (const Case& c : {Case{"100 %", 1, false}, Case{"150 %", 1.5, false}, Case{"75 %", 0.75, false},
                          Case{"hints", 1, true}}) {
        window->form().setZoom(c.zoom);
        // Checks that the zoom has held after the resize. Otherwise the cases could all run at one
        // and the same zoom.
        ASSERT_EQ(window->form().im->width(), qRound(FormGeometry::PictureSize.width() * c.zoom)) << c.name;
        window->actions().showHints->setChecked(c.hints);
        load("7 1 5 5 2 2 7 7 3 3 6 1 4 4 6 6 2");
        ImageView* picture = window->form().im;
        // The counter counts rounds of this loop and not steps of the traversal, which also goes
        // back.
        for (int step = 1; !window->lesson().finished(); ++step) {
            window->actions().step->trigger();
            // Every ninth round goes one forward, two back and one forward, which cancels out.
            // Nine rounds thus gain eight steps, and the loop still reaches the finish.
            if (step % 9 == 0) {
                window->actions().stepBack->trigger();
                window->actions().stepBack->trigger();
                window->actions().step->trigger();
            }
            // The right side is painted whole at this moment and the left side is what partial
            // updates have left on the screen. The test stops at the first difference, since one
            // stale patch would spoil the rounds after it too.
            ASSERT_EQ(OnScreen(picture), picture->grab().toImage().convertToFormat(QImage::Format_RGB32))
                << c.name << ", step " << window->lesson().step();
        }
    }
    window->close();
}

} // namespace

namespace {

// However small the screen, presenting shows the whole picture and the
// queue strip under it; Escape leaves the presentation and never quits.
TEST_F(WindowTest, PresentationShowsTheWholePictureAndEscapeLeavesIt)
{
    load("4 1 2 2 3 3 4");
    click(window->form().btnStep);
    // The first area is smaller than the form's normal 737 by 521, so the picture has to shrink.
    // The second leaves room to grow.
    for (const QSize area : {QSize(400, 300), QSize(1920, 1040)}) {
        window->form().present(area);
        const QRect room(QPoint(0, 0), area);
        EXPECT_TRUE(room.contains(window->form().im->geometry())) << area.width();
        EXPECT_TRUE(room.contains(window->form().im2->geometry())) << area.width();
        // Being inside the room is not enough, as the strip could lie over the picture. It must
        // begin below the picture's last row.
        EXPECT_GT(window->form().im2->y(), window->form().im->geometry().bottom()) << "the strip under the picture";
        EXPECT_FALSE(window->form().btnStep->isVisible());
    }
    // As large as the room allows: the picture, the strip and the caption
    // (grown alike) take the screen's height.
    const FormView& form = window->form();
    // The form still has the second area of 1040 pixels. Picture, strip and caption with three
    // gaps of 8 must reach 1037, and the 3 pixels short of the full height allow for rounding.
    EXPECT_GE(form.im->height() + form.im2->height() + form.lblNote->height() + 3 * 8, 1040 - 3);

    window->show();
    window->actions().presentation->trigger();
    EXPECT_TRUE(window->options().presenting());
    window->activateWindow();
    // The key needs an active window. Outside a presentation Escape closes the program, as
    // QuitTest checks, so the mode is confirmed above before the key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->options().presenting());
    EXPECT_TRUE(window->isVisible()) << "Escape left the presentation, not the program";
    EXPECT_EQ(window->form().size(), QSize(737, 521));
    // Asks whether the button would show along with the form, which tells its own state apart from
    // that of the window.
    EXPECT_TRUE(window->form().btnStep->isVisibleTo(&window->form()));
    window->close();
}

} // namespace

namespace {

// What the screen shows of a number is its canvas pixel for pixel at every
// zoom: at a zoom where the picture is not a whole number of pixels wide
// (150 % of 481), drawing it into the exact size resampled every digit grey.
TEST_F(WindowTest, NumbersOnTheScreenAreCrispAtEveryZoom)
{
    // The full graph has 20 vertices, so the numbers have edges crowding round them.
    load(CompleteGraphText());
    click(window->form().btnStep);
    // At 1 and 2 the picture is a whole number of pixels wide. At the others it is not: 481 * 1.25
    // = 601.25 and 481 * 1.47 = 707.07.
    for (const qreal zoom : {1.0, 1.25, 1.47, 1.5, 1.75, 2.0, 2.5}) {
        window->form().setZoom(zoom);
        // Grabbed from the widget and not read from its canvas, because the blur would arise when
        // the canvas is drawn into the widget.
        const QImage shown = window->form().im->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int level = window->lesson().graph().Level[2];
        // The disk, the outline and the digit have one plain colour each. Any mixture of them
        // means that the picture was resampled or smoothed.
        const std::set<QRgb> allowed = {LevelColor(level).rgb(), NumberOutlineColor(level).rgb(),
                                        NumberColor(level).rgb()};
        // The middle of vertex 2's number: its digit and what is around it.
        const QPoint centre = VertexPosition(2, MaxVertices, FormGeometry::PictureSize) * zoom;
        // A block of 5 by 7 pixels, 35 in all, which keeps to the middle of the disk so that its
        // edge and the lines outside do not come in.
        for (int y = centre.y() - 3; y <= centre.y() + 3; ++y)
            for (int x = centre.x() - 2; x <= centre.x() + 2; ++x)
                ASSERT_TRUE(allowed.count(shown.pixel(x, y))) << zoom * 100 << " %: pixel " << x << "," << y
                                                              << " is a shade #" << std::hex << shown.pixel(x, y);
    }
}

} // namespace
