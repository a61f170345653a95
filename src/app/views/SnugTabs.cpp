/*
 * Narrows the tabs of the bars passed in through one shared proxy style, built at the first call,
 * so the application object must exist by then.
 */
#include "SnugTabs.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>

#include <algorithm>

namespace {

class SnugTabStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // A style that asks for 24 gets 12; one that asks for 8 keeps 8.
        if (metric == PM_TabBarTabHSpace)
            return std::min(QProxyStyle::pixelMetric(metric, option, widget), 12);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void MakeTabsSnug(QTabBar& bar)
{
    // One for the whole program, of the program's own style; a widget does
    // not own its style.
    static QStyle* const style = []() -> QStyle* {
        // A proxy style takes ownership of its base, so it gets a new instance rather than the
        // application's own.
        QStyle* same = QStyleFactory::create(QApplication::style()->name());
        if (!same)
            return nullptr;
        auto* snug = new SnugTabStyle(same);
        snug->setParent(qApp);
        return snug;
    }();
    if (style)
        bar.setStyle(style);
}

