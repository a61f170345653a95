/*
 * Asks the user's questions through Qt dialogs, in one form for the desktop and another for a
 * browser page. Most questions build a dialog on the heap and give it to RunDialog, whose callback
 * turns an accepting result into a call of answer(), so the caller's function runs inside the
 * boundary; a refusal ends there. Desktop file choices block in a dialog on the stack instead. In
 * a browser, files pass through two folders of the page's own file system: one for files picked,
 * one for files about to be downloaded.
 */
#include "Prompts.h"

#include "ClassSet.h"

#include "FilePaths.h"
#include "FormWording.h"
#include "Page.h"
#include "PromptWording.h"
#include "QuestionWording.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>

namespace {

// A window manager shows "caption — program" in the title bar and cuts what
// does not fit. A dialog at least that wide shows its title whole.
int WidthForTitle(const QWidget& dialog)
{
    // The title is measured as it stands now, so a caller sets the window title before it calls
    // FitTitle.
    const QString shown = dialog.windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    // Room for the window manager's buttons beside the title.
    constexpr int TitleBarButtons = 160;
    const int wanted = dialog.fontMetrics().horizontalAdvance(shown) + TitleBarButtons;
    const QScreen* screen = dialog.screen();
    // The cap keeps a long title from pushing the dialog off the screen: with 1000 pixels
    // available, a wanted width of 1200 becomes 900. Multiplying before dividing keeps the integer
    // result from falling to zero.
    return screen ? std::min(wanted, screen->availableGeometry().width() * 9 / 10) : wanted;
}

// These dialogs size themselves to their contents and set their own least
// size; a spacer across the bottom of their layout makes them wide enough.
void FitTitle(QDialog& dialog)
{
    dialog.sizeHint(); // an input dialog makes its layout only when asked
    // Minimum makes the width a lower bound that can still grow; the zero height with Fixed adds
    // no space below the buttons.
    auto* spacer = new QSpacerItem(WidthForTitle(dialog), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A grid needs a cell for the spacer: a new row under the last, across every column, so that
    // no single column is forced wide. The layout takes ownership of the spacer; with no layout it
    // is deleted here.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (dialog.layout())
        dialog.layout()->addItem(spacer);
    else
        delete spacer;
}

// Shows the dialog and hands its result to `finished`, then deletes it.
// On the desktop it is modal and done before this returns; a browser page
// cannot wait inside a command, so there it is shown window-modal and
// answers when closed.
void RunDialog(QDialog* dialog, const std::function<void(int result)>& finished)
{
#ifdef Q_OS_WASM
    // open() returns at once, so the dialog cannot be deleted at the end of this function. Qt
    // defers this deletion to the event loop, which leaves the fields readable while `finished`
    // runs.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda holds its own copy of `finished`, since the caller's may be gone by the time the
    // user answers.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, finished](int result) {
        // The page's window takes the keys again, as a desktop's does when
        // a box closes.
        if (QWidget* parent = dialog->parentWidget())
            parent->window()->activateWindow();
        finished(result);
    });
    dialog->open();
#else
    // exec() runs its own event loop until the dialog closes. The result is the standard button
    // for a message box, and Accepted or Rejected for the other dialogs. The deletion comes after
    // `finished`, because the callbacks still read the dialog's fields.
    const int result = dialog->exec();
    finished(result);
    delete dialog;
#endif
}

// Returns the box unshown, so that the caller can still choose its default button; RunDialog then
// takes over its deletion.
QMessageBox* MessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                        QMessageBox::StandardButtons buttons, QWidget* parent)
{
    auto* box = new QMessageBox(icon, caption, text, buttons, parent);
    FitTitle(*box);
    return box;
}

#ifndef Q_OS_WASM
// The chosen path, or an empty string when the user cancels.
QString RunFileDialog(QFileDialog& dialog, const QString& folder, const QString& startName, const QString& filter)
{
    dialog.setNameFilter(filter);
    // The folder comes before the name, as selectFile() looks up a bare name in the dialog's
    // current folder.
    dialog.setDirectory(folder);
    if (!startName.isEmpty())
        dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which callers treat as a cancel.
    return dialog.selectedFiles().value(0);
}
#endif

} // namespace

