/*
 * Gathers the texts that commands need for their dialogs as static methods, so no object is ever
 * made. They fall into captions and labels, complaints about wrong input, and the filters and
 * default names that go to file dialogs. A returned string is already translated and does not
 * change when the language does.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The words of the dialogs and message boxes the commands show.
class PromptWording {
    // Gives the class its own tr(), with the class name as the translation context. Renaming the
    // class cuts its texts off from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(PromptWording)

public:
    static QString errorCaption();
    static QString badVertexCount();
    static QString badDensity();
    static QString randomCaption();
    static QString randomWritten(const QString& fileName);
    static QString badGraphNumber();
    static QString numberedRandomCaption();
    static QString numberedRandomVertices();
    static QString numberedRandomDensity();
    static QString numberedRandomNumber();
    static QString aboutCaption();
    static QString aboutText();
    static QString notOneFile(int count);
    static QString notAFile();
    static QString notLocal(const QString& url);
    static QString goToTraversalCaption();
    static QString goToTraversalLabel(int vertexCount);
    static QString newGraphCaption();
    static QString newGraphLabel();

    // The pattern in brackets, such as (*.txt), is read by the file dialog, so it has to survive
    // translation unchanged.
    static QString graphFilter();
    static QString pictureFilter();
    static QString protocolFilter();
    static QString defaultGraphName();
    static QString defaultPictureName();
    static QString defaultProtocolName();
    static QString worksheetCaption();
    static QString worksheetSource();
    static QString worksheetFilter();
    static QString defaultWorksheetName();
    static QString worksheetProgress();
    static QString defaultSlidesName();
    static QString slidesProgress();
    static QString defaultAnimationName();
    static QString animationFilter();
    static QString animationProgress();
    // In a browser a save is a download.
    // The save dialog's label while the name is longer than the file system takes.
    static QString nameTooLong(int longest);
    static QString classSetCaption();
    static QString classSetNote();
    static QString classSetFirst();
    static QString classSetLast(int maxSheets);
    static QString classSetSources();
    static QString badClassSetSources(int vertexCount);
    static QString newFolderFilter();
    static QString newFolderName();
    static QString newFolderShown();
    static QString newFolderAccept();
    // The numbers come as strings, so the name repeats them exactly as the caller wrote them.
    static QString defaultClassSetName(const QString& vertexCount, const QString& density, const QString& first,
                                       const QString& last);
    static QString classSetProgress();
    static QString downloadCaption();
    static QString downloadName();
    static QString downloadForm();
};
