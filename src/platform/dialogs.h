#pragma once
// The small services of the desktop the screens call directly: the message
// box, the system beep and the help file. Each goes through a replaceable
// handler, so tests see what would have been shown or sounded.

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// The answers keep the values of the desktop's message box results.
enum class MessageResult { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageResult present(const QString& caption, const QString& text,
                                  MessageButtons buttons) = 0;
};

// Not owned; nullptr restores the standard message box.
void setMessagePresenter(MessagePresenter* presenter);
// A modal message box over every window; returns the button chosen. Closing
// the box without a button counts as Cancel where there is one, else as the
// only or first button.
MessageResult messageBox(const QString& caption, const QString& text,
                         MessageButtons buttons = MessageButtons::Ok);

// The system beep. An empty handler restores the real one.
void beep();
void setBeepHandler(std::function<void()> handler);

// Opens the help file at a topic's context string ("cs01") in the program's
// own help viewer (help_viewer.h). The last jump is remembered; a handler,
// when set, does the opening instead.
struct HelpJump {
    std::string helpFile;
    std::string topic;
};
void helpJump(const std::string& helpFile, const std::string& topic);
std::optional<HelpJump> lastHelpJump();
void setHelpHandler(std::function<void(const HelpJump&)> handler);
// Forgets the last jump and the handler (between tests).
void resetHelp();

}  // namespace platform
