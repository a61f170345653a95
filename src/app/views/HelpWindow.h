#pragma once

#include <QDialog>

class QTextBrowser;

// "Как пользоваться": the bundled help page in a plain text browser, beside
// the main window rather than over it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    void retranslate();

    QTextBrowser* browser;

protected:
    void changeEvent(QEvent* event) override;
};
