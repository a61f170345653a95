#pragma once

#include <QString>

#include <optional>

class QWidget;

enum class MessageIcon { Information, Warning, Critical };

enum class SaveChoice { Save, Discard, Cancel };

// The random graph by number: its three fields as typed.
struct RandomGraphFields {
    QString vertexCount;
    QString density;
    QString number;
};

// Where to save, and which of the dialog's filters (";;"-separated, counted
// from 0) was chosen: the form to write.
struct SaveTarget {
    QString path; // empty when the user cancels
    int filter = 0;
};

// Everything the window asks of the user goes through here: the open dialog
// and the modal message boxes. Tests hand the window a fake instead.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The chosen file's path, or an empty string when the user cancels.
    virtual QString chooseFileToOpen(QWidget* parent, const QString& folder, const QString& startName,
                                     const QString& filter) = 0;

    // A modal box with a caption, a text and one OK button.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& caption, const QString& text) = 0;

    // A whole number from minimum to maximum, or nothing when the user cancels.
    virtual std::optional<int> askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum,
                                         int maximum, int value) = 0;

    // The path to save to (empty when the user cancels) and the filter
    // chosen. The dialog itself asks before an existing file is replaced.
    virtual SaveTarget chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName,
                                        const QString& filter, const QString& suffix) = 0;

    // The fields of a random graph by number, starting from `start`; nothing
    // when the user cancels.
    virtual std::optional<RandomGraphFields> askRandomGraph(QWidget* parent, const RandomGraphFields& start) = 0;

    // Whether unsaved changes to the graph are saved first, dropped, or the
    // command is called off.
    virtual SaveChoice askToSaveChanges(QWidget* parent) = 0;

    // Whether the program may close though the answers of prediction mode
    // will be lost.
    virtual bool confirmLoseScore(QWidget* parent) = 0;
};

// The real dialogs.
class QtPrompts : public Prompts {
public:
    QString chooseFileToOpen(QWidget* parent, const QString& folder, const QString& startName,
                             const QString& filter) override;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& caption, const QString& text) override;
    std::optional<int> askNumber(QWidget* parent, const QString& caption, const QString& label, int minimum,
                                 int maximum, int value) override;
    SaveTarget chooseFileToSave(QWidget* parent, const QString& folder, const QString& startName,
                                const QString& filter, const QString& suffix) override;
    std::optional<RandomGraphFields> askRandomGraph(QWidget* parent, const RandomGraphFields& start) override;
    SaveChoice askToSaveChanges(QWidget* parent) override;
    bool confirmLoseScore(QWidget* parent) override;
};
