#pragma once

#include <QWidget>

class FormView;

// The room the form has in the window. The form sits in its top left
// corner at its zoom; the frame asks for exactly the form's size and lets
// the window shrink until the form is at half its size, the least zoom.
class FormFrame : public QWidget {
public:
    FormFrame(FormView& form, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    FormView& form_;
};
