// The screen-test harness itself: it must fail loudly on a wrong name, hand
// events to Qt's own delivery, and let released screens go as the event loop
// would.
#include "platform/screen.h"
#include "platform/screen_stack.h"
#include "platform/timer.h"
#include "support/ui.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace {

class ScreenHarnessTest : public ui::ScreenFixture {};

TEST_F(ScreenHarnessTest, AMissingOrMistypedControlFailsTheTestByName) {
    platform::Screen screen("Tform26");
    new QLabel(&screen);  // unnamed
    // Bears the name lmtn but is not a QLabel, so it serves for both mistakes: a lookup by a wrong
    // name and one by the right name with the wrong type.
    new ui::ProbeButton(&screen, "lmtn", QRect(0, 0, 10, 10));

    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // While the reporter above is in scope, failures land in the array and do not fail this
        // test. Its block ends before the checks, so that their own failures are reported
        // normally.
        EXPECT_THROW(ui::findControl(&screen, "labmtn"), ui::ControlMissing);
        EXPECT_THROW(ui::findControl<QLabel>(&screen, "lmtn"), ui::ControlMissing);
    }
    // Each lookup must record one test failure besides throwing; the messages are then checked for
    // the names.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message())
                  .find("\"Tform26\" has no control named \"labmtn\""),
              std::string::npos)
        << failures.GetTestPartResult(0).message();
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("\"lmtn\""),
              std::string::npos);
    EXPECT_NE(ui::findControl<ui::ProbeButton>(&screen, "lmtn"), nullptr);
}

// Records the four kinds of mouse events in the order they arrive and leaves out all others, such
// as enter and leave. Each event still goes on to QWidget::event.
class EventLog : public QWidget {
public:
    EventLog(QWidget* parent, QRect r) : QWidget(parent) {
        setGeometry(r);
        // Without tracking Qt sends a widget moves only while a button is held, and the plain
        // moves below would not be logged.
        setMouseTracking(true);
    }
    std::vector<QEvent::Type> events;

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: events.push_back(e->type()); break;
        default: break;
        }
        return QWidget::event(e);
    }
};

TEST_F(ScreenHarnessTest, MouseActionsArriveAsTheWindowSystemWouldSendThem) {
    platform::Screen screen("TForm1");
    screen.resize(640, 480);
    auto* target = new EventLog(&screen, QRect(200, 200, 50, 50));
    auto* other = new EventLog(&screen, QRect(300, 200, 50, 50));
    screen.showScreen();

    ui::moveOver(target);
    ui::moveOver(other, QPoint(1, 1));
    EXPECT_EQ(target->events, (std::vector<QEvent::Type>{QEvent::MouseMove}));
    EXPECT_EQ(other->events, (std::vector<QEvent::Type>{QEvent::MouseMove}));
    // Drops the move already checked. The pointer now rests on the other widget, so the press
    // below has to bring it back with a move first.
    target->events.clear();
    ui::press(target);
    ui::release(target);
    ui::click(target);
    ui::doubleClick(target);
    using T = QEvent::Type;
    // Nine events in all: one move, two for the press and release, two for the click and four for
    // the double click. The later actions find the pointer in place and add no move.
    EXPECT_EQ(target->events,
              (std::vector<T>{T::MouseMove,  // the pointer comes back from the other one
                              T::MouseButtonPress, T::MouseButtonRelease,  // press, release
                              T::MouseButtonPress, T::MouseButtonRelease,  // click, not a double
                              // a double click: its second press comes as the double click
                              T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonDblClick,
                              T::MouseButtonRelease}));
}

TEST_F(ScreenHarnessTest, AScreenReleasedInATimerTickIsGoneBeforeTheNextTick) {
    // The screen is on the heap because release() leads to its deletion, and the QPointer turns
    // null when that happens.
    QPointer<platform::Screen> screen = new platform::Screen("Tform68");
    screen->showScreen();
    platform::Timer closer(100, [&] { screen->release(); });
    bool goneAtSecondTick = false;
    platform::Timer watcher(150, [&] { goneAtSecondTick = screen.isNull(); });
    closer.start();
    watcher.start();
    // One call covers both ticks: the closer at 100 ms and the watcher at 150 ms. Deferred deletes
    // must run between the two, not only at the end of the advance.
    advance(150);
    EXPECT_TRUE(goneAtSecondTick);
}

TEST_F(ScreenHarnessTest, GrabShowsTheControlsWhereTheyArePainted) {
    platform::Screen screen("TForm2");
    screen.resize(640, 480);
    new ui::ProbeButton(&screen, "Img1", QRect(10, 20, 30, 40), QColor(255, 0, 0));
    screen.showScreen();
    const QImage image = ui::grab(&screen);
    ASSERT_EQ(image.size(), QSize(640, 480));
    // The button covers x 10 to 39 and y 20 to 59. Its first and last pixels must be red, and
    // 40,60, one step past the corner, must not.
    EXPECT_EQ(image.pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(39, 59), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(40, 60), QColor(255, 0, 0));
}

}  // namespace
