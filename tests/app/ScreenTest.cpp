// The window on screens from 1024 × 768 to 3840 × 2160, each a run of its
// own (the screen is the platform's, set before the application starts):
//   screen_tests WIDTHxHEIGHT [gtest options]
// Wherever it opens and whatever zoom is asked, the window with its frame
// stays inside the screen's available area; every zoom command lands on its
// step in one press; presentation grows with the screen.
#include "ExplanationPanel.h"
#include "FormView.h"
#include "GraphTexts.h"
#include "ImageView.h"
#include "MainForm.h"
#include "OffscreenScreen.h"
#include "ViewOptions.h"
#include "WindowFixture.h"
#include "WindowSettings.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace {

QSize Screen;

// Lets the window system's events (resizes, moves) arrive, late as they may.
void Settle()
{
    QTest::qWait(30);
}

testing::AssertionResult FrameOnScreen(const QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (available.contains(frame))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "frame " << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                       << frame.height() << " leaves " << available.width() << 'x'
                                       << available.height();
}

class ScreenTest : public WindowTest {};

// However large the remembered zoom and wherever the window was, it opens
// wholly on its screen; the zoom remembered stays what it was, so that
// closing writes nothing the student did not change.
TEST_F(ScreenTest, OpensWhollyOnItsScreenAndKeepsTheRememberedZoom)
{
    for (const double zoom : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0})
        for (const QPoint at : {QPoint(5000, -3000), QPoint(-500, 900), QPoint(100, 100)}) {
            FakePrompts otherPrompts;
            TfrmMain next(otherPrompts);
            StoredSettings stored;
            stored.zoom = zoom;
            stored.panelShown = zoom < 3;
            ApplySettings(next, stored);
            next.move(at);
            next.fitScreen();
            next.show();
            Settle();
            EXPECT_TRUE(FrameOnScreen(next)) << zoom << " from " << at.x() << ',' << at.y();
            EXPECT_LE(next.form().zoom(), zoom);
            EXPECT_EQ(SettingsOf(next), stored) << zoom << ": the screen's cap is not the student's change";
            next.close();
        }
}

// Крупнее to the end and Мельче back: the frame stays on the screen after
// every press, the status bar says when the screen caps the zoom, and every
// Мельче makes the form smaller.
TEST_F(ScreenTest, ZoomCommandsKeepTheFrameOnTheScreen)
{
    load(CompleteGraphText());
    window->show();
    Settle();
    qreal shown = window->form().zoom();
    bool capped = false;
    for (int press = 0; press < 14; ++press) {
        window->actions().zoomIn->trigger();
        Settle();
        ASSERT_TRUE(FrameOnScreen(*window)) << "Крупнее " << press + 1;
        EXPECT_GE(window->form().zoom(), shown);
        if (window->form().zoom() == shown && window->options().zoom() > shown) {
            capped = true;
            EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("не помещается")))
                << window->statusBar()->currentMessage().toStdString();
        }
        shown = window->form().zoom();
    }
    EXPECT_EQ(capped, shown < ViewOptions::MaxZoom) << "below the largest zoom, the screen capped it";
    while (window->form().zoom() > ViewOptions::MinZoom) {
        const qreal before = window->form().zoom();
        window->actions().zoomOut->trigger();
        Settle();
        ASSERT_TRUE(FrameOnScreen(*window)) << "Мельче from " << before;
        ASSERT_LT(window->form().zoom(), before) << "Мельче did nothing";
    }
}

// Мельче four times from 100 %, then Обычный размер: 100 % in one press
// (or all the screen has room for), and from 50 %, Крупнее gives 67 %.
TEST_F(ScreenTest, EveryZoomCommandLandsOnItsStepInOnePress)
{
    load(CompleteGraphText());
    window->show();
    Settle();
    for (int press = 0; press < 4; ++press) {
        window->actions().zoomOut->trigger();
        Settle();
    }
    EXPECT_DOUBLE_EQ(window->form().zoom(), 0.5);
    window->actions().zoomIn->trigger();
    Settle();
    EXPECT_DOUBLE_EQ(window->form().zoom(), 0.67);
    window->actions().zoomReset->trigger();
    Settle();
    EXPECT_DOUBLE_EQ(window->form().zoom(), std::min(1.0, window->options().shownZoom()));
    EXPECT_DOUBLE_EQ(window->options().zoom(), 1.0);
    EXPECT_EQ(window->form().width(), qRound(737 * window->form().zoom()));
    EXPECT_TRUE(FrameOnScreen(*window));
}

// Presentation fills the screen: the strip under the picture from its left
// edge and the caption under them grow with the picture, and the panel's
// text grows with the screen.
TEST_F(ScreenTest, PresentationGrowsWithTheScreen)
{
    load(CompleteGraphText());
    for (int i = 0; i < 45; ++i)
        click(window->form().btnStep);
    window->show();
    window->actions().presentation->trigger();
    Settle();
    const FormView& form = window->form();
    const qreal zoom = form.im->zoom();
    EXPECT_EQ(form.im2->x(), form.im->x()) << "the strip starts under the picture's left edge";
    EXPECT_GT(form.im2->y(), form.im->geometry().bottom());
    EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(form.im2->geometry())) << "the strip stays on the screen";
    EXPECT_GE(form.lblNote->height(), qRound(34 * zoom)) << "the caption grows with the picture";
    EXPECT_GE(form.lblNote->font().pixelSize(), qRound(15 * zoom) - 1);
    const ExplanationPanel& panel = window->panel();
    EXPECT_GE(panel.height(), window->height() * 8 / 10) << "the panel fills its column";
    window->actions().presentation->trigger();
    Settle();
    EXPECT_TRUE(FrameOnScreen(*window));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || std::sscanf(argv[1], "%dx%d", &Screen.rwidth(), &Screen.rheight()) != 2) {
        std::fputs("usage: screen_tests WIDTHxHEIGHT [gtest options]\n", stderr);
        return 2;
    }
    const OffscreenScreen screen(Screen);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
