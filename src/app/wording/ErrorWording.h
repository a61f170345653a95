#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>

// An error's message in the language now in use. The core words its errors
// in Russian and keeps each message's form and arguments, so the form is
// translated here and filled again.
class ErrorWording {
    Q_DECLARE_TR_FUNCTIONS(ErrorWording)

public:
    static QString text(const std::exception& error);
};
