#pragma once
// Turning source paragraphs into the glyph lines of a text window: words are
// wrapped in reading order to the window's width, measured in the body font
// as the renderer measures it, and each line is then shaped on its own (each
// stored line is drawn right-aligned by itself, so its visual order must be
// complete).

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace discmaker {

// UTF-8 logical text of one line -> glyph codes in visual order.
using Shaper = std::function<std::string(std::string_view utf8Line)>;

// Pixel advances of the 256 glyph codes; the marks (195 to 222) take no room,
// as the renderer draws them without advancing.
class GlyphMetrics {
public:
    // The advance of each code of the font file at that pixel size, rounded
    // as the renderer's per-glyph measure rounds it. Throws when the file
    // cannot be loaded.
    static GlyphMetrics fromFontFile(const std::filesystem::path& file, int pixelSize);
    static GlyphMetrics uniform(int advance);

    int advance(unsigned char code) const { return advances_[code]; }
    int width(std::string_view glyphs) const;

private:
    std::array<int, 256> advances_{};
};

inline constexpr unsigned char kFirstMark = 195;
inline constexpr unsigned char kLastMark = 222;
constexpr bool isMarkCode(unsigned char c) { return c >= kFirstMark && c <= kLastMark; }

// The lines of one paragraph, in logical order (UTF-8), each no wider than
// budget pixels once shaped; a single word wider than the budget has a line
// of its own.
std::vector<std::string> wrapParagraph(const std::string& paragraph, const Shaper& shape,
                                       const GlyphMetrics& metrics, int budget);

// The logical lines of a whole text: every paragraph wrapped, one empty line
// between paragraphs.
std::vector<std::string> wrapText(const std::vector<std::string>& paragraphs, const Shaper& shape,
                                  const GlyphMetrics& metrics, int budget);

// The stored form of logical lines: each shaped, joined with CR LF.
std::string glyphText(const std::vector<std::string>& logicalLines, const Shaper& shape);

}  // namespace discmaker
