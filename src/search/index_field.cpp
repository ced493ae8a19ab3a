/*
 * Reads one number from an index file's text and, when that fails, rethrows the error with the
 * same kind but with the file, record and offending bytes in its message.
 */
#include "search/index_field.h"

#include "content/records.h"
#include "platform/error.h"

#include <cstdio>
#include <string>

namespace search {

namespace {

// Printable ASCII as it is, every other byte as \xNN.
std::string shown(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // The backslash is escaped too, so a \x in the result always starts an escape.
        if (b >= 0x20 && b < 0x7f && b != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}

}  // namespace

int indexField(std::string_view text, int width, int record, int k, const char* file, int shownRecord) {
    try {
        return content::recordField(text, width, record, k);
    } catch (const platform::Error& e) {
        // Records and fields count from 1: width 40, record 3, field 2 starts at 2 * 40 + 8 = 88.
        // A start outside the text shows an empty field, since substr would throw.
        const long long start = (static_cast<long long>(record) - 1) * width + 8LL * (k - 1);
        const std::string_view field =
            start >= 0 && start < static_cast<long long>(text.size()) ? text.substr(static_cast<std::size_t>(start), 8)
                                                                      : std::string_view();
        throw platform::Error(e.kind(), std::string(file) + ", record " + std::to_string(shownRecord) + ": '" +
                                            shown(field) + "' is not a valid integer value");
    }
}

}  // namespace search
