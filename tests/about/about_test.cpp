// The about box, the makers screen and the credits screen.
#include "about/about_screens.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "discwrite/text_writer.h"
#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/screen_stack.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

class Caller final : public platform::Screen {
public:
    Caller() : platform::Screen(QStringLiteral("TForm1")) { resize(640, 480); }
};

// Opens the screens over a plain caller with real service effects and simulated time. Screens are
// read back through their controls and accessors, and credits text reaches them through a file on
// the fixture's disc.
class AboutFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        service = std::make_unique<effects::ServiceEffects>();
        caller = shared::createScreen<Caller>();
        caller->showScreen();
    }
    void TearDown() override {
        // The base tear-down deletes the screens, so it runs first: they go while the service
        // effects still exist.
        ui::ScreenFixture::TearDown();
        service.reset();
    }
    void writeCredits(const std::vector<std::string>& lines) {
        discFile(about::kCreditsFile, discwrite::listText(lines));
    }
    about::Tfabout* openCredits() {
        auto* credits = shared::createScreen<about::Tfabout>();
        shared::showOpened(credits);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(credits));
        return credits;
    }
    // The glyph text of rows 1 to 5.
    std::vector<std::string> rows(const about::Tfabout* credits) const {
        std::vector<std::string> out;
        for (int n = 1; n <= about::kCreditRows; ++n) out.push_back(credits->row(n)->glyphCaption());
        return out;
    }
    platform::Screen* active() const { return platform::screenStack().activeScreen(); }

    std::unique_ptr<effects::ServiceEffects> service;
    // Becomes null by itself when the screen is deleted, so it cannot dangle after the base
    // tear-down.
    QPointer<Caller> caller;
};

// Three one-glyph lines with different codes, so a row's content tells which credit line it shows.
const std::string A(1, char(40)), B(1, char(48)), C(1, char(56));

// The index names the line shown in the first row. It goes from -1 to 0, 1, 2 and back to 0, and
// rows past the last line are blank rather than filled from the start of the list.
TEST_F(AboutFixture, ThreeCreditLinesMoveUpOneLineEveryStepAndStartAgain) {
    writeCredits({A, B, C});
    about::Tfabout* credits = openCredits();
    EXPECT_EQ(credits->creditIndex(), -1);
    EXPECT_EQ(credits->lineCount(), 3);
    advance(about::kCreditFirstMs);  // the first lines at once
    EXPECT_EQ(rows(credits), (std::vector<std::string>{A, B, C, "", ""}));
    // One millisecond short of the step nothing may have moved; the next millisecond must move it,
    // which pins the interval exactly.
    advance(about::kCreditLineMs - 1);
    EXPECT_EQ(credits->creditIndex(), 0);
    advance(1);
    EXPECT_EQ(rows(credits), (std::vector<std::string>{B, C, "", "", ""}));
    advance(about::kCreditLineMs);
    EXPECT_EQ(rows(credits), (std::vector<std::string>{C, "", "", "", ""}));
    advance(about::kCreditLineMs);
    EXPECT_EQ(rows(credits), (std::vector<std::string>{A, B, C, "", ""}));
    EXPECT_EQ(credits->creditIndex(), 0);
}

// Seven lines with codes 40 to 46: index 0 fills the rows with 40 to 44, and two steps later index
// 2 fills them with 42 to 46, the last position without a blank row.
TEST_F(AboutFixture, MoreLinesThanRowsShowFiveAtATime) {
    std::vector<std::string> lines;
    for (int i = 0; i < 7; ++i) lines.push_back(std::string(1, char(40 + i)));
    writeCredits(lines);
    about::Tfabout* credits = openCredits();
    advance(about::kCreditFirstMs);
    EXPECT_EQ(rows(credits), std::vector<std::string>(lines.begin(), lines.begin() + 5));
    advance(about::kCreditLineMs * 2);
    EXPECT_EQ(rows(credits), std::vector<std::string>(lines.begin() + 2, lines.end()));
}

TEST_F(AboutFixture, AnEmptyCreditsFileLeavesEveryRowEmpty) {
    writeCredits({});
    about::Tfabout* credits = openCredits();
    // Runs past the first showing and three line steps, where wrapping round a count of zero would
    // go wrong.
    advance(about::kCreditFirstMs + 3 * about::kCreditLineMs);
    EXPECT_EQ(rows(credits), std::vector<std::string>(5));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(AboutFixture, AMissingCreditsFileIsOneErrorNamingItAndTheScreenStillWorks) {
    // No credits file was written, so the load fails while the screen opens, before any time has
    // been advanced.
    about::Tfabout* credits = openCredits();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("ram0120"))) << errors.shown[0].message.toStdString();
    advance(about::kCreditFirstMs + about::kCreditLineMs);
    EXPECT_EQ(rows(credits), std::vector<std::string>(5));
    // The ticks that ran in between must not report the same missing file again.
    EXPECT_EQ(errors.shown.size(), 1u);
    ui::pressKey(credits, Qt::Key_Escape);
    EXPECT_EQ(active(), caller.data());
}

