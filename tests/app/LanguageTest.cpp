// English: the translation is complete, every text on the screen goes
// through it, and the language can change while the program runs.

#include "ErrorWording.h"
#include "ExplanationPanel.h"
#include "HelpWindow.h"
#include "IoError.h"
#include "Language.h"
#include "MainActions.h"
#include "PredictionSession.h"
#include "FormWording.h"
#include "WindowFixture.h"
#include "WrappedText.h"

#include <QAction>
#include <QDomDocument>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

// Looks for one character from U+0400 to U+04FF. The sign № lies outside that range, so it would
// not be noticed if it stayed in an English text.
bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Language names are each in their own language, whatever the language now.
bool IsLanguageName(const QString& text)
{
    // The whole text must match. A longer caption that merely contains one of these names still
    // counts as Russian.
    return text == QStringLiteral("Язык / Language") || text == QStringLiteral("Русский");
}

// Every text the window shows or can show from its menus.
QStringList ShownTexts(QWidget& window)
{
    // The list keeps the order in which Qt finds the children, and empty texts stay in it. Two
    // lists taken from an unchanged set of widgets can therefore be compared entry by entry.
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->windowTitle();
        // These checks are independent, and a cast gives null for a widget of another kind. A new
        // kind of widget with its own text needs a check here, or its text goes unseen.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* paragraph = qobject_cast<WrappedText*>(widget))
            texts << paragraph->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        // A column without a header item gives null, so every table in the window must have all
        // its header items set.
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int i = 0; i < table->columnCount(); ++i)
                texts << table->horizontalHeaderItem(i)->text();
        if (auto* menu = qobject_cast<QMenu*>(widget))
            texts << menu->title();
    }
    // Actions are not widgets, so the loop above misses them. Their texts are what the menus list.
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    return texts;
}

class LanguageTest : public WindowTest {
protected:
    void TearDown() override
    {
        // The language belongs to the whole program and not to the window, so it would leak into
        // later tests that expect Russian. This runs even when an assertion ended the test early.
        Language::apply(QStringLiteral("ru"));
        WindowTest::TearDown();
    }

    // Checks the window as it is now and all message boxes recorded so far, so a box shown between
    // two calls is caught by the second. The moment serves to name the failing stage.
    void expectNoRussian(const char* moment)
    {
        for (const QString& text : ShownTexts(*window)) {
            if (!IsLanguageName(text)) {
                EXPECT_FALSE(HasCyrillic(text)) << moment << ": " << text.toStdString();
            }
        }
        for (const auto& message : prompts.messages)
            EXPECT_FALSE(HasCyrillic(message.caption + message.text)) << moment << ": " << message.text.toStdString();
    }
};

TEST_F(LanguageTest, NothingRussianIsLeftInEnglish)
{
    // The language changes before any graph is loaded, so the texts made later, such as notes, log
    // lines and errors, must come out in English by themselves.
    window->setLanguage(QStringLiteral("en"));
    expectNoRussian("no graph");

    // A disconnected graph with a skipping list, marks and a question open.
    load("6 1 2 1 3 2 1 2 3 2 4 5 6");
    // The graph has two parts, {1, 2, 3, 4} and {5, 6}, and the edge 1 2 is given twice. That
    // brings out wordings a simple graph would not need.
    window->actions().showHints->setChecked(true);
    for (int i = 0; i < 6; ++i)
        click(window->form().btnStep);
    window->actions().predict->setChecked(true);
    click(window->form().btnStep);
    expectNoRussian("a question open");
    // One answer is a number and the other is no number at all, so the replies to both are on
    // record before the check.
    window->prediction().answerTyped(QStringLiteral("5"));
    window->prediction().answerTyped(QStringLiteral("xx"));
    expectNoRussian("a wrong answer");
    // Predicting ends before the jump to the finish, so no question is left open there.
    window->actions().predict->setChecked(false);

    window->navigation().toFinish();
    expectNoRussian("the finish");
    // The farthest pair in the first part, such as 1 and 4, is two edges apart. Vertices 5 and 6
    // are one edge apart, and pairs in different parts add no distance.
    EXPECT_EQ(window->form().lblNote->text(), "Traversal finished!\nGraph diameter: 2");

    load("3 1 x");
    // The file before this is no graph, so its error box is recorded and editing goes on with the
    // old graph.
    window->actions().editEdges->setChecked(true);
    window->actions().addVertex->trigger();
    window->actions().removeVertex->trigger();
    // The edits may make the program ask about saving, so the answer is queued before the buttons
    // are pressed.
    prompts.saveChoices.push_back(SaveChoice::Discard);
    click(window->form().btnHelp);
    window->form().edtNumOfV->setText(QStringLiteral("99"));
    click(window->form().btnRandom);
    expectNoRussian("messages");
    // At least the bad file, the help button and the 99 vertices must each have produced a box.
    // Without this the check above could pass on an empty list.
    EXPECT_GE(prompts.messages.size(), 3u);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty() || !HasCyrillic(window->statusBar()->currentMessage()));

    window->showHelp();
    EXPECT_FALSE(HasCyrillic(window->helpWindow()->browser->toPlainText())) << "the help page is English too";
    EXPECT_TRUE(window->helpWindow()->browser->toPlainText().contains("Error codes"));
}

