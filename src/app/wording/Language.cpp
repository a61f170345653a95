/*
 * Switches the application's translators and its default locale together. One shared set of
 * translators is created on first use and refilled on a switch, and the code kept beside them is
 * what current() reports: "ru" until apply() has set another.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct Translators {
    QTranslator program;
    QTranslator plurals; // the Russian forms of counted words
    QTranslator qt;
    QString code = QStringLiteral("ru");
};

Translators& Installed()
{
    static Translators translators;
    return translators;
}

} // namespace

void Language::apply(const QString& code)
{
    Translators& t = Installed();
    // The translators come out before they are loaded again, so a switch from Russian to English
    // leaves no Russian texts installed. Removing one that was not installed does nothing.
    QCoreApplication::removeTranslator(&t.program);
    QCoreApplication::removeTranslator(&t.qt);
    QCoreApplication::removeTranslator(&t.plurals);
    t.code = isKnown(code) ? code : QStringLiteral("ru");
    if (t.code == QLatin1String("en")) {
        // Qt's own texts are English already.
        if (t.program.load(QStringLiteral(":/i18n/bfs-tutor_en.qm")))
            QCoreApplication::installTranslator(&t.program);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return;
    }
    if (t.plurals.load(QStringLiteral(":/i18n/bfs-tutor_ru.qm")))
        QCoreApplication::installTranslator(&t.plurals);
    if (t.qt.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&t.qt);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

QString Language::current()
{
    return Installed().code;
}
