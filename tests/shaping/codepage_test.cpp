// The codepage against the glyph classes, the class strings and the
// ligature table of the search field, and against Unicode's own account of
// the presentation forms it names.
#include "codepage_fixture.h"

#include "platform/error.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QString>

#include <string>

namespace {

using shaping::Form;
using shaping::GlyphEntry;
using namespace shaping::testing;

// The cast wraps instead of failing, so 256 would read entry 0; callers keep to 0 to 255.
const GlyphEntry& at(int code) { return theCodepage().entry(static_cast<std::uint8_t>(code)); }

std::string describe(int code) {
    const auto& e = at(code);
    return std::to_string(code) + " (" + e.name + ", " + std::string(shaping::formName(e.form)) + ")";
}

// Compares whole strings, so a missing letter, an extra one and a different order all fail. A code
// in no class must read back with an empty class string.
TEST(CodepageTest, ClassColumnIsExactlyTheGlyphClassMembership) {
    for (int code = 0; code < 256; ++code) {
        std::string expected;
        for (const auto& c : glyphClasses())
            if (c.members.count(code)) expected += c.letter;
        EXPECT_EQ(at(code).classes, expected) << describe(code);
    }
}

TEST(CodepageTest, EveryClassifiedCodeShowsAGlyph) {
    for (const auto& c : glyphClasses())
        for (int code : c.members) EXPECT_FALSE(at(code).shows.empty()) << c.letter << " " << describe(code);
}

// Each line is an equality of two truths, so it catches a class member with the wrong form as well
// as a form whose code is absent from the class. Code 175 has the single form AllForms while
// sitting in D, E, F and G, which is why those four lines admit allFour. Classes A, B, C and J are
// left out because none of them stands for one form.
TEST(CodepageTest, FormsAgreeWithTheClasses) {
    for (int code = 0; code < 256; ++code) {
        const Form form = at(code).form;
        const bool allFour = form == Form::AllForms;
        EXPECT_EQ(inClass('D', code), form == Form::Initial || allFour) << describe(code);
        EXPECT_EQ(inClass('E', code), form == Form::Medial || allFour) << describe(code);
        EXPECT_EQ(inClass('F', code), form == Form::Final || allFour) << describe(code);
        EXPECT_EQ(inClass('G', code), form == Form::Isolated || allFour) << describe(code);
        EXPECT_EQ(inClass('H', code), form == Form::TwoFormFinal) << describe(code);
        EXPECT_EQ(inClass('I', code), form == Form::TwoFormIsolated) << describe(code);
        EXPECT_EQ(inClass('K', code), form == Form::LigatureFinal) << describe(code);
        EXPECT_EQ(inClass('L', code), form == Form::LigatureIsolated) << describe(code);
    }
}

// Each position of a family of parallel strings must hold the forms of one
// letter, in the form its string names (for the two-form strings the form
// comes from the class: their fifth position lists alef's two forms the
// other way round, which changes no letter).
void expectOneLetterPerPosition(const std::vector<std::pair<std::vector<int>, Form>>& strings, bool formByClass) {
    const std::size_t n = strings.front().first.size();
    for (std::size_t p = 0; p < n; ++p) {
        // The first string sets the letter for this position and the others are held to it. It
        // must not be empty, or glyphs without a letter would agree with each other and pass.
        const auto& letter = at(strings.front().first[p]).letter;
        EXPECT_FALSE(letter.empty()) << "position " << p;
        for (const auto& [codes, form] : strings) {
            // Guards the index on the next line against a shorter string. ASSERT_EQ returns from
            // this helper only, so the calling test carries on.
            ASSERT_EQ(codes.size(), n);
            const int code = codes[p];
            EXPECT_EQ(at(code).letter, letter) << "position " << p << ": " << describe(code);
            // 175 closes all four strings with one and the same glyph, so its form can match none
            // of the string names.
            if (!formByClass && at(code).form != Form::AllForms) {
                EXPECT_EQ(at(code).form, form) << "position " << p << ": " << describe(code);
            }
        }
    }
}

TEST(CodepageTest, FourFormStringsPairTheFormsOfOneLetter) {
    expectOneLetterPerPosition({{kInitialString, Form::Initial},
                                {kMedialString, Form::Medial},
                                {kFinalString, Form::Final},
                                {kIsolatedString, Form::Isolated}},
                               false);
}

TEST(CodepageTest, TwoFormAndLigatureStringsPairTheFormsOfOneLetter) {
    expectOneLetterPerPosition(
        {{kTwoFormFinalString, Form::TwoFormFinal}, {kTwoFormIsolatedString, Form::TwoFormIsolated}}, true);
    expectOneLetterPerPosition(
        {{kLigatureFinalString, Form::LigatureFinal}, {kLigatureIsolatedString, Form::LigatureIsolated}}, false);
}

// The strings above show that listed codes pair up; this goes through the whole page, so a
// two-form letter left out of them is covered too. Final 31, for instance, must find isolated 30
// and no second partner.
TEST(CodepageTest, EveryTwoFormLetterHasBothForms) {
    for (int code = 0; code < 256; ++code) {
        const Form form = at(code).form;
        if (form != Form::TwoFormFinal && form != Form::TwoFormIsolated) continue;
        const Form other = form == Form::TwoFormFinal ? Form::TwoFormIsolated : Form::TwoFormFinal;
        int partners = 0;
        // Each true comparison adds 1.
        for (int c = 0; c < 256; ++c) partners += at(c).form == other && at(c).letter == at(code).letter;
        EXPECT_EQ(partners, 1) << describe(code);
    }
}

TEST(CodepageTest, LigatureTableJoinsAlefFinalsWithLamInitialOrMedial) {
    const char32_t lam = 0x0644;
    EXPECT_EQ(at(135).letter, std::u32string(1, lam));
    EXPECT_EQ(at(135).form, Form::Initial);
    EXPECT_EQ(at(134).letter, std::u32string(1, lam));
    EXPECT_EQ(at(134).form, Form::Medial);
    // The alef finals of the ligature table with their letters: plain, with madda, with hamza
    // above and with hamza below.
    const std::pair<int, char32_t> alefs[] = {{31, 0x0627}, {33, 0x0622}, {35, 0x0623}, {37, 0x0625}};
    for (auto [code, letter] : alefs) {
        EXPECT_EQ(at(code).letter, std::u32string(1, letter)) << describe(code);
        EXPECT_EQ(at(code).form, Form::TwoFormFinal) << describe(code);
    }
    for (const auto& [alef, lamCode, ligature] : kLigatureTable) {
        // The letter field is in reading order, lam first, whereas the table row is in visual
        // order, alef first. Row {33, 134, 139} therefore expects U+0644 U+0622 for code 139.
        EXPECT_EQ(at(ligature).letter, at(lamCode).letter + at(alef).letter) << describe(ligature);
        // A medial lam is joined to the letter before it, so its ligature is final.
        EXPECT_EQ(at(ligature).form, lamCode == 134 ? Form::LigatureFinal : Form::LigatureIsolated)
            << describe(ligature);
    }
}

// Unicode tags a presentation form with one of four positions, so the two-form and ligature finals
// fold into Final. The default takes the remaining forms as isolated, so a newly added joined form
// needs its own case here.
QChar::Decomposition decompositionOf(Form form) {
    switch (form) {
        case Form::Initial: return QChar::Initial;
        case Form::Medial: return QChar::Medial;
        case Form::Final:
        case Form::TwoFormFinal:
        case Form::LigatureFinal: return QChar::Final;
        default: return QChar::Isolated;
    }
}

TEST(CodepageTest, PresentationFormsAreThoseUnicodeNamesForTheLetterAndForm) {
    int checked = 0;
    for (int code = 0; code < 256; ++code) {
        const auto& e = at(code);
        // Entries without a letter have nothing to decompose, and an AllForms glyph has no single
        // position to compare.
        if (e.letter.empty() || e.form == Form::AllForms) continue;
        // Has to stop the test, since front() on an empty string is undefined.
        ASSERT_EQ(e.shows.size(), 1u) << describe(code);
        const char32_t shown = e.shows.front();
        // The length is passed because a lam-alef entry holds two letters; its presentation form
        // must decompose into both.
        const QString letter = QString::fromUcs4(e.letter.data(), static_cast<qsizetype>(e.letter.size()));
        EXPECT_EQ(QChar::decompositionTag(shown), decompositionOf(e.form)) << describe(code);
        EXPECT_EQ(QChar::decomposition(shown), letter) << describe(code);
        ++checked;
    }
    // Comes to 92 + 24 + 8 + 1 = 125. Without the count, a page that lost its letter column would
    // skip each entry and pass.
    EXPECT_EQ(checked, 23 * 4 + 12 * 2 + 8 + 1);  // letters, two-form letters, lam-alefs, hamza
}

// Checks both directions: the 28 codes from 195 to 222 are marks and no other code is. A mark may
// show several characters, such as shadda with a vowel sign, and each must be a nonspacing mark.
TEST(CodepageTest, MarksAreExactlyTheMarkGlyphSet) {
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(at(code).form == Form::Mark, code >= 195 && code <= 222) << describe(code);
        if (at(code).form != Form::Mark) continue;
        for (char32_t c : at(code).shows)
            EXPECT_EQ(QChar::category(c), QChar::Mark_NonSpacing) << describe(code);
    }
}

