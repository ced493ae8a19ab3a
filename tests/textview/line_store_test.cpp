// The screens' hidden memos set up as their line stores.
#include "probe_font.h"

#include "textview/line_store.h"

#include "platform/controls/memo.h"

#include <gtest/gtest.h>

namespace {

class LineStore : public ::testing::Test {
protected:
    QWidget screen;
    platform::Memo* store = new platform::Memo(&screen);
};

TEST_F(LineStore, StoreTakesItsRowsSizeAndFontOutOfSight) {
    for (const char* name : {"form17", "form19", "form32"}) {
        const auto& params = textview::textWindowParams(name);
        textview::configureLineStore(*store, params);
        EXPECT_EQ(store->geometry(), QRect(QPoint(0, textview::kHiddenStoreTop), params.storeSize)) << name;
        EXPECT_EQ(store->font().pixelSize(), params.storeFont.pixelHeight) << name;
        const int scrollBar = params.storeScrollBar ? platform::Memo::kScrollBarWidth : 0;
        EXPECT_EQ(store->textWidth(), params.storeSize.width() - 4 - scrollBar) << name;
        EXPECT_TRUE(store->wordWrap());
    }
}

// form30's store is set in the 27-pixel body face, so a line wider than its
// inside (593 less borders and scroll bar) wraps there; the 11-pixel stores
// of the other screens keep every window line whole.
TEST_F(LineStore, LinesWrapOnlyWhereTheStoreIsNarrow) {
    const std::string wide(150, 'A');  // 600 pixels at 27, 4 a glyph
    textview::configureLineStore(*store, textview::textWindowParams("form30"));
    store->setFont(probe::font().family(), 27);
    store->setText(wide + "\r\n" + "AA");
    const int perLine = store->textWidth() / 4;
    ASSERT_EQ(store->lineCount(), 3);
    EXPECT_EQ(store->line(0), std::string(std::size_t(perLine), 'A'));
    EXPECT_EQ(store->line(1), std::string(std::size_t(150 - perLine), 'A'));

    textview::configureLineStore(*store, textview::textWindowParams("form17"));
    store->setFont(probe::font().family(), 11);
    store->setText(std::string(45, 'D') + "\r\n" + "AA");
    EXPECT_EQ(store->lineCount(), 2);
}

}  // namespace
