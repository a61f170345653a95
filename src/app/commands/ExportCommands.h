#pragma once

#include "Prompts.h"

#include <QImage>

class AutoRun;
class DocumentCommands;
class Lesson;
class PredictionSession;
class ViewOptions;

// What the lesson hands out: the picture (alone or with the queue strip) as
// PNG or to the clipboard, and the protocol of the run as CSV. The picture
// is painted from the lesson, as the screen shows it.
class ExportCommands {
public:
    ExportCommands(const Lesson& lesson, const PredictionSession& prediction, const ViewOptions& options,
                   const AutoRun& autoRun, DocumentCommands& documents, qreal devicePixelRatio);

    void savePicture(bool withStrip);
    void copyPicture();
    // Copies `selectedText`, or the picture when it is empty.
    void copy(const QString& selectedText);
    void saveProtocol();
    // Asks for the source and the file, and writes the worksheet of the graph.
    void saveWorksheet();
    // Asks for the file, and writes the whole run as slides (PDF), or as an
    // animation (GIF) at the zoom shown, a step for Авто's interval.
    void saveSlides();
    void saveAnimation();
    // Asks for the graphs and sources and a new folder, and writes a
    // worksheet per numbered graph and the teacher's answer booklet there.
    void saveClassSet();

    // Puts the link of the lesson's moment (graph, step, language) on the
    // clipboard and returns it.
    QString copyLessonLink();

    QImage picture(bool withStrip) const;
    // The protocol in the form of the save dialog's filter (0 standard,
    // 1 for a spreadsheet set to Russian).
    QByteArray protocol(int filter) const;

private:
    const Lesson& lesson_;
    const PredictionSession& prediction_;
    const ViewOptions& options_;
    const AutoRun& autoRun_;
    DocumentCommands& documents_;
    ClassSetFields lastClassSet_{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("30"),
                                 QStringLiteral("1")};
    qreal devicePixelRatio_;
};
