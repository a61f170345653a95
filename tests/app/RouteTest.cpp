// Two routes to one moment of the lesson give one window: a window brought
// there the long way (a language switched, a graph loaded over a used
// window, steps back, jumps, modes switched on and off) shows exactly what
// a fresh window brought there by the plainest route shows.

#include "AdjacencyView.h"
#include "ExplanationPanel.h"
#include "GraphPicture.h"
#include "Language.h"
#include "MainActions.h"
#include "QuestionBox.h"
#include "WindowFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QMenu>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

#include <functional>
#include <map>

namespace {

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const std::string Skipping = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";
// A ring of six vertices with no repeated edge. Vertices 1 and 4 are not joined in it; they are
// the pair that the edit cases click.
const std::string Cycle = "6 1 2 2 3 3 4 4 5 5 6 6 1";

// One window and the dialogs it talks to, driven as a student drives it.
struct Driven {
    explicit Driven(const QDir& folder)
        : folder(folder)
    {
        // Take() waits for the window to become active, which a window that was never shown cannot
        // do.
        window->show();
    }

    void load(const std::string& bytes, const QString& name = QStringLiteral("graph.txt"))
    {
        // The click asks for a file name, so the answer is queued beforehand. Both windows of a
        // test share one folder and may write the same name twice. The two routes have to end on
        // the same name, since the window's title begins with it.
        prompts.answers.push_back(WriteFile(folder, name, bytes));
        QTest::mouseClick(window->form().btnLoadFile, Qt::LeftButton);
    }
    // One click is one step only outside prediction mode; in that mode a click may open a question
    // instead, and the step is taken later.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            QTest::mouseClick(window->form().btnStep, Qt::LeftButton);
    }
    void clickVertex(int vertex)
    {
        // The place is worked out at the time of the click from the present vertex count and
        // picture size, so it stays right after a load or a zoom.
        QTest::mouseClick(window->form().im, Qt::LeftButton, {},
                          VertexPosition(vertex, window->lesson().graph().VertexCount, window->form().im->size()));
    }
    void answer(const QString& typed)
    {
        QLineEdit* field = window->panel().questionBox->edtAnswer;
        // keyClicks types into the field as it stands and does not clear it, so the field has to
        // be empty, or its text selected, when an answer begins.
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void language(const char* code) { window->setLanguage(QString::fromLatin1(code)); }
    MainActions& actions() { return window->actions(); }

    QDir folder;
    // Members are built in the order of their declaration and destroyed in reverse, so prompts
    // exists before the window that is given it and outlives that window.
    FakePrompts prompts;
    std::unique_ptr<TfrmMain> window = std::make_unique<TfrmMain>(prompts);
};

// Puts into one line what a widget says and the state it is in. Each cast gives null for a widget
// of another kind, so only the parts that fit are added, in a fixed order that lets two windows be
// compared line by line.
QString Describe(QWidget* widget)
{
    QStringList parts;
    parts << QString::fromLatin1(widget->metaObject()->className()) + '#' + widget->objectName()
          << (widget->isVisibleTo(widget->window()) ? "shown" : "hidden")
          << (widget->isEnabled() ? "enabled" : "disabled") << widget->toolTip();
    if (auto* label = qobject_cast<QLabel*>(widget))
        parts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        parts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        parts << group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        parts << edit->text() << edit->placeholderText();
    if (auto* slider = qobject_cast<QSlider*>(widget))
        parts << QString::number(slider->value());
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        parts << QString::number(tabs->currentIndex());
        for (int i = 0; i < tabs->count(); ++i)
            parts << tabs->tabText(i);
    }
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        parts << text->toPlainText();
    // The rows' user data goes in with their text: in the algorithm's list it holds the mark of a
    // line, such as executed or false.
    if (auto* list = qobject_cast<QListWidget*>(widget))
        for (int i = 0; i < list->count(); ++i)
            parts << list->item(i)->text() << list->item(i)->data(Qt::UserRole).toString();
    // A cell without an item is written as "-", to tell it from a cell whose text is empty.
    if (auto* table = qobject_cast<QTableWidget*>(widget))
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                parts << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("-"));
    return parts.join(QStringLiteral(" | "));
}