TEST_F(LanguageTest, EveryCoreErrorFormHasItsEnglish)
{
    window->setLanguage(QStringLiteral("en"));
    // One of each kind the loader and the file system give.
    const std::vector<IoError> errors = {
        SystemIoError(ENOENT, "g.txt", FileAction::Open),  SystemIoError(ENOTDIR, "g.txt", FileAction::Open),
        SystemIoError(EISDIR, "g.txt", FileAction::Open),  SystemIoError(EACCES, "g.txt", FileAction::Open),
        SystemIoError(EIO, "g.txt", FileAction::Open),     SystemIoError(ENOENT, "g.txt", FileAction::Create),
        SystemIoError(EACCES, "g.txt", FileAction::Create), SystemIoError(EIO, "g.txt", FileAction::Create),
        SystemIoError(ENOSPC, "g.txt", FileAction::Write), SystemIoError(EIO, "g.txt", FileAction::Write),
        NotARegularFileError("g.txt"),
    };
    // The same system code appears with different actions because the wording depends on both: a
    // file not found on opening reads differently from one that could not be created.
    for (const IoError& error : errors)
        EXPECT_FALSE(HasCyrillic(ErrorWording::text(error))) << ErrorWording::text(error).toStdString();
    // One text is checked word for word. It has no full stop, while the program's output in the
    // command line test ends with one, so the caller adds it.
    EXPECT_EQ(ErrorWording::text(SystemIoError(ENOENT, "g.txt", FileAction::Open)),
              "I/O error 2: the file \"g.txt\" was not found");
}

TEST_F(LanguageTest, SwitchingBackAndForthRetranslatesEverything)
{
    load("3 1 2 2 3");
    for (int i = 0; i < 4; ++i)
        click(window->form().btnStep);
    // Taken in the middle of a traversal, so it covers the note and the log as well as the fixed
    // captions.
    const QStringList russian = ShownTexts(*window);
    window->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(window->form().btnLoadFile->text(), "Load graph from file");
    EXPECT_EQ(window->actions().fileMenu->title(), "&File");
    EXPECT_EQ(window->panel().tabs->tabText(0), "Explanations");
    EXPECT_EQ(window->form().lblNote->text(), "Traversal from vertex #1");
    // Entry 2 is the third line, as the log counts from 1. Vertex 1 has 2 as its one neighbour, so
    // it has run out by the third step. A log that is too short gives an empty text here, not a
    // crash.
    EXPECT_TRUE(window->panel().logLines().value(2).startsWith("3. Vertex 1 has no unvisited neighbours left"));
    EXPECT_TRUE(window->actions().languageMenu->actions().at(1)->isChecked());
    window->setLanguage(QStringLiteral("ru"));
    // Everything must come back exactly, including texts made before the switch. A text stored as
    // a finished string and not built anew would differ.
    EXPECT_EQ(ShownTexts(*window), russian);
}

TEST_F(LanguageTest, EnglishCaptionsFitTheirControls)
{
    window->setLanguage(QStringLiteral("en"));
    for (QLabel* label : {window->form().lblVNote, window->form().lblENote})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    // The size hint counts the icon and the margins too, so it asks for more than the width of the
    // text alone.
    for (QPushButton* button : {window->form().btnLoadFile, window->form().btnRandom, window->form().btnStep, window->form().btnAuto, window->form().btnExit})
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    const QFontMetrics note(window->form().lblNote->font());
    // Measured with 20, the highest vertex number, because the note on the screen may hold a
    // shorter one at the moment.
    EXPECT_LE(note.horizontalAdvance(QStringLiteral("Traversal from vertex #20")), window->form().lblNote->width());
    EXPECT_LE(note.horizontalAdvance(QStringLiteral("Traversal finished!")), window->form().lblNote->width());
}

TEST(TranslationFileTest, EveryMessageIsTranslatedWithTheSamePlaceholders)
{
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/bfs-tutor_en.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    // A wrong or nearly empty file would let the loop below pass without checking much.
    ASSERT_GT(messages.size(), 150);
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        // Sorted and without repeats, because a translation may reorder its values or use one
        // twice: "%2 of %1" matches "%1: %2", but a missing %2 does not.
        found.sort();
        found.removeDuplicates();
        return found;
    };
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        // Qt's tools mark an entry with a type while it is unfinished or no longer used. A
        // finished one has no such attribute.
        EXPECT_TRUE(translation.attribute(QStringLiteral("type")).isEmpty()) << "unfinished: " << source.toStdString();
        EXPECT_FALSE(translation.text().isEmpty()) << source.toStdString();
        // Sources that start with "qrc:" are resource paths and not wording, so Cyrillic is
        // allowed there.
        EXPECT_FALSE(HasCyrillic(translation.text()) && !source.startsWith("qrc:")) << translation.text().toStdString();
        EXPECT_EQ(placeholders(translation.text()), placeholders(source)) << source.toStdString();
    }
}

TEST(LanguageOptionTest, LangEnStartsInEnglish)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both display settings are removed, so the program must answer these options without a
    // screen.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BFS_TUTOR_PATH), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Show this help.")) << out.toStdString();
    EXPECT_FALSE(HasCyrillic(out)) << out.toStdString();

    // The same process object can start again because the first run has ended, and it keeps the
    // reduced environment.
    process.start(QStringLiteral(BFS_TUTOR_PATH), {QStringLiteral("--lang"), QStringLiteral("en"),
                                                   QStringLiteral("--protocol"), QStringLiteral("/missing.txt")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), "I/O error 2: the file \"/missing.txt\" was not found.\n");
}

} // namespace
