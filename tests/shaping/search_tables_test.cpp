// The search field's key table, group table and form list: their file
// format, the standard Arabic keyboard behind them, and their agreement with
// the codepage and the glyph classes of the search field's shaping rules.
#include "codepage_fixture.h"

#include "shaping/unicode_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using shaping::Form;
using namespace shaping::testing;

// Fields of an index text: 8-character zero-padded decimals back to back,
// one CR LF at the very end.
std::vector<int> fields(const std::string& text, std::size_t width) {
    EXPECT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::string body = text.substr(0, text.size() - 2);
    EXPECT_EQ(body.size() % width, 0u);
    EXPECT_TRUE(std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; }));
    std::vector<int> out;
    for (std::size_t i = 0; i + 8 <= body.size(); i += 8) out.push_back(std::stoi(body.substr(i, 8)));
    return out;
}

class KeyboardTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto tables = shaping::makeSearchTables(theCodepage());
        keys = fields(tables.keyTable, 8);
        groups = fields(tables.groupTable, 16);
        formList = fields(tables.formList, 8);
    }

    // The forms key code k inserts, as the search field reads them.
    std::vector<int> formsOfKey(int k) const {
        const int g = keys.at(static_cast<std::size_t>(k - 1));
        const int first = groups.at(static_cast<std::size_t>(2 * g));
        const int last = groups.at(static_cast<std::size_t>(2 * g + 1));
        if (first == 0 || last == 0) return {};
        return std::vector<int>(formList.begin() + first, formList.begin() + last + 1);
    }

    std::vector<int> keys, groups, formList;
};

TEST_F(KeyboardTablesTest, TablesHaveTheIndexFileLayout) {
    EXPECT_EQ(keys.size(), 126u);
    EXPECT_EQ(groups.at(0), 0);  // group 0 inserts nothing
    EXPECT_EQ(groups.at(1), 0);
    EXPECT_EQ(formList.at(0), 0);
    for (int g : keys) EXPECT_LT(static_cast<std::size_t>(2 * g + 1), groups.size());
    for (std::size_t g = 1; 2 * g + 1 < groups.size(); ++g) {
        const int first = groups[2 * g], last = groups[2 * g + 1];
        EXPECT_GE(first, 1) << "group " << g;
        EXPECT_LT(static_cast<std::size_t>(last), formList.size()) << "group " << g;
        const int n = last - first + 1;
        EXPECT_TRUE(n == 1 || n == 2 || n == 4) << "group " << g << " has " << n << " forms";
    }
}

TEST_F(KeyboardTablesTest, KeysOfTheStandardArabicLayout) {
    struct Key {
        char key;
        std::vector<int> forms;
    };
    const Key cases[] = {
        {'h', {31, 30}},             // alef: final, isolated
        {'g', {135, 134, 133, 132}},  // lam: initial, medial, final, isolated
        {'H', {35, 34}},             // alef with hamza above
        {'N', {33, 29}},             // alef with madda above
        {'Y', {37, 36}},             // alef with hamza below
        {'f', {43, 42, 41, 40}},     // beh
        {'s', {85, 84, 83, 82}},     // seen
        {'z', {173, 172, 171, 170}},  // yeh with hamza above
        {'i', {159, 225, 224, 156}},  // heh
        {'m', {163, 162}},           // teh marbuta
        {'n', {165, 164}},           // alef maksura
        {'c', {155, 154}},           // waw with hamza above
        {'b', {137, 136}},           // lam-alef joins backwards like a two-form letter
        {'B', {139, 138}},
        {'G', {141, 140}},
        {'T', {143, 142}},
        {'J', {175, 175, 175, 175}},  // tatweel
        {'x', {4}},                  // hamza
        {' ', {32}},
        {'1', {227}},
        {'0', {226}},
        {'K', {2}},    // Arabic comma
        {'?', {3}},    // Arabic question mark
        {'>', {46}},   // full stop
        {'(', {181}},  // mirrored: the field reads right to left
        {'Q', {}},     // fatha: marks are not typed into the search field
        {'~', {}},     // shadda
        {'@', {}},     // no glyph
    };
    for (const auto& c : cases) EXPECT_EQ(formsOfKey(c.key), c.forms) << "key '" << c.key << "'";
}

// Every group is the forms of one letter of the codepage, in the order the
// search field expects, and each four-form group is one position of the
// class strings.
TEST_F(KeyboardTablesTest, EveryGroupIsTheClassStringFormsOfOneLetter) {
    int letters = 0;
    for (int k = 1; k <= 126; ++k) {
        const auto forms = formsOfKey(k);
        if (forms.empty()) continue;
        const auto& page = theCodepage();
        auto entry = [&](int code) -> const shaping::GlyphEntry& { return page.entry(static_cast<std::uint8_t>(code)); };
        SCOPED_TRACE("key " + std::to_string(k));
        if (forms.size() == 4) {
            const auto p = std::find(kInitialString.begin(), kInitialString.end(), forms[0]) - kInitialString.begin();
            ASSERT_LT(static_cast<std::size_t>(p), kInitialString.size());
            EXPECT_EQ(forms, (std::vector<int>{kInitialString[p], kMedialString[p], kFinalString[p], kIsolatedString[p]}));
        } else if (forms.size() == 2) {
            EXPECT_TRUE(inClass('H', forms[0]) || inClass('K', forms[0])) << forms[0];
            EXPECT_TRUE(inClass('I', forms[1]) || inClass('L', forms[1])) << forms[1];
            EXPECT_EQ(entry(forms[0]).letter, entry(forms[1]).letter);
        } else {
            EXPECT_FALSE(inClass('A', forms[0]) || inClass('B', forms[0]) || inClass('J', forms[0])) << forms[0];
            EXPECT_NE(entry(forms[0]).form, Form::Mark);
        }
        // Whatever the key types, shaping that character alone gives the
        // isolated form the group lists last.
        const auto typed = shaping::arabicKeyboardCharacters(static_cast<char32_t>(k));
        if (!entry(forms.back()).letter.empty()) {
            ++letters;
            EXPECT_EQ(shaping::shapeToGlyphs(shaping::unicode::encodeUtf8(typed), page),
                      std::string(1, static_cast<char>(forms.back())));
        }
    }
    EXPECT_EQ(letters, 23 + 1 + 12 + 4 + 1);  // four-form letters, tatweel, two-form letters, lam-alefs, hamza
}

}  // namespace
