/*
 * Builds cursor files byte by byte in memory and checks how they are parsed, refused and put into
 * use. dib4 and png make the image data, cursorFile puts a header and directory in front, and
 * handCursor is the good file that the damage tests cut short or patch at fixed offsets. Changing
 * the layout written here therefore moves the offsets those tests use. The last fixture writes
 * such files under a temporary disc root and loads them by their disc names. The root and the
 * cursor table are global, so the fixture resets them around a test.
 */
#include "controls_test_support.h"

#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/files.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The low byte goes first, so 0x1234 is written as 34 12. put32 builds on this with the low half
// first.
void put16(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// The image of a 4-bit cursor: a white square with a black frame on a
// transparent ground, and one pixel that inverts the screen.
struct Art {
    int size;
    // For size 32 the square covers 4 to 27 in both directions, and the frame is its outermost
    // ring, at 4 and 27.
    bool opaque(int x, int y) const { return x >= 4 && y >= 4 && x < size - 4 && y < size - 4; }
    bool frame(int x, int y) const {
        return opaque(x, y) && (x == 4 || y == 4 || x == size - 5 || y == size - 5);
    }
};

// A DIB of 4 bits a pixel: palette 0 black, 1 white; mask 1 where transparent.
Bytes dib4(const Art& art) {
    Bytes b;
    const int n = art.size;
    put32(b, 40);
    put32(b, std::uint32_t(n));
    // The height is doubled because it counts the colour rows and the mask rows together: 64 for
    // an image of 32.
    put32(b, std::uint32_t(2 * n));
    put16(b, 1);
    put16(b, 4);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 16);
    put32(b, 0);
    for (int i = 0; i < 16; ++i) put32(b, i == 1 ? 0x00ffffffu : 0);
    // Rows are padded to a multiple of 4 bytes. A width of 16 needs 8 bytes of colour, and its
    // mask takes 4 although 2 would hold the bits.
    const int colorStride = ((n * 4 + 31) / 32) * 4;
    const int maskStride = ((n + 31) / 32) * 4;
    // Rows are stored bottom up, in the colour part and again in the mask, so both loops must run
    // the same way.
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(std::size_t(colorStride), 0);
        for (int x = 0; x < n; ++x) {
            int index = art.opaque(x, y) && !art.frame(x, y) ? 1 : 0;
            if (x == 0 && y == 0) index = 1;  // masked and coloured: inverts
            // Two pixels share a byte, and the one with even x takes the high half. Pixel 3 goes
            // into the low half of byte 1.
            row[std::size_t(x / 2)] |= std::uint8_t(index << (x % 2 ? 0 : 4));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(std::size_t(maskStride), 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < n; ++x)
            if (!art.opaque(x, y)) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

Bytes png(int n) {
    QImage img(n, n, QImage::Format_ARGB32);
    // The half-transparent blue lets a test see that the alpha of a PNG survives loading, which a
    // one-bit mask could not show.
    img.fill(qRgba(0, 0, 255, 128));
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return Bytes(data.begin(), data.end());
}

struct Image {
    int size;
    QPoint hotspot;
    Bytes data;
};

Bytes cursorFile(const std::vector<Image>& images) {
    Bytes b;
    put16(b, 0);
    put16(b, 2);
    put16(b, unsigned(images.size()));
    // The data starts after the 6-byte header and 16 bytes for each image: at 22 for one image, at
    // 38 for two.
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (const Image& im : images) {
        // A side of 256 does not fit in a byte and is stored as 0.
        b.push_back(std::uint8_t(im.size == 256 ? 0 : im.size));
        b.push_back(std::uint8_t(im.size == 256 ? 0 : im.size));
        b.push_back(0);
        b.push_back(0);
        put16(b, unsigned(im.hotspot.x()));
        put16(b, unsigned(im.hotspot.y()));
        put32(b, std::uint32_t(im.data.size()));
        put32(b, offset);
        // The offsets add up in list order, so the data must be appended below in that same order.
        offset += std::uint32_t(im.data.size());
    }
    for (const Image& im : images) b.insert(b.end(), im.data.begin(), im.data.end());
    return b;
}

// The two hotspot coordinates differ, so swapping x and y would be noticed.
Bytes handCursor() { return cursorFile({{32, QPoint(5, 7), dib4(Art{32})}}); }

TEST(CursorFile, ACursorWrittenHereLoadsWithItsHotspotAndMask) {
    const auto cur = platform::parseCursorFile(handCursor());
    ASSERT_TRUE(cur);
    // The size is 32 by 32, not the doubled height that the image header states.
    EXPECT_EQ(cur->image.size(), QSize(32, 32));
    EXPECT_EQ(cur->hotspot, QPoint(5, 7));
    EXPECT_EQ(cur->image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(cur->image.pixel(4, 12), qRgb(0, 0, 0));  // the frame
    EXPECT_EQ(qAlpha(cur->image.pixel(1, 1)), 0);
    EXPECT_EQ(cur->image.pixel(0, 0), qRgb(0, 0, 0));  // the inverting pixel shows black
}

TEST(CursorFile, ThePreferredImageIsThe32By32OneAndPngImagesLoadToo) {
    const Bytes file = cursorFile({{16, QPoint(1, 1), dib4(Art{16})}, {32, QPoint(9, 9), png(32)}});
    const auto cur = platform::parseCursorFile(file);
    ASSERT_TRUE(cur);
    EXPECT_EQ(cur->image.size(), QSize(32, 32));
    EXPECT_EQ(cur->hotspot, QPoint(9, 9));
    EXPECT_EQ(cur->image.pixel(3, 3), qRgba(0, 0, 255, 128));

    // When the preferred image is broken, another one serves.
    Bytes broken = png(32);
    // A PNG has 8 bytes of signature and then a first chunk of 25, so 30 bytes end inside that
    // chunk and the image cannot be decoded.
    broken.resize(30);
    const auto fallback = platform::parseCursorFile(cursorFile({{16, QPoint(1, 2), dib4(Art{16})},
                                                                {32, QPoint(9, 9), broken}}));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->image.size(), QSize(16, 16));
    // The hotspot must come from the image that is used, not from the preferred one that failed.
    EXPECT_EQ(fallback->hotspot, QPoint(1, 2));
}

TEST(CursorFile, DamagedFilesGiveNothing) {
    const Bytes good = handCursor();
    // Every truncation.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(n));
        EXPECT_FALSE(platform::parseCursorFile(cut)) << "truncated to " << n;
    }
    EXPECT_FALSE(platform::parseCursorFile(Bytes(good.size(), 0)));

    // Overwrites bytes in a copy of the good file and parses that copy, so the cases do not affect
    // one another. Bytes 0 to 5 are the file header, 6 to 21 the one directory entry, and the
    // image header starts at 22. The patch must lie within the file.
    auto patched = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + std::ptrdiff_t(at));
        return platform::parseCursorFile(b);
    };
    EXPECT_FALSE(patched(4, {0xff, 0xff}));              // 65535 images in a small file
    EXPECT_FALSE(patched(2, {1, 0}));                    // an icon, not a cursor
    EXPECT_FALSE(patched(14, {0xff, 0xff, 0xff, 0x7f})); // image size past the end
    EXPECT_FALSE(patched(18, {0xf0, 0xff, 0xff, 0xff})); // image offset past the end
    EXPECT_FALSE(patched(22 + 4, {0x00, 0x00, 0x01, 0x00}));  // 65536 pixels wide
    // 0x41 is 65, which cannot be split into equal colour and mask halves.
    EXPECT_FALSE(patched(22 + 8, {0x41, 0, 0, 0}));            // odd double height
    EXPECT_FALSE(patched(22 + 14, {7, 0}));                    // 7 bits a pixel
    EXPECT_FALSE(patched(22 + 16, {1, 0, 0, 0}));              // compressed
    EXPECT_FALSE(patched(22 + 32, {0, 1, 0, 0}));              // 256 colours of 4 bits
    EXPECT_FALSE(patched(22, {0xff, 0xff, 0, 0}));             // header past the image

    // A hotspot outside the image is kept inside it.
    const auto clamped = patched(10, {200, 0, 3, 0});
    ASSERT_TRUE(clamped);
    // The x of 200 is pulled back to the last column, 31, while the 3 is in range and stays.
    EXPECT_EQ(clamped->hotspot, QPoint(31, 3));
}

class CursorTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The old root is saved before it is replaced, so that TearDown can restore it. Emptying
        // the table drops cursors that earlier tests loaded.
        oldRoot = platform::discRoot();
        platform::setDiscRoot(dir.path().toStdString());
        platform::resetCursorTable();
    }
    void TearDown() override {
        platform::resetCursorTable();
        platform::setDiscRoot(oldRoot);
    }
    void write(const std::string& rel, const Bytes& bytes) {
        const std::filesystem::path p = std::filesystem::path(dir.path().toStdString()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 std::streamsize(bytes.size()));
    }
    QTemporaryDir dir;
    std::filesystem::path oldRoot;
};

TEST_F(CursorTable, TheDiscCursorBecomesCursorTwoOfEveryControlThatUsesIt) {
    controls_test::Host host;
    auto* button = new platform::Picture(&host.window);
    // The number is given before any cursor is loaded for it. The control shows the arrow until
    // then and must change by itself when the load succeeds, with no further call on it.
    button->setCursorNumber(platform::kHandCursor);

    EXPECT_FALSE(platform::loadCursor(platform::kHandCursor, "data1\\data2.cur"));  // missing
    EXPECT_FALSE(platform::cursorIsSet(platform::kHandCursor));
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);

    // The file name on disk differs in case and separator from the name that is loaded, so this
    // also goes through the disc name lookup.
    write("DATA1/Data2.CUR", handCursor());
    ASSERT_TRUE(platform::loadCursor(platform::kHandCursor, "data1\\data2.cur"));
    EXPECT_EQ(platform::cursorFor(platform::kHandCursor).hotSpot(), QPoint(5, 7));
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(button->cursor().hotSpot(), QPoint(5, 7));

    // A damaged file later leaves the loaded cursor in place.
    write("data1/bad.cur", Bytes(100, 0));
    EXPECT_FALSE(platform::loadCursor(platform::kHandCursor, "data1\\bad.cur"));
    EXPECT_EQ(button->cursor().hotSpot(), QPoint(5, 7));

    // Controls made later show it too; an unset number shows the arrow.
    auto* later = new platform::Picture(&host.window);
    later->setCursorNumber(platform::kHandCursor);
    EXPECT_EQ(later->cursor().hotSpot(), QPoint(5, 7));
    later->setCursorNumber(1);
    EXPECT_EQ(later->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
