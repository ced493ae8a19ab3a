/*
 * Checks how glyph bytes convert to characters and back, and how a label shows its caption,
 * surface and colour. The GlyphText tests call the conversion and width functions directly. The
 * label tests place a transparent label over a plain blue picture, so that a pixel of another
 * colour inside it must have been drawn by the label. Results are read from grabs of the whole
 * window, from the label's geometry or from its surface image.
 */
#include "controls_test_support.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/glyph_text.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace controls_test;
using platform::Label;

namespace {

// Each byte becomes 0xF000 plus its value, so 0x41 gives U+F041, while CR LF, a lone CR and a lone
// LF each become one line feed. The case with a zero byte passes its length, since a plain literal
// would end there.
TEST(GlyphText, BytesMapToThePrivateUsePlaneAndLineBreaksStay) {
    struct Case {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\x41\xC3", u"\uF041\uF0C3"},
        {std::string("\x00\xFF", 2), u"\uF000\uF0FF"},
        {"A\r\nB", u"\uF041\n\uF042"},
        {"A\rB\nC", u"\uF041\n\uF042\n\uF043"},
        {"\r\n\r\n", u"\n\n"},
        {"", u""},
    };
    for (const Case& c : cases) {
        const QString got = platform::glyphsToQString(c.bytes);
        EXPECT_EQ(got, QString::fromStdU16String(c.text)) << c.bytes;
    }
    // And back, as typed text returns: glyphs to their bytes, breaks to CR LF.
    EXPECT_EQ(platform::glyphsFromQString(u"\uF041\n\uF0C3"), "\x41\r\n\xC3");
    // An ordinary a passes through, U+0627 has no byte and is dropped, and U+F020 becomes a space
    // (0x20).
    EXPECT_EQ(platform::glyphsFromQString(u"a\u0627\uF020"), "a ");
}

TEST(GlyphText, AdvanceIsTheSumOfSingleCharacters) {
    const QFont f = platform::controlFont("DejaVu Sans", 20);
    const QFontMetrics fm(f);
    // Characters are measured one by one, so kerning between A and V must not narrow the result.
    EXPECT_EQ(platform::textAdvance(f, u"AVA"),
              fm.horizontalAdvance(QChar('A')) * 2 + fm.horizontalAdvance(QChar('V')));
    EXPECT_EQ(platform::glyphTextAdvance(f, "AB"),
              fm.horizontalAdvance(platform::glyphChar('A')) + fm.horizontalAdvance(platform::glyphChar('B')));
}

class ControlLabel : public ::testing::Test {
protected:
    void SetUp() override {
        background = new platform::Picture(&host.window);
        background->setGeometry(0, 0, 200, 150);
        background->setPicture(filled(QSize(200, 150), qRgb(0, 0, 200)));
        // Created after the background, so it lies above it.
        label = new Label(&host.window);
        label->setGeometry(40, 30, 100, 60);
        label->setTransparent(true);
    }

    // Columns of the grabbed label where the caption drew.
    std::pair<int, int> inkColumns() {
        const QImage shot = grabRgb(&host.window).copy(label->geometry());
        // Start values are crossed over, so a label without ink returns its width and -1.
        int left = shot.width(), right = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != qRgb(0, 0, 200)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, right};
    }

    Host host;
    platform::Picture* background = nullptr;
    Label* label = nullptr;
};

TEST_F(ControlLabel, TheSurfaceKeepsItsDrawingAndShowsNothingOutsideTheLabel) {
    QImage& s = label->surface();
    EXPECT_EQ(s.size(), QSize(100, 60));
    {
        // The scope ends the painter before the label draws on the same image.
        QPainter p(&s);
        // Reaches 20 pixels past the label's right and bottom edges.
        p.fillRect(QRect(60, 30, 60, 50), QColor(255, 255, 0));
    }
    // Starts 10 pixels outside the label, so only the 20 by 20 part from its top-left corner
    // lands.
    label->copyRect(QRect(-10, -10, 30, 30), filled(QSize(30, 30), qRgb(0, 255, 0)), QRect(0, 0, 30, 30));
    // Painting straight on the image doesn't notify the widget, so the update has to be asked for.
    label->updateSurface();
    host.window.repaint();

    const QImage shot = grabRgb(&host.window);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            QRgb want = qRgb(0, 0, 200);
            const QPoint in = QPoint(x, y) - QPoint(40, 30);
            // Anything beyond the label has to stay blue, even where the yellow and green
            // rectangles reach past its edges.
            if (QRect(0, 0, 100, 60).contains(in)) {
                if (QRect(60, 30, 60, 50).contains(in)) want = qRgb(255, 255, 0);
                if (QRect(-10, -10, 30, 30).contains(in)) want = qRgb(0, 255, 0);
            }
            ASSERT_EQ(shot.pixel(x, y), want) << x << "," << y;
        }

    // Resized, the drawing stays; cleared, it goes.
    label->resize(120, 70);
    EXPECT_EQ(label->surface().pixel(70, 40), qRgb(255, 255, 0));
    // The yellow fill reached over (110, 65) while the surface was 100 by 60; that part was cut
    // off, so the enlarged area is transparent.
    EXPECT_EQ(qAlpha(label->surface().pixel(110, 65)), 0);
    label->clearSurface();
    // Window pixel (45, 35) is (5, 5) in the label, green until the surface was cleared.
    EXPECT_EQ(grabRgb(&host.window).pixel(45, 35), qRgb(0, 0, 200));
}

