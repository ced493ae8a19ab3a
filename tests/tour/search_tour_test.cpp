// The search on the sample disc: Tform24 with its list and texts, a word
// typed into the search dialog with an Arabic keyboard, the topic it finds.
#include "tour_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "search/search_dialog.h"
#include "search/search_screen.h"

#include <QTest>

namespace {

using tour::TourTest;

TEST_F(TourTest, SearchFindsATopicOnTheSampleDisc) {
    runTour([this] {
        const std::size_t errorsBefore = errors.shown.size();
        // TForm5, the section menu of item 6, opens it this way.
        openedFromCode<search::Tform24>([] {})();
        auto* screen = dynamic_cast<search::Tform24*>(active());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        ASSERT_GT(screen->topicCount(), 6);  // enough to scroll
        for (int r = 0; r < 6; ++r) EXPECT_TRUE(screen->row(r)->isVisible()) << r;

        ui::click(screen->row(1));
        EXPECT_EQ(screen->selectedRow(), screen->row(1));
        EXPECT_GT(screen->lineCount(), 0);
        ui::click(ui::findControl(screen, QStringLiteral("ldntrs")));
        EXPECT_EQ(screen->topicListTop(), 1);
        EXPECT_EQ(screen->selectedRow(), nullptr);
        ui::click(ui::findControl(screen, QStringLiteral("luptrs")));
        EXPECT_EQ(screen->topicListTop(), 0);

        // شوال, typed with an Arabic keyboard layout, stands only in the
        // last title.
        onModal([](platform::Screen* dialog) {
            ASSERT_EQ(dialog->className(), QStringLiteral("Tsear"));
            auto* field = ui::findControl<platform::Memo>(dialog, QStringLiteral("me1"));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            ui::typeText(dialog, QStringLiteral("شوال"));
            EXPECT_FALSE(field->text().empty());
            ui::click(dialog, QStringLiteral("Label2"));
            ui::click(dialog, QStringLiteral("Label1"));
        });
        ui::click(ui::findControl(screen, QStringLiteral("Image1")));
        EXPECT_EQ(active(), screen);
        EXPECT_EQ(screen->topicListTop(), screen->topicCount() - 1);
        EXPECT_EQ(screen->selectedRow(), screen->row(0));
        EXPECT_EQ(platform::controlOf(screen->row(0))->tag(), screen->topicCount());
        EXPECT_FALSE(screen->row(1)->isVisible());
        EXPECT_GT(screen->lineCount(), 0);

        ui::pressKey(screen, Qt::Key_Escape);
        ui::processDeferredDeletes();
        EXPECT_EQ(active(), menu());
        EXPECT_EQ(errors.shown.size(), errorsBefore) << lastError();
    });
}

}  // namespace
