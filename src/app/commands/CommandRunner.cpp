#include "CommandRunner.h"

#include "ErrorWording.h"
#include "FormWording.h"
#include "Prompts.h"

CommandRunner::CommandRunner(Prompts& prompts, QWidget& window)
    : prompts_(prompts)
    , window_(window)
{
}

void CommandRunner::run(const std::function<void()>& command, bool byStudent)
{
    try {
        command();
    } catch (const std::exception& error) {
        showError(error);
    }
    if (focusRule_)
        focusRule_(byStudent);
}

void CommandRunner::showError(const std::exception& error)
{
    prompts_.showMessage(&window_, MessageIcon::Critical, FormWording::applicationTitle(),
                         ErrorWording::text(error) + '.');
}
