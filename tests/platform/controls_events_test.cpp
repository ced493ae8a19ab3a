/*
 * Checks which control receives synthetic mouse and key input and in what order its handlers run.
 * The fixture's make builds a control in the host window and passes it to record, whose handlers
 * append to a shared log that tests compare with an expected sequence and clear between steps.
 * Clicks aimed at the window let stacking pick the target, while clicks aimed at a control use its
 * own coordinates. A presenter installed for the whole test collects what failing handlers throw.
 * Further tests cover parent changes, hints, cursors and check state.
 */
#include "controls_test_support.h"

#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace controls_test;
using platform::ControlCore;
using platform::Label;
using platform::Panel;
using platform::Picture;

namespace {

class ControlEvents : public ::testing::Test {
protected:
    void SetUp() override { platform::setErrorPresenter(&presenter); }
    void TearDown() override { platform::setErrorPresenter(nullptr); }

    // Records every event of a control as "<name>:<event>".
    void record(ControlCore& c) {
        // Read once and captured by value, so make has to set the object name before it calls
        // record.
        const std::string n = c.name().toStdString();
        c.setOnClick([this, n](ControlCore&) { log.push_back(n + ":click"); });
        c.setOnDoubleClick([this, n](ControlCore&) { log.push_back(n + ":dblclick"); });
        c.setOnMouseDown([this, n](ControlCore&, const platform::MouseInfo& m) {
            // The second press of a double click is logged as "down2", which tells it from two
            // separate presses.
            log.push_back(n + (m.doubleClick ? ":down2" : ":down"));
        });
        c.setOnMouseUp([this, n](ControlCore&, const platform::MouseInfo&) { log.push_back(n + ":up"); });
    }

    template <class T>
    T* make(const char* name, QRect r, QWidget* parent = nullptr) {
        auto* w = new T(parent ? parent : &host.window);
        w->setObjectName(name);
        w->setGeometry(r);
        // A widget added to a visible parent stays hidden until it is shown. The parent owns the
        // control, so tests don't delete it.
        w->show();
        record(*w);
        return w;
    }

    RecordingPresenter presenter;
    Host host;
    std::vector<std::string> log;
};

TEST_F(ControlEvents, BringToFrontAndSendToBackDecideWhichPictureTakesTheClick) {
    auto* a = make<Picture>("a", QRect(10, 10, 60, 60));
    auto* b = make<Picture>("b", QRect(40, 40, 60, 60));
    const QPoint overlap(50, 50);  // window coordinates, inside both

    clickAt(&host.window, overlap);
    ASSERT_FALSE(log.empty());
    // Picture a covers 10 to 69 and b covers 40 to 99 on both axes; b was created later and so
    // lies on top.
    EXPECT_EQ(log.front(), "b:down");

    log.clear();
    a->bringToFront();
    clickAt(&host.window, overlap);
    // The click handler runs on release, before the mouse-up handler.
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:click", "a:up"}));

    log.clear();
    a->sendToBack();
    clickAt(&host.window, overlap);
    EXPECT_EQ(log.front(), "b:down");

    // Outside the overlap each one takes its own clicks.
    log.clear();
    // (15, 15) lies in a alone and (95, 95) in b alone.
    clickAt(&host.window, QPoint(15, 15));
    clickAt(&host.window, QPoint(95, 95));
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:click", "a:up", "b:down", "b:click", "b:up"}));
    (void)b;
}

TEST_F(ControlEvents, PicturesAndLabelsStayBeneathPanelsWhateverTheOrder) {
    auto* panel = make<Panel>("panel", QRect(0, 0, 100, 100));
    auto* pic = make<Picture>("pic", QRect(0, 0, 100, 100));
    // Raising reorders a picture among the graphic controls but can't lift it over a panel.
    pic->bringToFront();  // a graphic control brought to the front stays under the panel
    clickAt(&host.window, QPoint(50, 50));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "panel:down");

    log.clear();
    panel->sendToBack();  // still above every graphic control
    clickAt(&host.window, QPoint(50, 50));
    EXPECT_EQ(log.front(), "panel:down");

    log.clear();
    // Hiding the panel, unlike lowering it, lets the click through to the picture.
    panel->hide();
    clickAt(&host.window, QPoint(50, 50));
    EXPECT_EQ(log.front(), "pic:down");
}

