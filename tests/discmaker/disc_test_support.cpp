/*
 * Locates the disc sources, the built disc and the fonts, and turns stored glyph text back into
 * letters the tests can compare. An environment variable, when set and not empty, replaces the
 * path fixed at compile time. The codepage and the shaper are created once, on first use, and the
 * shaper is made from the codepage. DiscRootScope changes one root shared by the whole process, so
 * nested scopes must end in reverse order.
 */
#include "disc_test_support.h"

#include "discmaker/shaper.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace disctest {

namespace {

std::filesystem::path fromEnvironment(const char* name, const char* built) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path(built);
}

}  // namespace

std::filesystem::path sourceDir() { return fromEnvironment("TAVENOR_SOURCE_DIR", DISCTEST_SOURCE_DIR) / "disc"; }
std::filesystem::path builtDisc() { return fromEnvironment("TAVENOR_BINARY_DIR", DISCTEST_BINARY_DIR) / "disc"; }
std::filesystem::path fontsDir() { return fromEnvironment("TAVENOR_BINARY_DIR", DISCTEST_BINARY_DIR) / "fonts"; }

const shaping::Codepage& codepage() {
    static const shaping::Codepage cp = shaping::Codepage::load(sourceDir() / "codepage.tsv");
    return cp;
}

const discmaker::Shaper& shaper() {
    static const discmaker::Shaper shape = discmaker::makeShaper(codepage());
    return shape;
}

QString readBack(std::string_view glyphLine) {
    QString logical;
    // The stored line is in visual order, so walking it backwards gives the right-to-left reading
    // order.
    for (auto it = glyphLine.rbegin(); it != glyphLine.rend(); ++it) {
        const std::u32string& shows = codepage().entry(static_cast<std::uint8_t>(*it)).shows;
        if (shows.empty()) {
            logical += QChar(0xFFFD);  // a code that shows nothing: never equal to a source
            continue;
        }
        QString chars = QString::fromUcs4(shows.data(), static_cast<qsizetype>(shows.size()));
        for (QChar& c : chars)
            if (c.hasMirrored()) c = c.mirroredChar();
        logical += chars;
    }
    // A number is a left-to-right run inside the right-to-left line: its
    // digits read in the order they are shown.
    for (qsizetype i = 0; i < logical.size();) {
        qsizetype end = i;
        while (end < logical.size() && logical[end].isDigit()) ++end;
        // Walking backwards turned a shown 17 into 71, and this turns it back. A single digit
        // needs no reversal.
        if (end > i + 1) std::reverse(logical.begin() + i, logical.begin() + end);
        i = end > i ? end : i + 1;
    }
    return logical.normalized(QString::NormalizationForm_KC);
}

QString normalized(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .normalized(QString::NormalizationForm_KC);
}

DiscRootScope::DiscRootScope(const std::filesystem::path& root) : previous_(platform::discRoot()) {
    platform::setDiscRoot(root);
}

DiscRootScope::~DiscRootScope() { platform::setDiscRoot(previous_); }

std::vector<std::string> splitStoredLines(std::string_view text, bool wholeText) {
    // Without this, "a" followed by CR LF would split into "a" and an empty line.
    if (wholeText && text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") text.remove_suffix(2);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The piece after the last break is kept even when empty, so the result has at least one line.
    for (;;) {
        const auto at = text.find("\r\n", start);
        lines.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 2;
    }
    return lines;
}

}  // namespace disctest
