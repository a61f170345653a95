#pragma once

#include <QCoreApplication>
#include <QString>

// What the status bar says about a lesson link: the parts that could not be
// followed, and the link copied.
class LinkWording {
    Q_DECLARE_TR_FUNCTIONS(LinkWording)

public:
    static QString tooLong();
    static QString unreadableGraph();
    static QString noGraph();
    static QString stepNotRead(const QString& step, int lastStep);
    static QString stepBeyondTheEnd(const QString& step, int lastStep);
    static QString sourceNotRead(const QString& source, int vertexCount);
    static QString stepAndSource();
    static QString languageNotRead(const QString& language);
    static QString copied(const QString& link);
};
