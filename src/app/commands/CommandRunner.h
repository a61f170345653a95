#pragma once

#include <QString>

#include <exception>
#include <functional>

class Prompts;
class QWidget;

// The one boundary where commands meet the user: every command runs here,
// an error it raises is shown in one error box (the application's title as
// caption, the message and a full stop), and afterwards the focus goes to
// the one place decided for it.
class CommandRunner {
public:
    CommandRunner(Prompts& prompts, QWidget& window);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // `byStudent`: false for the timer's ticks, which must not take the
    // focus from where the student is typing.
    void run(const std::function<void()>& command, bool byStudent = true);
    void showError(const std::exception& error);

    // Where the focus goes after a command; set once by the window.
    void setFocusRule(std::function<void(bool byStudent)> rule) { focusRule_ = std::move(rule); }

    Prompts& prompts() { return prompts_; }
    QWidget& window() { return window_; }

private:
    Prompts& prompts_;
    QWidget& window_;
    std::function<void(bool)> focusRule_;
};