TEST_F(ControlEvents, ClickDoubleClickAndTheirOrder) {
    auto* pic = make<Picture>("p", QRect(10, 10, 50, 50));
    doubleClickAt(pic, QPoint(20, 20));
    // The double click handler runs before the second press is reported, and the second release
    // gives no further click.
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:click", "p:up", "p:dblclick", "p:down2", "p:up"}));

    // Picture and label buttons that take no double click: each press is a
    // press, each release over them a click.
    for (ControlCore* button : std::initializer_list<ControlCore*>{
             make<Picture>("pb", QRect(70, 10, 50, 50)), make<Label>("lb", QRect(130, 10, 50, 50))}) {
        // An empty handler turns double clicks off for the control, so the second press arrives as
        // a plain "down" and its release clicks again.
        button->setOnDoubleClick({});
        log.clear();
        const std::string n = button->name().toStdString();
        doubleClickAt(button->widget(), QPoint(20, 20));
        EXPECT_EQ(log, (std::vector<std::string>{n + ":down", n + ":click", n + ":up", n + ":down", n + ":click",
                                                 n + ":up"}));
    }

    // Released outside, or with the right button: no click.
    log.clear();
    pressAt(pic, QPoint(5, 5));
    // The picture is 50 by 50, so (100, 100) in its coordinates is outside. It still gets the
    // mouse-up, because the press began on it.
    releaseAt(pic, QPoint(100, 100));
    clickAt(pic, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:up", "p:down", "p:up"}));
}

TEST_F(ControlEvents, AClickOnALabelInAPanelStaysWithTheLabel) {
    auto* panel = make<Panel>("panel", QRect(0, 0, 150, 100));
    make<Label>("label", QRect(10, 10, 50, 20), panel);
    clickAt(&host.window, QPoint(20, 15));
    // (20, 15) in the window falls at (10, 5) inside the label. The panel records into the same
    // log, so an event passed on to it would add "panel" entries.
    EXPECT_EQ(log, (std::vector<std::string>{"label:down", "label:click", "label:up"}));
}

TEST_F(ControlEvents, AFailingHandlerIsReportedAndTheRestOfTheEventGoesOn) {
    auto* pic = make<Picture>("p", QRect(10, 10, 50, 50));
    // Replaces the logging click handler, which is why no "p:click" is expected below, while
    // "p:up" must still follow the failure.
    pic->setOnClick([](ControlCore&) { throw platform::Error::fileOpen("data2\\ram0060"); });
    clickAt(pic, QPoint(20, 20));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].toStdString(), platform::Error::fileOpen("data2\\ram0060").what());
    EXPECT_EQ(log, (std::vector<std::string>{"p:down", "p:up"}));
    // Runs the same throwing handler directly; the failure comes back as false instead of as an
    // exception.
    EXPECT_FALSE(pic->fireClick());
}

TEST_F(ControlEvents, AHandlerMayDestroyItsControl) {
    auto* pic = make<Picture>("p", QRect(10, 10, 50, 50));
    QPointer<Picture> watch(pic);
    // The control dies in the middle of its own press event, so nothing may touch it once the
    // handler returns. The click goes to the window because pic would dangle by the time of the
    // release.
    pic->setOnMouseDown([](ControlCore& c, const platform::MouseInfo&) { delete c.widget(); });
    clickAt(&host.window, QPoint(20, 20));
    EXPECT_TRUE(watch.isNull());
}

TEST_F(ControlEvents, FiringAClickRunsTheHandlerWithTheSender) {
    auto* label = make<Label>("hidden", QRect(0, 0, 1, 1));
    label->hide();
    // The handler reads the tag through the sender, so 7 shows that the label itself was passed.
    label->setTag(7);
    int seen = 0;
    label->setOnClick([&](ControlCore& sender) { seen = sender.tag(); });
    // A call by name works only if click is known to Qt's meta-object system; the label being
    // hidden doesn't hold the handler back.
    EXPECT_TRUE(QMetaObject::invokeMethod(label, "click"));
    EXPECT_EQ(seen, 7);
}

TEST_F(ControlEvents, ChangingTheParentKeepsVisibilityAndDetachedControlsGoWithTheirScreen) {
    auto* panel = make<Panel>("panel", QRect(0, 0, 100, 100));
    auto* shown = make<Label>("shown", QRect(0, 0, 10, 10));
    auto* hidden = make<Label>("hidden", QRect(0, 0, 10, 10));
    hidden->hide();
    // Qt's own setParent leaves a widget hidden, so changeParent has to bring back the earlier
    // state: shown stays visible and hidden stays hidden.
    shown->changeParent(panel);
    hidden->changeParent(panel);
    EXPECT_EQ(shown->parentWidget(), panel);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(hidden->isHidden());

    // Out of the display and back, still visible; gone with the window.
    shown->changeParent(nullptr);
    // Without a parent the label must not turn into a top-level window of its own, so it reports
    // itself as not visible.
    EXPECT_EQ(shown->parentWidget(), nullptr);
    EXPECT_FALSE(shown->isVisible());
    shown->changeParent(&host.window);
    EXPECT_TRUE(shown->isVisible());
    shown->changeParent(nullptr);

    // Two detached labels from different windows: destroying other must take orphan along although
    // it is no longer a child, and must leave shown alone. QPointer turns null when its object is
    // deleted.
    QPointer<Label> watch(shown);
    auto other = std::make_unique<Host>();
    auto* orphan = new Label(&other->window);
    QPointer<Label> orphanWatch(orphan);
    orphan->changeParent(nullptr);
    other.reset();
    EXPECT_TRUE(orphanWatch.isNull());
    EXPECT_FALSE(watch.isNull());  // its own window still exists
}

