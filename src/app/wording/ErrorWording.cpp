/*
 * Turns an exception into text for the user: an IoError is translated and its arguments filled in
 * again, other exceptions show what() read as UTF-8.
 */
#include "ErrorWording.h"

#include "IoError.h"

QString ErrorWording::text(const std::exception& error)
{
    const auto* ioError = dynamic_cast<const IoError*>(&error);
    if (!ioError)
        return QString::fromUtf8(error.what());
    const QString form = QCoreApplication::translate("IoError", ioError->form());
    const std::string detail = FillForm(form.toStdString(), ioError->arguments());
    return tr("Ошибка ввода-вывода %1: %2").arg(ioError->code()).arg(QString::fromStdString(detail));
}
