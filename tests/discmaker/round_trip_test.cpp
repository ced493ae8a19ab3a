// Every text the disc maker wrote to the sample disc, read back by the
// content store and mapped through the codepage, is its source text: the
// stored bytes are the source shaped (presentation forms, visual order), and
// read right to left they give back every word of the source in order.
#include "disc_test_support.h"

#include "discmaker/content.h"
#include "discmaker/sources.h"

#include "content/lists.h"
#include "content/records.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

class DiscRoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        metrics_ = new discmaker::GlyphMetrics(
            discmaker::GlyphMetrics::fromFontFile(disctest::fontsDir() / "dera01.ttf", discmaker::kBodyFontPixels));
        content_ = new discmaker::DiscContent(
            discmaker::loadContent(disctest::sourceDir(), disctest::shaper(), *metrics_));
    }
    static void TearDownTestSuite() {
        delete content_;
        delete metrics_;
    }
    static const discmaker::DiscContent& content() { return *content_; }
    static const discmaker::GlyphMetrics& metrics() { return *metrics_; }

    disctest::DiscRootScope scope_{disctest::builtDisc()};

private:
    static inline discmaker::GlyphMetrics* metrics_ = nullptr;
    static inline discmaker::DiscContent* content_ = nullptr;
};

QString words(const QString& text) {
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).join(' ');
}

// The stored text of one source: equal to its layout, and its lines read
// back right to left are the source's paragraphs, word for word.
void expectStoredIs(const std::string& stored, const discmaker::ShownText& source, bool wholeText = false) {
    EXPECT_EQ(stored, wholeText ? source.glyphs + "\r\n" : source.glyphs) << source.source;
    const auto lines = disctest::splitStoredLines(stored, wholeText);
    ASSERT_EQ(lines.size(), source.lines.size()) << source.source;
    QString readParagraphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(disctest::readBack(lines[i]), disctest::normalized(source.lines[i]))
            << source.source << " line " << i;
        readParagraphs += lines[i].empty() ? QString("\n") : disctest::readBack(lines[i]) + ' ';
    }
    QStringList sourceParagraphs;
    const auto text = discmaker::readTextSource(source.source);
    for (const auto& p : text.paragraphs) sourceParagraphs << words(disctest::normalized(p));
    QStringList readBack;
    for (const auto& p : readParagraphs.split('\n')) readBack << words(p);
    EXPECT_EQ(readBack, sourceParagraphs) << source.source;
}

TEST_F(DiscRoundTrip, EveryStoredTextIsItsSourceShaped) {
    const std::string index = content::loadIndexText("data2\\ram0060");
    const content::RecordFile store("data2\\ram0061");
    ASSERT_FALSE(content().store.empty());
    for (const auto& [n, text] : content().store) expectStoredIs(content::readRecord(index, store, n), text);

    ASSERT_TRUE(content().wholeText.has_value());
    expectStoredIs(content::loadWholeText("data2\\ram0004"), *content().wholeText, true);

    const std::string occasions = content::loadIndexText("data2\\ram0009");
    const content::RecordFile occasionTexts("data2\\ram0008");
    for (const auto& [n, text] : content().occasions)
        expectStoredIs(content::readRecord(occasions, occasionTexts, n), text);
}

void expectListIs(const content::List& list, const std::map<int, std::string>& source, const char* name) {
    for (const auto& [n, utf8] : source)
        EXPECT_EQ(disctest::readBack(content::listLine(list, n - 1)), disctest::normalized(utf8)) << name << " " << n;
}

TEST_F(DiscRoundTrip, EveryListLineIsItsSourceShaped) {
    expectListIs(content::loadList("data2\\ram00511"), content().titleLines, "title line");
    expectListIs(content::loadLineText("data2\\ram0051"), content().phrases, "phrase");
    std::map<int, std::string> groupTitles;
    for (const auto& [g, group] : content().groups) groupTitles[g] = group.title;
    expectListIs(content::loadList("data2\\ram00512"), groupTitles, "group");
}

TEST_F(DiscRoundTrip, EveryLineFitsTheNarrowestWindowThatShowsIt) {
    auto check = [&](const discmaker::ShownText& text, int budget) {
        for (std::size_t i = 0; i < text.glyphLines.size(); ++i)
            EXPECT_LE(metrics().width(text.glyphLines[i]), budget) << text.source << " line " << i;
    };
    for (const auto& [n, text] : content().store) check(text, discmaker::kReaderLineBudget);
    for (const auto& [n, text] : content().occasions) check(text, discmaker::kReaderLineBudget);
    check(*content().wholeText, discmaker::kWholeTextLineBudget);
}

TEST_F(DiscRoundTrip, EveryTitleFitsItsTitleLabel) {
    // The reader title labels: 211 pixels at 27 (Tform48; Tform53 has 213),
    // 217 pixels at 32 (Tform28), less a few pixels of air.
    const auto titles32 =
        discmaker::GlyphMetrics::fromFontFile(disctest::fontsDir() / "dera01.ttf", 32);
    for (const auto& [n, text] : content().store)
        EXPECT_LE(metrics().width(disctest::shaper()(text.title)), 205) << text.source;
    for (const auto& [n, text] : content().occasions)
        EXPECT_LE(titles32.width(disctest::shaper()(text.title)), 211) << text.source;
}

}  // namespace
