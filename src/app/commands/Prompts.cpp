#include "Prompts.h"

#include "FormWording.h"
#include "QuestionWording.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The chosen path, or an empty string when the user cancels.
QString RunFileDialog(QFileDialog& dialog, const QString& folder, const QString& startName, const QString& filter)
{
    dialog.setNameFilter(filter);
    dialog.setDirectory(folder);
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtPrompts::chooseFileToOpen(QWidget* parent, const QString& folder, const QString& startName,
                                    const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a missing file is let through: the loader reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, folder, startName, filter);
}

void QtPrompts::showMessage(QWidget* parent, MessageIcon icon, const QString& caption, const QString& text)
{
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Critical  ? QMessageBox::Critical
                                      : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                     : QMessageBox::Information;
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<int> QtPrompts::askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum,
                                        int maximum, int value)
{
    bool accepted = false;
    const int number = QInputDialog::getInt(parent, caption, label, value, minimum, maximum, 1, &accepted);
    if (!accepted)
        return std::nullopt;
    return number;
}

QString QtPrompts::chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName,
                                    const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return RunFileDialog(dialog, folder, startName, filter);
}

SaveChoice QtPrompts::askToSaveChanges(QWidget* parent)
{
    const auto answer = QMessageBox::question(
        parent, QMessageBox::tr("Граф изменён"), QMessageBox::tr("Сохранить изменения графа?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    return answer == QMessageBox::Save ? SaveChoice::Save
           : answer == QMessageBox::Discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
}

bool QtPrompts::confirmLoseScore(QWidget* parent)
{
    return QMessageBox::question(parent, FormWording::applicationTitle(), QuestionWording::loseScoreQuestion(),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
