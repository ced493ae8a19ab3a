/*
 * Drives the scroll bar, memo, list box and combo box inside a shown window and checks what they
 * report. A control is made as a child of the Host window, which therefore deletes it. Mouse
 * clicks are sent to the window and reach the control through Qt's hit-testing, while key events
 * go straight to the control. Handlers record what they see in vectors or counters, and that
 * record is how the tests tell a change made by code from one made by the user. Clearing a record
 * between steps matters, because the comparisons are on its whole content.
 */
#include "controls_test_support.h"

#include "platform/controls/buttons.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/scroll_bar.h"
#include "platform/error.h"
#include "platform/glyph_text.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using namespace controls_test;
using platform::ControlCore;

namespace {

class ControlScrollBar : public ::testing::Test {
protected:
    void SetUp() override {
        bar = new platform::ScrollBar(&host.window);
        bar->setGeometry(8, 37, 174, 16);
        bar->setMax(1000);
        bar->setSmallStep(20);
        bar->setLargeStep(40);
        // The handlers are set last, so nothing the setup does is recorded. They read the position
        // back from the bar, so a recorded value also shows that the new position was in place
        // before the handler ran.
        bar->setOnScroll([this](ControlCore&) { scrolls.push_back(bar->position()); });
        bar->setOnChange([this](ControlCore&) { changes.push_back(bar->position()); });
    }
    // Fills a style option from the bar's current range, value and steps and asks the style where
    // the part lies. The point is in the bar's own coordinates, which is what clickAt expects, and
    // it holds for the current position, since the slider moves with it.
    QPoint partCentre(QStyle::SubControl part) {
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = bar->orientation();
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
    }

