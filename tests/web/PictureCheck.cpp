// The desktop program's picture of a lesson link's moment, found pixel for
// pixel in a screenshot of the page:
//   web_picture_check SCREENSHOT.png QUERY [ZOOM] [STRIP]
// QUERY is the link's query ("graph=…&step=…"), read by the same code as
// the page reads it. With STRIP, the queue strip is looked for too. Exit 0
// when found, 1 when not, 2 on bad arguments.
#include "DocumentCommands.h"
#include "FormView.h"
#include "ImageView.h"
#include "LessonLink.h"
#include "MainForm.h"
#include "Prompts.h"
#include "ViewOptions.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <optional>

namespace {

// Where `part` lies in `whole` pixel for pixel, if it does.
std::optional<QPoint> Find(const QImage& whole, const QImage& part)
{
    const QImage w = whole.convertToFormat(QImage::Format_RGB32);
    const QImage p = part.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + p.height() <= w.height(); ++y)
        for (int x = 0; x + p.width() <= w.width(); ++x) {
            bool same = true;
            for (int row = 0; row < p.height() && same; ++row)
                same = std::equal(reinterpret_cast<const QRgb*>(p.constScanLine(row)),
                                  reinterpret_cast<const QRgb*>(p.constScanLine(row)) + p.width(),
                                  reinterpret_cast<const QRgb*>(w.constScanLine(y + row)) + x);
            if (same)
                return QPoint(x, y);
        }
    return std::nullopt;
}

bool Report(const char* what, const QImage& screenshot, const QImage& expected)
{
    if (const std::optional<QPoint> at = Find(screenshot, expected)) {
        std::printf("%s found at %d,%d (%dx%d)\n", what, at->x(), at->y(), expected.width(), expected.height());
        return true;
    }
    std::printf("%s (%dx%d) not found in the screenshot\n", what, expected.width(), expected.height());
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: web_picture_check SCREENSHOT.png QUERY [ZOOM] [STRIP]\n", stderr);
        return 2;
    }
    const QImage screenshot(QString::fromLocal8Bit(argv[1]));
    if (screenshot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QtPrompts prompts;
    TfrmMain window(prompts);
    window.documents().openLessonLink(ReadLessonLink(QString::fromUtf8(argv[2])));
    if (argc > 3)
        window.options().setZoom(QString::fromLatin1(argv[3]).toDouble());
    bool found = Report("picture", screenshot, window.form().im->shownImage());
    if (argc > 4)
        found = Report("queue strip", screenshot, window.form().im2->shownImage()) && found;
    return found ? 0 : 1;
}
