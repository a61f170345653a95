/*
 * Shows the help page of the current language in a modeless dialog, filling the title and page
 * through one function at construction and on each language change.
 */
#include "HelpWindow.h"

#include <QEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setModal(false);
    resize(640, 560);
    browser = new QTextBrowser(this);
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    retranslate();
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Как пользоваться"));
    //: The help page in this language.
    browser->setSource(QUrl(tr("qrc:/help/help.ru.html")));
}

void HelpWindow::changeEvent(QEvent* event)
{
    // Setting the source again replaces whatever page the reader had followed a link to.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
