// Bitmap resources: DIBs of 1, 4, 8 and 24 bits with their colour tables.
#include "content/images.h"
#include "content/pictures.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "test_pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// The span only points into the string and copies nothing, so the string must outlive its use and
// must not be changed in size meanwhile.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// An image of at most 2^bits colours, laid out so that rows and columns all
// differ.
QImage palettedPicture(int width, int height, int bits) {
    // The cap at 8 keeps the shift in range for 24 bits, where the colours come straight from x
    // and y and this number has no effect on them.
    const int colours = 1 << std::min(bits, 8);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The factor 3 shifts each row against the one above. With 4 bits, row 0 starts at
            // colour 0 and row 1 at colour 3. Each i gives its own colour, since the green value
            // 255 - i is different for each, so the picture never needs more than the table can
            // hold.
            const int i = (x + 3 * y) % colours;
            image.setPixel(x, y, bits == 24 ? qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256)
                                            : qRgb(i * 37 % 256, 255 - i, i * 101 % 256));
        }
    return image;
}

// What an independent reader (Qt's BMP decoder) makes of our DIB once it
// has the file header a .bmp file carries.
QImage readAsBmpFile(const std::string& dib) {
    const std::uint32_t headerSize = 14;
    // The number of colours is stored low byte first. Two bytes are enough for tables of up to 256
    // entries, and the casts stop a byte above 127 from being sign-extended.
    const std::uint32_t colours = static_cast<std::uint8_t>(dib[32]) | (static_cast<std::uint8_t>(dib[33]) << 8);
    // Pixels follow the file header, the 40-byte DIB header and four bytes per colour: 14 + 40 + 4
    // * 2 = 62 for two colours, and 54 when the count is 0.
    const std::uint32_t pixelsAt = headerSize + 40 + 4 * colours;
    std::string file = "BM";
    auto put32 = [&](std::uint32_t v) {
        // Writes the low byte first, as the BMP format requires whatever the byte order of the
        // machine: 62 becomes 3E 00 00 00.
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The order is fixed by the format: total file size, a reserved zero, then the offset of the
    // pixels.
    put32(static_cast<std::uint32_t>(headerSize + dib.size()));
    put32(0);
    put32(pixelsAt);
    file += dib;
    return QImage::fromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size()), "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

// The parameters are bits per pixel, whether rows run top-down, and the width.
class Bitmap : public ::testing::TestWithParam<std::tuple<int, bool, int>> {};

TEST_P(Bitmap, DecodesWhatWasWrittenLikeAnIndependentReader) {
    const auto [bits, topDown, width] = GetParam();
    const QImage picture = palettedPicture(width, 5, bits);
    const std::string dib = discwrite::encodeDib(picture, bits, topDown);
    const QImage decoded = content::decodeDib(bytesOf(dib));
    // The first comparison would miss a mistake that encodeDib and decodeDib share, since it would
    // cancel out. The comparison with Qt's decoder below covers that for bottom-up bitmaps.
    EXPECT_EQ(contenttest::maxChannelDifference(decoded, picture), 0);
    if (!topDown) {  // Qt's reader takes bottom-up files only
        EXPECT_EQ(contenttest::maxChannelDifference(decoded, readAsBmpFile(dib)), 0);
    }
}

// The widths leave different amounts of padding at the end of a row. At 24 bits, width 1 takes 3
// bytes padded to 4, and width 33 takes 99 padded to 100; at 1 bit, width 33 takes 5 bytes padded
// to 8.
INSTANTIATE_TEST_SUITE_P(DepthsRowOrdersAndPadding, Bitmap,
                         ::testing::Combine(::testing::Values(1, 4, 8, 24), ::testing::Bool(),
                                            ::testing::Values(1, 3, 7, 33)));

// Written out by hand, so the bit order does not rest on our writer: 3 by 2,
// one bit per pixel, bottom-up, rows padded to four bytes.
TEST(BitmapBytes, HandWrittenMonochromeBitmap) {
    // The header starts as 40 zero bytes, and only the low byte of each number is set: header
    // size, width, height, planes, bits per pixel and colours used. A positive height means
    // bottom-up rows.
    std::string dib(40, '\0');
    dib[0] = 40;
    dib[4] = 3;
    dib[8] = 2;
    dib[12] = 1;
    dib[14] = 1;
    dib[32] = 2;
    // Table entries are blue, green, red and a spare byte, so 00 00 FF 00 is red. The explicit
    // length is needed because a string made from the bare literal would end at its first zero
    // byte.
    dib += std::string("\x00\x00\xFF\x00" "\xFF\xFF\xFF\x00", 8);  // red, white
    // The leftmost pixel is the highest bit: A0 is 1010 0000, so the row reads white, red, white.
    // It is stored first but is row 1 of the image.
    dib += std::string("\xA0\x00\x00\x00", 4);                     // bottom row: 1 0 1
    dib += std::string("\x40\x00\x00\x00", 4);                     // top row:    0 1 0
    const QImage image = content::decodeDib(bytesOf(dib));
    ASSERT_EQ(image.size(), QSize(3, 2));
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(0, 0), red);
    EXPECT_EQ(image.pixel(1, 0), white);
    EXPECT_EQ(image.pixel(2, 0), red);
    EXPECT_EQ(image.pixel(0, 1), white);
    EXPECT_EQ(image.pixel(1, 1), red);
}

