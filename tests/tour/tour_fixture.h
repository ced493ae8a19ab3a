#pragma once
// The tour: the program's own run (fonts, intro, main menu, service screen,
// event loop, shutdown) on the full sample disc, with libmpv playing the
// disc's media on null outputs and the virtual clock driving every timer.
// Each tour test hands runTour a walk; the walk runs inside the event loop
// once the program is up, and any error dialog on the way fails the test.
// Every subsystem adds its own <subsystem>_tour_test.cpp beside this file,
// and its screenshots as tests/tour/shots/<subsystem>_shots.cpp.
#include "shared/screens.h"
#include "shared/state.h"
#include "menus/main_menu.h"
#include "platform/screen.h"
#include "platform/screen_stack.h"
#include "support/ui.h"

#include <gtest/gtest-spi.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tour {

// The sample disc built in this build tree, or the disc TAVENOR_TOUR_DISC
// names (the bad-disc tour runs the tours on damaged copies).
std::filesystem::path sampleDisc();

// Ways the bad-disc tour runs a tour test in a process of its own:
//   TAVENOR_TOUR_READS=FILE  every disc file the tour looked up is written
//                            to FILE, a line each: "start <name>" for what
//                            start-up read, "walk <name>" for what the walk
//                            did (title names in lower case);
//   TAVENOR_TOUR_LENIENT=1   on a damaged disc the walk's own expectations
//                            cannot hold: they are not the verdict. The
//                            test fails only when an error reached the user
//                            other than as the standard dialog with a
//                            readable message that names what failed.

class TourTest : public ui::ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program on the sample disc; walk runs inside its event loop
    // after the intro has been skipped and the main menu is in front. The
    // walk should end with the main menu in front (the tour then leaves by
    // its exit); the run fails on any error dialog and on the time budget.
    void runTour(const std::function<void()>& walk, int budgetMs = 45000);

    platform::Screen* active() const { return platform::screenStack().activeScreen(); }
    menus::TForm1* menu() const { return shared::slotScreen<menus::TForm1>(QStringLiteral("TForm1")); }

    // Advances the clock 100 ms at a time until cond holds, letting libmpv
    // report between the steps.
    bool advanceUntil(const std::function<bool()>& cond, int maxSteps = 200);

    // Opens what a main menu item opens, by a real click on its button.
    std::function<void()> menuItem(int item);
    // Opens T from code after select has written its selectors, as its
    // menu will once that menu exists.
    template <class T>
    std::function<void()> openedFromCode(std::function<void()> select) {
        return [this, select] {
            select();
            shared::openScreen<T>(menu());
        };
    }

    // A reader in front: its text shows, it moves a line down by the mouse
    // and, where it has them, a page down, then it leaves by m6 to the
    // screen it was opened from.
    void tourReader(const QString& className, const std::function<void()>& open, const std::string& what);

    std::string lastError() const;

private:
    void skipTheIntro();
    void runTourOnce(const std::function<void()>& walk, int budgetMs);
    QTemporaryDir stateDir_;
    // What start-up looks up, and what the walk does.
    std::set<std::string> lookedUpStarting_, lookedUpWalking_;
    bool walking_ = false;
    ::testing::TestPartResultArray walkResults_;
};

// Writes a screenshot as <dir>/<name>.png when TAVENOR_SCREENSHOTS names a
// folder (scripts/screenshots sets it); name is the screen's class, or
// <Class>-<state> for a further look of the same screen. Without the
// variable it only checks that the picture is a whole, non-blank screen.
// Either way it checks that every title and caption of the screen reads
// well on the artwork behind it (captionContrasts), so every screen with a
// shot is checked.
void saveShot(QWidget* screen, const QString& name);

// The contrast ratio (1 to 21, as the web's accessibility guidelines count
// it) of each title and caption area of a screen: the ink of every control
// whose row is a caption, or carries a caption the skin paints, against the
// ground the screen's background picture gives it there (the median
// luminance under the control). Ink is the row's text colour, else the
// skin's caption ivory.
struct CaptionContrast {
    QString control;
    double ratio = 0;
};
std::vector<CaptionContrast> captionContrasts(const QWidget* screen);
inline constexpr double kMinimumCaptionContrast = 4.5;

}  // namespace tour
