#pragma once

#include "Prompts.h"
#include "QuestionWording.h"
#include "RandomGraph.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

class CommandRunner;
class Lesson;
class PredictionSession;
struct DocumentFile;
struct LessonLink;
struct WorkProgress;

// Where the example graphs are: beside the program in a build, in share/
// when installed, and in the program's own file system in a browser.
QString ExamplesFolder();

// The commands that bring a graph into the lesson or write it out: open,
// the examples, a random graph, a new graph, save, and the questions before
// unsaved edits or answers are lost. None of them replaces the lesson unless
// the user may lose nothing by it. A command that asks goes on once it is
// answered (at once on the desktop, later in a browser).
class DocumentCommands {
public:
    DocumentCommands(Lesson& lesson, const PredictionSession& prediction, CommandRunner& runner);

    void open();
    // A dropped or named file, opened as Открыть does.
    void openFile(const QString& fileName);
    // The same for a name as the system spells it, valid text or not.
    void openFile(const QByteArray& encodedName);
    // What was dropped on the window: one local file opens as above.
    void openDropped(const QList<QUrl>& urls);
    void openExample(const QString& file);
    // A random graph from the form's two fields, both checked first.
    void openRandom(const QString& vertexCountText, const QString& densityText);
    // Asks for the vertex count, density and number (starting from the two
    // fields given) and opens that numbered random graph, written as
    // openRandom writes it.
    void openNumberedRandom(const QString& vertexCountText, const QString& densityText);
    void newGraph();
    // Opens the lesson a link names: its graph, read and checked as a file
    // is (an unreadable graph is an error, as a file's), then the step or
    // the traversal it names. Returns what it could not follow, for the
    // status bar (empty when everything went as the link asked).
    QString openLessonLink(const LessonLink& link);
    // Asks where, saves the graph, then goes on with `then`.
    void saveGraphAs(const std::function<void()>& then = {});

    // Goes on with `then` once nothing can be lost by replacing the lesson:
    // the answers of prediction mode, if any, are given up, and unsaved
    // edits are saved or dropped as the user says. Nothing, if the user
    // calls it off. `loss` says what the answers would be lost to.
    void whenLessonMayGo(const std::function<void()>& then, ScoreLoss loss = ScoreLoss::NewGraph);
    // The same for the graph alone: edits keep the answers' questions.
    void whenEditsMayGo(const std::function<void()>& then);

    // The save dialog, starting where the last file was saved; `write`
    // makes the bytes for the target chosen. Every save of the window goes
    // through here.
    void saveFile(const QString& startName, const QString& filter, const QString& suffix,
                  const std::function<QByteArray(const SaveTarget&)>& write,
                  const std::function<void(const SaveTarget&)>& then = {});
    // The same for bytes that take long to make: they are made on a thread
    // of their own, with a progress box and Cancel, once the target is known
    // to take them; a cancelled save writes nothing.
    void saveFileMadeAside(const QString& startName, const QString& filter, const QString& suffix,
                           const QString& caption,
                           const std::function<std::function<QByteArray(WorkProgress&)>(const SaveTarget&)>& work);
    // A new folder of files made aside in the same way, written whole once
    // they are all made.
    void saveFolderMadeAside(const QString& startName, const QString& caption,
                             const std::function<std::vector<DocumentFile>(WorkProgress&)>& work);
    void askNumber(const QString& caption, const QString& label, int minimum, int maximum, int value,
                   const std::function<void(int)>& answered);
    void askClassSet(const ClassSetFields& start, const std::function<void(const ClassSetFields&)>& answered);
    // A box that says what was wrong with what the user asked.
    void warn(const QString& text);

    RandomEngine& random() { return random_; }
    // Where the open dialog starts, remembered between runs.
    QString lastFolder;
    QString lastFileName;
    QString lastGraphNumber; // as last typed in the dialog

private:
    void loadFile(const QString& path, std::optional<RandomGraphId> randomGraph = std::nullopt);
    void writeRandom(const QString& vertexCountText, const QString& densityText, std::optional<std::uint32_t> number);

    Lesson& lesson_;
    const PredictionSession& prediction_;
    CommandRunner& runner_;
    RandomEngine random_;
    QString saveFolder_;
};
