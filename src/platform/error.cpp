/*
 * Composes the wording of the platform's errors and pairs each with its kind. Text under
 * conversion goes through readableText first, while the other factories insert theirs as given.
 * inFile prefixes an earlier error's text and keeps its kind, so handling that depends on the kind
 * still works.
 */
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

std::string readableText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // Where char is signed, a byte above 0x7F would shift to a negative index into kHex. As
        // unsigned, 0xE1 splits into 14 and 1 and is written \xE1.
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

Error Error::conversion(std::string_view text) {
    return Error(ErrorKind::Conversion, joined("'", readableText(text), "' is not a valid integer value"));
}

Error Error::fileEmpty(std::string_view titleName) {
    return Error(ErrorKind::File, joined("The file ", titleName, " is empty"));
}

Error Error::inFile(std::string_view titleName, int record, const Error& cause) {
    std::string where(titleName);
    if (record > 0) where += ", record " + std::to_string(record);
    return Error(cause.kind(), joined(where, ": ", cause.what()));
}

Error Error::media(std::string_view message) {
    return Error(ErrorKind::Media, std::string(message));
}

}  // namespace platform
