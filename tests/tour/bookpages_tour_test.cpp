// The book page viewer on the sample disc: opened from the main menu, paged
// and stepped by sura, a recitation heard for a few seconds with the marker
// following it, each picker opened and left (by a choice or its close box),
// and the viewer left by its exit.
#include "tour_fixture.h"

#include "bookpages/page_viewer.h"
#include "bookpages/pickers.h"
#include "platform/controls/buttons.h"
#include "platform/media_player.h"
#include "readers/topic_reader.h"

#include <QPointer>
#include <QTest>

namespace {

using tour::TourTest;

class BookTour : public TourTest {
protected:
    bookpages::Tform16* viewer() const { return dynamic_cast<bookpages::Tform16*>(active()); }
    void click(const char* control) {
        ui::click(ui::findControl(active(), QString::fromLatin1(control)));
        advance(100);
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }
    bookpages::IndexPicker* picker(const char* button) {
        click(button);
        auto* p = dynamic_cast<bookpages::IndexPicker*>(active());
        EXPECT_TRUE(p) << button << " opened no picker";
        if (p) EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        return p;
    }
    // The viewer's walk once it is in front.
    void walk() {
        bookpages::Tform16* v = viewer();
        ASSERT_TRUE(v);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
        const int page = v->currentPage;
        const int ahead = page == 1 ? 4 : page + 2;  // paging leaps page 2
        click("Image5");
        click("Image5");
        EXPECT_EQ(v->currentPage, ahead);
        click("Image4");
        EXPECT_EQ(v->currentPage, ahead - 1);
        click("Image3");
        click("Image2");

        // The recitation: the marker moves on by itself.
        const int first = v->currentVerse;
        click("Image6");
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), bookpages::recitationFileName(v->currentSura));
        EXPECT_TRUE(advanceUntil([v, first] { return v->currentVerse >= first + 2; }, 150))
            << "the marker stayed on verse " << v->currentVerse;
        EXPECT_TRUE(v->reciting());
        click("Image7");
        EXPECT_FALSE(shared::state.sharedPlayer->isOpen());

        if (auto* p = picker("Image8")) {
            p->setScrollPosition(1477);
            ui::click(ui::findControl(p, QStringLiteral("L114")));
            advance(100);
            EXPECT_EQ(v->currentSura, 114);
        }
        if (auto* p = picker("Image9")) {
            const int page = v->currentPage;
            p->close();
            advance(100);
            EXPECT_EQ(active(), v);
            EXPECT_EQ(v->currentPage, page);
        }
        if (auto* p = picker("Image10")) {
            ui::click(ui::findControl(p, QStringLiteral("L2")));
            advance(100);
            EXPECT_EQ(v->currentVerse, 149);  // juz 2 begins at 2:142
        }
        EXPECT_EQ(active(), v);
        QPointer<bookpages::Tform16> alive(v);
        click("m2");
        EXPECT_TRUE(!alive || alive->isReleased());
    }
};

TEST_F(BookTour, TheViewerFromTheMainMenu) {
    runTour([this] {
        menuItem(4)();
        ASSERT_TRUE(viewer()) << "main menu item 4 opened no viewer";
        EXPECT_EQ(viewer()->currentSura, 1);
        EXPECT_EQ(viewer()->currentPage, 1);
        walk();
        EXPECT_EQ(active(), menu());
    });
}

// Laylat al-Qadr's topics (TForm3 label 11 opens groups 11 to 13) hold a
// link to its sura.
TEST_F(BookTour, TheViewerFromATopicOfKindTwo) {
    runTour([this] {
        menuItem(3)();
        ASSERT_EQ(active()->className(), QStringLiteral("TForm3"));
        click("Img4");
        click("Label9");
        click("Label11");
        auto* topics = dynamic_cast<readers::TopicReader*>(active());
        ASSERT_TRUE(topics) << "TForm3 label 11 opened no topic reader";
        click("md2");
        platform::Label* link = nullptr;
        for (int step = 0; step < 12 && !link; ++step) {
            for (int i = 0; i < 3; ++i)
                if (auto* l = topics->labels().label(i); l && l->tag() == 400 && !l->isHidden()) link = l;
            if (!link) click("ldntrs");
        }
        ASSERT_TRUE(link) << "topic 400 is not listed";
        ui::click(link);
        advance(100);
        ASSERT_TRUE(viewer()) << "the topic opened no viewer";
        EXPECT_EQ(viewer()->currentSura, 97);
        walk();
        ASSERT_EQ(active(), topics);
        click("m6");
        ui::click(ui::findControl(active(), QStringLiteral("mout")));
        advance(100);
        EXPECT_EQ(active(), menu());
    });
}

}  // namespace