// The strip's timer starts with a short first interval and changes to its regular one at the first
// tick. Each tick lowers the phase by one, here 750, 749, 748, and shifts the picture by one
// slice.
TEST_F(AboutFixture, TheStripOfScreensScrollsFromItsFirstTickOnActivation) {
    writeCredits({A});
    about::Tfabout* credits = openCredits();
    auto* pan = ui::findControl<platform::Label>(credits, QStringLiteral("pan"));
    EXPECT_EQ(credits->stripTimer().interval(), about::kStripFirstMs);
    EXPECT_EQ(credits->stripPhase(), 750);
    advance(1);
    EXPECT_EQ(credits->stripTimer().interval(), about::kStripTickMs);
    EXPECT_EQ(credits->stripPhase(), 749);
    // A deep copy, because the label's surface is painted again at the next tick and the two
    // states are compared below.
    const QImage first = pan->surface().copy();
    advance(100);
    EXPECT_EQ(credits->stripPhase(), 748);
    // One slice of two pixels to the right.
    const QImage second = pan->surface();
    // Column 2 of the later image must equal column 0 of the earlier one, so the content moved
    // right by two pixels and not left.
    EXPECT_EQ(second.copy(2, 0, 300, 100), first.copy(0, 0, 300, 100));
    const QImage strip = ui::findControl<platform::Picture>(credits, QStringLiteral("m1"))->picture();
    EXPECT_EQ(strip.size(), about::kStripSize);
}

TEST_F(AboutFixture, TheCreditsScreenLeavesByItsExitEscapeOrACloseRequest) {
    writeCredits({A});
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        // Opened afresh for each way out, and held in a guarded pointer that turns null once the
        // screen is really deleted.
        QPointer<about::Tfabout> credits = openCredits();
        EXPECT_TRUE(credits->alwaysOnTop());
        EXPECT_EQ(credits->windowTitle(), "tavenor");
        if (way == 0) ui::click(credits, QStringLiteral("mout"));
        if (way == 1) ui::pressKey(credits, Qt::Key_Escape);
        if (way == 2) credits->close();
        // Leaving only schedules the deletion, so the pending deletes have to run before the
        // pointer can be checked.
        ui::processDeferredDeletes();
        EXPECT_FALSE(credits);
        EXPECT_EQ(active(), caller.data());
    }
}

TEST_F(AboutFixture, TheAboutBoxIsModalCentredAndClosesByAClickOrEscape) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        // The handler has to be in place before the box opens, since the modal call does not
        // return until something closes the box.
        onModal([way](platform::Screen* box) {
            EXPECT_EQ(box->className(), "Tfrm22");
            EXPECT_EQ(box->windowTitle(), "tavenor");
            EXPECT_EQ(box->size(), QSize(430, 476));
            // Centred on a 1024 by 768 desktop, which puts the top left corner at (297, 146).
            EXPECT_EQ(box->pos(), QPoint((1024 - 430) / 2, (768 - 476) / 2));
            if (way == 0) ui::click(box, QStringLiteral("Image1"));
            else ui::pressKey(box, Qt::Key_Escape);
        });
        shared::openModal<about::Tfrm22>();
        ui::processDeferredDeletes();
        EXPECT_EQ(active(), caller.data());
    }
}

// Follows one makers screen through its whole life: the hover look, the credits opened over it and
// closed again, a close request that leaves it alive, and the exit that deletes it.
TEST_F(AboutFixture, TheMakersScreenOpensTheCreditsAndIgnoresEscape) {
    writeCredits({A});
    auto* makers = shared::openScreen<about::TForm70>(caller.data());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(makers));
    EXPECT_EQ(makers->size(), QSize(640, 480));
    ui::pressKey(makers, Qt::Key_Escape);
    EXPECT_EQ(active(), makers);

    // The names button lights under the mouse and goes dark on the page.
    auto* image2 = ui::findControl(makers, QStringLiteral("Image2"));
    auto* image1 = ui::findControl(makers, QStringLiteral("Image1"));
    ui::moveOver(ui::findControl(makers, QStringLiteral("Label1")));
    EXPECT_TRUE(makers->hoverShown());
    // Qt keeps child widgets in stacking order with the last on top, so a higher index for Image2
    // means that the lit picture covers Image1.
    EXPECT_GT(makers->children().indexOf(image2), makers->children().indexOf(image1));
    ui::moveOver(image1, QPoint(300, 300));
    EXPECT_FALSE(makers->hoverShown());
    EXPECT_LT(makers->children().indexOf(image2), makers->children().indexOf(image1));

    ui::moveOver(ui::findControl(makers, QStringLiteral("Label1")));
    ui::click(makers, QStringLiteral("Label1"));
    auto* credits = dynamic_cast<about::Tfabout*>(active());
    ASSERT_TRUE(credits);
    // The button keeps its lit look beneath the credits.
    EXPECT_FALSE(makers->hoverShown());
    EXPECT_GT(makers->children().indexOf(image2), makers->children().indexOf(image1));
    ui::click(credits, QStringLiteral("mout"));
    ui::processDeferredDeletes();
    EXPECT_EQ(active(), makers);

    // A close request only hides it; its exit releases it.
    makers->close();
    EXPECT_FALSE(makers->isVisible());
    EXPECT_EQ(active(), caller.data());
    // The hidden screen can be shown again because the close request did not delete it; the
    // guarded pointer then shows that the exit does.
    makers->showScreen();
    QPointer<about::TForm70> alive(makers);
    ui::click(makers, QStringLiteral("mout"));
    ui::processDeferredDeletes();
    EXPECT_FALSE(alive);
    EXPECT_EQ(active(), caller.data());
}

}  // namespace
