#pragma once
// Every event and timer handler runs inside guard(): an error it throws is
// shown in the standard error dialog and the rest of the handler is skipped,
// so no exception ever crosses Qt and the event loop goes on.

#include <QString>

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
// further errors are written to stderr instead of stacking dialogs.
bool guard(const std::function<void()>& handler) noexcept;

// Shows an error the way the guard does, for callers that caught it themselves.
void reportError(const QString& message) noexcept;

}  // namespace platform
