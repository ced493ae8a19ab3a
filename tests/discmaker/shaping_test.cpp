// Words shaped by the disc maker against glyph sequences checked by hand in
// the codepage (visual order, leftmost glyph first).
#include "disc_test_support.h"

#include "platform/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string codes(std::initializer_list<int> list) {
    std::string s;
    for (int c : list) s.push_back(static_cast<char>(c));
    return s;
}

struct WordCase {
    const char* what;
    const char* utf8;
    std::string glyphs;
};

TEST(DiscShaping, WordsMatchHandCheckedGlyphs) {
    const std::vector<WordCase> cases = {
        // meem initial, alef final, the lone hamza
        {"initial, two-form final, non-joining hamza", "ماء", codes({4, 31, 147})},
        // beh initial, reh final
        {"initial and two-form final", "بر", codes({77, 43})},
        // noon initial, waw final, then reh isolated: waw never joins forward
        {"two-form letter breaks the join", "نور", codes({76, 153, 151})},
        // beh isolated between spaces of its own word
        {"isolated", "ب", codes({40})},
        // theh initial, meem medial, noon final
        {"medial", "ثمن", codes({149, 146, 55})},
        // sad initial, lam medial + alef final become the final ligature, teh marbuta isolated
        {"lam-alef final ligature", "صلاة", codes({162, 137, 93})},
        {"lam-alef isolated ligature", "لا", codes({136})},
        // the kasra stays immediately left of its letter
        {"a mark left of its letter", "بِر", codes({77, 200, 43})},
        // reh isolated, then beh isolated carrying shadda with fatha as one glyph
        {"shadda with a vowel", "ربَّ", codes({203, 40, 76})},
        // the comma follows the first word in reading order, so it lies left of it
        {"two words and a comma", "ماء، نور", codes({76, 153, 151, 32, 2, 4, 31, 147})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(disctest::shaper()(c.utf8), c.glyphs) << c.what << ": " << c.utf8;
}

TEST(DiscShaping, CharacterWithoutGlyphIsRefusedNamingTheLine) {
    try {
        disctest::shaper()("شهر ☺ مبارك");
        FAIL() << "a character the fonts cannot show was shaped";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("شهر"), std::string::npos) << e.what();
    }
}

}  // namespace
