#pragma once

#include <QTextDocument>
#include <QTextEdit>

#include <array>

// A selectable, word-wrapped paragraph in a column of fixed width, shown
// without a frame or scroll bars over the page behind it. Its text is laid
// out once per text and width. (A QLabel lays a new text out four times
// over, and twice more for each width a layout asks about, which made each
// step of an automatic run cost milliseconds of text shaping.)
class WrappedText : public QTextEdit {
    Q_OBJECT

public:
    explicit WrappedText(QWidget* parent);

    // Shows `text` in the text format set (by default, as rich text if it
    // looks like it); the same text again costs nothing.
    void showText(const QString& text);
    void setTextFormat(Qt::TextFormat format) { format_ = format; }
    // Room kept for at least this many lines, so that what is below does not
    // move each time the text's length changes a little.
    void setLeastLines(int lines);
    // The text as given to showText().
    QString text() const { return text_; }

    void setSelection(int start, int length);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    // The column scrolls, not the paragraph.
    void wheelEvent(QWheelEvent* event) override;

private:
    void replaceChangedLines(const QString& text);
    int textHeightFor(int textWidth) const;
    int leastTextHeight() const;
    void forgetSizes();

    QString text_;
    Qt::TextFormat format_ = Qt::AutoText;
    int leastLines_ = 0;
    mutable int leastHeight_ = 0; // of that many lines laid out; -1: not known yet
    // The same text, laid out for a width other than the shown one.
    mutable QTextDocument measure_;
    mutable bool measureFilled_ = false;
    struct Measure {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Measure, 2> measured_{}; // the newest first
};
