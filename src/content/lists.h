#pragma once
// Content files read whole: list files, the line text file, index texts and
// whole-text files. Every name is a title name ("data2\ram00511") resolved
// under the disc root; a file that cannot be opened raises
// platform::Error::fileOpen with that name.

#include "content/records.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using List = std::vector<std::string>;

// The whole file, or the file-open error naming it.
std::string readDiscFile(std::string_view titleName);

// Lines ending at CR, LF or CR LF; a zero byte ends the text. A last line
// without a break still counts, a final break adds no empty line.
List splitListText(std::string_view bytes);

// The line text file: lines end at CR, LF or CR LF (zero bytes are text)
// and at most maxLines are taken.
List splitLineText(std::string_view bytes, std::size_t maxLines);

// The lines joined with CR LF after each: the text on which record
// positions are computed.
std::string joinLines(const List& lines);

List loadList(std::string_view titleName);
List loadLineText(std::string_view titleName, std::size_t maxLines = 120);
std::string loadIndexText(std::string_view titleName);
// The index text with its file's name, for errors that name it (records.h).
IndexFile loadIndexFile(std::string_view titleName);

// A substituted file loaded as lines, every line break made CR LF, then
// decoded as one block (substitution and remap).
std::string loadWholeText(std::string_view titleName);

// Entry index (from 0) of a list; a number outside the list raises the
// platform's general error, as a list index out of bounds does.
const std::string& listLine(const List& list, int index);

}  // namespace content