void SayWhenTheNameIsTooLong(QFileDialog& dialog)
{
    // This is the object name of the name field inside Qt's own file dialog. Where no such child
    // is found, the label is left alone.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return;
    // Read once, before a check can replace it, as the text to go back to. A caller with a label
    // of its own has to set it before calling this function.
    const QString plain = dialog.labelText(QFileDialog::FileName);
    const auto check = [&dialog, edit, plain] {
        const int longest = LongestFileName(dialog.directory().absolutePath());
        // Only the last part of a typed path counts, and by its encoded size, which can differ
        // from its number of characters. A name exactly as long as the limit passes.
        const bool tooLong = EncodedName(QFileInfo(edit->text()).fileName()).size() > longest;
        dialog.setLabelText(QFileDialog::FileName, tooLong ? PromptWording::nameTooLong(longest) : plain);
    };
    QObject::connect(edit, &QLineEdit::textChanged, &dialog, check);
    // The limit is asked for the current folder, so entering another one can change the verdict
    // while the text stays the same.
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, check);
}

void QtPrompts::showMessage(QWidget* parent, MessageIcon icon, const QString& caption, const QString& text)
{
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Critical  ? QMessageBox::Critical
                                      : icon == MessageIcon::Warning ? QMessageBox::Warning
                                                                     : QMessageBox::Information;
    // Comes before the box, because on the desktop RunDialog returns only once the box is closed.
    Page::Announce(caption + QStringLiteral(": ") + text);
    RunDialog(MessageBox(boxIcon, caption, text, QMessageBox::Ok, parent), [](int) {});
}

void QtPrompts::askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum, int maximum,
                          int value, const std::function<void(int)>& answered)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(caption);
    dialog->setLabelText(label);
    // The range goes first: a value is clamped to the range in force, so a large start value could
    // be cut to the default limit.
    dialog->setIntRange(minimum, maximum);
    dialog->setIntValue(value);
    FitTitle(*dialog);
    RunDialog(dialog, [this, dialog, answered](int result) {
        if (result == QDialog::Accepted)
            answer([&] { answered(dialog->intValue()); });
    });
}

void QtPrompts::askTexts(QWidget* parent, const QString& caption, const QString& note,
                         const QList<std::pair<QString, QString>>& fields, int focus,
                         const std::function<void(const QStringList&)>& answered)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(caption);
    auto* form = new QFormLayout(dialog);
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, dialog);
        label->setWordWrap(true);
        form->addRow(label);
    }
    // Kept in the order of `fields`, so that text number i answers field number i.
    QList<QLineEdit*> edits;
    for (const auto& [label, text] : fields) {
        edits << new QLineEdit(text, dialog);
        form->addRow(label, edits.back());
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // A button box in a plain QDialog closes nothing by itself; these two connections turn its
    // buttons into the dialog's result.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
    // `focus` has to be the index of an existing field, since value() gives a null pointer for any
    // other.
    edits.value(focus)->setFocus();
    edits.value(focus)->selectAll();
    // Everything is captured by value, as in a browser this runs after askTexts has returned. The
    // texts are copied out of the fields before the answer starts.
    RunDialog(dialog, [=, this](int result) {
        QStringList texts;
        for (const QLineEdit* edit : edits)
            texts << edit->text();
        if (result == QDialog::Accepted)
            answer([&] { answered(texts); });
    });
}

void QtPrompts::askRandomGraph(QWidget* parent, const RandomGraphFields& start,
                               const std::function<void(const RandomGraphFields&)>& answered)
{
    // The rows, the members of RandomGraphFields and the indices into `texts` share one order; a
    // change to one needs the others changed too. Focus 2 is the graph's number. The texts go on
    // as typed, unchecked.
    askTexts(parent, PromptWording::numberedRandomCaption(), QString(),
             {{PromptWording::numberedRandomVertices(), start.vertexCount},
              {PromptWording::numberedRandomDensity(), start.density},
              {PromptWording::numberedRandomNumber(), start.number}},
             2, [answered](const QStringList& texts) { answered({texts[0], texts[1], texts[2]}); });
}

