// The hover highlight: a lit button shows exactly its part of the highlight
// picture; moving to another button moves the light; the background puts it
// out.
#include "effects/highlight.h"

#include "effects_fixture.h"

namespace {

using effectstest::EffectsFixture;

class HighlightTest : public EffectsFixture {
protected:
    QImage underButton(const platform::Picture* b) const {
        return highlightPicture->picture().copy(b->geometry().translated(-highlightPicture->pos()));
    }
    QImage seenAt(const QRect& r) { return ui::grab(screen.get()).copy(r).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(HighlightTest, MovesFromButtonToButtonWithoutCrossingTheBackground) {
    effects::HoverHighlight hover(highlightPicture);
    hover.highlight(button1);
    EXPECT_EQ(hover.current(), button1);
    EXPECT_EQ(button1->picture(), underButton(button1));
    EXPECT_FALSE(button2->hasPicture());

    hover.highlight(button2);
    EXPECT_EQ(hover.current(), button2);
    EXPECT_FALSE(button1->hasPicture()) << "the first button is put out";
    EXPECT_EQ(button2->picture(), underButton(button2));
    // On screen: the background under the first button again, the lit look
    // under the second.
    EXPECT_EQ(seenAt(button1->geometry()), background->picture().copy(button1->geometry()));
    EXPECT_EQ(seenAt(button2->geometry()), underButton(button2));
}

TEST_F(HighlightTest, TheLitButtonAgainChangesNothing) {
    effects::HoverHighlight hover(highlightPicture);
    hover.highlight(button1);
    // Mark the lit picture: lighting the same button again must not copy anew.
    button1->canvas().setPixel(0, 0, qRgb(1, 2, 3));
    button1->pictureChanged();
    hover.highlight(button1);
    EXPECT_EQ(button1->picture().pixel(0, 0), qRgb(1, 2, 3));
}

TEST_F(HighlightTest, TheBackgroundPutsTheLightOut) {
    effects::HoverHighlight hover(highlightPicture);
    hover.clear();  // nothing lit: nothing happens
    EXPECT_EQ(hover.current(), nullptr);
    hover.highlight(button2);
    hover.clear();
    EXPECT_EQ(hover.current(), nullptr);
    EXPECT_FALSE(button2->hasPicture());
    EXPECT_EQ(seenAt(button2->geometry()), background->picture().copy(button2->geometry()));
}

}  // namespace
