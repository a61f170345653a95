// The desktop program's picture of a lesson link's moment, found pixel for
// pixel in a screenshot of the page:
//   web_picture_check SCREENSHOT.png QUERY [ZOOM] [STRIP]
// QUERY is the link's query ("graph=…&step=…"), read by the same code as
// the page reads it. With STRIP, the queue strip is looked for too. Exit 0
// when found, 1 when not, 2 on bad arguments.
//
// At 100 % every pixel must be the same. At another zoom the picture is
// drawn smoothed: the shades along edges are blended with the processor's
// vector instructions on the desktop and without them in the browser, and
// the numbers' glyphs come from two builds of FreeType. There every pixel
// must be in its place with each channel within Shade, and only a few
// (Rare) may differ by more than Blend.
#include "DocumentCommands.h"
#include "FormView.h"
#include "ImageView.h"
#include "LessonLink.h"
#include "MainForm.h"
#include "Prompts.h"
#include "ViewOptions.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

struct Likeness {
    int beyondBlend = 0; // pixels with a channel more than Blend apart
    int largest = 0;     // the largest channel difference
};

constexpr int Blend = 8;
constexpr int Shade = 64;
constexpr double Rare = 0.03;

int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// How `part` compares with `whole` at `at`; with `stopAt`, counting stops
// once that many pixels differ by more than Blend.
Likeness Compare(const QImage& whole, const QImage& part, QPoint at, int stopAt)
{
    Likeness likeness;
    for (int row = 0; row < part.height() && likeness.beyondBlend < stopAt; ++row) {
        const auto* expected = reinterpret_cast<const QRgb*>(part.constScanLine(row));
        const auto* shown = reinterpret_cast<const QRgb*>(whole.constScanLine(at.y() + row)) + at.x();
        for (int column = 0; column < part.width(); ++column) {
            const int difference = Difference(expected[column], shown[column]);
            likeness.largest = std::max(likeness.largest, difference);
            likeness.beyondBlend += difference > Blend;
        }
    }
    return likeness;
}

bool Report(const char* what, const QImage& screenshot, const QImage& expected, bool exact)
{
    const QImage whole = screenshot.convertToFormat(QImage::Format_RGB32);
    const QImage part = expected.convertToFormat(QImage::Format_RGB32);
    const int allowed = exact ? 0 : int(Rare * part.width() * part.height());
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            const Likeness likeness = Compare(whole, part, {x, y}, allowed + 1);
            if (likeness.beyondBlend <= allowed && likeness.largest <= (exact ? 0 : Shade)) {
                std::printf("%s found at %d,%d (%dx%d): %d pixels more than %d apart, at most %d\n", what, x, y,
                            part.width(), part.height(), likeness.beyondBlend, Blend, likeness.largest);
                return true;
            }
        }
    std::printf("%s (%dx%d) not found in the screenshot\n", what, part.width(), part.height());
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
    const qreal zoom = argc > 3 ? QString::fromLatin1(argv[3]).toDouble() : 1.0;
    // As the page shows it, whatever this screen's room.
    window.form().setZoom(zoom);
    const bool exact = qFuzzyCompare(zoom, 1.0);
    bool found = Report("picture", screenshot, window.form().im->shownImage(), exact);
    if (argc > 4)
        found = Report("queue strip", screenshot, window.form().im2->shownImage(), exact) && found;
    return found ? 0 : 1;
}
