#include "WrappedText.h"

#include "ShapedGlyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

void PrepareDocument(QTextDocument& document)
{
    document.setDocumentMargin(0);
    document.setUndoRedoEnabled(false);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
}

bool IsPlain(const QString& text, Qt::TextFormat format)
{
    return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
}

void Fill(QTextDocument& document, const QString& text, Qt::TextFormat format)
{
    if (IsPlain(text, format))
        document.setPlainText(text);
    else
        document.setHtml(text);
}

} // namespace

WrappedText::WrappedText(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setWordWrapMode(QTextOption::WordWrap);
    PrepareDocument(*document());
    KeepShapedGlyphs(*document());
    PrepareDocument(measure_);
    measure_.setDefaultFont(font());
    // The page shows through, as under a label.
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedText::showText(const QString& shown)
{
    if (shown == text_)
        return;
    const bool plain = IsPlain(shown, format_);
    if (plain && IsPlain(text_, format_) && !text_.isEmpty())
        replaceChangedLines(shown);
    else
        Fill(*document(), shown, format_);
    text_ = shown;
    forgetSizes();
    updateGeometry();
}

void WrappedText::replaceChangedLines(const QString& shown)
{
    // A step changes a line or two of a list: only those are laid out and
    // painted again.
    const QStringList before = text_.split(QLatin1Char('\n'));
    const QStringList after = shown.split(QLatin1Char('\n'));
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    const qsizetype common = std::min(before.size(), after.size());
    for (qsizetype line = 0; line < common; ++line) {
        if (before[line] == after[line])
            continue;
        const QTextBlock block = document()->findBlockByNumber(int(line));
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(after[line]);
    }
    if (after.size() < before.size()) {
        // The lines after the last kept one go, with the break before them.
        const QTextBlock last = document()->findBlockByNumber(int(common - 1));
        cursor.setPosition(last.position() + last.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    for (qsizetype line = common; line < after.size(); ++line) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(after[line]);
    }
    cursor.endEditBlock();
}

void WrappedText::setSelection(int start, int length)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void WrappedText::setLeastLines(int lines)
{
    leastLines_ = lines;
    leastHeight_ = -1;
    forgetSizes();
    updateGeometry();
}

int WrappedText::heightForWidth(int width) const
{
    for (const Measure& measure : measured_)
        if (measure.width == width)
            return measure.height;
    const QMargins margins = contentsMargins();
    const int textWidth = std::max(0, width - margins.left() - margins.right());
    // The scroll area asks for two widths, with and without its scroll bar.
    measured_[1] = measured_[0];
    measured_[0] = {width, std::max(leastTextHeight(), textHeightFor(textWidth)) + margins.top() + margins.bottom()};
    return measured_[0].height;
}

int WrappedText::leastTextHeight() const
{
    if (leastHeight_ < 0) {
        // As tall as that many lines laid out: a laid out line may be taller
        // than the font's line spacing.
        QTextDocument lines;
        PrepareDocument(lines);
        lines.setDefaultFont(font());
        QStringList letters;
        letters.fill(QStringLiteral("Ж"), leastLines_);
        lines.setPlainText(letters.join(QLatin1Char('\n')));
        leastHeight_ = leastLines_ > 0 ? int(std::ceil(lines.size().height())) : 0;
    }
    return leastHeight_;
}

int WrappedText::textHeightFor(int textWidth) const
{
    if (text_.isEmpty())
        return 0;
    // Shown at this width already: its layout is at hand.
    if (qRound(document()->textWidth()) == textWidth && viewport()->width() == textWidth)
        return int(std::ceil(document()->documentLayout()->documentSize().height()));
    // Otherwise laid out once more, at that width, on the side.
    measure_.setTextWidth(textWidth);
    if (!measureFilled_) {
        Fill(measure_, text_, format_);
        measureFilled_ = true;
    }
    return int(std::ceil(measure_.size().height()));
}

QSize WrappedText::sizeHint() const
{
    // Layouts take the height from heightForWidth(); this is only a guess.
    // Its width is the one the column gave, so that a layout working out its
    // own size hint asks about the width already laid out.
    const QSize least = minimumSizeHint();
    return {std::max(least.width(), width()), std::max(least.height(), measured_[0].height)};
}

QSize WrappedText::minimumSizeHint() const
{
    // A few words wide, one line high: the column decides the width.
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 8 + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

void WrappedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        measure_.setDefaultFont(font());
        leastHeight_ = -1;
        forgetSizes();
    }
    QTextEdit::changeEvent(event);
}

void WrappedText::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void WrappedText::forgetSizes()
{
    measured_ = {};
    measureFilled_ = false;
}
