// The topic readers, the deeds screen and the recording list on the sample
// disc, each opened from its real menu: every group a menu or the deeds
// screen names is listed, and every topic in it is clicked, showing its
// text or opening the screen it points to, which is toured the same way and
// left.
#include "tour_fixture.h"

#include "platform/files.h"
#include "platform/media_player.h"
#include "readers/deeds.h"
#include "readers/recording_list.h"
#include "readers/topic_reader.h"

#include <QPointer>
#include <QTest>

namespace {

using tour::TourTest;

// On a damaged disc a list may come up short: the walk clicks only what
// the user could click.
bool clickShown(QWidget* control) {
    // A null control counts as not shown. isHidden() looks at the control's own flag, so a control
    // whose parent alone is hidden still passes and gets clicked.
    if (!control || control->isHidden()) return false;
    ui::click(control);
    return true;
}

// walk and clickTopic call each other: a topic that opens a further reader has that reader walked
// in turn, so the counters take in nested readers as well. reader and clickTopic leave what they
// open and check that the screen they started from is in front again, because the next click looks
// for its control there.
class TopicTour : public TourTest {
protected:
    // Clicks the topic label and checks what came of it; returns to reader.
    void clickTopic(readers::TopicReader* reader, platform::Label* label) {
        const int n = label->tag();
        SCOPED_TRACE("topic " + std::to_string(n));
        if (!clickShown(label)) return;
        // What is in front after the click tells the two sorts of topic apart: the same reader
        // means the topic showed its text in place, another screen means the topic was a link.
        if (active() == reader) {
            EXPECT_GT(reader->lineCount(), 0) << "topic " << n << " shows no text";
            // The topic number is padded to three digits to name its narration: topic 7 gives
            // data3\dat007.dat, 42 gives dat042.dat and 123 gives dat123.dat. A topic whose file
            // is not on the disc skips the player checks.
            const std::string narration = "data3\\dat" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") +
                                          std::to_string(n) + ".dat";
            if (platform::discFileExists(narration)) {
                EXPECT_EQ(shared::state.sharedPlayer->fileName(), narration);
                EXPECT_TRUE(shared::state.sharedPlayer->isOpen());
            }
            ++textsShown;
            return;
        }
        ++screensOpened;
        platform::Screen* opened = active();
        if (auto* topics = dynamic_cast<readers::TopicReader*>(opened)) {
            walk(topics);
        } else if (auto* text = dynamic_cast<readers::TextReader*>(opened)) {
            EXPECT_GT(text->lineCount(), 0) << opened->className().toStdString();
        }
        // The exit click may delete the screen, so only the QPointer may be looked at afterwards.
        // It turns null on deletion, and either a deleted or a released screen passes.
        QPointer<platform::Screen> alive(opened);
        // A screen that names no exit control of its own is left by m6.
        ui::click(ui::findControl(opened, opened->exitControl().isEmpty() ? QStringLiteral("m6") : opened->exitControl()));
        EXPECT_TRUE(!alive || alive->isReleased());
        ASSERT_EQ(active(), reader);
    }

    // Every mode of the reader, every topic of each, by the real arrows.
    void walk(readers::TopicReader* reader) {
        SCOPED_TRACE(reader->className().toStdString());
        std::vector<QWidget*> modes;
        for (int tag = 1; tag <= 3; ++tag)
            if (auto* md = reader->findChild<QWidget*>(QStringLiteral("md%1").arg(tag)); md && !md->isHidden())
                modes.push_back(md);
        // A reader without mode buttons gets one null entry, so the loop below still runs once, on
        // the list as it opened.
        if (modes.empty()) modes.push_back(nullptr);
        for (QWidget* mode : modes) {
            if (mode) ui::click(mode);
            // Counted after the mode click, since the click may change which topics are listed.
            const int count = int(reader->topics().size());
            EXPECT_GT(count, 0) << "group " << reader->group() << " is empty";
            // The first three topics are reached without scrolling. After that the list moves on
            // before each click and the newcomer is taken from the bottom label, index 2. With
            // five topics and one topic per arrow click, labels 0, 1 and 2 give the first three,
            // tops 1 and 2 give the fourth and fifth, and 2 + 3 < 5 ends the loop.
            for (int i = 0; i < std::min(count, 3); ++i) clickTopic(reader, reader->labels().label(i));
            // Bounded, so a list that stops moving cannot hold the tour.
            for (int step = 0; step < count && reader->topicTop() + 3 < count; ++step) {
                ui::click(ui::findControl(reader, QStringLiteral("ldntrs")));
                clickTopic(reader, reader->labels().label(2));
            }
            ++groupsListed;
        }
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }

