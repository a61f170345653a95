// Test entry for everything that needs a Qt application: headless unless a
// platform was chosen.
#include "OffscreenScreen.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A screen as large as a classroom's (1280 × 1024), where the window
    // fits at 100 %: the offscreen platform's own is 800 × 800.
    const OffscreenScreen screen(QSize(1280, 1024));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
