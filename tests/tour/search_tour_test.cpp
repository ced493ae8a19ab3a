// The search on the sample disc, reached from the questions menu: Tform24
// with its list and texts, a word typed into the search dialog with an
// Arabic keyboard layout, the topic it finds. On a damaged disc (the bad-disc tour) the walk still leaves every
// screen it opened, so it never stops with a screen or dialog in front.
#include "tour_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/error.h"
#include "search/search_dialog.h"
#include "search/shaping_tables.h"
#include "search/search_screen.h"

#include <QTest>

namespace {

using tour::TourTest;

// Whether the dialog can open: it reads its three tables when it is made.
bool shapingTablesLoad() {
    try {
        search::loadShapingTables();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

TEST_F(TourTest, SearchFindsATopicOnTheSampleDisc) {
    runTour([this] {
        const std::size_t errorsBefore = errors.shown.size();
        // Main menu item 6, the questions menu TForm5, and its item 6.
        menuItem(6)();
        platform::Screen* questions = active();
        if (!questions || questions->className() != QStringLiteral("TForm5")) {
            ADD_FAILURE() << "main menu item 6 opened no TForm5";
            return;
        }
        ui::click(questions, QStringLiteral("Img6"));
        auto* screen = dynamic_cast<search::Tform24*>(active());
        if (!screen) {
            ADD_FAILURE() << "TForm5 item 6 opened no Tform24";
            if (active() != menu()) ui::click(active(), QStringLiteral("mout"));
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        EXPECT_GT(screen->topicCount(), 6);  // enough to scroll
        advance(1000);  // the narration's first tick
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), search::kForm24Narration);
        for (int r = 0; r < 6; ++r) EXPECT_TRUE(screen->row(r)->isVisible()) << r;

        if (screen->row(1)->isVisible()) ui::click(screen->row(1));
        EXPECT_EQ(screen->selectedRow(), screen->row(1));
        EXPECT_GT(screen->lineCount(), 0);
        ui::click(ui::findControl(screen, QStringLiteral("ldntrs")));
        EXPECT_EQ(screen->topicListTop(), 1);
        EXPECT_EQ(screen->selectedRow(), nullptr);
        ui::click(ui::findControl(screen, QStringLiteral("luptrs")));
        EXPECT_EQ(screen->topicListTop(), 0);

        // شوال, typed with an Arabic keyboard layout, stands only in the
        // last title.
        const bool dialogOpens = shapingTablesLoad();
        EXPECT_TRUE(dialogOpens);
        if (dialogOpens)
            onModal([](platform::Screen* dialog) {
                EXPECT_EQ(dialog->className(), QStringLiteral("Tsear"));
                auto* field = ui::findControl<platform::Memo>(dialog, QStringLiteral("me1"));
                EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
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
        EXPECT_EQ(active(), questions);
        ui::click(questions, QStringLiteral("mout"));
        advance(100);
        EXPECT_EQ(active(), menu());
        EXPECT_EQ(errors.shown.size(), errorsBefore) << lastError();
    });
}

}  // namespace
