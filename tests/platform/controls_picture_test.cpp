/*
 * Checks copying between pictures, the placing of a picture in its control, transparency and drawn
 * shapes, mostly pixel by pixel. Copies are read back from the target image, while drawing is read
 * from a grab of the host window. One parameterised test repeats the same copy for four pairs of
 * source and target format. The transparency tests share a fixture with a button above a red
 * picture, so red inside the button means that the background shows through.
 */
#include "controls_test_support.h"

#include "platform/controls/canvas.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <gtest/gtest.h>

using namespace controls_test;
using platform::Picture;

namespace {

// A source of distinct pixels: every pixel its own colour, some half
// transparent, one run in the colour a transparent picture keys out.
QImage patternSource(QImage::Format f) {
    QImage img(16, 12, f);
    // The factors keep each channel below 256: x up to 15 gives red 225, y up to 11 gives green
    // 220, and alpha runs from 40 to 190 where the format has it.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 15, y * 20, (x * y) % 256, f == QImage::Format_RGB32 ? 255 : 40 + x * 10));
    // Part of this run (x from 2 to 4) lies in the rectangle copied below and must arrive like any
    // other colour.
    for (int x = 0; x < 5; ++x) img.setPixel(x, 3, qRgb(255, 0, 255));
    return img;
}

QRgb expectedCopy(QRgb src, QImage::Format destFormat) {
    // No blending takes place: a target with alpha gets the source value unchanged, and one
    // without keeps the colour and has its top byte set. For example, 0x3c1e1402 from (2, 1)
    // becomes 0xff1e1402.
    return destFormat == QImage::Format_RGB32 ? (src | 0xff000000u) : src;
}

struct CopyCase {
    const char* name;
    QImage::Format source;
    QImage::Format dest;
};

// GoogleTest finds this by its name and signature and prints the case name instead of raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class ControlPictureCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ControlPictureCopy, SourceCopyLandsExactlyThosePixelsAndNothingElse) {
    const CopyCase c = GetParam();
    const QImage source = patternSource(c.source);
    Picture pic;
    pic.resize(40, 30);
    pic.setPicture(filled(QSize(40, 30), qRgba(1, 2, 3, 255), c.dest));
    // The test means nothing if setPicture converts the image, so the format is checked first.
    ASSERT_EQ(pic.picture().format(), c.dest);

    const QRect from(2, 1, 9, 7);
    const QRect to(20, 15, 9, 7);
    pic.copyRect(to, source, from);

