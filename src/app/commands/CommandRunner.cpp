/*
 * Runs commands and turns their exceptions into a message box. Answers to prompts come back
 * through the same path, by the boundary set in the constructor.
 */
#include "CommandRunner.h"

#include "ErrorWording.h"
#include "FormWording.h"
#include "Prompts.h"

CommandRunner::CommandRunner(Prompts& prompts, QWidget& window)
    : prompts_(prompts)
    , window_(window)
{
    // An answer that comes later (in a browser) is a command of its own.
    prompts_.setAnswerBoundary([this](const std::function<void()>& withAnswer) { run(withAnswer); });
}

CommandRunner::~CommandRunner()
{
    // The boundary captures `this`, so it must not outlive the runner.
    prompts_.setAnswerBoundary({});
}

void CommandRunner::run(const std::function<void()>& command, bool byStudent)
{
    try {
        command();
    } catch (const std::exception& error) {
        showError(error);
    }
    // Reached after an error too, since the exception ends above.
    if (focusRule_)
        focusRule_(byStudent);
}

void CommandRunner::showError(const std::exception& error)
{
    prompts_.showMessage(&window_, MessageIcon::Critical, FormWording::applicationTitle(),
                         ErrorWording::text(error) + '.');
}
