#include "platform/guard.h"

#include "platform/error.h"
#include "platform/screen_stack.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <set>
#include <string>
#include <exception>

namespace platform {

namespace {

class MessageBoxPresenter final : public ErrorPresenter {
public:
    void present(const QString& caption, const QString& message) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
            return;
        }
        QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }
};

MessageBoxPresenter standardPresenter;
ErrorPresenter* presenter = &standardPresenter;
bool dialogOpen = false;
int guardDepth = 0;
// The media errors shown this run: a narration that cannot be played is
// tried again each time its screen becomes active.
std::set<std::string> shownMediaErrors;

void reportCaught(const Error& e) {
    if (e.kind() == ErrorKind::Media && !shownMediaErrors.insert(e.what()).second) {
        std::fprintf(stderr, "%s: %s\n", kProductCaption, e.what());
        return;
    }
    // Messages may carry a title-form file name; they are plain ASCII or UTF-8.
    reportError(QString::fromUtf8(e.what()));
}

}  // namespace

void setErrorPresenter(ErrorPresenter* p) { presenter = p ? p : &standardPresenter; }

void reportError(const QString& message) noexcept {
    try {
        if (dialogOpen) {
            std::fprintf(stderr, "%s: %s\n", kProductCaption, qPrintable(message));
            return;
        }
        dialogOpen = true;
        struct Reset {
            ~Reset() { dialogOpen = false; }
        } reset;
        // A presenter may wait for the user in a loop of its own.
        NestedLoopScope nested;
        presenter->present(QString::fromLatin1(kProductCaption), message);
    } catch (...) {
        std::fprintf(stderr, "%s: error while reporting an error\n", kProductCaption);
    }
}

bool insideGuard() noexcept { return guardDepth > 0; }

void forgetShownMediaErrors() { shownMediaErrors.clear(); }

bool guard(const std::function<void()>& handler) noexcept {
    struct Depth {
        Depth() { ++guardDepth; }
        ~Depth() { --guardDepth; }
    } depth;
    try {
        handler();
        return true;
    } catch (const AlreadyReported&) {
    } catch (const Error& e) {
        reportCaught(e);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace platform