    // A control of the screen in front that opens a topic reader: the
    // reader is walked and left, back to that screen.
    void reader(const QString& control, const std::string& what) {
        SCOPED_TRACE(what);
        platform::Screen* opener = active();
        // A missing control is a non-fatal failure and nothing has been opened, so the opener
        // stays in front and the caller can go on to its next control.
        if (!clickShown(ui::findControl(opener, control))) {
            ADD_FAILURE() << control.toStdString() << " is not shown";
            return;
        }
        auto* topics = dynamic_cast<readers::TopicReader*>(active());
        ASSERT_TRUE(topics) << control.toStdString() << " opened no topic reader";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(topics));
        advance(1000);
        walk(topics);
        ui::click(ui::findControl(topics, QStringLiteral("m6")));
        ASSERT_EQ(active(), opener);
    }
    // The screen in front shows a panel or opens a menu.
    void press(const QString& control) {
        ui::click(ui::findControl(active(), control));
        advance(200);
    }
    void leaveMenu() {
        ui::click(ui::findControl(active(), QStringLiteral("mout")));
        advance(100);
    }

    // The test framework builds a new fixture object for each test, so these start from zero and
    // are never shared between tests. groupsListed grows once per mode of a reader, not once per
    // reader.
    int textsShown = 0, screensOpened = 0, groupsListed = 0;
};

TEST_F(TopicTour, EveryTopicReaderFromItsMenu) {
    runTour([this] {
        // Ramadan topics: its four panels.
        menuItem(3)();
        ASSERT_EQ(active()->className(), QStringLiteral("TForm3"));
        press("Img2");
        reader("Label1", "TForm3 label 1, Tform19");
        for (const char* label : {"Label2", "Label3", "Label4", "Label5"}) reader(label, label);
        reader("Label6", "TForm3 label 6, Tform20");
        press("Img1");
        reader("Label7", "TForm3 label 7");
        reader("Label8", "TForm3 label 8");
        press("Img4");
        reader("Label10", "TForm3 label 10");
        press("Img4");
        press("Label9");
        reader("Label11", "TForm3 label 11, Tform26");
        reader("Label12", "TForm3 label 12, Tform26");
        leaveMenu();

        // Works and worship, and the menus below it.
        menuItem(5)();
        ASSERT_EQ(active()->className(), QStringLiteral("TForm2"));
        reader("Img2", "TForm2 item 2, Tform47");
        reader("Img5", "TForm2 item 5, Tform51");
        press("Img6");
        reader("Label1", "TForm2 panel label 1");
        reader("Label2", "TForm2 panel label 2");
        press("Img7");
        reader("Label3", "TForm2 panel label 3");
        reader("Label4", "TForm2 panel label 4");
        press("Img3");
        ASSERT_EQ(active()->className(), QStringLiteral("TForm22"));
        reader("Img3", "TForm22 item 3");
        press("Img2");
        ASSERT_EQ(active()->className(), QStringLiteral("TForm54"));
        reader("Img6", "TForm54 item 6");
        // The menus were entered one from another, TForm2 to TForm22 to TForm54, so three exits
        // are needed to come back to the main menu.
        leaveMenu();
        leaveMenu();
        leaveMenu();
        ASSERT_EQ(active(), menu());
        EXPECT_GT(groupsListed, 25);
        // The count is exact, so a link that shows text in place instead of opening its screen
        // fails here even though clickTopic accepts it.
        EXPECT_EQ(screensOpened, 13) << "each link topic of the disc opens its screen";
        EXPECT_GT(textsShown, 100);
    }, 110000);
}

