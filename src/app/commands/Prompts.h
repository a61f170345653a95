#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

enum class MessageIcon { Information, Warning, Critical };

enum class SaveChoice { Save, Discard, Cancel };

// The random graph by number: its three fields as typed.
struct RandomGraphFields {
    QString vertexCount;
    QString density;
    QString number;
};

// A class set: numbered graphs from the first number to the last, and the
// sources of every sheet, as typed.
struct ClassSetFields {
    QString vertexCount;
    QString density;
    QString first;
    QString last;
    QString sources;
};

// Where to save, and which of the dialog's filters (";;"-separated, counted
// from 0) was chosen: the form to write.
struct SaveTarget {
    QString path; // empty when the user cancels
    int filter = 0;
};

// A box that says how far a long piece of work has come, with Cancel. It
// closes when it goes.
class ProgressBox {
public:
    virtual ~ProgressBox() = default;
    virtual void show(int done, int total) = 0;
};

// Everything the window asks of the user goes through here: the open and
// save dialogs and the message boxes. Tests hand the window a fake instead.
//
// An answer comes back through the function given with the question. On
// the desktop the boxes are modal and answer before they return; in a
// browser they answer later, once the user has chosen (a browser page cannot
// wait inside a command). A cancelled question calls nothing. Each answer
// runs through the answer boundary, where a command's error is shown.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The chosen file's path.
    virtual void chooseFileToOpen(QWidget* parent, const QString& folder, const QString& startName,
                                  const QString& filter, const std::function<void(const QString& path)>& chosen) = 0;

    // A box with a caption, a text and one OK button; nothing waits for it.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& caption, const QString& text) = 0;

    // A whole number from minimum to maximum.
    virtual void askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum, int maximum,
                           int value, const std::function<void(int number)>& answered) = 0;

    // The path to save to and the filter chosen. The dialog itself asks
    // before an existing file is replaced.
    virtual void chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName,
                                  const QString& filter, const QString& suffix,
                                  const std::function<void(const SaveTarget& target)>& chosen) = 0;

    // The fields of a random graph by number, starting from `start`.
    virtual void askRandomGraph(QWidget* parent, const RandomGraphFields& start,
                                const std::function<void(const RandomGraphFields& fields)>& answered) = 0;

    // A new folder's path: a name in the save dialog, for a folder to be
    // made. Unless told otherwise, the save dialog as it is.
    virtual void chooseNewFolder(QWidget* parent, const QString& folder, const QString& startName,
                                 const std::function<void(const QString& path)>& chosen)
    {
        chooseFileToSave(parent, folder, startName, QString(), QString(),
                         [chosen](const SaveTarget& target) { chosen(target.path); });
    }

    // The fields of a class set, starting from `start`.
    virtual void askClassSet(QWidget* parent, const ClassSetFields& start,
                             const std::function<void(const ClassSetFields& fields)>& answered) = 0;

    // Whether unsaved changes to the graph are saved first or dropped
    // (Cancel calls nothing).
    virtual void askToSaveChanges(QWidget* parent, const std::function<void(SaveChoice choice)>& answered) = 0;

    // Whether the answers of prediction mode may be lost, asked in words
    // that say what would lose them (No calls nothing).
    virtual void confirmLoseScore(QWidget* parent, const QString& question, const std::function<void()>& agreed) = 0;

    // A box for a long piece of work, which goes on while it shows;
    // `cancel` is called when the user presses Cancel.
    virtual std::unique_ptr<ProgressBox> showProgress(QWidget* parent, const QString& caption,
                                                      const std::function<void()>& cancel) = 0;

    // A file was written at `path` for the user: a browser hands it over as
    // a download; on the desktop it is where the user chose.
    virtual void saved(const QString& path) { Q_UNUSED(path); }

    // Where each answer runs: set once by the command runner, so that an
    // error raised by an answer is shown like any other.
    void setAnswerBoundary(std::function<void(const std::function<void()>&)> boundary)
    {
        boundary_ = std::move(boundary);
    }

    // Runs an answer (or a later result of a command) through the boundary.
    void answer(const std::function<void()>& withAnswer) const
    {
        if (boundary_)
            boundary_(withAnswer);
        else
            withAnswer();
    }

private:
    std::function<void(const std::function<void()>&)> boundary_;
};

// The real dialogs, modal.
class QtPrompts : public Prompts {
private:
    // A box of labelled fields (label, start text) under a note, with OK
    // and Cancel; the texts in order once OK is pressed. The field `focus`
    // starts selected.
    void askTexts(QWidget* parent, const QString& caption, const QString& note,
                  const QList<std::pair<QString, QString>>& fields, int focus,
                  const std::function<void(const QStringList&)>& answered);

public:
    void chooseFileToOpen(QWidget* parent, const QString& folder, const QString& startName, const QString& filter,
                          const std::function<void(const QString&)>& chosen) override;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& caption, const QString& text) override;
    void askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum, int maximum, int value,
                   const std::function<void(int)>& answered) override;
    void chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName, const QString& filter,
                          const QString& suffix, const std::function<void(const SaveTarget&)>& chosen) override;
    void askRandomGraph(QWidget* parent, const RandomGraphFields& start,
                        const std::function<void(const RandomGraphFields&)>& answered) override;
    void askClassSet(QWidget* parent, const ClassSetFields& start,
                     const std::function<void(const ClassSetFields&)>& answered) override;
#ifndef Q_OS_WASM
    void chooseNewFolder(QWidget* parent, const QString& folder, const QString& startName,
                         const std::function<void(const QString&)>& chosen) override;
#endif
    void askToSaveChanges(QWidget* parent, const std::function<void(SaveChoice)>& answered) override;
    void confirmLoseScore(QWidget* parent, const QString& question, const std::function<void()>& agreed) override;
    std::unique_ptr<ProgressBox> showProgress(QWidget* parent, const QString& caption,
                                              const std::function<void()>& cancel) override;
#ifdef Q_OS_WASM
    void saved(const QString& path) override;
#endif
};

// A save dialog greys its Save button out for a name longer than the file
// system takes: its label then says why.
void SayWhenTheNameIsTooLong(QFileDialog& dialog);
