// The search field against the sample disc: every title the search reads,
// typed key by key on the standard Arabic keyboard, gives exactly the glyph
// bytes the disc maker stored for it, word by word and as a whole. Where the
// field's class strings part from ordinary shaping on purpose, the cases are
// listed below with their reasons.
#include "shaping_support.h"

#include "content/lists.h"
#include "content/records.h"
#include "platform/files.h"
#include "search/search_screen.h"
#include "shaping/unicode_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace searchtest;

std::filesystem::path builtDisc() {
    if (const char* dir = std::getenv("TAVENOR_BINARY_DIR")) return std::filesystem::path(dir) / "disc";
    return std::filesystem::path(TAVENOR_DEFAULT_BINARY_DIR) / "disc";
}

// The key of the standard Arabic keyboard that types each character.
const std::map<char32_t, int>& keyOfCharacter() {
    static const std::map<char32_t, int> keys = [] {
        std::map<char32_t, int> m;
        for (int k = 1; k <= 126; ++k) {
            const auto chars = shaping::arabicKeyboardCharacters(static_cast<char32_t>(k));
            if (chars.size() == 1 && !m.count(chars[0])) m[chars[0]] = k;
        }
        return m;
    }();
    return keys;
}

// The keys that type text, one a character; empty when a character has no key.
std::string keysFor(const std::string& utf8) {
    std::string keys;
    for (char32_t c : shaping::unicode::decodeUtf8(utf8).value_or(std::u32string())) {
        const auto it = keyOfCharacter().find(c);
        if (it == keyOfCharacter().end()) return {};
        keys += static_cast<char>(it->second);
    }
    return keys;
}

std::vector<std::string> wordsOf(const std::string& utf8) {
    std::vector<std::string> words;
    std::istringstream in(utf8);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The search list's titles in list order, from the disc's sources: a row's
// own title or the title line of its text store record.
std::vector<std::string> sourceTitles() {
    std::vector<std::string> titles;
    std::istringstream rows(readText(sourceDir() / "disc" / "search" / "topics.tsv"));
    for (std::string line; std::getline(rows, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab != std::string::npos) {
            titles.push_back(line.substr(tab + 1));
            continue;
        }
        char name[16];
        std::snprintf(name, sizeof name, "%04d.txt", std::stoi(line));
        std::istringstream text(readText(sourceDir() / "disc" / "texts" / "store" / name));
        std::string first;
        std::getline(text, first);
        titles.push_back(first.substr(first.find(':') + 2));
    }
    return titles;
}

// The titles as the disc holds them, read as form24 reads them.
std::vector<std::string> storedTitles() {
    const std::filesystem::path previous = platform::discRoot();
    platform::setDiscRoot(builtDisc());
    const std::string index = content::loadIndexText(search::kTopicIndex);
    const content::RecordFile file(search::kTopicTitles);
    std::vector<std::string> titles;
    for (int n = 1; n <= content::recordCount(index, search::kTopicRecordWidth); ++n)
        titles.push_back(content::readRecordAt(file, content::recordField(index, 32, n, 1),
                                               content::recordField(index, 32, n, 2)));
    platform::setDiscRoot(previous);
    return titles;
}

TEST(DiscAgreement, EveryTitleTypedKeyByKeyIsTheStoredTitle) {
    if (!std::filesystem::exists(builtDisc() / "data2" / "ram0001")) GTEST_SKIP() << "no sample disc built";
    const auto sources = sourceTitles();
    const auto stored = storedTitles();
    ASSERT_EQ(sources.size(), stored.size());
    int words = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE("title " + std::to_string(i + 1) + " " + sources[i]);
        const std::string keys = keysFor(sources[i]);
        ASSERT_FALSE(keys.empty()) << "a character of the title has no key";
        EXPECT_EQ(codesOf(type(Keys(keys.c_str())).text), codesOf(stored[i]));
        for (const std::string& word : wordsOf(sources[i])) {
            const std::string typedWord = type(Keys(keysFor(word).c_str())).text;
            EXPECT_EQ(codesOf(typedWord), codesOf(shaping::shapeToGlyphs(word, codepage()))) << word;
            EXPECT_NE(stored[i].find(typedWord), std::string::npos) << word;
            ++words;
        }
    }
    EXPECT_GT(words, 40);
}

// Typing in reading order never meets these: they need an alef re-formed
// by an edit beside it, which the class strings leave as it is.
TEST(DiscAgreement, TheClassStringsKeepTheAlefsOnPurpose) {
    struct Difference {
        const char* why;
        Keys keys;
        const char* shapedAs;  // what the disc maker writes for the result's letters
        std::vector<int> field;
    };
    const Difference cases[] = {
        {"the final alef 31 is not in the two-form final string (its fifth place holds 30), so it keeps its "
         "code when a hamza typed before it cuts its join",
         Keys("fh") + Keys{HOME, LEFT} + "x", "بءا", {31, 4, 40}},
        {"the final alef with madda 33 stands at the first place of both two-form strings, so losing its join "
         "gives 33 again",
         Keys("fN") + Keys{HOME, LEFT} + "x", "بءآ", {33, 4, 40}},
        {"the isolated alef 30 is not in the two-form isolated string, so a letter typed before it leaves it "
         "isolated",
         Keys("h") + Keys{HOME} + "f", "با", {30, 43}},
    };
    for (const Difference& d : cases) {
        const auto field = codesOf(type(d.keys).text);
        EXPECT_EQ(field, d.field) << d.why;
        EXPECT_NE(field, codesOf(shaping::shapeToGlyphs(d.shapedAs, codepage()))) << d.why;
    }
}

}  // namespace