    Host host{QSize(200, 100)};
    platform::ScrollBar* bar = nullptr;
    std::vector<int> scrolls, changes;
};

TEST_F(ControlScrollBar, APositionFromCodeChangesButDoesNotScroll) {
    bar->setPosition(300);
    EXPECT_TRUE(scrolls.empty());
    EXPECT_EQ(changes, (std::vector<int>{300}));
    bar->setMax(200);  // clamps the position: a change
    EXPECT_EQ(bar->position(), 200);
    EXPECT_EQ(changes.back(), 200);
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(ControlScrollBar, UserScrollsRunOnScrollWithTheNewPosition) {
    bar->setPosition(500);
    // Setting 500 from code was recorded as a change but not as a scroll, so this one list needs
    // emptying before the click. The arrow then adds the small step: 500 + 20 = 520.
    changes.clear();
    clickAt(bar, partCentre(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(scrolls, (std::vector<int>{520}));
    EXPECT_EQ(changes, (std::vector<int>{520}));

    // A click in the track moves by the large step, not by a page.
    scrolls.clear();
    // With a width of 174 this is x = 149, to the right of a slider that stands near the middle
    // and short of the arrow at the end. The large step gives 520 + 40 = 560.
    clickAt(bar, QPoint(bar->width() - 25, bar->height() / 2));
    EXPECT_EQ(scrolls, (std::vector<int>{560}));
    EXPECT_EQ(bar->position(), 560);

    scrolls.clear();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(scrolls, (std::vector<int>{bar->position()}));
    // The left arrow key takes one small step back, 560 - 20.
    EXPECT_EQ(bar->position(), 540);
}

class ControlMemo : public ::testing::Test {
protected:
    void SetUp() override {
        memo = new platform::Memo(&host.window);
        memo->setFont("DejaVu Sans Mono", 12);
        // The font has a fixed pitch, so the width of one glyph serves for all. It is measured on
        // the character that stands for the byte 'a' on screen, not on the plain letter.
        advance = QFontMetrics(memo->font()).horizontalAdvance(platform::glyphChar('a'));
    }
    Host host{QSize(400, 200)};
    platform::Memo* memo = nullptr;
    int advance = 0;
};

TEST_F(ControlMemo, TheTextIsCutAtCrLfAndTheFinalBreakOpensNoLine) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // The final CR LF ends the last line; a blank line before it is a line
    // of the text, so a text that ends in a blank line keeps it.
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"A\r\nB", {"A", "B"}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\r\nB\r\n\r\n", {"A", "B", ""}},
        {"one\r\ntwo\r\n\r\nthree\r\n", {"one", "two", "", "three"}},
        // A lone LF is a glyph of the line, not a break.
        {"a\nb", {"a\nb"}},
    };
    // The lines are short enough that wrapping must not cut them further, so both modes have to
    // give the same result.
    for (bool wrap : {false, true}) {
        memo->setWordWrap(wrap);
        for (const Case& c : cases) {
            memo->setText(c.text);
            EXPECT_EQ(memo->lines(), c.lines) << "wrap " << wrap << ": " << testing::PrintToString(c.text);
            EXPECT_EQ(memo->lineCount(), int(c.lines.size()));
        }
    }
    memo->setText("one\r\ntwo\r\n\r\nthree\r\n");
    // The text read back has no final CR LF, even though one was set, and the blank line in the
    // middle is kept. Line numbers start at 0, so 3 is the last of the four lines and 4 is out of
    // range.
    EXPECT_EQ(memo->text(), "one\r\ntwo\r\n\r\nthree");
    EXPECT_EQ(memo->line(3), "three");
    EXPECT_THROW(memo->line(4), platform::Error);
}

// The screens keep their line stores as memos out of the window's sight.
// One that comes into sight shows what it holds as one in sight all along
// does: moved itself, carried by a panel that moves, or given a new text
// while away.
TEST_F(ControlMemo, AMemoOutOfSightShowsItsTextWhenItComesIntoSight) {
    const QRect place(10, 10, 200, 60);
    memo->setGeometry(place);
    memo->setText("ab\r\ncd");
    QCoreApplication::processEvents();
    // The reference picture comes from a memo that was in sight when it got its text. The three
    // cases below must equal it pixel for pixel, so they use the same font and size.
    const QImage expected = grabRgb(memo);
    memo->hide();
    // The caller decides whether the memo is out of sight, by the point or by the parent. Events
    // are processed before returning, so the memo has settled in that place before the test moves
    // it.
    auto outOfSight = [&](QWidget* parent, QPoint at, std::string_view text) {
        auto* m = new platform::Memo(parent);
        m->setFont("DejaVu Sans Mono", 12);
        m->setGeometry(QRect(at, place.size()));
        m->setText(text);
        QCoreApplication::processEvents();
        return m;
    };

    platform::Memo* moved = outOfSight(&host.window, {10, 1000}, "ab\r\ncd");
    moved->move(place.topLeft());
    QCoreApplication::processEvents();
    EXPECT_EQ(grabRgb(moved), expected);
    delete moved;

    auto* panel = new QWidget(&host.window);
    panel->setGeometry(0, 500, 400, 100);
    panel->show();
    // The memo sits at its final place inside the panel, and the panel lies at y = 500 of a window
    // 200 high. Only the panel moves, so the memo's own geometry stays the same when it comes into
    // sight.
    platform::Memo* carried = outOfSight(panel, place.topLeft(), "ab\r\ncd");
    panel->move(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(grabRgb(carried), expected);
    delete panel;

    // This one starts in sight with another text. The new text arrives while it is at y = 1000,
    // and events are processed there, so stale "zz" pixels would show up in the comparison.
    platform::Memo* renewed = outOfSight(&host.window, place.topLeft(), "zz");
    renewed->move(10, 1000);
    renewed->setText("ab\r\ncd");
    QCoreApplication::processEvents();
    renewed->move(place.topLeft());
    QCoreApplication::processEvents();
    EXPECT_EQ(grabRgb(renewed), expected);
    EXPECT_EQ(renewed->document()->toPlainText(), platform::glyphsToQString("ab") + "\n" + platform::glyphsToQString("cd"));
}

TEST_F(ControlMemo, WordWrapBreaksAfterTheLastSpaceThatFitsOrInsideALongWord) {
    ASSERT_GT(advance, 0);
    // Room for 8 glyphs inside the borders and the vertical scroll bar.
    memo->setScrollBars(platform::Memo::ScrollBars::Vertical);
    // The borders count on both sides and the scroll bar once, which leaves exactly 8 advances for
    // the text.
    memo->resize(8 * advance + 2 * platform::Memo::kBorderWidth + platform::Memo::kScrollBarWidth, 60);
    EXPECT_EQ(memo->textWidth(), 8 * advance);
    memo->setText("aaa bbb cc\r\naaaaaaaaaaaa\r\naaaaaaaa\r\nabcdefgh ij");
    // "aaa bbb cc" breaks after its second space, at 8 glyphs. Twelve letters without a space are
    // cut into 8 and 4, and exactly 8 stay whole. In "abcdefgh ij" the letters fill the row and
    // the space after them stays on that row as a ninth byte instead of opening the next one.
    EXPECT_EQ(memo->lines(), (std::vector<std::string>{"aaa bbb ", "cc", "aaaaaaaa", "aaaa", "aaaaaaaa",
                                                        "abcdefgh ", "ij"}));
    // Without the scroll bar the same width holds two more glyphs.
    memo->setScrollBars(platform::Memo::ScrollBars::None);
    memo->resize(10 * advance + 2 * platform::Memo::kBorderWidth, 60);
    EXPECT_EQ(memo->line(0), "aaa bbb cc");
    memo->setWordWrap(false);
    // Without wrapping, line numbers follow the breaks of the text alone, so the 12 glyphs stay
    // together although the width holds 10.
    EXPECT_EQ(memo->line(1), "aaaaaaaaaaaa");
}

TEST_F(ControlMemo, CaretAndSelectionCountBytesWithTwoForALineBreak) {
    memo->setWordWrap(false);
    memo->setText("abc\r\ndef");
    memo->setSelStart(6);  // between d and e
    EXPECT_EQ(memo->selStart(), 6);
    // "abc" takes bytes 0 to 2, CR LF takes 3 and 4, and d is byte 5, so the caret after d is at
    // 6. The Qt document counts a line break as one position, which gives 5.
    EXPECT_EQ(memo->textCursor().position(), 5);
    memo->setSelLength(2);
    EXPECT_EQ(memo->selLength(), 2);
    EXPECT_EQ(memo->textCursor().selectedText(), platform::glyphsToQString("ef"));
}

TEST_F(ControlMemo, TypedKeysBecomeGlyphBytesAndHandlersCanCancelThem) {
    memo->setWordWrap(false);
    memo->setFocus();
    std::vector<int> downs;
    std::vector<char32_t> presses;
    memo->setOnKeyDown([&](ControlCore&, platform::KeyInfo& k) {
        downs.push_back(k.key);
        if (k.key == Qt::Key_End) k.cancel = true;
    });
    // The handler gets the character by reference before it is typed. Cancelling drops the x and
    // changing ch replaces the q, so "axq" becomes "aQ". The record is made first and therefore
    // holds the original characters.
    memo->setOnKeyPress([&](ControlCore&, platform::CharInfo& c) {
        presses.push_back(c.ch);
        if (c.ch == 'x') c.cancel = true;
        if (c.ch == 'q') c.ch = 'Q';
    });
    QTest::keyClicks(memo, "axq");
    EXPECT_EQ(memo->text(), "aQ");
    EXPECT_EQ(memo->document()->toPlainText(), platform::glyphsToQString("aQ"));
    EXPECT_EQ(presses, (std::vector<char32_t>{'a', 'x', 'q'}));

    // End cancelled: the caret stays; Home acts.
    memo->setSelStart(1);
    QTest::keyClick(memo, Qt::Key_End);
    EXPECT_EQ(memo->selStart(), 1);
    QTest::keyClick(memo, Qt::Key_Home);
    EXPECT_EQ(memo->selStart(), 0);

    // Backspace types character 8; Delete types none.
    presses.clear();
    memo->setSelStart(2);
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(memo->text(), "a");
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    // The event carries the text 0x7f on purpose. The list must still hold just the 8 from
    // Backspace, so Delete's text does not reach the key press handler.
    QCoreApplication::sendEvent(memo, &del);
    EXPECT_EQ(presses, (std::vector<char32_t>{8}));

    // A character beyond the glyph range is reported but not typed.
    QKeyEvent alef(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0627)));
    QCoreApplication::sendEvent(memo, &alef);
    EXPECT_EQ(presses.back(), char32_t(0x0627));
    EXPECT_EQ(memo->text(), "a");
}

TEST_F(ControlMemo, AKeyCancelledOnKeyDownStillTypesItsCharacter) {
    memo->setFocus();
    // Key down and key press are separate stages. Cancelling the first stops what the key itself
    // does, as with Backspace below, but a letter is typed in the second and still arrives.
    memo->setOnKeyDown([](ControlCore&, platform::KeyInfo& k) { k.cancel = true; });
    QTest::keyClicks(memo, "ab");
    EXPECT_EQ(memo->text(), "ab");
    QTest::keyClick(memo, Qt::Key_Backspace);  // its action is the key's: cancelled
    EXPECT_EQ(memo->text(), "ab");
}

TEST(ControlList, ItemsAreGlyphBytesAndOwnerDrawnItemsHaveTheFixedHeight) {
    Host host(QSize(300, 200));
    auto* list = new platform::ListBox(&host.window);
    list->setGeometry(10, 10, 200, 100);
    list->setItems({"one", "two"});
    list->addItem("\xC3");
    list->insertItem(0, "zero");
    EXPECT_EQ(list->items(), (std::vector<std::string>{"zero", "one", "two", "\xC3"}));
    EXPECT_EQ(list->item(3), "\xC3");
    // The qualified call reaches Qt's own item, since the list box has an item() that returns the
    // bytes. The stored text is the glyph form of the byte, not the result of decoding it as
    // UTF-8.
    EXPECT_EQ(list->QListWidget::item(3)->text(), platform::glyphsToQString("\xC3"));
    EXPECT_THROW(list->item(4), platform::Error);
    EXPECT_THROW(list->deleteItem(-1), platform::Error);
    list->deleteItem(0);
    EXPECT_EQ(list->count(), 3);

    std::vector<std::pair<int, QRect>> drawn;
    list->setItemHeight(27);
    list->setOwnerDraw(true);
    list->setOnDrawItem([&](platform::ListBox&, QPainter&, int index, const QRect& r, bool) {
        drawn.emplace_back(index, r);
    });
    list->setItemIndex(1);
    EXPECT_EQ(list->itemIndex(), 1);
    (void)list->grab();
    // Grabbing the list paints it, which runs the draw handler. A row may be painted more than
    // once, so the count is a lower bound. The three rows need 81 pixels and fit in the height of
    // 100.
    ASSERT_GE(drawn.size(), 3u);
    for (const auto& [index, r] : drawn) {
        EXPECT_EQ(r.height(), 27);
        EXPECT_EQ(r.top(), 27 * index);
    }

    // A click selects the item under it, then the click handler sees it.
    int clickedIndex = -2;
    list->setOnClick([&](ControlCore&) { clickedIndex = list->itemIndex(); });
    // y = 59 lies in row 2, which covers 54 to 80. The viewport is the target because row
    // positions are counted from its top.
    clickAt(list->viewport(), QPoint(20, 27 * 2 + 5));
    EXPECT_EQ(clickedIndex, 2);
}

TEST(ControlCombo, PickingAnItemClicksAndChangesButSettingItDoesNot) {
    Host host;
    auto* combo = new platform::ComboBox(&host.window);
    combo->setItems({"1", "2", "3"});
    int changes = 0;
    combo->setOnChange([&](ControlCore&) { ++changes; });
    combo->setItemIndex(2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo->text(), "3");
    combo->setFocus();
    // Up moves from index 2 to 1 as a user would, and this gives the single change counted. The
    // earlier call that set index 2 left the counter at 0.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->itemIndex(), 1);
    EXPECT_EQ(changes, 1);
}

}  // namespace