void QtPrompts::askClassSet(QWidget* parent, const ClassSetFields& start,
                            const std::function<void(const ClassSetFields&)>& answered)
{
    // Five rows in the order of ClassSetFields, matched by index as in askRandomGraph; focus 2 is
    // the first number of the set.
    askTexts(parent, PromptWording::classSetCaption(), PromptWording::classSetNote(),
             {{PromptWording::numberedRandomVertices(), start.vertexCount},
              {PromptWording::numberedRandomDensity(), start.density},
              {PromptWording::classSetFirst(), start.first},
              {PromptWording::classSetLast(MaxClassSetSheets), start.last},
              {PromptWording::classSetSources(), start.sources}},
             2, [answered](const QStringList& texts) { answered({texts[0], texts[1], texts[2], texts[3], texts[4]}); });
}

void QtPrompts::askToSaveChanges(QWidget* parent, const std::function<void(SaveChoice)>& answered)
{
    QMessageBox* box = MessageBox(QMessageBox::Question, QMessageBox::tr("Граф изменён"),
                                  QMessageBox::tr("Сохранить изменения графа?"),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    RunDialog(box, [this, answered](int result) {
        // Cancel, which Escape also gives, falls through here, so SaveChoice::Cancel is not passed
        // to `answered`.
        if (result == QMessageBox::Save || result == QMessageBox::Discard)
            answer([&] { answered(result == QMessageBox::Save ? SaveChoice::Save : SaveChoice::Discard); });
    });
}

void QtPrompts::confirmLoseScore(QWidget* parent, const QString& question, const std::function<void()>& agreed)
{
    QMessageBox* box = MessageBox(QMessageBox::Question, QuestionWording::modeName(), question,
                                  QMessageBox::Yes | QMessageBox::No, parent);
    // A stray Enter keeps the score.
    box->setDefaultButton(QMessageBox::No);
    RunDialog(box, [this, agreed](int result) {
        if (result == QMessageBox::Yes)
            answer(agreed);
    });
}

namespace {

// Owns its dialog as a member, so destroying the box takes the window away.
class QtProgressBox : public ProgressBox {
public:
    QtProgressBox(QWidget* parent, const QString& caption, const std::function<void()>& cancel)
        : dialog_(caption, QProgressDialog::tr("Отмена"), 0, 1, parent)
    {
        dialog_.setWindowTitle(caption);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(300); // a short piece of work shows no box
        // Without these two, reaching the maximum would reset and hide the dialog, though the work
        // may still have something to finish. Its owner decides when it goes.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        // Closing the window counts as Cancel too: QProgressDialog emits the same signal then.
        QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, cancel);
    }
    void show(int done, int total) override
    {
        // The maximum stays at least 1, because a range of 0 to 0 shows a busy indicator. For 0 of
        // 0 the box gets maximum 1 and value 0; for 7 of 5 it gets 5 and 5.
        dialog_.setMaximum(std::max(total, 1));
        // In a modal progress dialog setValue() may process events, so the cancel function can run
        // before show() returns.
        dialog_.setValue(std::clamp(done, 0, std::max(total, 1)));
    }

private:
    QProgressDialog dialog_;
};

} // namespace

std::unique_ptr<ProgressBox> QtPrompts::showProgress(QWidget* parent, const QString& caption,
                                                     const std::function<void()>& cancel)
{
    return std::make_unique<QtProgressBox>(parent, caption, cancel);
}

#ifndef Q_OS_WASM

void QtPrompts::chooseFileToOpen(QWidget* parent, const QString& folder, const QString& startName,
                                 const QString& filter, const std::function<void(const QString&)>& chosen)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a missing file is let through: the loader reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString path = RunFileDialog(dialog, folder, startName, filter);
    if (!path.isEmpty())
        answer([&] { chosen(path); });
}

