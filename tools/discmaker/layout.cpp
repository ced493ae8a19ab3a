/*
 * Measures glyph codes and breaks paragraphs into lines that fit a pixel budget. Wrapping shapes a
 * trial line just to measure it and keeps the logical text, so the lines must go through glyphText
 * afterwards to get their visual form. The metrics and the shaper have to agree on the glyph
 * codes.
 */
#include "discmaker/layout.h"

#include "platform/error.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <mutex>
#include <sstream>

namespace discmaker {

GlyphMetrics GlyphMetrics::fromFontFile(const std::filesystem::path& file, int pixelSize) {
    // Registering is process-wide; one font file is registered only once.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // An id of -1 yields an empty family list, so asking for the families before this test does no
    // harm.
    if (id < 0 || families.isEmpty())
        throw platform::Error(platform::ErrorKind::File, "Cannot load font " + file.string());
    QFont font(families.first());
    font.setPixelSize(pixelSize);
    // Without this a glyph the font lacks could be measured from a substitute font.
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics fm(font);
    GlyphMetrics m;
    for (int b = 0; b < 256; ++b)
        m.advances_[static_cast<std::size_t>(b)] =
            isMarkCode(static_cast<unsigned char>(b))
                ? 0
                : fm.horizontalAdvance(QChar(char16_t(0xF000 + b)));
    return m;
}

GlyphMetrics GlyphMetrics::uniform(int advance) {
    GlyphMetrics m;
    for (int b = 0; b < 256; ++b)
        m.advances_[static_cast<std::size_t>(b)] = isMarkCode(static_cast<unsigned char>(b)) ? 0 : advance;
    return m;
}

int GlyphMetrics::width(std::string_view glyphs) const {
    int w = 0;
    // The cast keeps codes above 127 from becoming negative indexes where char is signed.
    for (const char c : glyphs) w += advances_[static_cast<unsigned char>(c)];
    return w;
}

std::vector<std::string> wrapParagraph(const std::string& paragraph, const Shaper& shape,
                                       const GlyphMetrics& metrics, int budget) {
    std::vector<std::string> lines;
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The whole candidate is shaped again because a new word can change the forms before it.
        // With unshaped text, 10 pixels a glyph and a budget of 70, "ab cd" (50) stays and "ef"
        // (80) starts a new line.
        if (line.empty() || metrics.width(shape(candidate)) <= budget) {
            line = candidate;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> wrapText(const std::vector<std::string>& paragraphs, const Shaper& shape,
                                  const GlyphMetrics& metrics, int budget) {
    std::vector<std::string> lines;
    for (const auto& paragraph : paragraphs) {
        // Testing lines rather than the paragraph's index avoids an empty first line when the text
        // opens with a blank paragraph.
        if (!lines.empty()) lines.emplace_back();
        for (auto& l : wrapParagraph(paragraph, shape, metrics, budget)) lines.push_back(std::move(l));
    }
    return lines;
}

std::string glyphText(const std::vector<std::string>& logicalLines, const Shaper& shape) {
    std::string out;
    for (std::size_t i = 0; i < logicalLines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += shape(logicalLines[i]);
    }
    return out;
}

}  // namespace discmaker
