#pragma once
// Every event and timer handler runs inside guard(): an error it throws is
// shown in the standard error dialog and the rest of the handler is skipped,
// so no exception ever crosses Qt and the event loop goes on.

#include <QString>

#include <exception>
#include <functional>

namespace platform {

// What shows an error to the user. Tests install their own to see what would
// have been shown without a modal dialog.
class ErrorPresenter {
public:
    virtual ~ErrorPresenter() = default;
    virtual void present(const QString& caption, const QString& message) = 0;
};

// The caption of the error dialog and of every screen.
inline constexpr const char* kProductCaption = "tavenor";

// nullptr restores the standard dialog. The presenter is not owned.
void setErrorPresenter(ErrorPresenter* presenter);

// Runs handler; returns false when it threw. While one error dialog is open,
// further errors are written to stderr instead of stacking dialogs. A media
// error (a file that cannot be played) is shown once per run; the same one
// again goes to stderr.
bool guard(const std::function<void()>& handler) noexcept;

// Forgets which media errors were shown (between tests).
void forgetShownMediaErrors();

// Whether a guard is running on the stack: a handler is being run.
bool insideGuard() noexcept;

// Thrown to stop the handler that is running once its error has been shown
// (by an inner guard): the outer guard ends the handler without a second
// dialog.
class AlreadyReported final : public std::exception {
public:
    const char* what() const noexcept override { return "error already reported"; }
};

// Shows an error the way the guard does, for callers that caught it themselves.
void reportError(const QString& message) noexcept;

}  // namespace platform
