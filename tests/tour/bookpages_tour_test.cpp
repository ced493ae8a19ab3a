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
    // A click on a control of the screen given (the screen in front when
    // none is): on a damaged disc a picker may stay in front after an error.
    void click(const char* control, platform::Screen* on = nullptr) {
        ui::click(ui::findControl(on ? on : active(), QString::fromLatin1(control)));
        advance(100);
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }
    bookpages::IndexPicker* picker(bookpages::Tform16* v, const char* button) {
        click(button, v);
        auto* p = dynamic_cast<bookpages::IndexPicker*>(active());
        EXPECT_TRUE(p) << button << " opened no picker";
        if (p) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        }
        return p;
    }
    // A picker's cell; a picker a failed choice left open is closed.
    void choose(bookpages::IndexPicker* p, const char* cell) {
        QPointer<bookpages::IndexPicker> alive(p);
        ui::click(ui::findControl(p, QString::fromLatin1(cell)));
        advance(100);
        if (alive && !alive->isReleased()) alive->close();
        advance(100);
    }
    // The viewer's walk once it is in front.
    void walk() {
        bookpages::Tform16* v = viewer();
        ASSERT_TRUE(v);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
        const int page = v->currentPage;
        const int ahead = page == 1 ? 4 : page + 2;  // paging leaps page 2
        click("Image5", v);
        click("Image5", v);
        EXPECT_EQ(v->currentPage, ahead);
        click("Image4", v);
        EXPECT_EQ(v->currentPage, ahead - 1);
        click("Image3", v);
        click("Image2", v);

        // The recitation: the marker moves on by itself.
        const int first = v->currentVerse;
        click("Image6", v);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), bookpages::recitationFileName(v->currentSura));
        EXPECT_TRUE(advanceUntil([v, first] { return v->currentVerse >= first + 2; }, 150))
            << "the marker stayed on verse " << v->currentVerse;
        EXPECT_TRUE(v->reciting());
        click("Image7", v);
        EXPECT_FALSE(shared::state.sharedPlayer->isOpen());

        if (auto* p = picker(v, "Image8")) {
            p->setScrollPosition(1477);
            choose(p, "L114");
            EXPECT_EQ(v->currentSura, 114);
        }
        if (auto* p = picker(v, "Image9")) {
            const int page = v->currentPage;
            p->close();
            advance(100);
            EXPECT_EQ(active(), v);
            EXPECT_EQ(v->currentPage, page);
        }
        if (auto* p = picker(v, "Image10")) {
            choose(p, "L2");
            EXPECT_EQ(v->currentVerse, 149);  // juz 2 begins at 2:142
        }
        EXPECT_EQ(active(), v);
        QPointer<bookpages::Tform16> alive(v);
        click("m2", v);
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
