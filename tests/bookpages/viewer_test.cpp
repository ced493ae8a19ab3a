// The page viewer on the fixture book: opening, paging and sura steps with
// their bounds, the verse list, marker clicks, the view's scrolling, the
// hover looks and the ways out.
#include "book_fixture.h"

#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/screen_stack.h"
#include "readers/topic_kinds.h"

#include "platform/cursor.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <filesystem>
#include <fstream>

namespace booktest {
namespace {

using bookpages::Tform16;

class Viewer : public ViewerTest {
protected:
    // Where the viewer stands.
    struct Place {
        int page, sura, verse;
        bool operator==(const Place&) const = default;
    };
    Place place() const { return {viewer()->currentPage, viewer()->currentSura, viewer()->currentVerse}; }

    QString pageLabel() const { return control<platform::Label>("Label5")->caption(); }
    std::string nameLabel() const { return control<platform::Label>("Label3")->glyphCaption(); }
    platform::ComboBox* verseList() const { return control<platform::ComboBox>("Com2"); }
    QPoint markerPos() const { return control("shp1")->pos(); }

    // A click on a marker box of the page on show, by a real press on the
    // picture (the box must be in view).
    void pressBox(int verse, QPoint inside = {15, 15}) {
        ui::press(control("mpic"), model().marker[std::size_t(verse - 1)] + inside);
        ui::release(control("mpic"), model().marker[std::size_t(verse - 1)] + inside);
    }
    void pickVerse(int item) {
        verseList()->setCurrentIndex(item);
        emit verseList()->activated(item);
    }
};

TEST_F(Viewer, OpensOnSuraOneWhenTheSelectorIsZero) {
    openViewer(0);
    EXPECT_EQ(shared::state.itemSelector, 1);
    EXPECT_EQ(place(), (Place{1, 1, 1}));
    EXPECT_EQ(pageLabel(), QStringLiteral("1"));
    EXPECT_EQ(nameLabel(), suraName(1));
    EXPECT_EQ(verseList()->count(), 7);
    EXPECT_EQ(verseList()->currentText(), QStringLiteral("1"));
    const QPoint box = model().marker[0];
    EXPECT_EQ(markerPos(), QPoint(box.x() + 3, box.y() - 12));
    EXPECT_EQ(viewer()->pageTop(), 0);
    EXPECT_EQ(control<platform::Picture>("mpic")->picture().height(), kPageHeight);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Viewer, OpensOnTheSuraItIsGiven) {
    openViewer(4);
    EXPECT_EQ(place(), (Place{6, 4, model().suraFirst[3]}));
    EXPECT_EQ(verseList()->count(), 16);
    EXPECT_EQ(verseList()->currentIndex(), 0);
    EXPECT_EQ(nameLabel(), suraName(4));
}

// A topic of kind 2 names the sura of its text.
TEST_F(Viewer, ATopicOfKindTwoOpensItsSura) {
    ASSERT_TRUE(readers::openTopicKind(2, 4, caller));
    auto* v = shared::slotScreen<Tform16>(QStringLiteral("Tform16"));
    ASSERT_TRUE(v);
    EXPECT_EQ(platform::screenStack().activeScreen(), v);
    EXPECT_EQ(v->currentSura, 4);
    EXPECT_EQ(v->currentPage, model().suraFirstPage(4));
    EXPECT_EQ(v->currentVerse, model().suraFirst[3]);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Viewer, PagingSkipsPageTwoAndStopsAtTheEnds) {
    openViewer(0);
    ui::click(viewer(), QStringLiteral("Image4"));  // previous at page 1
    EXPECT_EQ(place(), (Place{1, 1, 1}));
    ui::click(viewer(), QStringLiteral("Image5"));
    EXPECT_EQ(viewer()->currentPage, 3);
    EXPECT_EQ(pageLabel(), QStringLiteral("3"));
    EXPECT_EQ(viewer()->currentVerse, model().pageFirst[2]);
    EXPECT_EQ(viewer()->currentSura, 2);
    ui::click(viewer(), QStringLiteral("Image4"));
    EXPECT_EQ(viewer()->currentPage, 1);
    EXPECT_EQ(viewer()->currentSura, 1);

    // To the last page through the last sura, then on.
    for (int s = 1; s < bookpages::kSuraCount; ++s) viewer()->nextSura();
    while (viewer()->currentPage < bookpages::kPageCount) viewer()->nextPage();
    const Place last = place();
    ui::click(viewer(), QStringLiteral("Image5"));
    EXPECT_EQ(place(), last);
    EXPECT_EQ(pageLabel(), QStringLiteral("604"));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Viewer, SuraStepsStopAtTheFirstAndTheLastSura) {
    openViewer(0);
    ui::click(viewer(), QStringLiteral("Image2"));  // previous at sura 1
    EXPECT_EQ(place(), (Place{1, 1, 1}));
    ui::click(viewer(), QStringLiteral("Image3"));
    EXPECT_EQ(place(), (Place{2, 2, 8}));
    EXPECT_EQ(verseList()->count(), 9);
    EXPECT_EQ(verseList()->currentIndex(), 0);

    openViewer(114);
    const Place last{model().suraFirstPage(114), 114, model().suraFirst[113]};
    EXPECT_EQ(place(), last);
    ui::click(viewer(), QStringLiteral("Image3"));
    EXPECT_EQ(place(), last);
    ui::click(viewer(), QStringLiteral("Image2"));
    EXPECT_EQ(viewer()->currentSura, 113);
}

// Page 6 begins with sura 3's last verse; sura 4 begins below it.
TEST_F(Viewer, PagingToAPageWhereASuraBeginsBelowTheTop) {
    openViewer(3);
    ui::click(viewer(), QStringLiteral("Image5"));
    EXPECT_EQ(viewer()->currentPage, 6);
    EXPECT_EQ(nameLabel(), suraName(4));           // the sura that begins there
    EXPECT_EQ(viewer()->currentSura, 3);            // the page table's sura
    EXPECT_EQ(verseList()->count(), 4);
    EXPECT_EQ(verseList()->currentIndex(), 3);     // its last verse
    EXPECT_EQ(viewer()->currentVerse, model().pageFirst[5]);
}

TEST_F(Viewer, MarkerClicksSelectTheirVerseAndFollowItsSura) {
    openViewer(3);
    viewer()->nextPage();  // page 6: sura 3's last verse, sura 4's first two
    const int sura4First = model().suraFirst[3];  // second on the page
    ASSERT_EQ(model().versePage[std::size_t(sura4First - 1)], 6);
    ASSERT_LT(model().marker[std::size_t(sura4First - 1)].y() + 30, bookpages::kViewHeight);

    const Place before = place();
    pressBox(sura4First, {0, 15});  // on the box's edge: outside
    pressBox(sura4First, {-40, 15});
    EXPECT_EQ(place(), before);

    pressBox(sura4First);
    EXPECT_EQ(place(), (Place{6, 4, sura4First}));
    EXPECT_EQ(verseList()->count(), 16);
    EXPECT_EQ(verseList()->currentIndex(), 0);
    // The page was shown again while sura 3 was in use: the label keeps its
    // name until the next page load.
    EXPECT_EQ(nameLabel(), suraName(3));
    EXPECT_TRUE(viewer()->blinkTimer().enabled());

    // Back to sura 3's verse: the list follows.
    pressBox(model().pageFirst[5]);
    EXPECT_EQ(viewer()->currentSura, 3);
    EXPECT_EQ(verseList()->count(), 4);
    EXPECT_EQ(verseList()->currentIndex(), 3);
    EXPECT_EQ(nameLabel(), suraName(4));
}

TEST_F(Viewer, TheHandShowsOnlyInsideAMarkerBox) {
    openViewer(0);
    auto* pic = control("mpic");
    const QPoint box = model().marker[0];
    ui::moveOver(pic, box + QPoint(10, 10));
    EXPECT_EQ(platform::controlOf(pic)->cursorNumber(), platform::kHandCursor);
    ui::moveOver(pic, box + QPoint(-5, 10));
    EXPECT_EQ(platform::controlOf(pic)->cursorNumber(), platform::kDefaultCursor);
}

TEST_F(Viewer, ChoosingAVerseShowsItsPageAndScrollsToItsMarker) {
    openViewer(2);
    pickVerse(5);  // sura 2's sixth verse: page 3, third row (y 500)
    const int verse = model().suraFirst[1] + 5;
    EXPECT_EQ(place(), (Place{3, 2, verse}));
    const QPoint box = model().marker[std::size_t(verse - 1)];
    ASSERT_EQ(box.y(), 500);
    EXPECT_EQ(viewer()->pageTop(), bookpages::kViewHeight - (box.y() + 33));
    EXPECT_EQ(markerPos(), QPoint(box.x() + 3, box.y() - 12));

    // The wheel moves the page within its height.
    viewer()->scrollPage(1000);
    EXPECT_EQ(viewer()->pageTop(), 0);
    viewer()->scrollPage(-1000);
    EXPECT_EQ(viewer()->pageTop(), bookpages::kViewHeight - kPageHeight);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(control("mpic"), &wheel);
    EXPECT_EQ(viewer()->pageTop(), bookpages::kViewHeight - kPageHeight + 88);

    // A page step shows the page from its top.
    viewer()->nextPage();
    EXPECT_EQ(viewer()->pageTop(), 0);
}

TEST_F(Viewer, TheKeysPageRightToLeftAndMoveThePage) {
    openViewer(2);
    ui::pressKey(viewer(), Qt::Key_Left);
    EXPECT_EQ(viewer()->currentPage, 3);
    ui::pressKey(viewer(), Qt::Key_Down);
    EXPECT_EQ(viewer()->pageTop(), -44);
    // A view's height down would pass the page's foot: it stops there.
    ui::pressKey(viewer(), Qt::Key_PageDown);
    EXPECT_EQ(viewer()->pageTop(), bookpages::kViewHeight - kPageHeight);
    ui::pressKey(viewer(), Qt::Key_Up);
    EXPECT_EQ(viewer()->pageTop(), bookpages::kViewHeight - kPageHeight + 44);
    ui::pressKey(viewer(), Qt::Key_Right);
    EXPECT_EQ(viewer()->currentPage, 1);
    EXPECT_EQ(viewer()->pageTop(), 0);
}

TEST_F(Viewer, TheMarkerBlinksEightTimesAndStaysShown) {
    openViewer(0);
    auto* marker = control("shp1");
    std::vector<bool> seen;
    for (int i = 0; i < 10; ++i) {
        advance(bookpages::kBlinkMs);
        seen.push_back(marker->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, false, true, true, true}));
    EXPECT_FALSE(viewer()->blinkTimer().enabled());
    EXPECT_EQ(viewer()->blinkCount, 0);
}

TEST_F(Viewer, NavigationButtonsLightWithTheirPartOfTheHoverLook) {
    openViewer(0);
    auto* lit = control<platform::Picture>("Image1");
    for (const char* name : {"Image2", "Image3", "Image4", "Image5", "Image8", "Image9", "Image10"}) {
        auto* button = control<platform::Picture>(name);
        ui::moveOver(button);
        ASSERT_TRUE(button->hasPicture()) << name;
        const QRect part(button->x() - 554, button->y() - 39, button->width(), button->height());
        EXPECT_EQ(button->picture().convertToFormat(QImage::Format_RGB32),
                  lit->picture().copy(part).convertToFormat(QImage::Format_RGB32))
            << name;
    }
    ui::moveOver(control("m1"), QPoint(300, 460));
    for (const char* name : {"Image2", "Image10"}) EXPECT_FALSE(control<platform::Picture>(name)->hasPicture());
}

TEST_F(Viewer, EveryWayOutLeavesTheCallerInFront) {
    struct Way {
        const char* name;
        std::function<void(Tform16*)> leave;
    };
    const Way ways[] = {
        {"exit button", [](Tform16* v) { ui::click(v, QStringLiteral("m2")); }},
        {"escape", [](Tform16* v) { ui::pressKey(v, Qt::Key_Escape); }},
        {"close request", [](Tform16* v) { v->close(); }},
    };
    for (const Way& way : ways) {
        openViewer(2);
        viewer()->startRecitation();
        ASSERT_TRUE(player.isOpen());
        viewer()->openPicker(5);
        way.leave(viewer());
        ui::processDeferredDeletes();
        EXPECT_EQ(viewer(), nullptr) << way.name;
        EXPECT_FALSE(player.isOpen()) << way.name;
        EXPECT_FALSE(shared::state.picker114Open) << way.name;
        EXPECT_EQ(shared::screenSlot(QStringLiteral("TForm43")).data(), nullptr) << way.name;
        EXPECT_EQ(platform::screenStack().activeScreen(), caller) << way.name;
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Viewer, AFieldThatIsNotANumberNamesItsTableAndRecord) {
    std::ofstream(platform::discRoot() / "data2/ram0089", std::ios::binary) << "0000000x00000006\r\n";
    bookpages::BookTables fresh;
    try {
        fresh.pageFirstVerse0(1);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("data2\\ram0089, record 1"), std::string::npos) << e.what();
    }
    // Bytes of a damaged file are not shown as they are.
    std::ofstream(platform::discRoot() / "data2/ram0100", std::ios::binary) << "\x01\xfe\x80" << "00000\r\n";
    try {
        fresh.versePage(1);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("data2\\ram0100, record 1: '\\x01\\xFE\\x8000000'"), std::string::npos)
            << e.what();
    }
}

