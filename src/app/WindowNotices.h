#pragma once

#include <QObject>
#include <QString>

class Lesson;
class QStatusBar;
class ViewOptions;
struct EditNotice;

// The status bar's passing words: each shows for a few seconds (or, asked
// so, until the next), every one is announced to a screen reader in a
// browser, and a word about the moment goes when the lesson moves. Edge
// mode's hint stays no longer than the mode.
class WindowNotices : public QObject {
public:
    WindowNotices(QStatusBar& bar, const Lesson& lesson, const ViewOptions& options, QObject* parent);

    void say(const QString& text);
    void sayUntilNext(const QString& text);
    void sayEdit(const EditNotice& notice);

private:
    QStatusBar& bar_;
    bool modeHintShown_ = false; // the bar shows edge mode's hint
};
