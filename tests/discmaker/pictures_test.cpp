// The disc maker's own picture and sound writers, checked against the
// program's readers.
#include "discmaker/cursor_file.h"
#include "discmaker/pictures.h"
#include "discmaker/sounds.h"

#include "platform/cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace {

TEST(DiscCursorFile, ReadsBackPixelForPixelWithItsHotspot) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Red follows x and green follows y, so a flipped or swapped axis would change the colours.
    // The largest values are 100 and 95, well within a channel.
    for (int y = 4; y < 20; ++y)
        for (int x = 3; x < 11; ++x) image.setPixel(x, y, qRgba(10 * x, 5 * y, 200, 255));
    const std::string file = discmaker::cursorFile(image, QPoint(5, 4));
    const auto cursor = platform::parseCursorFile(
        std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->hotspot, QPoint(5, 4));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want = image.pixel(x, y);
            const QRgb got = cursor->image.pixel(x, y);
            // Transparency is compared only as shown or not shown, and colour only where the pixel
            // shows. The mask leaves the alpha byte out of the comparison.
            ASSERT_EQ(qAlpha(got) > 0, qAlpha(want) > 0) << x << "," << y;
            if (qAlpha(want)) {
                ASSERT_EQ(got & 0xFFFFFF, want & 0xFFFFFF) << x << "," << y;
            }
        }
}

TEST(DiscCursorFile, RefusesWhatACursorCannotHold) {
    EXPECT_ANY_THROW(discmaker::cursorFile(QImage(32, 16, QImage::Format_ARGB32), QPoint(0, 0)));
    // Columns run from 0 to 31, so a hotspot at 32 lies just outside the picture.
    EXPECT_ANY_THROW(discmaker::cursorFile(QImage(32, 32, QImage::Format_ARGB32), QPoint(32, 0)));
}

// Mean difference of two pictures of one size, in levels of 255 a channel.
double distance(const QImage& a, const QImage& b) {
    // One common format makes the channel values comparable and leaves transparency out. Both
    // pictures must have the same size, as the loops take their bounds from the first.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Dividing by three channels for each pixel keeps the result between 0 and 255. A difference
    // of 30 in red alone, over the whole picture, gives 10.
    return sum / (3.0 * x.width() * x.height());
}

TEST(DiscPictures, StarCycleClosesOnItself) {
    // The star turns by one symmetry step a cycle, so the frame after the
    // last looks like the first (up to the smoothing of turned edges), while
    // neighbouring frames visibly move.
    const QImage first = discmaker::starFrame(1);
    ASSERT_EQ(first.size(), QSize(225, 225));
    const double wrap = distance(discmaker::starFrame(discmaker::kStarFrames + 1), first);
    const double step = distance(discmaker::starFrame(2), first);
    EXPECT_LT(wrap, 0.5);
    // Measured against the wrap, so the test adapts to the smoothing: a wrap of 0.4 asks for a
    // step above 1.6.
    EXPECT_GT(step, 4 * wrap);
}

TEST(DiscSounds, WaveFileHeaderMatchesItsSamples) {
    const auto samples = discmaker::synthesize(discmaker::soundEffectRecipe(411), 22050);
    const std::string wav = discmaker::wavFile(samples, 22050);
    // Each sample takes two bytes after the 44-byte header.
    ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
    // Reads four bytes, lowest first. The casts keep bytes from 0x80 up from being extended as
    // negative numbers.
    auto le32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at]) |
                                          static_cast<unsigned char>(wav[at + 1]) << 8 |
                                          static_cast<unsigned char>(wav[at + 2]) << 16 |
                                          static_cast<unsigned char>(wav[at + 3]) << 24);
    };
    // The RIFF size leaves out its own first eight bytes. For 100 samples the file has 244 bytes,
    // this field holds 236 and the data size at 40 holds 200.
    EXPECT_EQ(le32(4), wav.size() - 8);
    EXPECT_EQ(le32(24), 22050u);
    EXPECT_EQ(le32(40), samples.size() * 2);
    // A number without a recipe must throw.
    EXPECT_ANY_THROW(discmaker::soundEffectRecipe(2));
}

}  // namespace
