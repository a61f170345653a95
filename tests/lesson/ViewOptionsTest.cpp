// The zoom the student wants, and the zoom shown where the screen has no
// more room: every Крупнее and Мельче steps from what is shown.
#include "Lesson.h"
#include "ViewOptions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ViewOptionsTest : public testing::Test {
protected:
    Lesson lesson;
    ViewOptions options{lesson};
};

TEST_F(ViewOptionsTest, ZoomStaysInItsRange)
{
    for (int i = 0; i < 30; ++i)
        options.zoomIn();
    EXPECT_EQ(options.zoom(), ViewOptions::MaxZoom);
    for (int i = 0; i < 30; ++i)
        options.zoomOut();
    EXPECT_EQ(options.zoom(), ViewOptions::MinZoom);
    options.setZoom(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(options.zoom(), 1);
    options.setZoom(99);
    EXPECT_EQ(options.zoom(), ViewOptions::MaxZoom);
}

// Each command lands on its step in one press, from every zoom, whatever
// room the screen has: (start, cap, command) → (shown, wanted).
TEST_F(ViewOptionsTest, EveryCommandLandsOnItsStepInOnePress)
{
    enum class Command { In, Out, Reset };
    struct Case {
        double start, cap;
        Command command;
        double shown, wanted;
    };
    const Case cases[] = {
        {0.5, 4, Command::In, 0.67, 0.67},   {0.5, 4, Command::Reset, 1, 1},    {0.5, 4, Command::Out, 0.5, 0.5},
        {0.67, 4, Command::Out, 0.5, 0.5},   {1, 4, Command::In, 1.1, 1.1},     {1, 4, Command::Out, 0.9, 0.9},
        {1.8, 4, Command::In, 2, 2},         {1.8, 4, Command::Out, 1.75, 1.75}, {4, 4, Command::In, 4, 4},
        // The screen holds 1.9 at most: the wish above it stays, the zoom
        // shown is the cap, and Мельче goes down from what is shown.
        {4, 1.9, Command::Out, 1.75, 1.75},  {2.5, 1.9, Command::Out, 1.75, 1.75},
        {1.75, 1.9, Command::In, 1.9, 2},    {2, 1.9, Command::In, 1.9, 2},
        {3, 1.9, Command::Reset, 1, 1},
        // A screen too small for the form at 100 %.
        {1, 0.8, Command::Reset, 0.8, 1},    {1, 0.8, Command::Out, 0.75, 0.75},
    };
    for (const Case& c : cases) {
        options.setZoomCap(ViewOptions::MaxZoom);
        options.setZoom(c.start);
        options.setZoomCap(c.cap);
        switch (c.command) {
        case Command::In:
            options.zoomIn();
            break;
        case Command::Out:
            options.zoomOut();
            break;
        case Command::Reset:
            options.setZoom(1);
            break;
        }
        EXPECT_DOUBLE_EQ(options.shownZoom(), c.shown) << c.start << " under " << c.cap << ", command " << int(c.command);
        EXPECT_DOUBLE_EQ(options.zoom(), c.wanted) << c.start << " under " << c.cap << ", command " << int(c.command);
    }
}

// Мельче after Крупнее went past what fits makes the zoom smaller at
// every press.
TEST_F(ViewOptionsTest, EveryZoomOutMakesItSmallerUnderACap)
{
    options.setZoomCap(1.9);
    for (int i = 0; i < 10; ++i)
        options.zoomIn();
    EXPECT_DOUBLE_EQ(options.shownZoom(), 1.9);
    for (double shown = options.shownZoom(); shown > ViewOptions::MinZoom;) {
        options.zoomOut();
        EXPECT_LT(options.shownZoom(), shown);
        shown = options.shownZoom();
    }
}

} // namespace
