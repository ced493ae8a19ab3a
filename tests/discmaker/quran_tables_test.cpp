// The book on the built sample disc: the viewer's and pickers' tables hold the
// structure of the Madani mushaf as the data set documents it, and the verse
// texts on the disc are the data set's own bytes.
#include "book_fixture.h"

#include "discmaker/quran.h"
#include "discmaker/sources.h"

#include "content/lists.h"
#include "content/records.h"

#include "platform/files.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using content::recordCount;
using content::recordField;

// The tests read the same facts from several tables, so they check the tables against one another
// as well as against known values. Records and fields are counted from 1 in the recordField calls,
// but verse numbers inside the tables are 1-based in some and 0-based in others, which explains
// the scattered + 1 and - 1.
class BookTables : public disctest::BookOnDisc {
protected:
    static std::string table(const char* name) { return content::loadIndexText(name); }
};

TEST_F(BookTables, CountsAreThoseOfTheMushaf) {
    const std::string suras = table("data2\\ram0078");
    // Asserted, not merely expected, because the loop below reads all 114 records.
    ASSERT_EQ(recordCount(suras, 16), 114);
    int verses = 0;
    for (int s = 1; s <= 114; ++s) {
        // Compared before this sura's count is added, so the sum still covers only the suras
        // before s: with 7 verses in sura 1, sura 2 has to start at 8.
        EXPECT_EQ(recordField(suras, 16, s, 2), verses + 1) << "sura " << s << " follows the one before";
        verses += recordField(suras, 16, s, 1);
    }
    EXPECT_EQ(verses, 6236);
    // The data set's own documentation: al-Baqara has 286 verses, the first
    // of them verse 8 of the book.
    EXPECT_EQ(recordField(suras, 16, 2, 1), 286);
    EXPECT_EQ(recordField(suras, 16, 2, 2), 8);

    // The record count depends on the width passed: 8 characters for the tables read here by one
    // field, 16 for those read by two, 96 for a hizb.
    EXPECT_EQ(recordCount(table("data2\\ram0100"), 8), 6236);
    EXPECT_EQ(recordCount(table("data2\\ram0104"), 8), 6236);
    EXPECT_EQ(recordCount(table("data2\\ram0106"), 8), 6236);
    EXPECT_EQ(recordCount(table("data2\\ram0088"), 16), 6236);
    EXPECT_EQ(recordCount(table("data2\\ram0089"), 16), 604);
    EXPECT_EQ(recordCount(table("data2\\ram00800"), 8), 604);
    EXPECT_EQ(recordCount(table("data2\\ram0080"), 16), 114);
    EXPECT_EQ(recordCount(table("data2\\ram0105"), 16), 114);
    EXPECT_EQ(recordCount(table("data2\\ram0107"), 8), 114);
    EXPECT_EQ(recordCount(table("data2\\ram0099"), 96), 60);
    EXPECT_EQ(content::loadList("data2\\ram0079").size(), 114u);
}

TEST_F(BookTables, EveryVerseStandsOnExactlyOnePage) {
    const std::string pages = table("data2\\ram0089");
    const std::string versePage = table("data2\\ram0100");
    int next = 0;  // 0-based, as the page table counts
    for (int p = 1; p <= 604; ++p) {
        const int first = recordField(pages, 16, p, 1), last = recordField(pages, 16, p, 2);
        // With first <= last and the final total of 6236, this rules out both gaps and overlaps.
        // It is fatal because one wrong boundary would put every later page off as well.
        ASSERT_EQ(first, next) << "page " << p << " starts where the page before ends";
        ASSERT_LE(first, last) << "page " << p;
        // v is 0-based while the verse table's records start at 1, so verse index 7 is looked up
        // in record 8.
        for (int v = first; v <= last; ++v) EXPECT_EQ(recordField(versePage, 8, v + 1, 1), p) << "verse " << v + 1;
        next = last + 1;
    }
    EXPECT_EQ(next, 6236) << "the last verse is on page 604";
    EXPECT_EQ(recordField(versePage, 8, 8, 1), 2) << "2:1 is on page 2";
    EXPECT_EQ(recordField(versePage, 8, 1, 1), 1);
}

// Takes the sura table as the base and follows each sura's first verse into the page, sura and
// timing tables.
TEST_F(BookTables, SurasPagesAndVerseSurasAgree) {
    const std::string suras = table("data2\\ram0078"), suraPage = table("data2\\ram0080");
    const std::string verseSura = table("data2\\ram0104"), versePage = table("data2\\ram0100");
    const std::string pageSura = table("data2\\ram00800"), pages = table("data2\\ram0089");
    const std::string timing = table("data2\\ram0105");
    for (int s = 1; s <= 114; ++s) {
        const int count = recordField(suras, 16, s, 1), first = recordField(suras, 16, s, 2);
        EXPECT_EQ(recordField(suraPage, 16, s, 1), s);
        EXPECT_EQ(recordField(suraPage, 16, s, 2), recordField(versePage, 8, first, 1)) << "sura " << s;
        EXPECT_EQ(recordField(verseSura, 8, first, 1), s);
        // The sura's last verse is first + count - 1, for sura 2 8 + 286 - 1 = 293. Only the two
        // ends of a sura are looked up.
        EXPECT_EQ(recordField(verseSura, 8, first + count - 1, 1), s);
        // The viewer's timing entries of a sura are its own verses.
        EXPECT_EQ(recordField(timing, 16, s, 1), first - 1);
        // Timing bounds are 0-based and inclusive, hence the + 1: sura 2 runs from 7 to 292, which
        // is 286 entries.
        EXPECT_EQ(recordField(timing, 16, s, 2) - recordField(timing, 16, s, 1) + 1, count);
    }
    EXPECT_EQ(recordField(suraPage, 16, 2, 2), 2);
    EXPECT_EQ(recordField(suraPage, 16, 114, 2), 604);
    for (int p = 1; p <= 604; ++p) {
        // Turns the page table's 0-based verse into the 1-based record number of the verse table.
        const int first = recordField(pages, 16, p, 1) + 1;
        EXPECT_EQ(recordField(pageSura, 8, p, 1), recordField(verseSura, 8, first, 1))
            << "paging to " << p << " selects the sura of its first verse";
    }
}

