/*
 * Carries out the commands that save the graph, its picture and the protocol, copy the picture,
 * and open a bundled example. Saving follows one path: askFile gets a name and remembers its
 * folder, the content is built whole in memory, and SaveAtomically puts it in place or throws an
 * IoError. An empty path means the user cancelled, and the command then ends without writing. The
 * window is held by reference and supplies the data and the prompts, so it must outlive this
 * object.
 */
#include "FileCommands.h"

#include "GraphEdit.h"
#include "ImageView.h"
#include "IoError.h"
#include "MainForm.h"
#include "PredictionMode.h"
#include "Prompts.h"
#include "Protocol.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Why a save failed, in the codes and words the loader uses.
[[noreturn]] void ThrowSaveError(const QString& path, const QString& reason)
{
    // Looks at the disk after the failure to find the likeliest cause: a missing folder first,
    // then a folder or existing file that may not be written. What is left, a full disk for
    // instance, is reported with Qt's own reason.
    const QFileInfo file(path);
    const std::string name = QFile::encodeName(file.fileName()).toStdString();
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        throw SystemIoError(ENOENT, name, FileAction::Create);
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        throw SystemIoError(EACCES, name, FileAction::Create);
    throw IoError(DiskWriteError,
                  QT_TRANSLATE_NOOP("IoError", "не удалось записать файл \"%1\" (%2); прежний файл не изменён"),
                  {QFile::encodeName(file.fileName()).toStdString(), reason.toStdString()});
}

} // namespace

// QSaveFile writes to a temporary file and puts it under the real name in commit(). Leaving by an
// exception before that discards the temporary file, and the old one stays as it was.
void SaveAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in write() itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ThrowSaveError(path, file.errorString());
    // The order matters: after a short write commit() is not reached, so a truncated file never
    // replaces a good one.
    if (file.write(bytes) != bytes.size() || !file.commit())
        ThrowSaveError(path, file.errorString());
}

// The PNG is encoded into memory first, so the disk sees one write with the same error handling as
// the text files.
void SaveImageAtomically(const QString& path, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    SaveAtomically(path, png);
}

// The file names are also the keys by which openExample finds a title, and a name must match a
// file in folder().
std::vector<ExampleGraph> ExampleGraphs::all()
{
    return {
        {"path.txt", tr("Путь из 6 вершин")},
        {"cycle.txt", tr("Цикл из 7 вершин")},
        {"star.txt", tr("Звезда")},
        {"binary-tree.txt", tr("Двоичное дерево")},
        {"grid-4x4.txt", tr("Решётка 4×4")},
        {"petersen.txt", tr("Граф Петерсена")},
        {"two-components.txt", tr("Две компоненты и изолированная вершина")},
        {"complete-20.txt", tr("Полный граф K20")},
        {"neighbour-order.txt", tr("Порядок соседей решает, какое дерево строится")},
    };
}

// Both places are relative to the program, not to the current directory: a program in /usr/bin
// finds /usr/share/bfs-tutor/examples if it exists. When neither exists the second path is
// returned all the same, and the failure shows when a file is opened.
QString ExampleGraphs::folder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("../share/bfs-tutor/examples"), QStringLiteral("examples")})
        if (program.exists(candidate))
            return QDir::cleanPath(program.filePath(candidate));
    return program.filePath(QStringLiteral("examples"));
}

FileCommands::FileCommands(TfrmMain& window)
    : window_(window)
{
}

QString FileCommands::askFile(const QString& startName, const QString& filter, const QString& suffix)
{
    if (folder_.isEmpty())
        folder_ = QDir::currentPath();
    const QString path = window_.prompts().chooseFileToSave(&window_, folder_, startName, filter, suffix);
    // The folder changes only when a file was chosen, so the next dialog opens where the last
    // accepted one ended, and a cancelled one leaves no trace.
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    return path;
}

// False means cancelled; a failed save leaves by an exception instead. graphSaved is therefore
// reached only once the file is in place.
bool FileCommands::saveGraphAs()
{
    const QString name = window_.graphName().endsWith(QStringLiteral(".txt")) ? window_.graphName() : tr("граф.txt");
    const QString path = askFile(name, tr("Текстовые файлы (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return false;
    const GraphText text = GraphTextOf(window_.graph());
    SaveAtomically(path, QByteArray::fromStdString(FormatGraphText(text.VertexCount, text.Edges)));
    window_.graphSaved(QFileInfo(path).fileName());
    return true;
}

QImage FileCommands::picture(bool withStrip) const
{
    const QImage graph = window_.im->shownImage();
    if (!withStrip)
        return graph;
    // The strip is wider than the picture; both keep their pixels, side by
    // side in their places of the form, with the form's gap between them.
    const QImage strip = window_.im2->shownImage();
    const qreal ratio = graph.devicePixelRatio();
    const QPoint stripAt(0, window_.im2->y() - window_.im->y());
    // Positions are in the form's units and image sizes in pixels, so only the offset is scaled.
    // At a ratio of 2, a strip 300 units down and 200 pixels high needs 300 * 2 + 200 = 800
    // pixels.
    const QSize size(std::max(graph.width(), strip.width()), int(stripAt.y() * ratio) + strip.height());
    QImage both(size, QImage::Format_RGB32);
    // With the ratio set, the painter works in the form's units, and stripAt can be used below
    // without scaling.
    both.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the narrower of the two pictures leaves an area
    // that neither covers.
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(QPoint(0, 0), graph);
    painter.drawImage(stripAt, strip);
    return both;
}

void FileCommands::savePicture(bool withStrip)
{
    const QString path = askFile(tr("рисунок.png"), tr("Рисунки PNG (*.png)"), QStringLiteral("png"));
    if (!path.isEmpty())
        SaveImageAtomically(path, picture(withStrip));
}

void FileCommands::copyPicture()
{
    QGuiApplication::clipboard()->setImage(picture(false));
}

void FileCommands::saveProtocol()
{
    const QString path = askFile(tr("протокол.csv"), tr("Таблицы CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const StepHistory& history = window_.history();
    // Answers count if the mode is on now or was on long enough to leave records. With the mode on
    // and no records the formatter gets an empty map, not a null pointer.
    const bool withAnswers = window_.prediction().enabled() || !window_.prediction().records().empty();
    const std::map<int, ProtocolAnswer>& answers = window_.prediction().records();
    SaveAtomically(path, QByteArray::fromStdString(
                             FormatProtocol(history, history.step(), withAnswers ? &answers : nullptr)));
}

void FileCommands::openExample(const char* file)
{
    // Asked before anything is loaded, because loading replaces the current graph; a false answer
    // leaves it alone.
    if (!window_.maybeSave())
        return;
    const auto examples = ExampleGraphs::all();
    // strcmp compares the characters, as the same name may come in through a different pointer. A
    // file that is not in the list still opens, with its own name as the title.
    const auto example = std::find_if(examples.begin(), examples.end(),
                                      [file](const ExampleGraph& e) { return std::strcmp(e.file, file) == 0; });
    const QString title = example != examples.end() ? example->title : QString::fromLatin1(file);
    window_.loadAndShow(QDir(ExampleGraphs::folder()).filePath(QString::fromLatin1(file)), title);
}
