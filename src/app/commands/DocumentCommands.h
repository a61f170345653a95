#pragma once

#include "Prompts.h"
#include "RandomGraph.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class CommandRunner;
class Lesson;
class QImage;

// Where the example graphs are: beside the program in a build, in share/
// when installed.
QString ExamplesFolder();

// The commands that bring a graph into the lesson or write it out: open,
// the examples, a random graph, a new graph, save, and the question before
// unsaved edits are lost. None of them runs unless the user may lose
// nothing by it.
class DocumentCommands {
public:
    DocumentCommands(Lesson& lesson, CommandRunner& runner);

    void open();
    // A dropped or named file, opened as Открыть does.
    void openFile(const QString& fileName);
    // The same for a name as the system spells it, valid text or not.
    void openFile(const QByteArray& encodedName);
    // What was dropped on the window: one local file opens as above.
    void openDropped(const QList<QUrl>& urls);
    void openExample(const char* file);
    // A random graph from the form's two fields, both checked first.
    void openRandom(const QString& vertexCountText, const QString& densityText);
    // Asks for the vertex count, density and number (starting from the two
    // fields given) and opens that numbered random graph, written as
    // openRandom writes it.
    void openNumberedRandom(const QString& vertexCountText, const QString& densityText);
    void newGraph();
    // True when the graph was saved (false: cancelled).
    bool saveGraphAs();
    // Asks whether unsaved edits are saved first; false: call the command off.
    bool maybeSave();

    // The save dialog, starting where the last file was saved.
    SaveTarget askFileToSave(const QString& startName, const QString& filter, const QString& suffix);
    std::optional<int> askNumber(const QString& caption, const QString& label, int minimum, int maximum, int value);

    RandomEngine& random() { return random_; }
    // Where the open dialog starts, remembered between runs.
    QString lastFolder;
    QString lastFileName;
    QString lastGraphNumber; // as last typed in the dialog

private:
    void loadFile(const QString& path, std::optional<RandomGraphId> randomGraph = std::nullopt);
    void writeRandom(const QString& vertexCountText, const QString& densityText, std::optional<std::uint32_t> number);

    Lesson& lesson_;
    CommandRunner& runner_;
    RandomEngine random_;
    QString saveFolder_;
};
