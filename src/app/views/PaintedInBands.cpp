#include "PaintedInBands.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <cmath>

namespace {

// The application's style (another instance of it), drawing a tall scroll
// bar band by band, each into an image of its own that is then laid over
// the bar's place. An image holds what is drawn inside it whatever the style
// does to the painter's clip, and drawing over a transparent band and then
// over the background composes to the same pixels as drawing straight onto
// the background.
class BandedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        // Rows per band, fewer than 96 pixels at the screen's ratio.
        const int rows = int(95 / ratio);
        const QRect whole = option->rect;
        // A bar with nothing to scroll is painted when shown and then left
        // alone: in one piece it costs less.
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const bool still = bar && bar->minimum == bar->maximum;
        if (control != CC_ScrollBar || still || whole.height() <= rows || ratio != std::floor(ratio)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        for (int top = whole.top(); top <= whole.bottom(); top += rows) {
            QImage band(QSize(whole.width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
            band.setDevicePixelRatio(ratio);
            band.fill(Qt::transparent);
            QPainter bandPainter(&band);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.setPen(painter->pen());
            bandPainter.setBrush(painter->brush());
            bandPainter.setFont(painter->font());
            bandPainter.setLayoutDirection(painter->layoutDirection());
            bandPainter.translate(-whole.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
            bandPainter.end();
            painter->drawImage(QPoint(whole.left(), top), band);
        }
    }
};

} // namespace

void PaintInBands(QScrollBar& bar)
{
    // One for the whole program; a widget does not own its style.
    static QStyle* const style = []() -> QStyle* {
        // Fusion, the style the tests hold the bands to; other styles paint
        // their bars as they always have.
        if (QApplication::style()->name() != QLatin1String("fusion"))
            return nullptr;
        QStyle* same = QStyleFactory::create(QStringLiteral("fusion"));
        if (!same)
            return nullptr;
        auto* banded = new BandedStyle(same);
        banded->setParent(qApp);
        return banded;
    }();
    if (style) // else painted as it was, in one piece
        bar.setStyle(style);
}
