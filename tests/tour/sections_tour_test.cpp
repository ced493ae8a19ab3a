// The library of the month on the sample disc, from its real openers: the
// section list from the occasions and library menu, every entry of every
// category in the seven-section reader with each of its sections, the
// gallery of every entry walked with its arrows; the same reader from the
// Night of Decree and festival menus; the four-section reader from each of
// the occasions' tiles.
#include "tour_fixture.h"

#include "readers/section_readers.h"

#include <QPointer>
#include <QTest>

namespace {

using tour::TourTest;

class SectionsTour : public TourTest {
protected:
    // Clicks control on the screen in front, which must bring className up.
    void enter(const QString& control, const QString& className) {
        SCOPED_TRACE(className.toStdString());
        platform::Screen* opener = active();
        ui::click(ui::findControl(opener, control));
        ASSERT_NE(active(), opener) << control.toStdString() << " opened nothing";
        ASSERT_EQ(active()->className(), className);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(active()));
        advance(300);
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }
    void leave(const QString& exitControl) {
        QPointer<platform::Screen> screen(active());
        ui::click(ui::findControl(screen, exitControl));
        advance(200);
        EXPECT_TRUE(!screen || screen->isReleased()) << exitControl.toStdString();
    }
    void click(const QString& control) {
        ui::click(ui::findControl(active(), control));
        advance(100);
    }

    // The seven-section reader in front: text in all its sections, each
    // button, a line down where the text is long enough, then the gallery.
    void tourSevenSections(const std::string& what) {
        SCOPED_TRACE(what);
        auto* reader = dynamic_cast<readers::Tform30*>(active());
        ASSERT_TRUE(reader);
        EXPECT_GT(reader->lineCount(), 0);
        // On a damaged disc the record may be missing: the walk goes on.
        EXPECT_TRUE(!reader->sections().empty() && !reader->sections()[0].empty())
            << "section 1 holds the entry's introduction";
        for (int k = 1; k <= 7; ++k) {
            click(QStringLiteral("Img%1").arg(k));
            const int expected = std::min(1, reader->maxTopLine());
            click("l11");
            EXPECT_EQ(reader->topLine(), expected) << "section " << k;
        }
        enter("Img8", "Tform31");
        auto* viewer = dynamic_cast<readers::Tform31*>(active());
        ASSERT_TRUE(viewer);
        EXPECT_FALSE(viewer->pictureList().empty()) << "every entry has pictures";
        const int count = int(viewer->pictureList().size());
        for (int i = 1; i < count + 1; ++i) click("l6");
        EXPECT_EQ(viewer->pictureIndex(), count);
        for (int i = 1; i < count + 1; ++i) click("l5");
        EXPECT_EQ(viewer->pictureIndex(), 1);
        leave("m2");
        leave("m9");
    }
    void walkTheLibrary();
};

TEST_F(SectionsTour, TheLibraryFromItsOpeners) {
    runTour([this] {
        // On a damaged disc a step may find another screen in front than the
        // one it expects: the walk stops there instead of throwing into the
        // event loop.
        try {
            walkTheLibrary();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the walk stopped: " << e.what();
        }
    }, 90000);
}

void SectionsTour::walkTheLibrary() {
    enter("Img8", "TForm7");
    enter("Img2", "Tform29");
    auto* list = dynamic_cast<readers::Tform29*>(active());
    ASSERT_TRUE(list);
    int entries = 0;
    for (int category = 1; category <= 3; ++category) {
        click(QStringLiteral("Img%1").arg(category));
        const int count = int(list->entryNumbers().size());
        EXPECT_GT(count, 0) << "category " << category;
        for (int i = 0; i < count; ++i) {
            // The entry's row: the list moves down until it shows.
            while (shared::state.topicListTop + 8 < i) click("ldntrs");
            while (shared::state.topicListTop > i) click("luptrs");
            const int row = i - shared::state.topicListTop;
            if (i >= int(list->entryNumbers().size())) break;
            const int entry = list->entryNumbers()[std::size_t(i)];
            enter(QStringLiteral("Label%1").arg(row + 2), "Tform30");
            EXPECT_EQ(shared::state.itemSelector, entry);
            EXPECT_EQ(ui::findControl(active(), "imgd1")->isVisible(), category == 2);
            EXPECT_EQ(ui::findControl(active(), "imgm1")->isVisible(), category == 3);
            tourSevenSections("category " + std::to_string(category) + " entry " + std::to_string(entry));
            ++entries;
        }
    }
    EXPECT_GE(entries, 10);
    // The keyboard: down to the first row, and Escape leaves.
    ui::pressKey(active(), Qt::Key_Down);
    ui::pressKey(active(), Qt::Key_Escape);
    advance(200);
    ASSERT_EQ(active()->className(), "TForm7");

    // The occasions menu: its four-section tiles, then the two menus
    // that open the seven-section reader themselves.
    enter("Img3", "Tform60");
    for (const char* tile : {"Image4", "Image9", "Image10", "Image11"}) {
        SCOPED_TRACE(tile);
        enter(tile, "Tform32");
        auto* reader = dynamic_cast<readers::Tform32*>(active());
        ASSERT_TRUE(reader);
        EXPECT_FALSE(ui::findControl<platform::Label>(reader, "Label2")->glyphCaption().empty());
        for (int k = 1; k <= 4; ++k) {
            click(QStringLiteral("img%1").arg(k));
            EXPECT_GT(reader->lineCount(), 0) << "section " << k;
            click("llsd");
        }
        leave("m6");
    }
    enter("Image8", "TForm9");
    enter("Img4", "Tform30");
    EXPECT_EQ(shared::state.itemSelector, 11);
    tourSevenSections("TForm9 item 4");
    leave("mout");
    enter("Image1", "TForm10");
    enter("Img2", "Tform30");
    EXPECT_EQ(shared::state.itemSelector, 6);
    tourSevenSections("TForm10 item 2");
    leave("mout");
    leave("Image5");
    leave("mout");
    ASSERT_EQ(active(), menu());
}

}  // namespace
