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
    // "'00x1' is not a valid integer value"; bytes that are not printable
    // ASCII are shown as \xHH, so disc bytes never reach a dialog raw.
    static Error conversion(std::string_view text);
    static Error media(std::string_view message);
    // "The file data2\ram0004 is empty"
    static Error fileEmpty(std::string_view titleName);
    // The cause, said of a file and (above 0) one of its records:
    // "data2\ram0086, record 3: '' is not a valid integer value".
    static Error inFile(std::string_view titleName, int record, const Error& cause);

private:
    ErrorKind kind_;
};

// Bytes as a dialog can show them: printable ASCII as it is, anything else
// as \xHH.
std::string readableText(std::string_view bytes);

}  // namespace platform
