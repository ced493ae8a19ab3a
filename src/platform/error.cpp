#include "platform/error.h"

namespace platform {

Error Error::fileOpen(std::string_view titleName) {
    return Error(ErrorKind::File, "Cannot open file " + std::string(titleName));
}

Error Error::conversion(std::string_view text) {
    return Error(ErrorKind::Conversion, "'" + std::string(text) + "' is not a valid integer value");
}

Error Error::media(std::string_view message) {
    return Error(ErrorKind::Media, std::string(message));
}

}  // namespace platform
