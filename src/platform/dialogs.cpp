/*
 * Routes message boxes, beeps and help jumps through replaceable handlers kept in file-wide
 * variables. With none set, a message box and a help jump look for a QApplication first, since
 * widgets need one; without it the message goes to stderr and the help jump is only recorded.
 */
#include "platform/dialogs.h"

#include "platform/help_viewer.h"
#include "platform/screen_stack.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace platform {

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::Ok;
}

// The answer when no button was chosen: No for a Yes/No box, which has no Cancel, and Ok for a box
// with nothing else.
MessageResult dismissedResult(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::No;
    default: return MessageResult::Cancel;
    }
}

MessageResult resultOf(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok: return MessageResult::Ok;
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    case QMessageBox::Retry: return MessageResult::Retry;
    default: return dismissedResult(buttons);
    }
}

// Without a QApplication it returns at once with the dismissed result, so a program with no
// windows does not wait for an answer.
class StandardMessagePresenter final : public MessagePresenter {
public:
    MessageResult present(const QString& caption, const QString& text,
                          MessageButtons buttons) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
            return dismissedResult(buttons);
        }
        QMessageBox box(QMessageBox::NoIcon, caption, text, standardButtons(buttons));
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        return resultOf(box.exec(), buttons);
    }
};

StandardMessagePresenter standardPresenter;
MessagePresenter* presenter = &standardPresenter;
std::function<void()> beepHandler;
std::function<void(const HelpJump&)> helpHandler;
std::optional<HelpJump> lastJump;

}  // namespace

// The pointer is never left null, so messageBox() can use it unchecked. A presenter passed in must
// outlive its use here.
void setMessagePresenter(MessagePresenter* p) { presenter = p ? p : &standardPresenter; }

MessageResult messageBox(const QString& caption, const QString& text, MessageButtons buttons) {
    // Lives until present() has returned, and so spans the event loop a modal box runs.
    NestedLoopScope nested;
    return presenter->present(caption, text, buttons);
}

void beep() {
    if (beepHandler) {
        beepHandler();
    } else {
        QApplication::beep();
    }
}

void setBeepHandler(std::function<void()> handler) { beepHandler = std::move(handler); }

void helpJump(const std::string& helpFile, const std::string& topic) {
    // Recorded before anything is opened, so lastHelpJump() already gives this jump while the
    // handler or viewer runs.
    lastJump = HelpJump{helpFile, topic};
    if (helpHandler) {
        helpHandler(*lastJump);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        showHelpViewer(helpFile, topic);
    }
}

std::optional<HelpJump> lastHelpJump() { return lastJump; }

void setHelpHandler(std::function<void(const HelpJump&)> handler) {
    helpHandler = std::move(handler);
}

// Clears both, after which a jump goes to the help viewer again if there is a QApplication.
void resetHelp() {
    lastJump.reset();
    helpHandler = {};
}

}  // namespace platform