    const QImage& out = pic.picture();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Reads the stored 32 bits, because QImage::pixel() reports full alpha for RGB32 and
            // would hide a wrong top byte. Both target formats use four bytes a pixel, which the
            // cast relies on.
            const QRgb got = reinterpret_cast<const QRgb*>(out.constScanLine(y))[x];
            QRgb want = qRgba(1, 2, 3, 255);
            if (to.contains(x, y)) {
                // Shifts a target point back into the source: (20, 15) maps to (2, 1).
                const QPoint s = QPoint(x, y) - to.topLeft() + from.topLeft();
                want = expectedCopy(source.pixel(s), c.dest);
            }
            ASSERT_EQ(got, want) << c.name << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ControlPictureCopy,
    ::testing::Values(CopyCase{"rgb onto rgb", QImage::Format_RGB32, QImage::Format_RGB32},
                      CopyCase{"alpha onto alpha", QImage::Format_ARGB32, QImage::Format_ARGB32},
                      CopyCase{"alpha onto rgb keeps colour", QImage::Format_ARGB32, QImage::Format_RGB32},
                      CopyCase{"rgb onto alpha", QImage::Format_RGB32, QImage::Format_ARGB32}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "rgb onto rgb" becomes
        // "rgb_onto_rgb". The cast is needed because std::isalnum is undefined for negative
        // values.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ControlPicture, CopyOntoAControlWithoutPictureGivesItAWhitePictureOfItsSize) {
    Picture pic;
    pic.resize(10, 8);
    ASSERT_FALSE(pic.hasPicture());
    // Covers 2 to 4 on both axes, so (3, 3) has the copied colour and both corners stay white.
    pic.copyRect(QRect(2, 2, 3, 3), filled(QSize(3, 3), qRgb(10, 20, 30)), QRect(0, 0, 3, 3));
    ASSERT_TRUE(pic.hasPicture());
    EXPECT_EQ(pic.picture().size(), QSize(10, 8));
    EXPECT_EQ(pic.picture().pixel(3, 3), qRgb(10, 20, 30));
    EXPECT_EQ(pic.picture().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(pic.picture().pixel(9, 7), qRgb(255, 255, 255));
}

TEST(ControlPicture, CopiesAreClippedToBothPicturesAndStretchToOtherSizes) {
    QImage dest = filled(QSize(6, 6), qRgb(0, 0, 0));
    QImage src(2, 2, QImage::Format_RGB32);
    // Red values 1 to 4 number the source pixels, so a target pixel tells where it came from.
    src.setPixel(0, 0, qRgb(1, 0, 0));
    src.setPixel(1, 0, qRgb(2, 0, 0));
    src.setPixel(0, 1, qRgb(3, 0, 0));
    src.setPixel(1, 1, qRgb(4, 0, 0));

    // Twice the size: each source pixel becomes a 2 by 2 block.
    EXPECT_EQ(platform::copyRect(dest, QRect(0, 0, 4, 4), src, QRect(0, 0, 2, 2)), QRect(0, 0, 4, 4));
    // Halving the target position gives the source pixel: (2, 1) reads (1, 0), which is 2, and (1,
    // 3) reads (0, 1), which is 3.
    EXPECT_EQ(dest.pixel(1, 1), qRgb(1, 0, 0));
    EXPECT_EQ(dest.pixel(2, 1), qRgb(2, 0, 0));
    EXPECT_EQ(dest.pixel(1, 3), qRgb(3, 0, 0));
    EXPECT_EQ(dest.pixel(3, 3), qRgb(4, 0, 0));

    // A source rectangle reaching past the source: only what exists is copied.
    dest.fill(qRgb(0, 0, 0));
    // Of the 3 by 3 source rectangle only (1, 1) exists, so the target shrinks to one pixel. The
    // returned rectangle is the area really written.
    EXPECT_EQ(platform::copyRect(dest, QRect(4, 4, 3, 3), src, QRect(1, 1, 3, 3)), QRect(4, 4, 1, 1));
    EXPECT_EQ(dest.pixel(4, 4), qRgb(4, 0, 0));
    EXPECT_EQ(dest.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(dest.pixel(5, 4), qRgb(0, 0, 0));

    // Nothing at all for empty rectangles (a banner strip of slice width 0).
    EXPECT_TRUE(platform::copyRect(dest, QRect(0, 0, 0, 6), src, QRect(0, 0, 0, 2)).isEmpty());
}

TEST(ControlPicture, ACopyFromItselfReadsThePictureAsItWasBefore) {
    Picture pic;
    QImage img(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) img.setPixel(x, 0, qRgb(x, 0, 0));
    pic.setPicture(img);
    // Source and target overlap by two pixels. Copying in place from left to right would spread
    // the first value and give 0, 0, 0, 0 instead of 0, 0, 1, 2.
    pic.copyRect(QRect(1, 0, 3, 1), pic, QRect(0, 0, 3, 1));
    EXPECT_EQ(pic.picture().pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pic.picture().pixel(2, 0), qRgb(1, 0, 0));
    EXPECT_EQ(pic.picture().pixel(3, 0), qRgb(2, 0, 0));
}

TEST(ControlPicture, AutoSizeStretchAndCentrePlaceThePicture) {
    Picture pic;
    pic.setGeometry(0, 0, 50, 40);
    pic.setPicture(filled(QSize(10, 6), qRgb(9, 9, 9)));
    EXPECT_EQ(pic.pictureRect(), QRect(0, 0, 10, 6));
    pic.setCenter(true);
    // The margins are halved: (50 - 10) / 2 = 20 and (40 - 6) / 2 = 17.
    EXPECT_EQ(pic.pictureRect(), QRect(20, 17, 10, 6));
    pic.setStretch(true);
    // Stretching overrides centring, which is still on.
    EXPECT_EQ(pic.pictureRect(), QRect(0, 0, 50, 40));
    pic.setAutoSize(true);
    // Auto size fits the control to its picture, both when switched on and when a new picture is
    // set.
    EXPECT_EQ(pic.size(), QSize(10, 6));
    pic.setPicture(filled(QSize(30, 20), qRgb(9, 9, 9)));
    EXPECT_EQ(pic.size(), QSize(30, 20));
}

// Over a red background: a transparent picture without a picture, and one
// whose picture has its key colour (the bottom-left pixel's) in the middle.
class ControlPictureTransparency : public ::testing::Test {
protected:
    void SetUp() override {
        background = new Picture(&host.window);
        background->setGeometry(0, 0, 200, 150);
        background->setPicture(filled(QSize(200, 150), qRgb(200, 0, 0)));
        background->setOnClick([this](auto&) { ++backgroundClicks; });
        // Created after the background and so above it; both count clicks, which shows which one
        // took a press.
        button = new Picture(&host.window);
        button->setGeometry(50, 40, 30, 20);
        button->setTransparent(true);
        button->setOnClick([this](auto&) { ++buttonClicks; });
    }

    Host host;
    Picture* background = nullptr;
    Picture* button = nullptr;
    int backgroundClicks = 0;
    int buttonClicks = 0;
};

TEST_F(ControlPictureTransparency, WithoutAPictureItShowsWhatIsBehindYetTakesTheClick) {
    const QImage shot = grabRgb(&host.window);
    // Two opposite corners and a point near the middle of the button, which spans 50 to 79 by 40
    // to 59.
    for (QPoint p : {QPoint(50, 40), QPoint(65, 50), QPoint(79, 59)})
        EXPECT_EQ(shot.pixel(p), qRgb(200, 0, 0)) << p.x() << "," << p.y();

    clickAt(button, QPoint(15, 10));
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(backgroundClicks, 0);
    clickAt(background, QPoint(5, 5));
    EXPECT_EQ(backgroundClicks, 1);
}

TEST_F(ControlPictureTransparency, ThePictureLeavesOutTheColourOfItsBottomLeftPixel) {
    QImage face = filled(QSize(30, 20), qRgb(0, 0, 255));
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 20; ++x) face.setPixel(x, y, qRgb(0, 255, 0));
    // The bottom-left pixel of a 30 by 20 picture is (0, 19). Making it green keys out the green
    // block in the middle too.
    face.setPixel(0, 19, qRgb(0, 255, 0));  // the key colour
    button->setPicture(face);

    QImage shot = grabRgb(&host.window);
    // Less the button's origin (50, 40), the three points are (2, 2) in the blue, (15, 10) in the
    // green block and (0, 19), the key pixel itself.
    EXPECT_EQ(shot.pixel(52, 42), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(65, 50), qRgb(200, 0, 0));  // keyed out
    EXPECT_EQ(shot.pixel(50, 59), qRgb(200, 0, 0));

    // The same picture opaque shows every pixel.
    button->setTransparent(false);
    shot = grabRgb(&host.window);
    EXPECT_EQ(shot.pixel(65, 50), qRgb(0, 255, 0));

    // Cleared, the background shows again.
    button->clear();
    shot = grabRgb(&host.window);
    EXPECT_EQ(shot.pixel(52, 42), qRgb(200, 0, 0));
}

TEST_F(ControlPictureTransparency, AHighlightCopiedOntoATransparentButtonShows) {
    // The hover highlight: the part of a hidden picture under the button is
    // copied onto the button's own canvas.
    QImage highlight = filled(QSize(100, 100), qRgb(255, 255, 0));
    // The copy starts at (50 - 40, 40 - 11) = (10, 29) in the strip, so its bottom-left pixel is
    // (10, 29 + 19) = (10, 48). With yellow there, yellow would be the key colour and the
    // highlight would vanish.
    highlight.setPixel(10, 48, qRgb(1, 1, 1));  // lands on the button's bottom-left
    auto* strip = new Picture(&host.window);
    strip->setGeometry(40, 11, 100, 100);
    strip->setPicture(highlight);
    // Puts the strip beneath the background, which covers it, so yellow in the grab can come only
    // from the button.
    strip->sendToBack();
    button->copyRect(QRect(0, 0, 30, 20), *strip,
                     QRect(button->x() - strip->x(), button->y() - strip->y(), 30, 20));
    const QImage shot = grabRgb(&host.window);
    EXPECT_EQ(shot.pixel(60, 45), qRgb(255, 255, 0));
}

TEST(ControlShape, ARoundedRectangleHasPenBrushAndOpenCorners) {
    Host host;
    auto* shape = new platform::Shape(&host.window);
    shape->setGeometry(20, 20, 80, 40);
    shape->setPenColor(QColor(255, 0, 0));
    shape->setBrushColor(QColor(0, 255, 0));
    const QImage shot = grabRgb(&host.window);
    // The shape spans 20 to 99 by 20 to 59, so the edge points below are its outermost pixels: the
    // pen is drawn within the geometry.
    EXPECT_EQ(shot.pixel(60, 40), qRgb(0, 255, 0));  // inside
    EXPECT_EQ(shot.pixel(60, 20), qRgb(255, 0, 0));  // top edge
    EXPECT_EQ(shot.pixel(99, 40), qRgb(255, 0, 0));  // right edge
    EXPECT_EQ(shot.pixel(20, 20), qRgb(0, 0, 0));    // a rounded corner shows the window
    shape->setKind(platform::Shape::Kind::Rectangle);
    // The corner that was open a moment ago now belongs to the outline.
    EXPECT_EQ(grabRgb(&host.window).pixel(20, 20), qRgb(255, 0, 0));
    // An invalid QColor means no filling, so the black window shows inside the outline.
    shape->setBrushColor(QColor());  // clear
    EXPECT_EQ(grabRgb(&host.window).pixel(60, 40), qRgb(0, 0, 0));
}

}  // namespace