// A broken disc: the standard error and a viewer that goes on.
TEST_F(Viewer, AMissingTableOrPageIsReportedByName) {
    struct Damage {
        const char* file;
        const char* named;
    };
    for (Damage d : {Damage{bookpages::kPageSuras, "ram00800"}, Damage{bookpages::kPageLibrary, "data002.dat"},
                     Damage{bookpages::kSuraNames, "ram0079"}}) {
        writeBook();
        openViewer(0);
        std::filesystem::remove(platform::discRoot() / (std::string(d.file).replace(5, 1, "/")));
        // The names are read when the viewer is shown: a list that never
        // came is read again when a name is needed.
        if (d.file == bookpages::kSuraNames) {
            ui::click(viewer(), QStringLiteral("m2"));
            ui::processDeferredDeletes();
            openViewer(0);
        }
        errors.shown.clear();
        ui::click(viewer(), QStringLiteral("Image5"));
        ASSERT_EQ(errors.shown.size(), 1u) << d.file;
        EXPECT_TRUE(errors.shown[0].message.contains(QString::fromLatin1(d.named))) << errors.shown[0].message.toStdString();
        ui::click(viewer(), QStringLiteral("m2"));
        ui::processDeferredDeletes();
    }
}

}  // namespace
}  // namespace booktest
