#include "Prompts.h"

#include "FormWording.h"
#include "PromptWording.h"
#include "QuestionWording.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

namespace {

// A window manager shows "caption — program" in the title bar and cuts what
// does not fit. A dialog at least that wide shows its title whole.
int WidthForTitle(const QWidget& dialog)
{
    const QString shown = dialog.windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    // Room for the window manager's buttons beside the title.
    constexpr int TitleBarButtons = 160;
    const int wanted = dialog.fontMetrics().horizontalAdvance(shown) + TitleBarButtons;
    const QScreen* screen = dialog.screen();
    return screen ? std::min(wanted, screen->availableGeometry().width() * 9 / 10) : wanted;
}

// These dialogs size themselves to their contents and set their own least
// size; a spacer across the bottom of their layout makes them wide enough.
void FitTitle(QDialog& dialog)
{
    dialog.sizeHint(); // an input dialog makes its layout only when asked
    auto* spacer = new QSpacerItem(WidthForTitle(dialog), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (dialog.layout())
        dialog.layout()->addItem(spacer);
    else
        delete spacer;
}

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
    FitTitle(box);
    box.exec();
}

std::optional<int> QtPrompts::askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum,
                                        int maximum, int value)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setIntRange(minimum, maximum);
    dialog.setIntValue(value);
    FitTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.intValue();
}

SaveTarget QtPrompts::chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName,
                                       const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    const QString path = RunFileDialog(dialog, folder, startName, filter);
    const int chosen = int(filter.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter()));
    return {path, std::max(chosen, 0)};
}

std::optional<RandomGraphFields> QtPrompts::askRandomGraph(QWidget* parent, const RandomGraphFields& start)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(PromptWording::numberedRandomCaption());
    auto* form = new QFormLayout(&dialog);
    const auto field = [&](const QString& label, const QString& text) {
        auto* edit = new QLineEdit(text, &dialog);
        form->addRow(label, edit);
        return edit;
    };
    QLineEdit* vertices = field(PromptWording::numberedRandomVertices(), start.vertexCount);
    QLineEdit* density = field(PromptWording::numberedRandomDensity(), start.density);
    QLineEdit* number = field(PromptWording::numberedRandomNumber(), start.number);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    number->setFocus();
    number->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return RandomGraphFields{vertices->text(), density->text(), number->text()};
}

SaveChoice QtPrompts::askToSaveChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QMessageBox::tr("Граф изменён"),
                    QMessageBox::tr("Сохранить изменения графа?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    FitTitle(box);
    const auto answer = box.exec();
    return answer == QMessageBox::Save ? SaveChoice::Save
           : answer == QMessageBox::Discard ? SaveChoice::Discard
                                            : SaveChoice::Cancel;
}

bool QtPrompts::confirmLoseScore(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QuestionWording::modeName(), QuestionWording::loseScoreQuestion(),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    FitTitle(box);
    return box.exec() == QMessageBox::Yes;
}