TEST(CodepageTest, DigitsSitAtTheAgreedCodes) {
    // Not one run: digits 0 to 8 take 226 to 234, but 9 sits at 237, since 235 and 236 are special
    // codes. Adding the digit to 226 would give the wrong glyph for 9.
    const int digitCodes[] = {226, 227, 228, 229, 230, 231, 232, 233, 234, 237};
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(at(digitCodes[d]).form, Form::Digit);
        EXPECT_EQ(at(digitCodes[d]).shows, std::u32string(1, char32_t(0x0660 + d)));
        EXPECT_EQ(theCodepage().digitCode(d), digitCodes[d]);
    }
}

TEST(CodepageTest, ReservedAndSpecialCodes) {
    for (int code : {0, 250, 251}) EXPECT_EQ(at(code).form, Form::Unused) << describe(code);
    for (int code : {10, 13}) EXPECT_EQ(at(code).form, Form::LineBreak) << describe(code);
    EXPECT_EQ(at(32).form, Form::Space);
    EXPECT_EQ(at(32).shows, U" ");
    EXPECT_EQ(at(46).shows, U".");  // the remapped full stop of the stored texts
    for (int code : {1, 5, 12, 14, 189, 235, 236, 245}) EXPECT_EQ(at(code).form, Form::Special) << describe(code);
}