TEST(BitmapBytes, DamagedOrUnsupportedBitmapsAreEmpty) {
    const std::string good = discwrite::encodeDib(palettedPicture(9, 4, 8), 8);
    // Works on a copy of the good bitmap and overwrites as many bytes as it is given, so the rest
    // keeps its offsets and each case has a single fault.
    auto patched = [&](std::size_t at, std::string bytes) {
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    // Rows of 9 pixels are padded to 12 bytes, so the byte missing from the cut last row is only
    // padding, and the bitmap is still refused. The patched numbers are stored low byte first: FF
    // FF 00 00 is 65535, far more than the data can supply.
    const struct {
        const char* what;
        std::string dib;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 40)},
        {"last row cut", good.substr(0, good.size() - 1)},
        {"16 bits", patched(14, std::string("\x10\x00", 2))},
        {"32 bits", patched(14, std::string("\x20\x00", 2))},
        {"run-length compressed", patched(16, std::string("\x01\x00\x00\x00", 4))},
        {"zero width", patched(4, std::string(4, '\0'))},
        {"huge", patched(4, std::string("\xFF\xFF\x00\x00", 4))},
        {"header size past the data", patched(0, std::string("\xFF\xFF\x00\x00", 4))},
        {"colour table past the data", patched(32, std::string("\xFF\xFF\x00\x00", 4))},
    };
    for (const auto& c : cases) EXPECT_TRUE(content::decodeDib(bytesOf(c.dib)).isNull()) << c.what;
}

TEST(BitmapBytes, IndicesPastAShortColourTableDrawBlack) {
    QImage two(4, 1, QImage::Format_RGB32);
    two.fill(qRgb(10, 20, 30));
    two.setPixel(3, 0, qRgb(200, 100, 0));
    std::string dib = discwrite::encodeDib(two, 8);  // a table of two entries
    // A row of four 8-bit pixels needs no padding, so the last four bytes are the whole row and
    // the first of them is pixel 0. With another width this offset would have to change.
    dib[dib.size() - 4] = 5;                          // pixel 0 -> entry 5
    const QImage image = content::decodeDib(bytesOf(dib));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(3, 0), qRgb(200, 100, 0));
}

TEST(BitmapBytes, WriterRefusesWhatTheDepthCannotHold) {
    // The 8 by 1 picture has 8 different colours, while one bit allows only two. The other two
    // calls fail for a depth the writer does not take and for an image without pixels.
    EXPECT_THROW(discwrite::encodeDib(palettedPicture(8, 1, 8), 1), std::invalid_argument);
    EXPECT_THROW(discwrite::encodeDib(palettedPicture(8, 1, 8), 16), std::invalid_argument);
    EXPECT_THROW(discwrite::encodeDib(QImage(), 24), std::invalid_argument);
}

TEST(BitmapResource, FramesByNameFromALoadedLibrary) {
    discwrite::PeResourceWriter writer;
    const QImage frame = palettedPicture(20, 10, 8);
    writer.addBitmap("ak1", discwrite::encodeDib(frame, 8));
    // This resource exists but cannot be decoded, unlike "ak3" below, which is never added. Both
    // have to give a null image, not an exception.
    writer.addBitmap("ak2", "not a bitmap");
    const auto library = content::ResourceLibrary::fromBytes(writer.build());
    // Stops the test if the library did not load, because the null-image checks further down would
    // then pass for the wrong reason.
    ASSERT_TRUE(library.isLoaded());
    EXPECT_EQ(contenttest::maxChannelDifference(content::resourceBitmap(library, "ak1"), frame), 0);
    // The name was stored in lower case, so this checks that the lookup ignores case.
    EXPECT_EQ(contenttest::maxChannelDifference(content::resourceBitmap(library, "AK1"), frame), 0);
    EXPECT_TRUE(content::resourceBitmap(library, "ak2").isNull());
    EXPECT_TRUE(content::resourceBitmap(library, "ak3").isNull());
    EXPECT_TRUE(content::resourceBitmap(content::ResourceLibrary(), "ak1").isNull());
}

}  // namespace