// Everything a student can see or reach in the window, as lines of text.
QStringList Texts(TfrmMain& window)
{
    QStringList texts{window.windowTitle(), window.isWindowModified() ? "modified" : "saved",
                      QGuiApplication::applicationDisplayName()};
    // findChildren goes through the whole tree, hidden widgets and Qt's own inner ones included,
    // so a text left over in a part now out of sight is noticed too.
    for (QWidget* widget : window.findChildren<QWidget*>())
        texts << Describe(widget);
    for (QAction* action : window.findChildren<QAction*>())
        texts << QStringLiteral("action %1 %2 %3")
                     .arg(action->text(), action->isEnabled() ? "enabled" : "disabled",
                          action->isChecked() ? "checked" : "-");
    // The same keys must reach the same widget on both routes, so the focus is part of the state.
    // The pointer is null when no child has been given the focus.
    QWidget* focus = window.focusWidget();
    texts << QStringLiteral("focus: ") + (focus ? Describe(focus) : QStringLiteral("none"));
    return texts;
}

struct Shot {
    QStringList texts;
    std::map<QString, QImage> images;
};

Shot Take(TfrmMain& window)
{
    // Only one window is active at a time, so each is brought to the front before it is read.
    // Waiting events are then run, so that pending updates are in the texts and images.
    window.activateWindow();
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns a Shot.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    return {Texts(window),
            {{"picture", window.form().im->shownImage()},
             {"strip", window.form().im2->shownImage()},
             {"form", window.form().grab().toImage()},
             {"panel", window.panel().grab().toImage()}}};
}

// Both routes start from a new window, and the plain one defines the expected result.
// freshLanguage is the language the long route ends in: "en" for the cases that finish in English,
// the default for the rest.
struct RouteCase {
    const char* name;
    std::function<void(Driven&)> longRoute;
    std::function<void(Driven&)> plainRoute;
    const char* freshLanguage = "ru"; // the language the fresh window starts in

    friend void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }
};

class RouteTest : public WindowTest, public testing::WithParamInterface<RouteCase> {
protected:
    void TearDown() override
    {
        // The language is set for the whole program and not for one window, so a case that ended
        // in English would otherwise hand it on to the next test.
        Language::apply(QStringLiteral("ru"));
        WindowTest::TearDown();
    }
};

TEST_P(RouteTest, GivesTheWindowOfThePlainRoute)
{
    const RouteCase& c = GetParam();
    const QDir here(folder.path());
    std::unique_ptr<Driven> travelled = std::make_unique<Driven>(here);
    c.longRoute(*travelled);
    QApplication::processEvents();

    Language::apply(QString::fromLatin1(c.freshLanguage));
    // Delivers the language change to the windows already there before the fresh one is made, so
    // that the fresh one starts in its language and is not switched to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    std::unique_ptr<Driven> fresh = std::make_unique<Driven>(here);
    c.plainRoute(*fresh);
    QApplication::processEvents();

    // Both are looked at as the active window: the style draws some marks
    // (the track bar's ticks) in other colours in a window in the background.
    const Shot expected = Take(*fresh->window);
    const Shot got = Take(*travelled->window);
    // The loop below reads both lists at the same index, so lists of different lengths have to
    // stop the test here.
    ASSERT_EQ(got.texts.size(), expected.texts.size());
    for (int i = 0; i < got.texts.size(); ++i)
        EXPECT_EQ(got.texts[i], expected.texts[i]);
    for (const auto& [name, image] : expected.images) {
        EXPECT_EQ(got.images.at(name), image) << name.toStdString();
        // On a difference both pictures are saved under the names of the case and the picture, to
        // be looked at side by side.
        if (got.images.at(name) != image) {
            image.save(QStringLiteral("/tmp/route-%1-%2-fresh.png").arg(QString::fromLatin1(c.name), name));
            got.images.at(name).save(QStringLiteral("/tmp/route-%1-%2-travelled.png").arg(QString::fromLatin1(c.name), name));
        }
    }
    // The prompts record messages instead of showing them, so a message would leave no trace in
    // the texts or images compared above.
    EXPECT_TRUE(travelled->prompts.messages.empty() && fresh->prompts.messages.empty()) << "no message box";
    travelled.reset();
    fresh.reset();
}

// Sets the mode outright, where trigger() would turn it over, so the result does not depend on the
// mode before.
const auto Predict = [](Driven& d) { d.actions().predict->setChecked(true); };
const auto Unpredict = [](Driven& d) { d.actions().predict->setChecked(false); };
const auto TreeTab = [](Driven& d) { d.window->panel().tabs->setCurrentIndex(1); };
// -1: none chosen.
const auto ChooseEdge = [](Driven& d, int row) { d.window->panel().adjacency->lstEdges->setCurrentRow(row); };
// Moves the edge chosen in the list, so ChooseEdge comes first. The last case does this after six
// steps and expects the window of a lesson not yet begun: changing the order of the edges takes
// the lesson back to its start.
const auto MoveEarlier = [](Driven& d) {
    QTest::mouseClick(d.window->panel().adjacency->btnEarlier, Qt::LeftButton);
};

