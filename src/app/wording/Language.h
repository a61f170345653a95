#pragma once

#include <QString>

// The program speaks Russian, its own language, or English from its
// translation; Qt's own dialogs follow. Changing it sends every window a
// LanguageChange event, on which each sets its words again.
class Language {
public:
    static bool isKnown(const QString& code) { return code == QLatin1String("ru") || code == QLatin1String("en"); }
    static void apply(const QString& code);
    static QString current();
};
