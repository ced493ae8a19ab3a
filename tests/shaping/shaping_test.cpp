// UTF-8 lines shaped into glyph bytes, against glyph sequences worked out by
// hand from the codepage (visual order, first code leftmost).
#include "codepage_fixture.h"

#include "platform/error.h"
#include "shaping/unicode_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using shaping::shapeToGlyphs;
using shaping::testing::theCodepage;

std::vector<int> codes(const std::string& glyphs) {
    std::vector<int> out;
    for (unsigned char c : glyphs) out.push_back(c);
    return out;
}

struct Case {
    const char* what;
    const char* utf8;
    std::vector<int> expected;
};

// Codes used below: beh 40 iso 41 fin 42 med 43 ini; alef 30 iso 31 fin;
// lam 132 iso 133 fin 134 med 135 ini; lam-alef 136 iso 137 fin; meem 144
// iso 145 fin 146 med 147 ini; seen 85 ini; reh 76 iso 77 fin; dal 72 iso
// 73 fin; marks fatha 198, damma 199, kasra 200, sukun 202, dammatan 196,
// shadda with fatha 203.
const Case kCases[] = {
    {"one letter is isolated", "ب", {40}},
    {"two letters: initial right, final left", "بب", {41, 43}},
    {"three letters: final, medial, initial", "ببب", {41, 42, 43}},
    {"alef does not join forward", "باب", {40, 31, 43}},
    {"two-form letters only", "دار", {76, 30, 72}},
    {"reh final after a joining letter", "بر", {77, 43}},
    {"lam-alef isolated", "لا", {136}},
    {"lam-alef with hamza above, below and madda", "لأ لإ لآ", {138, 32, 142, 32, 140}},
    {"lam-alef final inside a word", "سلام", {144, 137, 85}},
    {"hamza joins nothing", "سماء", {4, 31, 146, 85}},
    {"teh marbuta final", "مدرسة", {163, 85, 76, 73, 147}},
    {"alef maksura final", "على", {165, 134, 109}},
    {"yeh with hamza medial", "سئل", {133, 172, 85}},
    {"heh with tatweel", "هـ", {175, 159}},
    {"marks stay left of their letters", "\u0643\u064E\u062A\u064E\u0628\u064E", {198, 41, 198, 50, 198, 125}},
    {"tanwin and sukun", "\u0645\u064F\u062D\u0652\u0633\u0650\u0646\u064C", {196, 149, 200, 84, 202, 66, 199, 147}},
    {"shadda with a vowel is one glyph", "\u0631\u064E\u0628\u0651\u064E", {203, 40, 198, 76}},
    {"the vowel typed before the shadda", "\u0631\u064E\u0628\u064E\u0651", {203, 40, 198, 76}},
    {"a vowelled lam-alef keeps its ligature", "\u0644\u064E\u0627", {198, 136}},
    {"alef with madda from alef and maddah", "\u0627\u0644\u0642\u0631\u0627\u0653\u0646", {148, 29, 77, 120, 135, 30}},
    {"the same word typed composed", "\u0627\u0644\u0642\u0631\u0622\u0646", {148, 29, 77, 120, 135, 30}},
    {"an ASCII digit run stays left to right", "2024", {228, 226, 228, 230}},
    {"Arabic-Indic digits give the same codes", "٢٠٢٤", {228, 226, 228, 230}},
    {"a number after a word stands left of it", "عام 2024", {228, 226, 228, 230, 32, 144, 31, 109}},
    {"brackets are mirrored in right-to-left text", "(سنة ١٤٤٥)؟",
     {3, 179, 227, 230, 230, 231, 32, 163, 150, 85, 181}},
    {"Arabic comma and full stop", "نعم، لا.", {46, 136, 32, 2, 145, 108, 151}},
    {"a zero-width non-joiner breaks the join and vanishes", "ب\u200Cب", {40, 40}},
    {"an empty line", "", {}},
};

TEST(ShapingTest, WordsGiveTheHandCheckedGlyphs) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(codes(shapeToGlyphs(c.utf8, theCodepage())), c.expected) << c.utf8;
    }
}

TEST(ShapingTest, EveryLetterOfTheCodepageIsReachable) {
    // Each presentation form the codepage lists must come out of the shaper
    // for some spelling of its letter, or the form could never be written.
    std::set<int> produced;
    for (int code = 0; code < 256; ++code) {
        const auto& letter = theCodepage().entry(static_cast<std::uint8_t>(code)).letter;
        if (letter.empty()) continue;
        const std::string one = shaping::unicode::encodeUtf8(letter);
        for (const std::string& word : {one, "ب" + one, one + "ب", "ب" + one + "ب"}) {
            try {
                for (unsigned char g : shapeToGlyphs(word, theCodepage())) produced.insert(g);
            } catch (const platform::Error&) {
                // A form the codepage does not hold (alef maksura joined
                // forward); the check below only asks for the ones it holds.
            }
        }
    }
    for (int code = 0; code < 256; ++code) {
        const auto& e = theCodepage().entry(static_cast<std::uint8_t>(code));
        if (!e.letter.empty()) {
            EXPECT_TRUE(produced.count(code)) << code << " " << e.name;
        }
    }
}

TEST(ShapingTest, UnshowableTextIsRefusedNamingCharacterAndLine) {
    struct Bad {
        std::string utf8;
        std::string names;
    };
    const Bad cases[] = {
        {"كتاب a", "U+0061 'a'"},
        {"ٱلحمد", "U+0671"},  // alef wasla has no glyph of its own
        {"تاب\tكتب", "U+0009"},
        {"سطر\nسطر", "line break"},
        {"\xD8\xA8\xFF", "Invalid UTF-8"},
        {"\xC0\xAF", "Invalid UTF-8"},  // overlong '/'
    };
    for (const auto& c : cases) {
        try {
            shapeToGlyphs(c.utf8, theCodepage());
            ADD_FAILURE() << "shaped " << c.utf8;
        } catch (const platform::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.names), std::string::npos) << message;
            EXPECT_NE(message.find("\"" + c.utf8 + "\""), std::string::npos) << message;
        }
    }
}

}  // namespace
