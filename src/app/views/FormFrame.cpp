#include "FormFrame.h"

#include "FormGeometry.h"
#include "FormView.h"
#include "ViewOptions.h"

FormFrame::FormFrame(FormView& form, QWidget* parent)
    : QWidget(parent)
    , form_(form)
{
    form.setParent(this);
    form.move(0, 0);
    // The room beside a smaller form has the form's own colour.
    setPalette(form.palette());
    setAutoFillBackground(true);
}

QSize FormFrame::sizeHint() const
{
    return form_.size();
}

QSize FormFrame::minimumSizeHint() const
{
    return (QSizeF(FormGeometry::ClientSize) * ViewOptions::MinZoom).toSize();
}
