/*
 * Replaces bytes outside printable ASCII with '?' and prefixes errors with their place. Exceptions
 * that are not platform errors get the General kind.
 */
#include "games/disc_errors.h"

namespace games {

std::string readableText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return out;
}

platform::Error namedError(const std::string& where, const std::exception& e) {
    const auto* own = dynamic_cast<const platform::Error*>(&e);
    return platform::Error(own ? own->kind() : platform::ErrorKind::General, where + ": " + readableText(e.what()));
}

}  // namespace games
