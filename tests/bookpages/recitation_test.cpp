// The recitation on the virtual clock with the simulated player: the marker
// follows the verses, the pages turn forward, sura 114 ends it, restarts
// begin at the selected verse, and a recitation without a length is
// reported once and leaves the viewer as it was.
#include "book_fixture.h"

#include "platform/controls/buttons.h"
#include "platform/controls/picture.h"
#include "platform/files.h"
#include "platform/guard.h"

#include "discwrite/text_writer.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace booktest {
namespace {

class Recitation : public ViewerTest {
protected:
    platform::ComboBox* verseList() const { return control<platform::ComboBox>("Com2"); }
    void play() { ui::click(viewer(), QStringLiteral("Image6")); }
    std::int64_t scaled(int sura, std::int64_t ms) const {
        return std::llround(double(player.length()) / model().nominal[std::size_t(sura - 1)] * double(ms));
    }
};

TEST_F(Recitation, AThreePageSuraMovesTheMarkerThroughEveryVerseAndShowsEachPageOnce) {
    openViewer(2);
    play();
    ASSERT_TRUE(viewer()->reciting());
    EXPECT_EQ(player.fileName(), recitation(2));
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);

    std::vector<int> verses{viewer()->currentVerse};
    std::vector<int> pages{viewer()->currentPage};
    std::vector<qint64> pictures{control<platform::Picture>("mpic")->picture().cacheKey()};
    while (viewer()->currentSura == 2) {
        advance(100);
        ASSERT_TRUE(errors.shown.empty()) << errors.shown[0].message.toStdString();
        if (viewer()->currentVerse != verses.back()) verses.push_back(viewer()->currentVerse);
        if (viewer()->currentPage != pages.back()) pages.push_back(viewer()->currentPage);
        const qint64 key = control<platform::Picture>("mpic")->picture().cacheKey();
        if (key != pictures.back()) pictures.push_back(key);
        // The list and the marker keep step with the verse.
        ASSERT_EQ(verseList()->currentIndex(), viewer()->versePosition - 1);
        const QPoint box = model().marker[std::size_t(viewer()->currentVerse - 1)];
        ASSERT_EQ(control("shp1")->pos(), QPoint(box.x() + 3, box.y() - 12));
        ASSERT_LT(clock.now(), 20000);
    }
    std::vector<int> expected;
    for (int v = model().suraFirst[1]; v <= model().suraLastVerse(2); ++v) expected.push_back(v);
    expected.push_back(model().suraFirst[2]);  // then sura 3 follows
    EXPECT_EQ(verses, expected);
    EXPECT_EQ(pages, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(pictures.size(), 4u);  // each page loaded once
    // Sura 3 goes on from its own file.
    EXPECT_EQ(player.fileName(), recitation(3));
    EXPECT_TRUE(viewer()->reciting());
    EXPECT_EQ(viewer()->versePosition, 1);
}

TEST_F(Recitation, VerseTimesAreScaledToTheFilesRealLength) {
    // The file lasts twice its nominal length.
    player.setLength(recitation(2), 2 * model().nominal[1]);
    openViewer(2);
    viewer()->currentVerse = model().suraFirst[1] + 3;
    viewer()->startRecitation();
    EXPECT_EQ(viewer()->verseStart, 2 * model().verseStart[std::size_t(viewer()->currentVerse - 1)]);
    EXPECT_EQ(viewer()->verseEnd, 2 * model().verseStart[std::size_t(viewer()->currentVerse)]);
    EXPECT_EQ(player.position(), viewer()->verseStart);
    // The last verse ends at the sura's (scaled) nominal length.
    viewer()->currentVerse = model().suraLastVerse(2);
    viewer()->startRecitation();
    EXPECT_EQ(viewer()->verseEnd, 2 * model().nominal[1]);
}

TEST_F(Recitation, TheEndOfSura114StopsThePlayerAndKeepsTheLastVerse) {
    openViewer(114);
    viewer()->currentVerse = model().verseCount - 1;  // the last but one
    viewer()->startRecitation();
    advance(4000);
    EXPECT_FALSE(viewer()->reciting());
    EXPECT_EQ(player.mode(), platform::MediaMode::Stopped);
    EXPECT_EQ(viewer()->currentSura, 114);
    EXPECT_EQ(viewer()->currentVerse, model().verseCount);
    EXPECT_EQ(viewer()->currentPage, bookpages::kPageCount);
    const QPoint box = model().marker[std::size_t(model().verseCount - 1)];
    EXPECT_EQ(control("shp1")->pos(), QPoint(box.x() + 3, box.y() - 12));
    advance(2000);
    EXPECT_EQ(viewer()->currentVerse, model().verseCount);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Recitation, PagesTurnOnlyForwardAndAnEarlierVerseRestartsThere) {
    openViewer(2);
    play();
    while (viewer()->currentPage < 3) advance(100);
    // Back to the sura's second verse through the list: page 2 again, and
    // the recitation goes on from there.
    verseList()->setCurrentIndex(1);
    emit verseList()->activated(1);
    EXPECT_EQ(viewer()->currentPage, 2);
    EXPECT_EQ(viewer()->currentVerse, model().suraFirst[1] + 1);
    EXPECT_TRUE(viewer()->reciting());
    EXPECT_EQ(player.position(), scaled(2, model().verseStart[std::size_t(viewer()->currentVerse - 1)]));

    // The user pages ahead while not reciting; a recitation started then
    // never takes the page back to its verse.
    ui::click(viewer(), QStringLiteral("Image7"));
    EXPECT_FALSE(player.isOpen());
    viewer()->currentVerse = model().suraFirst[1];
    viewer()->pageToLoad = "4";
    viewer()->currentPage = 4;
    viewer()->showPage();
    viewer()->startRecitation();
    for (int i = 0; i < 40 && viewer()->currentSura == 2; ++i) {
        advance(100);
        ASSERT_EQ(viewer()->currentPage, 4);
    }
}

TEST_F(Recitation, APickerEndsTheRecitation) {
    openViewer(2);
    play();
    ASSERT_TRUE(player.isOpen());
    ui::click(viewer(), QStringLiteral("Image8"));
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(viewer()->reciting());
}

// A sura whose recitation has no length: nothing to scale the verse times
// by. The error shows once, the marker stays, the viewer goes on.
TEST_F(Recitation, ARecitationWithoutALengthIsReportedOnce) {
    struct Case {
        const char* what;
        std::function<void(platform::SimulatedPlayer&)> damage;
        bool fromPreviousSura;  // reached at the end of sura 4's recitation
        const char* named;
    };
    const Case cases[] = {
        {"file of length 0", [](platform::SimulatedPlayer& p) { p.setLength(recitation(5), 0); }, false, "datq005"},
        {"nominal length 0",
         [](platform::SimulatedPlayer&) {
             std::vector<std::vector<std::int64_t>> lengths;
             for (int s = 1; s <= bookpages::kSuraCount; ++s)
                 lengths.push_back({s == 5 ? 0 : model().nominal[std::size_t(s - 1)]});
             std::ofstream(platform::discRoot() / "data2/ram0107", std::ios::binary)
                 << discwrite::indexText(lengths);
         },
         false, "ram0107"},
        {"missing file",
         [](platform::SimulatedPlayer&) { std::filesystem::remove(platform::discRoot() / "data3/datq005.dat"); }, false,
         "datq005"},
        {"next sura of length 0", [](platform::SimulatedPlayer& p) { p.setLength(recitation(5), 0); }, true, "datq005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBook();
        for (int s = 1; s <= bookpages::kSuraCount; ++s)
            player.setLength(recitation(s), model().nominal[std::size_t(s - 1)]);
        c.damage(player);
        errors.shown.clear();
        // Each case is a run of its own: a media error is shown once a run.
        platform::forgetShownMediaErrors();
        openViewer(c.fromPreviousSura ? 4 : 5);
        if (c.fromPreviousSura) {
            viewer()->currentVerse = model().suraLastVerse(4);
            viewer()->startRecitation();
        } else {
            play();
        }
        const QPoint marker = control("shp1")->pos();
        advance(10000);
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_TRUE(errors.shown[0].message.contains(QString::fromLatin1(c.named)))
            << errors.shown[0].message.toStdString();
        EXPECT_FALSE(viewer()->reciting());
        if (!c.fromPreviousSura) {
            EXPECT_EQ(control("shp1")->pos(), marker);
        }
        // Still usable: it pages and plays another sura.
        ui::click(viewer(), QStringLiteral("Image5"));
        const int page = viewer()->currentPage;
        ui::click(viewer(), QStringLiteral("Image2"));
        ui::click(viewer(), QStringLiteral("Image2"));
        EXPECT_NE(viewer()->currentPage, page);
        play();
        EXPECT_TRUE(viewer()->reciting());
        EXPECT_EQ(errors.shown.size(), 1u);
        ui::click(viewer(), QStringLiteral("m2"));
        ui::processDeferredDeletes();
    }
}

}  // namespace
}  // namespace booktest
