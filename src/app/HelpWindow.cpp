/*
 * Builds a modeless help dialog filled by one text browser, which follows links itself.
 */
#include "HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Как пользоваться"));
    setModal(false);
    resize(640, 560);
    browser = new QTextBrowser(this);
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);
    // The address goes through tr(), so a translation can name its own page.
    browser->setSource(QUrl(tr("qrc:/help/help.ru.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
}
