#pragma once

// A PDF's text as poppler's pdftotext extracts it: what a teacher's copy
// and search find.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

inline bool HasPdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text, laid out as on the page with `layout`; empty when it cannot be read.
inline QString PdfText(const QString& pdf, bool layout = true)
{
    QProcess process;
    QStringList arguments{pdf, QStringLiteral("-")};
    if (layout)
        arguments.prepend(QStringLiteral("-layout"));
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's text, in order.
inline QStringList PdfPages(const QString& pdf, bool layout = true)
{
    QStringList pages = PdfText(pdf, layout).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    return pages;
}

// Every run of blanks and line ends as one blank: a sentence wrapped on the
// page reads whole.
inline QString Flowing(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}
