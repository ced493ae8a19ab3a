#include "platform/error.h"

namespace platform {

// Built by appending: gcc's -Wrestrict misreads the operator+ chains here.
static std::string joined(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

Error Error::fileOpen(std::string_view titleName) {
    return Error(ErrorKind::File, joined("Cannot open file ", titleName));
}

Error Error::conversion(std::string_view text) {
    // The text comes from a disc and may be any bytes; the dialog shows
    // words, so what is not printable ASCII shows as '?'.
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return Error(ErrorKind::Conversion, joined("'", shown, "' is not a valid integer value"));
}

Error Error::media(std::string_view message) {
    return Error(ErrorKind::Media, std::string(message));
}

}  // namespace platform
