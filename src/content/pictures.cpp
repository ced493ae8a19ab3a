#include "content/pictures.h"

#include "content/decimal.h"
#include "content/images.h"
#include "platform/error.h"

#include <algorithm>
#include <cstdlib>

namespace content {

namespace {

// The byte count is read into a buffer of eleven characters: ten digits at
// most, the rest of a longer entry is cut off.
constexpr std::size_t kByteCountDigits = 10;
constexpr std::size_t kMaxNameLength = 5;

int byteCount(const ResourceLibrary& library, int number) {
    const auto entry = library.stringEntry(number);
    const std::string text = entry ? entry->substr(0, kByteCountDigits) : std::string();
    const auto count = parseDecimal(text);
    if (!count) throw platform::Error::conversion(text);
    return *count;
}

}  // namespace

std::string resourceName(std::string_view prefix, int number) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    const bool padded = prefix.size() == 1 && (prefix[0] == 'l' || prefix[0] == 'L');
    if (padded && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string name = std::string(prefix) + (number < 0 ? "-" : "") + digits;
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name;
}

QImage resourceBitmap(const ResourceLibrary& library, std::string_view name) {
    const auto dib = library.find(kBitmapType, name);
    return dib ? decodeDib(*dib) : QImage();
}

QImage libraryPicture(const ResourceLibrary& library, std::string_view prefix, int number,
                      DecodeMode) {
    // Without the library, the resource or its count there is no byte count
    // to go by, which is reported as a count that cannot be converted.
    const auto jpeg = library.find("JPG", resourceName(prefix, number));
    const int count = byteCount(library, number);
    if (!jpeg) throw platform::Error::conversion("");
    const std::size_t bounded = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)),
                                                      jpeg->size());
    return decodeJpeg(jpeg->first(bounded));
}

QImage resourcePicture(std::string_view libraryName, std::string_view prefix, int number,
                       DecodeMode mode) {
    const ResourceLibrary library = ResourceLibrary::load(libraryName);
    return libraryPicture(library, prefix, number, mode);
}

}  // namespace content
