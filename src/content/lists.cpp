/*
 * Reads content files whole and brings them into the forms the screens use. The loaders chain the
 * same steps: readDiscFile fetches the bytes, splitLines cuts them into lines, and joinLines puts
 * them together again with uniform breaks. Nothing is cached, so each load reads the disc again.
 */
#include "content/lists.h"

#include "content/text.h"
#include "platform/error.h"
#include "platform/files.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace content {

namespace {

// One splitter for both line formats: they differ only in whether a zero
// byte ends the text and in how many lines are wanted.
List splitLines(std::string_view bytes, bool zeroEnds, std::size_t maxLines) {
    // Cut before splitting, so that breaks after the zero byte make no lines.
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
        // CR LF is one break, but LF CR is two: "a\r\n\nb" gives "a", an empty line and "b".
        if (bytes[end] == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    }
    return lines;
}

}  // namespace

std::string readDiscFile(std::string_view titleName) {
    const auto path = platform::resolveDiscPath(titleName);
    std::error_code ec;
    std::ifstream in;
    // With ec given, a failed file check returns false instead of throwing, so a missing file, a
    // directory and a failed open all end in the same error below.
    if (path && std::filesystem::is_regular_file(*path, ec)) in.open(*path, std::ios::binary);
    if (!in.is_open()) throw platform::Error::fileOpen(titleName);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

List splitListText(std::string_view bytes) { return splitLines(bytes, true, SIZE_MAX); }

List splitLineText(std::string_view bytes, std::size_t maxLines) {
    return splitLines(bytes, false, maxLines);
}

// Files with bare LF breaks come out with the two-byte breaks that record positions count on, and
// the last line gains one if it had none.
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

std::string loadIndexText(std::string_view titleName) { return joinLines(loadList(titleName)); }

IndexFile loadIndexFile(std::string_view titleName) {
    return IndexFile(std::string(titleName), loadIndexText(titleName));
}

std::string loadWholeText(std::string_view titleName) {
    std::string text = loadIndexText(titleName);
    // Decoding comes last: the zero-byte cut and the line splitting work on the stored bytes.
    decodeStoredText(text);
    return text;
}

// The reference points into list, so it holds only while the list lives and is not changed.
const std::string& listLine(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw platform::Error(platform::ErrorKind::General,
                              "List index out of bounds (" + std::to_string(index) + ")");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace content
