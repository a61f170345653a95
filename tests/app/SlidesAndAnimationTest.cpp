// The run as a teacher shows it to a class: slides (a PDF page a step) and
// an animated GIF, each checked against the moments the window shows.

#include "AnimationGif.h"
#include "FilePaths.h"
#include "GraphFile.h"
#include "MomentImage.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "StepHistory.h"
#include "StepWording.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef BFS_TUTOR_GIF
#include <gif_lib.h>
#endif

namespace {

StepHistory WholeRun(const QString& file)
{
    GraphState graph;
    LoadGraph(graph, FilePath(file));
    BuildAdjacency(graph);
    StepHistory history;
    history.reset(graph);
    history.goTo(history.totalSteps());
    return history;
}

struct RangeCase {
    const char* name;
    const char* file; // in the examples
    int from;
    int to; // 0: the last step
    int zoom = 100;   // the animation's
    int delay = 1000; // ms

    friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }
};

class SlidesFileTest : public testing::TestWithParam<RangeCase> {};

// A page a step, from the first asked to the last: each says its step and
// the step's sentence, as the window's explanation does, and holds no
// picture (the graph is lines, shapes and text).
TEST_P(SlidesFileTest, APageForEachStepWithItsSentence)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const RangeCase& c = GetParam();
    QTemporaryDir folder;
    const QString graphFile = QStringLiteral(EXAMPLES_DIR "/") + QString::fromUtf8(c.file);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("слайды.pdf"));
    QStringList arguments{"--slides", pdf, graphFile, "--from", QString::number(c.from)};
    if (c.to)
        arguments << "--to" << QString::number(c.to);
    const ProgramRun run = RunProgram(arguments, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();

    const StepHistory history = WholeRun(graphFile);
    const int last = c.to ? c.to : history.totalSteps();
    const QStringList pages = PdfPages(pdf, false);
    ASSERT_EQ(pages.size(), last - c.from + 1);
    for (int step = c.from; step <= last; ++step) {
        const QString page = Flowing(pages[step - c.from]);
        EXPECT_TRUE(page.contains(QStringLiteral("Шаг %1 из %2").arg(step).arg(history.totalSteps()))) << step;
        const QString sentence = Flowing(StepWording::sentence(history.outcomeAt(step), history.stateAt(step)));
        EXPECT_TRUE(page.contains(sentence)) << "step " << step << ": " << sentence.toStdString() << "\n"
                                             << page.toStdString();
    }
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {"-list", pdf});
    ASSERT_TRUE(images.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 2)
        << "only pdfimages' heading";
}

INSTANTIATE_TEST_SUITE_P(Ranges, SlidesFileTest,
                         testing::Values(RangeCase{"petersen_a_stretch", "petersen.txt", 3, 8},
                                         RangeCase{"two_components_whole", "two-components.txt", 1, 0},
                                         RangeCase{"k20_last_step", "complete-20.txt", 801, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef BFS_TUTOR_GIF

// The frames of a GIF as a viewer shows them: each image over the ones
// before (none is disposed), its transparent pixels leaving them be; and
// each frame's delay.
struct Played {
    std::vector<QImage> frames;
    std::vector<int> delays;
    bool loops = false;
};

Played Play(const QString& file)
{
    Played played;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(file).constData(), &error);
    if (!gif || DGifSlurp(gif) != GIF_OK)
        return played;
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        for (int e = 0; e < image.ExtensionBlockCount; ++e)
            played.loops |= image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE;
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y)
            for (int x = 0; x < at.Width; ++x) {
                const int index = image.RasterBits[y * at.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType colour = map->Colors[index];
                canvas.setPixel(at.Left + x, at.Top + y, qRgb(colour.Red, colour.Green, colour.Blue));
            }
        played.frames.push_back(canvas.copy());
        played.delays.push_back(control.DelayTime);
    }
    for (int e = 0; e < gif->ExtensionBlockCount; ++e)
        played.loops |= gif->ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE;
    DGifCloseFile(gif, &error);
    return played;
}

class AnimationFileTest : public testing::TestWithParam<RangeCase> {};

// Every frame, played, is the picture and strip the window paints at that
// step and zoom, pixel for pixel at 100 % (and all but the rarest shades
// when smoothed); it shows for the delay asked, and the animation loops.
TEST_P(AnimationFileTest, EachFrameIsThePaintedMoment)
{
    const RangeCase& c = GetParam();
    QTemporaryDir folder;
    const QString graphFile = QStringLiteral(EXAMPLES_DIR "/") + QString::fromUtf8(c.file);
    const QString gif = QDir(folder.path()).filePath(QStringLiteral("обход.gif"));
    QStringList arguments{"--gif", gif, graphFile, "--from", QString::number(c.from), "--zoom", QString::number(c.zoom),
                          "--delay", QString::number(c.delay)};
    if (c.to)
        arguments << "--to" << QString::number(c.to);
    const ProgramRun run = RunProgram(arguments, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();

    StepHistory history = WholeRun(graphFile);
    const int last = c.to ? c.to : history.totalSteps();
    const Played played = Play(gif);
    ASSERT_EQ(int(played.frames.size()), last - c.from + 1);
    EXPECT_TRUE(played.loops);
    for (int step = c.from; step <= last; ++step) {
        history.goTo(step);
        QImage painted = MomentImage(history, PictureMarks{}, true, c.zoom / 100.0);
        painted.setDevicePixelRatio(1);
        const QImage& frame = played.frames[std::size_t(step - c.from)];
        ASSERT_EQ(frame.size(), painted.size());
        const QImage wanted = painted.convertToFormat(QImage::Format_RGB32);
        if (c.zoom == 100) {
            ASSERT_TRUE(frame == wanted) << "step " << step;
        } else {
            // Smoothed, a picture has more than a GIF frame's 256 colours:
            // the frequent ones are kept, a rare shade of a smoothed edge is
            // shown as the nearest of them.
            int worst = 0;
            qint64 exact = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const QRgb a = frame.pixel(x, y), b = wanted.pixel(x, y);
                    const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b))});
                    worst = std::max(worst, d);
                    exact += d == 0;
                }
            EXPECT_LE(worst, 40) << "step " << step;
            EXPECT_GE(double(exact) / (qint64(frame.width()) * frame.height()), 0.99) << "step " << step;
        }
        EXPECT_EQ(played.delays[std::size_t(step - c.from)], c.delay / 10) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, AnimationFileTest,
                         testing::Values(RangeCase{"petersen_whole", "petersen.txt", 1, 0},
                                         RangeCase{"k20_first_traversals", "complete-20.txt", 1, 90, 100, 250},
                                         RangeCase{"binary_tree_at_150", "binary-tree.txt", 5, 40, 150, 100},
                                         RangeCase{"grid_at_200_slow", "grid-4x4.txt", 1, 30, 200, 3000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole run of the densest graph, at 100 %, fits in 4 MB.
TEST(AnimationSizeTest, TheWholeRunOfK20FitsInFourMegabytes)
{
    QTemporaryDir folder;
    const QString gif = QDir(folder.path()).filePath(QStringLiteral("k20.gif"));
    const ProgramRun run = RunProgram({"--gif", gif, QStringLiteral(EXAMPLES_DIR "/complete-20.txt")}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();
    const qint64 size = QFileInfo(gif).size();
    EXPECT_GT(size, 100'000);
    EXPECT_LE(size, 4 * 1024 * 1024);
}

#endif

} // namespace
