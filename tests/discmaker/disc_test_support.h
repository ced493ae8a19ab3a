#pragma once
// Shared by the disc maker's tests: where the sources and the built disc
// are, the codepage, and the way back from stored glyphs to readable text.

#include "discmaker/layout.h"

#include "shaping/codepage.h"

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace disctest {

std::filesystem::path sourceDir();  // <source>/disc
std::filesystem::path builtDisc();  // <build>/disc
std::filesystem::path fontsDir();   // <build>/fonts

const shaping::Codepage& codepage();
const discmaker::Shaper& shaper();

// A stored glyph line read the way a reader reads it: each code's
// characters through the codepage, taken right to left (the line is in
// visual order), mirrored brackets turned back, compatibility-normalized so
// presentation forms and ligatures become their letters. For a right-to-left
// line this is its logical text.
QString readBack(std::string_view glyphLine);
// The same normalization of a logical UTF-8 text.
QString normalized(std::string_view utf8);

// Sets the disc root for the life of the object.
class DiscRootScope {
public:
    explicit DiscRootScope(const std::filesystem::path& root);
    ~DiscRootScope();

private:
    std::filesystem::path previous_;
};

// Splits stored text at CR LF. A whole-text file read as a memo's text ends
// with a line break that starts no line: pass it with wholeText.
std::vector<std::string> splitStoredLines(std::string_view text, bool wholeText = false);

}  // namespace disctest
