// Graphs coming into the window (a file, a drop, an edit) and leaving it
// unsaved: all of them start the traversal afresh, and none is lost silently.
#include "MainForm.h"

#include "ErrorWording.h"
#include "GraphPicture.h"
#include "ImageView.h"
#include "PredictionMode.h"
#include "Prompts.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTimer>

// The read comes first and no exception is caught here, so a failed read leaves showGraph uncalled
// and reaches the caller, as openFile expects.
void TfrmMain::loadAndShow(const QString& fileName, const QString& name)
{
    // Nothing changes unless the whole file is good.
    const GraphText text = ReadGraphFile(std::filesystem::path(QFile::encodeName(fileName).toStdString()));
    showGraph(text, name.isEmpty() ? QFileInfo(fileName).fileName() : name, false);
}

void TfrmMain::showGraph(const GraphText& text, const QString& name, bool modified)
{
    // A copy is filled in and given its adjacency before the history sees it, so an exception in
    // either call leaves the old graph in place.
    GraphState loaded = history_.state();
    ApplyGraph(loaded, text);
    BuildAdjacency(loaded);
    history_.reset(loaded);
    // A pending question belongs to a step of the old history, and the score's records are keyed
    // by its step numbers, so neither may outlive the reset.
    prediction_->dropQuestion();
    prediction_->resetScore();
    graphName_ = name;
    setWindowModified(modified);
    clearRadiusRows();
    lblNote->hide();
    // showMoment puts this text back whenever the traversal returns to step 0.
    noteAtLoad_ = lblNote->text();
    // Black matches what restoreCanvas uses for step 0, so going back to the start gives the same
    // background.
    ClearCanvas(im->canvas(), Qt::black);
    Draw();
    setSteppingEnabled(true);
    updateCommands();
}

void TfrmMain::graphSaved(const QString& name)
{
    graphName_ = name;
    setWindowModified(false);
    updateCommands();
}

// True means the caller may drop the current graph: it was unmodified, was saved, or the user
// chose Discard. Cancel and a save that throws both give false.
bool TfrmMain::maybeSave()
{
    if (!isWindowModified())
        return true;
    switch (prompts_.askToSaveChanges(this)) {
    case SaveChoice::Save:
        try {
            return files_.saveGraphAs();
        } catch (const std::exception& error) {
            showError(error);
            return false;
        }
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void TfrmMain::openFile(const QString& fileName)
{
    if (!maybeSave())
        return;
    // Set before loading, so it names the attempted file even when the load fails.
    lastFileName_ = QFileInfo(fileName).fileName();
    try {
        loadAndShow(fileName);
    } catch (const std::exception& error) {
        showError(error);
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (maybeSave()) {
        // The timer stops only once closing is certain; a refused close leaves an automatic run
        // going.
        tmrAuto->stop();
        event->accept();
    } else {
        event->ignore();
    }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // The number of files and whether they are local are checked in dropEvent, which can explain a
    // refusal.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    if (urls.size() != 1 || !urls[0].isLocalFile()) {
        prompts_.showMessage(this, MessageIcon::Warning, tr("Ошибка"),
                             tr("Перетащите в окно один файл графа: %1 — не один файл.").arg(urls.size()));
        return;
    }
    openFile(urls[0].toLocalFile());
}