TEST_F(ControlLabel, CaptionsAlignLeftRightAndCentre) {
    label->setFont("DejaVu Sans", 20);
    label->setFontColor(Qt::white);
    label->setCaption("Ab");
    const int w = label->textWidth("Ab");
    ASSERT_GT(w, 10);

    auto [l0, r0] = inkColumns();
    // The few pixels of tolerance here and below allow for the space a font leaves beside its
    // letters.
    EXPECT_LE(l0, 3);
    label->setAlignment(Qt::AlignRight);
    auto [l1, r1] = inkColumns();
    EXPECT_GE(r1, 100 - 4);
    EXPECT_GE(l1, 100 - w - 2);
    label->setAlignment(Qt::AlignHCenter);
    auto [l2, r2] = inkColumns();
    EXPECT_NEAR((l2 + r2) / 2.0, 50, 4);
}

TEST_F(ControlLabel, AnOpaqueLabelFillsItsColour) {
    label->setTransparent(false);
    label->setColor(QColor(10, 20, 30));
    EXPECT_EQ(grabRgb(&host.window).pixel(45, 35), qRgb(10, 20, 30));
}

TEST_F(ControlLabel, WordWrapBreaksAtGapsAndAutoSizeFitsTheText) {
    label->setFont("DejaVu Sans Mono", 20);
    const int cell = label->textWidth("a");
    // Seven cells hold "aaa bb" (six) but not the next word. The ten-letter word is wider than the
    // label and gets a line to itself instead of being split.
    label->resize(cell * 7, 60);
    label->setWordWrap(true);
    label->setCaption("aaa bb cccccccccc d");
    EXPECT_EQ(label->captionLines(), (std::vector<QString>{"aaa bb", "cccccccccc", "d"}));

    // Glyph gaps (byte 32) break too.
    label->setGlyphCaption("aaa bb c");
    const std::vector<QString> glyphLines = label->captionLines();
    ASSERT_EQ(glyphLines.size(), 2u);
    EXPECT_EQ(glyphLines[1], platform::glyphsToQString("c"));

    // A right-aligned label sized to its text keeps its right edge.
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignRight);
    label->setGeometry(40, 30, 100, 60);
    label->setCaption("abcd");
    label->setAutoSize(true);
    // QRect::right() is x + width - 1, here 40 + 100 - 1 = 139; the left edge moves instead.
    EXPECT_EQ(label->geometry().right(), 139);
    EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance("abcd"));
    EXPECT_EQ(label->height(), QFontMetrics(label->font()).height());
    // With auto size on, a new caption resizes the label at once, here to two lines.
    label->setCaption("a\nbcdef");
    EXPECT_EQ(label->height(), 2 * QFontMetrics(label->font()).height());
}

TEST_F(ControlLabel, GlyphCaptionsKeepTheirBytes) {
    label->setGlyphCaption("\x41\xC3");
    EXPECT_TRUE(label->hasGlyphCaption());
    EXPECT_EQ(label->glyphCaption(), "\x41\xC3");
    EXPECT_EQ(label->caption(), QString::fromStdU16String(u"\uF041\uF0C3"));
    // A plain caption replaces the glyph bytes, so the two kinds never coexist.
    label->setCaption("plain");
    EXPECT_FALSE(label->hasGlyphCaption());
    EXPECT_TRUE(label->glyphCaption().empty());
}

}  // namespace