TEST_F(TopicTour, TheDeedsOfEveryNightAndDay) {
    runTour([this] {
        menuItem(5)();
        ASSERT_EQ(active()->className(), QStringLiteral("TForm2"));
        press("Img1");
        auto* deeds = dynamic_cast<readers::Tform46*>(active());
        ASSERT_TRUE(deeds) << "TForm2 item 1 opened no deeds screen";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(deeds));
        advance(1000);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), readers::kForm46Narration);
        // Selects a row, counted from 1, then clicks one of the choices for it, walks the reader
        // that opens and returns to the deeds. A row out of range or a control that is not shown
        // returns early with nothing opened. The assertions leave this lambda only, not the test.
        auto open = [&](int row, int choice) {
            if (row < 1 || row > readers::kDeedsRows) return;
            if (!clickShown(ui::findControl(deeds, QStringLiteral("lls%1").arg(row)))) return;
            if (!clickShown(ui::findControl(deeds, QStringLiteral("Label%1").arg(choice)))) return;
            auto* reader = dynamic_cast<readers::TopicReader*>(active());
            ASSERT_TRUE(reader) << "row " << row;
            walk(reader);
            ui::click(ui::findControl(reader, QStringLiteral("m6")));
            ASSERT_EQ(active(), deeds);
        };
        for (int mode : {1, 2}) {
            ui::click(ui::findControl(deeds, QStringLiteral("img%1").arg(mode)));
            // Choice 1 is taken once per mode, from the first row; the loop below takes choice 2
            // for the entries one by one.
            open(1, 1);  // the common deeds
            for (int entry = 0; entry < 30; ++entry) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " entry " + std::to_string(entry));
                // Scrolls until the entry is among the ten rows from listTop. Entry 9 needs no
                // click at top 0; entry 10 needs one, and at top 1 it sits in row 10 - 1 + 1 = 10.
                // The step limit ends the loop if the list stops moving.
                for (int step = 0; step < 30 && deeds->listTop() + 10 <= entry; ++step)
                    ui::click(ui::findControl(deeds, QStringLiteral("ldns")));
                open(entry - deeds->listTop() + 1, 2);
                // Groups are six apart and the two modes follow on from each other: mode 1 runs
                // from 31 for entry 0 to 205 for entry 29, and mode 2 starts at 211, which is 31 +
                // 6 * 30.
                EXPECT_EQ(shared::state.groupSelector, (mode == 1 ? 31 : 211) + 6 * entry);
            }
        }
        ui::click(ui::findControl(deeds, QStringLiteral("img3")));
        for (int row = 1; row <= 3; ++row) open(row, 2);
        ui::click(ui::findControl(deeds, QStringLiteral("m4")));
        leaveMenu();
        EXPECT_EQ(active(), menu());
    }, 110000);
}

TEST_F(TopicTour, TheRecordingListFromMainMenuItemSeven) {
    runTour([this] {
        menuItem(7)();
        auto* list = dynamic_cast<readers::Tform21*>(active());
        ASSERT_TRUE(list) << "item 7 opened no recording list";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        const int entries = int(list->entries().size());
        EXPECT_GE(entries, 6);
        for (int i = 0; i < entries; ++i) {
            // The first six entries have labels of their own. From the seventh on, one arrow click
            // brings the next entry into the last label, index 5, so entry 7 is clicked there
            // after two arrow clicks in total.
            if (i >= 6) ui::click(ui::findControl(list, QStringLiteral("ldntrs")));
            if (!clickShown(list->labels().label(std::min(i, 5)))) break;
            EXPECT_EQ(shared::state.sharedPlayer->fileName(), readers::recordingFileName(i));
            // The file name is set before the player knows the recording's length, so a length
            // above zero is the sign that the file could really be read. It gets up to 30 rounds
            // to appear.
            EXPECT_TRUE(advanceUntil([] { return shared::state.sharedPlayer->length() > 0; }, 30))
                << "recording " << i << " does not play";
        }
        ui::click(ui::findControl(list, QStringLiteral("m6")));
        EXPECT_EQ(active(), menu());
    });
}

}  // namespace