// A traversal of Skipping takes a start, four discoveries and five dequeues, so the first one ends
// at step 10, the finish after five of them is step 51, and a step back from there is step 50. In
// prediction mode the first click takes the start step and the second opens the question on step
// 2. A step back from there leads to the start of the lesson, while turning the mode off takes the
// step that was asked about.
INSTANTIATE_TEST_SUITE_P(
    Triggers, RouteTest,
    testing::Values(
        RouteCase{"language_ru_en",
                  [](Driven& d) { d.load(Skipping); d.steps(5); d.language("en"); },
                  [](Driven& d) { d.load(Skipping); d.steps(5); }, "en"},
        RouteCase{"language_en_ru",
                  [](Driven& d) { d.language("en"); d.load(Skipping); d.steps(5); d.language("ru"); },
                  [](Driven& d) { d.load(Skipping); d.steps(5); }},
        RouteCase{"language_at_load",
                  [](Driven& d) { d.load(Skipping); d.steps(3); d.actions().restart->trigger(); d.language("en"); },
                  [](Driven& d) { d.load(Skipping); }, "en"},
        RouteCase{"home_after_a_language_switch",
                  [](Driven& d) { d.load(Skipping); d.steps(4); d.language("en"); d.actions().restart->trigger(); },
                  [](Driven& d) { d.load(Skipping); }, "en"},
        RouteCase{"language_with_a_question_open",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.language("en"); },
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); }, "en"},
        RouteCase{"language_on_an_example",
                  [](Driven& d) { d.actions().examplesMenu->actions().at(5)->trigger(); d.language("en"); },
                  [](Driven& d) { d.actions().examplesMenu->actions().at(5)->trigger(); }, "en"},
        RouteCase{"language_on_a_new_graph",
                  [](Driven& d) { d.prompts.numbers.push_back(4); d.actions().newGraph->trigger(); d.language("en"); },
                  [](Driven& d) { d.prompts.numbers.push_back(4); d.actions().newGraph->trigger(); }, "en"},
        RouteCase{"load_over_a_used_window",
                  [](Driven& d) {
                      // The window has steps and answers behind it when the second graph is
                      // loaded. Only the prediction mode may outlast the load, so the plain route
                      // just loads and switches it on.
                      d.load(Skipping);
                      Predict(d);
                      d.steps(2);
                      d.answer("2");
                      d.steps(1);
                      d.answer("3");
                      d.load(Cycle, "cycle.txt");
                  },
                  [](Driven& d) { d.load(Cycle, "cycle.txt"); Predict(d); }},
        RouteCase{"edit",
                  [](Driven& d) {
                      // Six steps are taken before the edge between 1 and 4 is changed, and the
                      // plain route takes none: an edit puts the lesson back to its start.
                      d.load(Cycle);
                      d.steps(6);
                      d.actions().editEdges->trigger();
                      d.clickVertex(1);
                      d.clickVertex(4);
                      d.actions().editEdges->trigger();
                  },
                  [](Driven& d) {
                      d.load(Cycle);
                      d.actions().editEdges->trigger();
                      d.clickVertex(1);
                      d.clickVertex(4);
                      d.actions().editEdges->trigger();
                  }},
        RouteCase{"step_back",
                  [](Driven& d) { d.load(Skipping); d.steps(7); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(6); }},
        RouteCase{"end_of_traversal",
                  [](Driven& d) { d.load(Skipping); d.steps(2); d.actions().toEndOfTraversal->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(10); }},
        RouteCase{"finish",
                  [](Driven& d) { d.load(Skipping); d.steps(3); d.actions().toFinish->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(51); }},
        RouteCase{"back_from_the_finish",
                  [](Driven& d) { d.load(Skipping); d.actions().toFinish->trigger(); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(50); }},
        RouteCase{"go_to_traversal",
                  [](Driven& d) {
                      d.load(Skipping);
                      d.steps(30);
                      // The number is queued before the action that asks for it. Traversal 2
                      // begins right after the ten steps of the first, so the jump lands on step
                      // 11.
                      d.prompts.numbers.push_back(2);
                      d.actions().goToTraversal->trigger();
                  },
                  [](Driven& d) { d.load(Skipping); d.steps(11); }},
        RouteCase{"restart",
                  [](Driven& d) { d.load(Skipping); d.steps(12); d.actions().restart->trigger(); },
                  [](Driven& d) { d.load(Skipping); }},
        RouteCase{"prediction_off_mid_question",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); Unpredict(d); },
                  [](Driven& d) { d.load(Skipping); Predict(d); Unpredict(d); d.steps(2); }},
        RouteCase{"prediction_question_dropped_by_a_step_back",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); Predict(d); }},
        RouteCase{"prediction_verdict_cleared_by_a_jump",
                  [](Driven& d) {
                      d.load(Skipping);
                      Predict(d);
                      d.steps(2);
                      // 2 and 1 fit the next step, which finds vertex 2 at level 1. The 4 does not
                      // fit the one after it, which finds vertex 3, and the verdict on it must not
                      // outlast the jump.
                      d.answer("2");
                      d.answer("1");
                      d.steps(1);
                      d.answer("4");
                      d.actions().toEndOfTraversal->trigger();
                  },
                  [](Driven& d) {
                      d.load(Skipping);
                      Predict(d);
                      d.steps(2);
                      d.answer("2");
                      d.answer("1");
                      d.steps(1);
                      d.answer("4");
                      // Turning the mode off takes step 3, which the question was about, and seven
                      // more steps reach step 10, the end of the traversal. The same answers are
                      // given on both routes, so what they leave behind is the same.
                      Unpredict(d);
                      d.steps(7);
                      Predict(d);
                  }},
        RouteCase{"prediction_retry_after_a_wrong_answer",
                  [](Driven& d) {
                      d.load(Skipping);
                      Predict(d);
                      d.steps(2);
                      // Step 2 finds vertex 2, so 4 is a wrong answer. Trying again asks the
                      // question once more, with the step still not taken.
                      d.answer("4");
                      d.window->panel().questionBox->btnTryAgain->click();
                  },
                  [](Driven& d) {
                      d.load(Skipping);
                      Predict(d);
                      d.steps(2);
                      d.answer("4");
                      // Showing the step moves to step 2, the step back returns to step 1, and one
                      // more click opens the same question after the same wrong answer.
                      d.window->panel().questionBox->btnShowStep->click();
                      d.actions().stepBack->trigger();
                      d.steps(1);
                  }},
        RouteCase{"prediction_off_after_answers_and_a_step_back",
                  [](Driven& d) {
                      d.load(Skipping);
                      Predict(d);
                      d.steps(2);
                      d.answer("2");
                      // From here the lesson stands at step 2, so the step back leads to step 1,
                      // where the answer given must leave nothing to see.
                      Unpredict(d);
                      d.actions().stepBack->trigger();
                  },
                  [](Driven& d) { d.load(Skipping); Predict(d); Unpredict(d); d.steps(1); }},
        RouteCase{"question_then_step_back",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); Predict(d); }},
        RouteCase{"question_then_end_of_traversal",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.actions().toEndOfTraversal->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(10); Predict(d); }},
        RouteCase{"question_then_finish",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.actions().toFinish->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(51); Predict(d); }},
        RouteCase{"question_then_restart",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.actions().restart->trigger(); },
                  [](Driven& d) { d.load(Skipping); Predict(d); }},
        RouteCase{"question_then_hints",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.actions().showHints->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.actions().showHints->trigger(); Predict(d); d.steps(2); }},
        RouteCase{"question_then_a_load",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); d.load(Cycle, "cycle.txt"); },
                  [](Driven& d) { d.load(Cycle, "cycle.txt"); Predict(d); }},
        RouteCase{"question_then_an_edit",
                  [](Driven& d) {
                      d.load(Cycle);
                      Predict(d);
                      d.steps(2);
                      // Edits while the question on step 2 is open. The edit has to drop the
                      // question as well as the step taken, and both routes stay in edge mode.
                      d.actions().editEdges->trigger();
                      d.clickVertex(1);
                      d.clickVertex(4);
                  },
                  [](Driven& d) {
                      d.load(Cycle);
                      Predict(d);
                      d.actions().editEdges->trigger();
                      d.clickVertex(1);
                      d.clickVertex(4);
                  }},
        RouteCase{"colours_switched_mid_lesson",
                  [](Driven& d) { d.load(Skipping); d.steps(4); d.actions().distinctColours->trigger(); },
                  [](Driven& d) { d.actions().distinctColours->trigger(); d.load(Skipping); d.steps(4); }},
        RouteCase{"colours_there_and_back",
                  [](Driven& d) {
                      d.load(Skipping);
                      d.steps(4);
                      d.actions().distinctColours->trigger();
                      d.actions().originalColours->trigger();
                  },
                  [](Driven& d) { d.load(Skipping); d.steps(4); }},
        RouteCase{"zoom_there_and_back",
                  [](Driven& d) {
                      d.load(Skipping);
                      d.steps(4);
                      d.window->form().setZoom(2);
                      d.window->panel().setZoom(2);
                      // A step is taken at the double size, so the return to 1 has to redraw a
                      // picture first drawn at 2. Four steps and this one make the plain route's
                      // five.
                      d.steps(1);
                      d.window->form().setZoom(1);
                      d.window->panel().setZoom(1);
                  },
                  [](Driven& d) { d.load(Skipping); d.steps(5); }},
        RouteCase{"presentation_there_and_back",
                  [](Driven& d) {
                      d.load(Skipping);
                      d.steps(4);
                      d.actions().presentation->trigger();
                      d.steps(1);
                      d.actions().presentation->trigger();
                  },
                  [](Driven& d) { d.load(Skipping); d.steps(5); }},
        RouteCase{"hints_on_and_off",
                  [](Driven& d) {
                      d.load(Skipping);
                      d.steps(4);
                      d.actions().showHints->trigger();
                      d.actions().showHints->trigger();
                  },
                  [](Driven& d) { d.load(Skipping); d.steps(4); }},
        RouteCase{"edge_mode_with_a_vertex_picked_then_a_load",
                  [](Driven& d) {
                      d.load(Skipping);
                      d.actions().editEdges->trigger();
                      // Vertex 2 is picked and waits for the other end of an edge. The load has to
                      // forget it but leave edge mode on, so the plain route switches the mode on
                      // after loading.
                      d.clickVertex(2);
                      d.load(Cycle, "cycle.txt");
                  },
                  [](Driven& d) {
                      d.load(Cycle, "cycle.txt");
                      d.actions().editEdges->trigger();
                  }},
        RouteCase{"tree_tab_after_a_step_back",
                  [](Driven& d) { d.load(Skipping); TreeTab(d); d.steps(7); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(6); TreeTab(d); }},
        RouteCase{"tree_tab_language",
                  [](Driven& d) { d.load(Skipping); TreeTab(d); d.steps(5); d.language("en"); },
                  [](Driven& d) { d.load(Skipping); d.steps(5); TreeTab(d); }, "en"},
        RouteCase{"tree_tab_question_dropped_by_a_step_back",
                  [](Driven& d) { d.load(Skipping); Predict(d); d.steps(2); TreeTab(d); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); Predict(d); TreeTab(d); }},
        RouteCase{"tree_tab_load_over_a_used_window",
                  [](Driven& d) { d.load(Skipping); TreeTab(d); d.steps(9); ChooseEdge(d, 2); d.load(Cycle, "cycle.txt"); },
                  [](Driven& d) { d.load(Cycle, "cycle.txt"); TreeTab(d); }},
        RouteCase{"path_let_go_by_a_step",
                  [](Driven& d) { d.load(Skipping); d.steps(8); d.clickVertex(3); d.steps(1); },
                  [](Driven& d) { d.load(Skipping); d.steps(9); }},
        RouteCase{"path_let_go_by_a_step_back",
                  [](Driven& d) { d.load(Skipping); TreeTab(d); d.steps(9); d.clickVertex(3); d.actions().stepBack->trigger(); },
                  [](Driven& d) { d.load(Skipping); d.steps(8); TreeTab(d); }},
        RouteCase{"path_shown_after_a_language_switch",
                  [](Driven& d) { d.load(Skipping); TreeTab(d); d.steps(8); d.clickVertex(5); d.language("en"); },
                  [](Driven& d) { d.load(Skipping); d.steps(8); TreeTab(d); d.clickVertex(5); }, "en"},
        RouteCase{"edge_moved_mid_traversal",
                  [](Driven& d) { d.load(Cycle); d.steps(6); TreeTab(d); ChooseEdge(d, 1); MoveEarlier(d); ChooseEdge(d, -1); },
                  [](Driven& d) { d.load(Cycle); TreeTab(d); ChooseEdge(d, 1); MoveEarlier(d); ChooseEdge(d, -1); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
