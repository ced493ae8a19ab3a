// The alarm screen's calls to prayer and the credits list on the sample disc.
#include "disc_test_support.h"

#include "discmaker/build.h"
#include "discmaker/sources.h"
#include "discmaker/title_pages.h"

#include "content/lists.h"
#include "platform/error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(DiscTitlePages, SixCallsToPrayerShareTheWordsAndDifferInVoicePitchAndPace) {
    const auto calls = discmaker::loadCallsToPrayer(disctest::sourceDir());
    ASSERT_EQ(calls.size(), 6u);
    std::set<std::vector<std::string>> voices;
    std::set<std::string> voiceNames, pitches, speeds;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].number, 601 + int(i));
        EXPECT_EQ(calls[i].text, calls[0].text);
        voices.insert(calls[i].voiceArgs);
        voiceNames.insert(calls[i].voiceArgs.at(1));
        pitches.insert(calls[i].voiceArgs.at(3));
        speeds.insert(calls[i].voiceArgs.at(5));
    }
    EXPECT_EQ(voiceNames.size(), 6u);
    EXPECT_EQ(pitches.size(), 6u);
    EXPECT_EQ(speeds.size(), 6u);
    // The standard words, in order: four takbirs, the two testimonies twice
    // each, the two calls twice each, two takbirs and the last testimony.
    // Compared without the vowel marks the source writes on some words.
    auto bare = [](std::string_view utf8) {
        QString t = disctest::normalized(utf8);
        t.removeIf([](QChar c) { return c.unicode() >= 0x064B && c.unicode() <= 0x0652; });
        return t;
    };
    const QString words = bare(calls[0].text);
    int from = 0;
    for (const char* phrase : {"أكبر", "أكبر", "أكبر", "أكبر", "أن لا إله إلا الله", "أن لا إله إلا الله",
                               "رسول الله", "رسول الله", "على الصلاة", "على الصلاة", "على الفلاح",
                               "على الفلاح", "أكبر", "أكبر", "لا إله إلا الله"}) {
        const int at = words.indexOf(bare(phrase), from);
        ASSERT_GE(at, 0) << phrase;
        from = at + 1;
    }
}

TEST(DiscTitlePages, TheBuiltDiscHoldsEveryCallAndSupplicationTheAlarmsPlay) {
    disctest::DiscRootScope scope(disctest::builtDisc());
    std::set<std::string> contents;
    for (int n = 601; n <= 606; ++n) {
        const fs::path file = disctest::builtDisc() / "data3" / ("dat" + std::to_string(n) + ".dat");
        ASSERT_TRUE(fs::exists(file)) << file;
        contents.insert(discmaker::readFileBytes(file));
    }
    EXPECT_EQ(contents.size(), 6u);
    for (int n : {600, 709, 801, 80, 81})
        EXPECT_TRUE(fs::exists(disctest::builtDisc() / discmaker::narrationTitleName(n).replace(5, 1, "/")))
            << n;
}

// readBack turns a number's digits back into their order, but a dotted
// number ("3.1.2", a version) is one left-to-right run of several: its
// groups come back in reverse order. Turn them round again.
QString withDottedNumbersInOrder(QString text) {
    auto inNumber = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && inNumber(text[end])) ++end;
        QStringList groups = text.mid(i, end - i).split(QLatin1Char('.'));
        std::reverse(groups.begin(), groups.end());
        text.replace(i, end - i, groups.join(QLatin1Char('.')));
        i = end;
    }
    return text;
}

TEST(DiscTitlePages, EveryCreditLineReadsBackAndFitsItsRow) {
    disctest::DiscRootScope scope(disctest::builtDisc());
    const auto lines = discmaker::loadCreditLines(disctest::sourceDir());
    const auto stored = content::loadList("data2\\ram0120");
    ASSERT_EQ(stored.size(), lines.size());
    ASSERT_GT(lines.size(), 5u);
    // The rows: 390 pixels of the body face at 40, less a little air.
    const auto row = discmaker::GlyphMetrics::fromFontFile(disctest::fontsDir() / "dera01.ttf", 40);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(withDottedNumbersInOrder(disctest::readBack(stored[i])), disctest::normalized(lines[i])) << lines[i];
        EXPECT_LE(row.width(stored[i]), 380) << lines[i];
    }
}

TEST(DiscTitlePages, ACallsTableWithoutItsWordsOrVoiceIsRefusedNamingTheFile) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "alarms");
    std::ofstream(root / "alarms" / "calls.tsv") << "601\tar\t50\t100\t5\tname\n";
    EXPECT_THROW(discmaker::loadCallsToPrayer(root), platform::Error);  // no words
    std::ofstream(root / "alarms" / "adhan.txt") << "# only a comment\n";
    try {
        discmaker::loadCallsToPrayer(root);
        ADD_FAILURE() << "no words, yet calls";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("adhan.txt"), std::string::npos) << e.what();
    }
    std::ofstream(root / "alarms" / "adhan.txt") << "الله أكبر\n";
    std::ofstream(root / "alarms" / "calls.tsv") << "601\t\t50\t100\t5\tname\n";
    EXPECT_THROW(discmaker::loadCallsToPrayer(root), platform::Error);
    std::ofstream(root / "alarms" / "calls.tsv") << "700\tar\t50\t100\t5\tname\n";
    EXPECT_THROW(discmaker::loadCallsToPrayer(root), platform::Error);
}

}  // namespace