TEST_F(BookTables, JuzStartWhereTheirFirstHizbStarts) {
    const std::string divisions = content::joinLines(content::loadList("data2\\ram0099"));
    // Reads by character offset, with k from 1: field(192, 3) takes the 8 characters at 192 + 16 =
    // 208. A field without a number makes std::stoi throw, which fails the test.
    const auto field = [&](int offset, int k) { return std::stoi(divisions.substr(offset + 8 * (k - 1), 8)); };
    const std::string versePage = table("data2\\ram0100"), verseSura = table("data2\\ram0104");
    int previous = 0;
    for (int h = 1; h <= 60; ++h) {
        // A hizb's record opens with its page, sura and 1-based verse; the verse is then the key
        // for checking the other two.
        const int page = field((h - 1) * 96, 1), sura = field((h - 1) * 96, 2), verse = field((h - 1) * 96, 3);
        EXPECT_GT(verse, previous) << "hizb " << h;
        EXPECT_EQ(page, recordField(versePage, 8, verse, 1)) << "hizb " << h;
        EXPECT_EQ(sura, recordField(verseSura, 8, verse, 1)) << "hizb " << h;
        previous = verse;
    }
    for (int n = 1; n <= 30; ++n)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(field((n - 1) * 192, k), field((2 * n - 2) * 96, k)) << "juz " << n;
    // The data set's documentation: verse 149 (2:142) is the first of juz 2.
    EXPECT_EQ(field(192, 3), 149);
    EXPECT_EQ(field(0, 1), 1);
    EXPECT_EQ(field(0, 3), 1);
}

// quran.json of the text data set, read independently of the disc maker.
QJsonArray textDataSet() {
    const discmaker::QuranSources sources = discmaker::findQuranSources(DISCTEST_QURAN_DATA);
    // An absent data set gives an empty array, as does JSON that can't be parsed, so callers must
    // check for 114 suras before indexing.
    if (sources.text.empty()) return {};
    const std::string bytes = discmaker::readFileBytes(sources.textFile());
    return QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).array();
}

TEST_F(BookTables, VerseTextsAreTheDataSetsBytes) {
    const QJsonArray set = textDataSet();
    ASSERT_EQ(set.size(), 114) << "the text data set under " << DISCTEST_QURAN_DATA;
    const content::List lines = content::loadList("data2\\quran.txt");
    ASSERT_EQ(lines.size(), 6236u);
    const std::string suras = table("data2\\ram0078");
    // A sample spread over the book, with its first and last verse.
    for (int v : {1, 2, 7, 8, 255, 1000, 2194, 3333, 5000, 6230, 6236}) {
        // Stops at the last sura starting at or before v; s < 114 keeps the look-ahead from
        // reading record 115. For v = 255, sura 2 starts at 8, so the ayah is 255 - 8 + 1 = 248
        // and the prefix "2|248|".
        int s = 1;
        while (s < 114 && recordField(suras, 16, s + 1, 2) <= v) ++s;
        const int ayah = v - recordField(suras, 16, s, 2) + 1;
        const QByteArray expected =
            set.at(s - 1).toObject().value("verses").toArray().at(ayah - 1).toObject().value("text").toString().toUtf8();
        const std::string prefix = std::to_string(s) + "|" + std::to_string(ayah) + "|";
        const std::string& line = lines[static_cast<std::size_t>(v - 1)];
        // Fatal, so that the substr below never starts past the end of a short line.
        ASSERT_EQ(line.substr(0, prefix.size()), prefix) << "verse " << v;
        EXPECT_EQ(line.substr(prefix.size()), expected.toStdString()) << "verse " << v;
    }
}

// Names are stored shaped, unlike the verses, so they can't be compared byte for byte: the stored
// line is read back and the source normalized first.
TEST_F(BookTables, SuraNamesReadBackAsTheDataSetWritesThem) {
    const QJsonArray set = textDataSet();
    ASSERT_EQ(set.size(), 114);
    const content::List names = content::loadList("data2\\ram0079");
    ASSERT_EQ(names.size(), 114u);
    for (int s : {1, 2, 3, 9, 17, 36, 55, 112, 114})
        EXPECT_EQ(disctest::readBack(names[static_cast<std::size_t>(s - 1)]),
                  disctest::normalized(set.at(s - 1).toObject().value("name").toString().toStdString()))
            << "sura " << s;
}

}  // namespace
