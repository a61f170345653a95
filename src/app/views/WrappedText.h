#pragma once

#include <QLabel>

#include <array>

// A selectable, word-wrapped paragraph in a column of fixed width: its height
// is worked out once per text, font and width, and it asks for no width of its
// own. A plain QLabel also works out its "natural" shape, trying several
// widths, whenever its text changes, which made each step of an automatic run
// cost milliseconds of text shaping.
class WrappedText : public QLabel {
    Q_OBJECT

public:
    explicit WrappedText(QWidget* parent);

    // Shows `text`; the same text again costs nothing.
    void showText(const QString& text);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void forgetSizes();

    struct Measure {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Measure, 2> measured_{}; // the newest first
};
