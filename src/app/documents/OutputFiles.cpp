/*
 * Hands finished bytes to the atomic savers and encodes graphs and images into bytes. The
 * overloads that take a QString only convert the name and pass on to those that take a path.
 */
#include "OutputFiles.h"

#include "AtomicSave.h"
#include "ClassSet.h"
#include "FilePaths.h"
#include "GraphEdit.h"
#include "GraphFile.h"

#include <QBuffer>
#include <QImage>

void SaveOutput(const std::filesystem::path& path, const QByteArray& bytes)
{
    SaveAtomically(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void SaveOutput(const QString& path, const QByteArray& bytes)
{
    SaveOutput(FilePath(path), bytes);
}

void SaveOutputFolder(const std::filesystem::path& folder, const std::vector<DocumentFile>& files)
{
    std::vector<FolderFile> parts;
    // The views point into the bytes of `files`, which must therefore stay alive and unchanged
    // until the folder is saved.
    for (const DocumentFile& file : files)
        parts.push_back({FilePath(file.name), std::string_view(file.bytes.constData(), std::size_t(file.bytes.size()))});
    SaveFolderAtomically(folder, parts);
}

void SaveOutputFolder(const QString& folder, const std::vector<DocumentFile>& files)
{
    SaveOutputFolder(FilePath(folder), files);
}

QByteArray GraphFileBytes(const GraphState& graph)
{
    const GraphText text = GraphTextOf(graph);
    return QByteArray::fromStdString(FormatGraphText(text.VertexCount, text.Edges));
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The image is encoded through this buffer straight into `png`.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
