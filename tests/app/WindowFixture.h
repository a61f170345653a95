#pragma once

#include "ImageView.h"
#include "MainForm.h"
#include "AutoRun.h"
#include "BackgroundWork.h"
#include "DocumentCommands.h"
#include "FilePaths.h"
#include "ExplanationPanel.h"
#include "FormView.h"
#include "Language.h"
#include "Lesson.h"
#include "Navigation.h"
#include "PredictionSession.h"
#include "StatusLine.h"
#include "ViewOptions.h"
#include "Prompts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>
#include <vector>

// Stands in for the dialogs: hands out queued file names and records every
// message, so no test waits on a modal box.
class FakePrompts : public Prompts {
public:
    struct Dialog {
        QString folder;
        QString startName;
        QString filter;
    };
    struct Message {
        MessageIcon icon;
        QString caption;
        QString text;
    };

    std::deque<QString> answers; // an empty name is a cancelled dialog
    std::deque<std::optional<int>> numbers; // nothing is a cancelled question
    std::deque<QString> saveAnswers;        // an empty name is a cancelled dialog
    int saveFilter = 0;                     // the filter "chosen" in every save dialog
    std::deque<RandomGraphFields> randomAnswers; // none left: the dialog is cancelled
    std::vector<RandomGraphFields> randomDialogs; // what each dialog started with
    std::deque<ClassSetFields> classSetAnswers;   // none left: the dialog is cancelled
    std::vector<ClassSetFields> classSetDialogs;  // what each dialog started with
    std::deque<SaveChoice> saveChoices;     // none left: Cancel
    int saveQuestions = 0;
    std::vector<Dialog> dialogs;
    std::vector<Message> messages;
    std::vector<QString> questions;

    void chooseFileToOpen(QWidget*, const QString& folder, const QString& startName, const QString& filter,
                          const std::function<void(const QString&)>& chosen) override
    {
        dialogs.push_back({folder, startName, filter});
        if (answers.empty())
            return;
        const QString path = answers.front();
        answers.pop_front();
        if (!path.isEmpty())
            answer([&] { chosen(path); });
    }

    void showMessage(QWidget*, MessageIcon icon, const QString& caption, const QString& text) override
    {
        messages.push_back({icon, caption, text});
    }

    void chooseFileToSave(QWidget*, const QString& folder, const QString& startName, const QString& filter,
                          const QString&, const std::function<void(const SaveTarget&)>& chosen) override
    {
        dialogs.push_back({folder, startName, filter});
        if (saveAnswers.empty())
            return;
        const QString path = saveAnswers.front();
        saveAnswers.pop_front();
        if (!path.isEmpty())
            answer([&] { chosen({path, saveFilter}); });
    }

    void askRandomGraph(QWidget*, const RandomGraphFields& start,
                        const std::function<void(const RandomGraphFields&)>& answered) override
    {
        randomDialogs.push_back(start);
        if (randomAnswers.empty())
            return;
        const RandomGraphFields fields = randomAnswers.front();
        randomAnswers.pop_front();
        answer([&] { answered(fields); });
    }

    void askClassSet(QWidget*, const ClassSetFields& start,
                     const std::function<void(const ClassSetFields&)>& answered) override
    {
        classSetDialogs.push_back(start);
        if (classSetAnswers.empty())
            return;
        const ClassSetFields fields = classSetAnswers.front();
        classSetAnswers.pop_front();
        answer([&] { answered(fields); });
    }

    void askToSaveChanges(QWidget*, const std::function<void(SaveChoice)>& answered) override
    {
        ++saveQuestions;
        if (saveChoices.empty())
            return; // Cancel
        const SaveChoice choice = saveChoices.front();
        saveChoices.pop_front();
        if (choice != SaveChoice::Cancel)
            answer([&] { answered(choice); });
    }

    // Closing with answers given: agreed unless a test says otherwise.
    bool loseScore = true;
    int scoreQuestions = 0;
    QString lastScoreQuestion;
    void confirmLoseScore(QWidget*, const QString& question, const std::function<void()>& agreed) override
    {
        ++scoreQuestions;
        lastScoreQuestion = question;
        if (loseScore)
            answer(agreed);
    }

    // Long work: the boxes shown, their last figures, and a Cancel pressed
    // once the box has been told of `cancelAt` parts done (0: never; less
    // than 0: as soon as the box shows, before any part is done).
    struct Progress : ProgressBox {
        FakePrompts& prompts;
        std::function<void()> cancel;
        explicit Progress(FakePrompts& owner, std::function<void()> onCancel)
            : prompts(owner)
            , cancel(std::move(onCancel))
        {
        }
        void show(int done, int total) override
        {
            prompts.progressShown = {done, total};
            if (prompts.cancelAt > 0 && done >= prompts.cancelAt && cancel) {
                cancel();
                cancel = {};
            }
        }
    };
    int progressBoxes = 0;
    std::pair<int, int> progressShown{0, 0};
    int cancelAt = 0;
    std::unique_ptr<ProgressBox> showProgress(QWidget*, const QString&, const std::function<void()>& cancel) override
    {
        ++progressBoxes;
        auto box = std::make_unique<Progress>(*this, cancel);
        if (cancelAt < 0)
            cancel();
        return box;
    }

    void askNumber(QWidget*, const QString&, const QString& label, int minimum, int maximum, int,
                   const std::function<void(int)>& answered) override
    {
        questions.push_back(label);
        if (numbers.empty())
            return;
        const auto number = numbers.front();
        numbers.pop_front();
        if (number && (*number < minimum || *number > maximum))
            ADD_FAILURE() << "the dialog would not accept " << *number;
        else if (number)
            answer([&] { answered(*number); });
    }
};

// Writes the bytes as they stand, with no line-end translation.
inline QString WriteFile(const QDir& folder, const QString& name, const std::string& bytes)
{
    const QString path = folder.filePath(name);
    std::ofstream(FilePath(path), std::ios::binary) << bytes;
    return path;
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A window of its own in a temporary working folder, so that generated
// files never land in the project tree.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The language as the program starts in it, Russian forms of counts included.
        Language::apply(QStringLiteral("ru"));
        window = std::make_unique<TfrmMain>(prompts);
    }

    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previousFolder);
        QApplication::processEvents();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left open";
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Long work (a worksheet) is done on a thread of its own: this waits for
    // all of it, and for what it hands back to the window.
    void waitForBackgroundWork()
    {
        for (int i = 0; i < 600 && BackgroundWorkUnderWay() > 0; ++i)
            QTest::qWait(50);
        ASSERT_EQ(BackgroundWorkUnderWay(), 0) << "long work still under way after 30 s";
        QCoreApplication::processEvents();
    }

    void load(const std::string& bytes, const QString& name = QStringLiteral("graph.txt"))
    {
        prompts.answers.push_back(WriteFile(QDir(folder.path()), name, bytes));
        click(window->form().btnLoadFile);
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = window->form().Radiuses->item(row, column);
        return item ? item->text() : QString();
    }

    QString previousFolder;
    QTemporaryDir folder;
    FakePrompts prompts;
    std::unique_ptr<TfrmMain> window;
};
