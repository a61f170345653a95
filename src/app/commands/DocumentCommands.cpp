#include "DocumentCommands.h"

#include "FilePaths.h"

#include "CommandRunner.h"
#include "FormWording.h"
#include "GraphEdit.h"
#include "IoError.h"
#include "Lesson.h"
#include "OutputFiles.h"
#include "PromptWording.h"
#include "Prompts.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

QString ExamplesFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("../share/bfs-tutor/examples"), QStringLiteral("examples")})
        if (program.exists(candidate))
            return QDir::cleanPath(program.filePath(candidate));
    return program.filePath(QStringLiteral("examples"));
}

DocumentCommands::DocumentCommands(Lesson& lesson, CommandRunner& runner)
    : lesson_(lesson)
    , runner_(runner)
{
}

void DocumentCommands::loadFile(const QString& path, std::optional<RandomGraphId> randomGraph)
{
    // Nothing changes unless the whole file is good.
    const GraphText text = ReadGraphFile(FilePath(path));
    const QString name = QFileInfo(path).fileName();
    lesson_.load(text, randomGraph ? GraphTitle::numberedRandom(name, *randomGraph) : GraphTitle::file(name), path,
                 false);
}

void DocumentCommands::open()
{
    if (!maybeSave())
        return;
    const QString folder = !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : QDir::currentPath();
    const QString fileName = runner_.prompts().chooseFileToOpen(&runner_.window(), folder, lastFileName,
                                                                PromptWording::graphFilter());
    if (fileName.isEmpty())
        return;
    lastFileName = QFileInfo(fileName).fileName();
    lastFolder = QFileInfo(fileName).absolutePath();
    loadFile(fileName);
}

void DocumentCommands::openFile(const QString& fileName)
{
    openFile(EncodedName(fileName));
}

void DocumentCommands::openFile(const QByteArray& encodedName)
{
    if (!maybeSave())
        return;
    const QString shown = DecodedName(encodedName);
    lastFileName = QFileInfo(shown).fileName();
    const GraphText text = ReadGraphFile(FilePathOfEncoded(encodedName));
    lesson_.load(text, GraphTitle::file(lastFileName), shown, false);
}

void DocumentCommands::openDropped(const QList<QUrl>& urls)
{
    // Refused before anything is asked about unsaved edits.
    QString refusal;
    if (urls.size() != 1)
        refusal = PromptWording::notOneFile(int(urls.size()));
    else if (!urls[0].isLocalFile())
        refusal = PromptWording::notAFile();
    else if (const QString host = urls[0].host(); !host.isEmpty() && host != QLatin1String("localhost"))
        refusal = PromptWording::notLocal(urls[0].toDisplayString());
    if (!refusal.isEmpty()) {
        runner_.prompts().showMessage(&runner_.window(), MessageIcon::Warning, PromptWording::errorCaption(), refusal);
        return;
    }
    openFile(urls[0].toLocalFile());
}

void DocumentCommands::openExample(const char* file)
{
    if (!maybeSave())
        return;
    const QString name = QString::fromLatin1(file);
    const QString path = QDir(ExamplesFolder()).filePath(name);
    const GraphText text = ReadGraphFile(FilePath(path));
    lesson_.load(text, GraphTitle::example(name), QString(), false);
}

void DocumentCommands::openRandom(const QString& vertexCountText, const QString& densityText)
{
    if (!maybeSave())
        return;
    writeRandom(vertexCountText, densityText, std::nullopt);
}

void DocumentCommands::openNumberedRandom(const QString& vertexCountText, const QString& densityText)
{
    if (!maybeSave())
        return;
    Prompts& prompts = runner_.prompts();
    const auto fields =
        prompts.askRandomGraph(&runner_.window(), {vertexCountText, densityText, lastGraphNumber});
    if (!fields)
        return;
    lastGraphNumber = fields->number;
    const auto number = GraphNumberFromText(fields->number.trimmed().toStdString());
    if (!number) {
        prompts.showMessage(&runner_.window(), MessageIcon::Warning, PromptWording::errorCaption(),
                            PromptWording::badGraphNumber());
        return;
    }
    writeRandom(fields->vertexCount, fields->density, number);
}

void DocumentCommands::writeRandom(const QString& vertexCountText, const QString& densityText,
                                   std::optional<std::uint32_t> number)
{
    // Both fields are checked before anything changes.
    Prompts& prompts = runner_.prompts();
    const auto vertexCount = VertexCountFromText(vertexCountText.toStdString());
    if (!vertexCount) {
        prompts.showMessage(&runner_.window(), MessageIcon::Warning, PromptWording::errorCaption(),
                            PromptWording::badVertexCount());
        return;
    }
    const auto density = DensityFromText(densityText.toStdString());
    if (!density) {
        prompts.showMessage(&runner_.window(), MessageIcon::Warning, PromptWording::errorCaption(),
                            PromptWording::badDensity());
        return;
    }
    const std::filesystem::path folder = FilePath(QDir::currentPath());
    const std::optional<RandomGraphId> numbered =
        number ? std::optional<RandomGraphId>(RandomGraphId{*vertexCount, *density, *number}) : std::nullopt;
    const std::filesystem::path file = numbered ? GenerateNumberedGraphFile(folder, *numbered)
                                                : GenerateRandomGraphFile(folder, *vertexCount, *density, random_);
    const QString name = ShownName(file.filename());
    loadFile(QDir::current().filePath(name), numbered);
    prompts.showMessage(&runner_.window(), MessageIcon::Information, PromptWording::randomCaption(),
                        PromptWording::randomWritten(name));
}

void DocumentCommands::newGraph()
{
    if (!maybeSave())
        return;
    const auto count = runner_.prompts().askNumber(&runner_.window(), PromptWording::newGraphCaption(),
                                                   PromptWording::newGraphLabel(), 1, MaxVertices, 5);
    if (count)
        lesson_.load(GraphText{.VertexCount = *count, .Edges = {}}, GraphTitle::newGraph(), QString(), true);
}

SaveTarget DocumentCommands::askFileToSave(const QString& startName, const QString& filter, const QString& suffix)
{
    if (saveFolder_.isEmpty())
        saveFolder_ = QDir::currentPath();
    const SaveTarget target =
        runner_.prompts().chooseFileToSave(&runner_.window(), saveFolder_, startName, filter, suffix);
    if (!target.path.isEmpty())
        saveFolder_ = QFileInfo(target.path).absolutePath();
    return target;
}

std::optional<int> DocumentCommands::askNumber(const QString& caption, const QString& label, int minimum, int maximum,
                                               int value)
{
    return runner_.prompts().askNumber(&runner_.window(), caption, label, minimum, maximum, value);
}

bool DocumentCommands::saveGraphAs()
{
    const QString shown = FormWording::graphTitle(lesson_.title());
    const QString name = shown.endsWith(QStringLiteral(".txt")) ? shown : PromptWording::defaultGraphName();
    const QString path = askFileToSave(name, PromptWording::graphFilter(), QStringLiteral("txt")).path;
    if (path.isEmpty())
        return false;
    SaveOutput(path, GraphFileBytes(lesson_.graph()));
    lesson_.markSaved(path, QFileInfo(path).fileName());
    return true;
}

bool DocumentCommands::maybeSave()
{
    if (!lesson_.isModified())
        return true;
    switch (runner_.prompts().askToSaveChanges(&runner_.window())) {
    case SaveChoice::Save:
        try {
            return saveGraphAs();
        } catch (const std::exception& error) {
            runner_.showError(error);
            return false;
        }
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}
