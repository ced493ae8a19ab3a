#include "discmaker/shaper.h"

#include "shaping/codepage.h"
#include "shaping/unicode_text.h"

#include "platform/error.h"

#include <map>

namespace discmaker {

Shaper makeShaper(const shaping::Codepage& codepage) {
    std::map<char32_t, char32_t> presentation;
    for (int b = 0; b < 256; ++b) {
        const auto& e = codepage.entry(static_cast<std::uint8_t>(b));
        if (e.form == shaping::Form::NonJoining && e.letter.size() == 1 && e.shows.size() == 1 &&
            e.letter != e.shows && !codepage.codeFor(e.letter))
            presentation[e.letter[0]] = e.shows[0];
    }
    return [&codepage, presentation](std::string_view line) {
        if (presentation.empty()) return shaping::shapeToGlyphs(line, codepage);
        auto text = shaping::unicode::decodeUtf8(line);
        if (!text)
            throw platform::Error(platform::ErrorKind::General, "Invalid UTF-8 in \"" + std::string(line) + "\"");
        for (char32_t& c : *text)
            if (const auto it = presentation.find(c); it != presentation.end()) c = it->second;
        return shaping::shapeToGlyphs(shaping::unicode::encodeUtf8(*text), codepage);
    };
}

}  // namespace discmaker