std::string rowsExcept(int skipped, const std::string& replacement) {
    std::string text = "# code\tunicode\tname\tclass\tform\tletter\n";
    for (int code = 0; code < 256; ++code) {
        if (code == skipped) {
            text += replacement;
            continue;
        }
        // The parser wants a glyph for each digit, so ten must be present even here. This made-up
        // page puts 9 at 235, directly after 8, unlike the real one.
        if (code >= 226 && code <= 235)
            text += std::to_string(code) + "\tU+066" + std::to_string(code - 226) + "\tdigit\t-\tdigit\n";
        else
            text += std::to_string(code) + "\t\t\t-\tunused\n";
    }
    return text;
}

TEST(CodepageTest, MalformedFilesAreRefusedNamingTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {rowsExcept(7, ""), "no row for code 7"},
        {rowsExcept(7, "7\t\t\t-\tunused\n7\t\t\t-\tunused\n"), "line 10: code 7 appears twice"},
        {rowsExcept(7, "7\tU+0628\tbeh\t-\tisolated\n8\tU+0628\tbeh\t-\tisolated\n"), "line 10: U+0628 is shown by two codes"},
        {rowsExcept(7, "7\tU+06ZZ\tbad\t-\tisolated\n"), "line 9: 'U+06ZZ' is not a list"},
        {rowsExcept(7, "7\t\tnothing\t-\tisolated\n"), "line 9: a drawn glyph needs the characters it shows"},
        {rowsExcept(7, "7\tU+0628\tbeh\t-\tround\n"), "line 9: unknown form 'round'"},
        {rowsExcept(7, "7\tU+0628\tbeh\tAZ\tisolated\n"), "line 9: 'AZ' is not a set of glyph classes"},
        {rowsExcept(7, "256\t\t\t-\tunused\n"), "line 9: '256' is not a byte code"},
        {rowsExcept(7, "7\tU+0628 U+0629\tpair\t-\tisolated\n"), "line 9: only a mark may show more than one"},
        {rowsExcept(230, "230\t\t\t-\tunused\n"), "no glyph for digit 4"},
    };
    for (const auto& c : cases) {
        try {
            shaping::Codepage::parse(c.text, "test.tsv");
            ADD_FAILURE() << "accepted a file that should fail with: " << c.message;
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.tsv"), std::string::npos) << e.what();
        }
    }
}

// Form is the last field of these rows, so a carriage return left on the line would turn "mark"
// into an unknown form. The replaced row also covers the case the malformed list refuses for other
// forms: a mark showing two characters, which codeFor must find as a whole sequence.
TEST(CodepageTest, AWellFormedFileReadsBackWithCrLfLines) {
    std::string text = rowsExcept(7, "7\tU+0651 U+064E\tshadda with fatha\t-\tmark\n");
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto page = shaping::Codepage::parse(crlf);
    EXPECT_EQ(page.entry(7).shows, U"\u0651\u064E");
    EXPECT_EQ(page.entry(7).name, "shadda with fatha");
    EXPECT_EQ(page.codeFor(U"\u0651\u064E"), 7);
    EXPECT_EQ(page.digitCode(9), 235);
}

TEST(CodepageTest, MissingFileIsAFileError) {
    try {
        shaping::Codepage::load(sourceDir() / "disc" / "no-such-codepage.tsv");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const platform::Error& e) {
        // The kind is checked as well as the type, so that a file that cannot be read is reported
        // as a File error.
        EXPECT_EQ(e.kind(), platform::ErrorKind::File);
    }
}

}  // namespace
