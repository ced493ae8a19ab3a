#include "content/lists.h"

#include "content/text.h"
#include "platform/error.h"
#include "platform/files.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

namespace content {

namespace {

// One splitter for both line formats: they differ only in whether a zero
// byte ends the text and in how many lines are wanted.
List splitLines(std::string_view bytes, bool zeroEnds, std::size_t maxLines) {
    if (zeroEnds) bytes = untilZero(bytes);
    List lines;
    std::size_t i = 0;
    while (i < bytes.size() && lines.size() < maxLines) {
        const std::size_t end = bytes.find_first_of("\r\n", i);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(i));
            break;
        }
        lines.emplace_back(bytes.substr(i, end - i));
        i = end + 1;
        if (bytes[end] == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    }
    return lines;
}

// The whole of a file already resolved; the file-open error naming the
// title name when it is not a file that can be read.
std::string readResolved(const std::optional<std::filesystem::path>& path, std::string_view titleName) {
    std::error_code ec;
    std::ifstream in;
    if (path && std::filesystem::is_regular_file(*path, ec)) in.open(*path, std::ios::binary);
    if (!in.is_open()) throw platform::Error::fileOpen(titleName);
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        bytes.resize(std::size_t(size));
        in.read(bytes.data(), size);
        bytes.resize(std::size_t(in.gcount()));
    }
    if (in.bad()) throw platform::Error::fileOpen(titleName);
    return bytes;
}

// The index texts as last loaded, by file: screens load the same ones each
// time they open, and a disc does not change under the running program.
// Size and modification time are compared on every load all the same, so a
// file that does change (a disc folder being edited) is read again, and a
// file that went away still raises its error. A file changed within the last
// seconds is not kept: file times are coarse, and a second change of the
// same size could fall on the same time.
constexpr auto kSettled = std::chrono::seconds(2);

struct KeptText {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    std::string text;
};

std::map<std::filesystem::path, KeptText>& keptIndexTexts() {
    static std::map<std::filesystem::path, KeptText> kept;
    return kept;
}

}  // namespace

std::string readDiscFile(std::string_view titleName) {
    return readResolved(platform::resolveDiscPath(titleName), titleName);
}

List splitListText(std::string_view bytes) { return splitLines(bytes, true, SIZE_MAX); }

List splitLineText(std::string_view bytes, std::size_t maxLines) {
    return splitLines(bytes, false, maxLines);
}

std::string joinLines(const List& lines) {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

List loadList(std::string_view titleName) { return splitListText(readDiscFile(titleName)); }

List loadLineText(std::string_view titleName, std::size_t maxLines) {
    return splitLineText(readDiscFile(titleName), maxLines);
}

std::string loadIndexText(std::string_view titleName) {
    const auto path = platform::resolveDiscPath(titleName);
    std::error_code sizeError, timeError;
    const std::uintmax_t size = path ? std::filesystem::file_size(*path, sizeError) : 0;
    const auto time = path ? std::filesystem::last_write_time(*path, timeError) : std::filesystem::file_time_type();
    const bool known = path && !sizeError && !timeError;
    if (known) {
        const auto it = keptIndexTexts().find(*path);
        if (it != keptIndexTexts().end() && it->second.size == size && it->second.time == time) return it->second.text;
    }
    std::string text = joinLines(splitListText(readResolved(path, titleName)));
    if (known && std::filesystem::file_time_type::clock::now() - time > kSettled)
        keptIndexTexts()[*path] = KeptText{size, time, text};
    return text;
}

IndexFile loadIndexFile(std::string_view titleName) {
    return IndexFile(std::string(titleName), loadIndexText(titleName));
}

std::string loadWholeText(std::string_view titleName) {
    std::string text = loadIndexText(titleName);
    decodeStoredText(text);
    return text;
}

const std::string& listLine(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw platform::Error(platform::ErrorKind::General,
                              "List index out of bounds (" + std::to_string(index) + ")");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace content