TEST_F(ControlEvents, TheControlUnderThePointerSeesItMoveWithoutAButtonHeld) {
    auto* a = make<Picture>("a", QRect(10, 10, 40, 40));
    auto* b = make<Label>("b", QRect(60, 10, 40, 40));
    std::vector<std::pair<std::string, QPoint>> moves;
    for (ControlCore* c : {static_cast<ControlCore*>(a), static_cast<ControlCore*>(b)})
        c->setOnMouseMove([&](ControlCore& s, const platform::MouseInfo& m) {
            moves.emplace_back(s.name().toStdString(), m.pos);
        });
    // Given in window coordinates, while the handlers get positions relative to the control: (15,
    // 20) - (10, 10) = (5, 10), and (70, 25) - (60, 10) = (10, 15).
    moveTo(&host.window, QPoint(15, 20));
    moveTo(&host.window, QPoint(70, 25));
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], std::make_pair(std::string("a"), QPoint(5, 10)));
    EXPECT_EQ(moves[1], std::make_pair(std::string("b"), QPoint(10, 15)));
}

TEST_F(ControlEvents, AnEditSeesKeyDownPressAndUp) {
    auto* edit = make<platform::Edit>("Edit1", QRect(0, 1000, 50, 20));
    edit->setFocus();
    std::vector<std::string> keys;
    edit->setOnKeyDown([&](ControlCore&, platform::KeyInfo& k) { keys.push_back("down " + std::to_string(k.key)); });
    edit->setOnKeyPress([&](ControlCore&, platform::CharInfo& c) { keys.push_back("press " + std::to_string(c.ch)); });
    edit->setOnKeyUp([&](ControlCore&, platform::KeyInfo& k) { keys.push_back("up " + std::to_string(k.key)); });
    // Qt::Key_A and the character A both have the value 65; the event's text supplies the
    // character for the press handler.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QCoreApplication::sendEvent(edit, &down);
    QCoreApplication::sendEvent(edit, &up);
    EXPECT_EQ(keys, (std::vector<std::string>{"down 65", "press 65", "up 65"}));
    // The handlers leave the key alone, so the character still reaches the edit.
    EXPECT_EQ(edit->text(), "A");
}

TEST_F(ControlEvents, HintsShowOnlyWithShowHint) {
    auto* pic = make<Picture>("p", QRect(0, 0, 10, 10));
    pic->setHint("book up");
    // The hint is stored but kept out of the tooltip until hints are switched on.
    EXPECT_TRUE(pic->toolTip().isEmpty());
    pic->setShowHint(true);
    EXPECT_EQ(pic->toolTip(), "book up");
}

TEST_F(ControlEvents, ControlsShowTheCursorOfTheirNumberAndFollowTheTable) {
    // The cursor table is shared by the whole process, so it is reset before and after to keep
    // tests independent.
    platform::resetCursorTable();
    auto* pic = make<Picture>("p", QRect(0, 0, 10, 10));
    pic->setCursorNumber(platform::kHandCursor);
    EXPECT_EQ(pic->cursor().shape(), Qt::ArrowCursor);  // not loaded: the arrow

    QPixmap hand(32, 32);
    hand.fill(Qt::red);
    platform::setCursor(platform::kHandCursor, QCursor(hand, 5, 7));
    // The cursor number isn't set again: filling the table entry updates a control that already
    // uses it.
    EXPECT_EQ(pic->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(pic->cursor().hotSpot(), QPoint(5, 7));

    pic->setCursorNumber(-21);
    EXPECT_EQ(pic->cursor().shape(), Qt::PointingHandCursor);
    platform::resetCursorTable();
}

TEST_F(ControlEvents, CheckBoxAndRadioButtonClickWhenTheirStateChanges) {
    auto* check = make<platform::CheckBox>("chk", QRect(0, 0, 80, 20));
    auto* r1 = make<platform::RadioButton>("r1", QRect(0, 30, 80, 20));
    auto* r2 = make<platform::RadioButton>("r2", QRect(0, 60, 80, 20));
    log.clear();
    check->setChecked(true);  // from code, as the user would
    clickAt(check, QPoint(5, 10));
    r1->setChecked(true);
    clickAt(r2, QPoint(5, 10));  // r1 is unchecked without a click of its own
    std::vector<std::string> clicks;
    // Presses and releases logged by clickAt are dropped, leaving one entry for each change of
    // state that counts as a click.
    for (const std::string& s : log)
        if (s.find(":click") != std::string::npos) clicks.push_back(s);
    EXPECT_EQ(clicks, (std::vector<std::string>{"chk:click", "chk:click", "r1:click", "r2:click"}));
    // Checked from code, then toggled back by the mouse, which accounts for its two clicks.
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(r1->isChecked());
}

}  // namespace
