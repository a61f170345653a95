#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;
class TfrmMain;

// Writes the bytes to the file all at once: the old file, if any, stays whole
// until the new one is complete. Throws an IoError that says why it failed.
void SaveAtomically(const QString& path, const QByteArray& bytes);
void SaveImageAtomically(const QString& path, const QImage& image);

// The graphs that come with the program.
struct ExampleGraph {
    const char* file;
    QString title;
};

class ExampleGraphs {
    Q_DECLARE_TR_FUNCTIONS(ExampleGraphs)

public:
    static std::vector<ExampleGraph> all();

    // Where they are: beside the program in a build, in share/ when installed.
    static QString folder();
};

// The Файл menu's commands that write files or hand something out.
class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    explicit FileCommands(TfrmMain& window);

    // True when the graph was saved (false: cancelled).
    bool saveGraphAs();
    void savePicture(bool withStrip);
    void copyPicture();
    void saveProtocol();
    void openExample(const char* file);

    QImage picture(bool withStrip) const;

private:
    QString askFile(const QString& startName, const QString& filter, const QString& suffix);

    TfrmMain& window_;
    QString folder_;
};
