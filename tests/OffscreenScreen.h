#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QCoreApplication>

#include <cstdlib>

// Runs the application on the offscreen platform (unless another platform
// was chosen) with one screen of the given size, the window frames the
// platform draws (two pixels each side) included. Made before the
// application; the platform reads its configuration file when it starts.
class OffscreenScreen {
public:
    explicit OffscreenScreen(QSize size)
        : path_(QDir::temp().filePath(QStringLiteral("bfs-tutor-screen-%1.json").arg(QCoreApplication::applicationPid())))
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && platform != "offscreen")
            return;
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "screen", "x": 0, "y": 0, )"
                                  R"("width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path_));
    }
    ~OffscreenScreen() { QFile::remove(path_); }
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

private:
    QString path_;
};
