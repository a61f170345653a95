#include "ProgramIcons.h"

#include "LevelColors.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <utility>

namespace {

QPixmap Blank(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A small graph: three vertices of levels 0, 1, 2 joined by tree edges.
QPixmap GraphPixmap(int size)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    const std::array<QPointF, 3> at{QPointF(16, 7), QPointF(6, 24), QPointF(26, 24)};
    painter.setPen(QPen(QColor(0, 0, 255), 2.5));
    painter.drawLine(at[0], at[1]);
    painter.drawLine(at[0], at[2]);
    painter.setPen(QPen(QColor(255, 0, 0), 1.5));
    painter.drawLine(at[1], at[2]);
    for (int level = 0; level < 3; ++level) {
        painter.setPen(QPen(QColor(0, 0, 255), 1.5));
        painter.setBrush(LevelColor(level));
        painter.drawEllipse(at[level], 5.5, 5.5);
    }
    return pixmap;
}

QPixmap DicePixmap(int size, bool enabled)
{
    QPixmap pixmap = Blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    const QColor ink = enabled ? QColor(40, 40, 40) : QColor(150, 150, 150);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(enabled ? QColor(255, 255, 255) : QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? QColor(200, 0, 0) : ink);
    for (const QPointF dot : {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11), QPointF(11, 5), QPointF(5, 11)})
        painter.drawEllipse(dot, 1.3, 1.3);
    return pixmap;
}

// A picture kept as PNG files of several sizes, as Qt's own icon would hold
// them, but each file read only when a size first needs it: reading them all
// (the largest is 128 pixels square) cost a visible part of start-up. Every
// size, mode and pixel ratio gives the pixels Qt's icon gives: the same file
// is chosen, scaled and greyed the same way.
class PictureFiles : public QIconEngine {
public:
    struct File {
        QString path;
        QSize size;
        QPixmap pixmap; // read on first use
    };

    explicit PictureFiles(QList<File> files)
        : files_(std::move(files))
    {
    }

    QIconEngine* clone() const override { return new PictureFiles(*this); }
    bool isNull() override { return files_.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const File& file : files_)
            sizes.append(file.size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return isNull() ? QSize() : Fitted(closestTo(size).size, size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override
    {
        if (isNull())
            return {};
        File& file = closestTo(size);
        if (file.pixmap.isNull())
            file.pixmap = QPixmap::fromImage(ReadPng(file.path));
        const QSize actual = Fitted(file.pixmap.size(), size);
        const QString key = QStringLiteral("bfs_%1_%2_%3_%4x%5")
                                .arg(file.pixmap.cacheKey())
                                .arg(int(mode))
                                .arg(QGuiApplication::palette().cacheKey())
                                .arg(actual.width())
                                .arg(actual.height());
        QPixmap shown;
        if (QPixmapCache::find(key, &shown))
            return shown;
        shown = file.pixmap.size() == actual
            ? file.pixmap
            : file.pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, shown, &option);
            if (!generated.isNull())
                shown = generated;
        }
        QPixmapCache::insert(key, shown);
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

private:
    // As Qt's icon chooses: the smallest file that covers the size asked
    // for, or else the largest.
    File& closestTo(const QSize& size)
    {
        const auto area = [](QSize s) { return s.width() * s.height(); };
        File* best = &files_.first();
        for (File& file : files_) {
            const int a = area(file.size), b = area(best->size), wanted = area(size);
            if (std::min(a, b) >= wanted ? a < b : a > b)
                best = &file;
        }
        return *best;
    }

    // Shrunk to fit the size asked for, never enlarged.
    static QSize Fitted(QSize picture, const QSize& size)
    {
        if (picture.width() > size.width() || picture.height() > size.height())
            picture.scale(size, Qt::KeepAspectRatio);
        return picture;
    }

    // As PNG and nothing else, so that no image plugin is loaded to guess.
    static QImage ReadPng(const QString& path)
    {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }

    QList<File> files_;
};

// The files Qt's own style draws these pictures from.
QList<PictureFiles::File> FilesOf(QStyle::StandardPixmap picture)
{
    const auto files = [](const char* name, std::initializer_list<int> sizes) {
        QList<PictureFiles::File> list;
        for (const int size : sizes)
            list.append({QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                             .arg(QLatin1String(name))
                             .arg(size),
                         QSize(size, size), QPixmap()});
        return list;
    };
    switch (picture) {
    case QStyle::SP_DialogOpenButton:
        return files("standardbutton-open", {16, 32, 128});
    case QStyle::SP_DialogCancelButton:
        return files("standardbutton-cancel", {16, 32, 128});
    case QStyle::SP_MediaSeekForward:
        return files("media-seek-forward", {16, 32});
    case QStyle::SP_BrowserReload:
        return files("refresh", {24, 32});
    default:
        return {};
    }
}

} // namespace

QIcon BuiltInIcon(const QStyle* style, QStyle::StandardPixmap picture)
{
    QList<PictureFiles::File> files = FilesOf(picture);
    const bool allThere = std::all_of(files.cbegin(), files.cend(), [](const PictureFiles::File& file) {
        return QFile::exists(file.path);
    });
    if (!files.isEmpty() && allThere)
        return QIcon(new PictureFiles(std::move(files)));
    // Pictures Qt does not keep as files here (on Windows, the question mark
    // is the system's own).
    const bool aware = QGuiApplication::desktopSettingsAware();
    QGuiApplication::setDesktopSettingsAware(false);
    QIcon icon = style->standardIcon(picture);
    QGuiApplication::setDesktopSettingsAware(aware);
    return icon;
}

QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addPixmap(GraphPixmap(size));
    return icon;
}

QIcon DiceIcon()
{
    // Two images: the normal one and a greyed one for the disabled state.
    QIcon icon;
    for (const int size : {16, 32}) {
        icon.addPixmap(DicePixmap(size, true), QIcon::Normal);
        icon.addPixmap(DicePixmap(size, false), QIcon::Disabled);
    }
    return icon;
}
