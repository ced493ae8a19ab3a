#pragma once
// The one error type of the program. Content and platform operations throw it
// with the text the user is shown; the guard (guard.h) catches it at the edge
// of every event and timer handler.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

enum class ErrorKind {
    File,        // a file that cannot be opened, created or written
    Conversion,  // text that should be a number and is not
    Media,       // a media file or device that cannot be opened or played
    General,
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    ErrorKind kind() const noexcept { return kind_; }

    // "Cannot open file data2\ram0060": names the file as the title writes it.
    static Error fileOpen(std::string_view titleName);
    // "'00x1' is not a valid integer value"
    static Error conversion(std::string_view text);
    static Error media(std::string_view message);

private:
    ErrorKind kind_;
};

}  // namespace platform
