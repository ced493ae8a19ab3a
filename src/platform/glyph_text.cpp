/*
 * Converts glyph bytes to drawable text and back, and measures text by adding up single-character
 * advances. Glyph bytes survive the round trip, but each kind of line break comes back as CR LF.
 */
#include "platform/glyph_text.h"

#include <QFontMetrics>

namespace platform {

QString glyphsToQString(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            // Consumes the LF of a pair, so CR LF gives one break while CR CR LF gives two.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            out += QChar('\n');
        } else if (b == '\n') {
            out += QChar('\n');
        } else {
            out += glyphChar(b);
        }
    }
    return out;
}

std::string glyphsFromQString(QStringView text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
            out += "\r\n";
        } else if (u >= kGlyphBase && u <= kGlyphBase + 0xFF) {
            out += static_cast<char>(u - kGlyphBase);
        } else if (u < 0x100 && u != '\r') {
            // CR is left out because the LF branch writes its own; otherwise CR LF would come back
            // as CR CR LF.
            out += static_cast<char>(u);
        }
    }
    return out;
}

int textAdvance(const QFont& font, QStringView text) {
    const QFontMetrics fm(font);
    int width = 0;
    for (QChar c : text) width += fm.horizontalAdvance(c);
    return width;
}

int glyphTextAdvance(const QFont& font, std::string_view bytes) {
    const QFontMetrics fm(font);
    int width = 0;
    for (char b : bytes) width += fm.horizontalAdvance(glyphChar(static_cast<unsigned char>(b)));
    return width;
}

}  // namespace platform