void QtPrompts::chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName,
                                 const QString& filter, const QString& suffix,
                                 const std::function<void(const SaveTarget&)>& chosen)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // Connected before RunFileDialog fills in the start name, so that name is checked as well.
    SayWhenTheNameIsTooLong(dialog);
    const QString path = RunFileDialog(dialog, folder, startName, filter);
    // Turns the chosen filter back into its place in the list: the second of "A;;B" gives 1. A
    // filter not found gives -1, which is raised to 0 below.
    const int filterChosen = int(filter.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter()));
    if (!path.isEmpty())
        answer([&] { chosen({path, std::max(filterChosen, 0)}); });
}

void QtPrompts::chooseNewFolder(QWidget* parent, const QString& folder, const QString& startName,
                                const std::function<void(const QString&)>& chosen)
{
    QFileDialog dialog(parent);
    // Save mode lets the user type a name that does not exist yet; the labels below reword the
    // dialog for a folder, and come before the length check, which remembers the name label.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::FileName, PromptWording::newFolderName());
    dialog.setLabelText(QFileDialog::FileType, PromptWording::newFolderShown());
    dialog.setLabelText(QFileDialog::Accept, PromptWording::newFolderAccept());
    SayWhenTheNameIsTooLong(dialog);
    const QString path = RunFileDialog(dialog, folder, startName, PromptWording::newFolderFilter());
    if (!path.isEmpty())
        answer([&] { chosen(path); });
}

#else

// In a browser the file comes through the browser's own picker, and lands
// in the page's file system, where the loader reads it as any other file.
void QtPrompts::chooseFileToOpen(QWidget*, const QString&, const QString&, const QString& filter,
                                 const std::function<void(const QString&)>& chosen)
{
    // Returns at once and calls back later, so `chosen` is copied. An empty name means that no
    // file was picked.
    QFileDialog::getOpenFileContent(filter, [this, chosen](const QString& name, const QByteArray& content) {
        if (name.isEmpty())
            return;
        QDir().mkpath(QStringLiteral("/uploads"));
        // Only the file name is kept, so a second upload of the same name replaces the first.
        const QString path = QStringLiteral("/uploads/") + QFileInfo(name).fileName();
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
        // Closing writes out what is still buffered, before the answer reads the file by its path.
        file.close();
        answer([&] { chosen(path); });
    });
}

// A save becomes a download: the name (and the form, where there is a
// choice) is asked here, the file is written in the page and then handed
// to the browser (see saved()).
void QtPrompts::chooseFileToSave(QWidget* parent, const QString&, const QString& startName, const QString& filter,
                                 const QString& suffix, const std::function<void(const SaveTarget&)>& chosen)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(PromptWording::downloadCaption());
    auto* form = new QFormLayout(dialog);
    auto* name = new QLineEdit(QFileInfo(startName).fileName(), dialog);
    form->addRow(PromptWording::downloadName(), name);
    auto* forms = new QComboBox(dialog);
    // Added in the order of the filter string, so the combo's index is the filter number in
    // SaveTarget. With a single form the index is 0 and the row is left out.
    forms->addItems(filter.split(QStringLiteral(";;")));
    if (forms->count() > 1)
        form->addRow(PromptWording::downloadForm(), forms);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
    name->setFocus();
    name->selectAll();
    FitTitle(*dialog);
    RunDialog(dialog, [=, this](int result) {
        // Folders in the typed name are dropped: "a/b.txt" becomes "b.txt", and "a/" becomes
        // empty, which counts as a cancel.
        QString file = QFileInfo(name->text().trimmed()).fileName();
        if (result != QDialog::Accepted || file.isEmpty())
            return;
        // With the suffix "gif", "walk" becomes "walk.gif", while "walk.v2" already has a suffix
        // and stays as it is.
        if (QFileInfo(file).suffix().isEmpty())
            file += QLatin1Char('.') + suffix;
        QDir().mkpath(QStringLiteral("/downloads"));
        answer([&] { chosen({QStringLiteral("/downloads/") + file, forms->currentIndex()}); });
    });
}

// The second half of a browser save: called once the file is written at the path that
// chooseFileToSave gave out. A file that cannot be opened starts no download.
void QtPrompts::saved(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
    // The content has been read and handed over by now, so the page's copy is no longer needed.
    file.remove();
}

#endif
