// JPEG pictures from the resource libraries, bounded by their byte counts.
#include "content/images.h"
#include "content/pictures.h"
#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "platform/error.h"
#include "support/disc_fixture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using content::DecodeMode;

// Pictures go from a JPEG in a resource library to a QImage, with the number of bytes to decode
// taken from a string entry of the same number. The tests check how a prefix and number become the
// resource name, how the byte count limits what the decoder sees, and which error comes out when a
// step fails. Damaged or cut input is compared with a decode of the same whole JPEG, so the loss
// from encoding does not blur the result. The span made here only views the string, which has to
// outlive it.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct NameCase {
    const char* prefix;
    int number;
    const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.prefix << c.number; }

class ResourceName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResourceName, PrefixNumberCutToFive) {
    // With "l" the number is padded to three digits, with "ak" it is not, and the result is then
    // cut to five characters. So 6040 gives "ak6040", cut to "ak604", the same name as for 604.
    EXPECT_EQ(content::resourceName(GetParam().prefix, GetParam().number), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResourceName,
                         ::testing::Values(NameCase{"l", 7, "l007"}, NameCase{"l", 42, "l042"},
                                           NameCase{"l", 120, "l120"}, NameCase{"l", 1234, "l1234"},
                                           NameCase{"l", 123456, "l1234"}, NameCase{"ak", 1, "ak1"},
                                           NameCase{"ak", 604, "ak604"}, NameCase{"ak", 6040, "ak604"},
                                           NameCase{"ak", 0, "ak0"}));

class JpegPicture : public ::testing::Test {
protected:
    // Must stay declared before jpeg, which is encoded from it; members are initialised in the
    // order of declaration.
    const QImage page = contenttest::testPicture(64, 96);
    const std::string jpeg = discwrite::encodeJpeg(page, 95);

    // A library holding picture 7 under the puzzle's name with the given
    // resource bytes and byte-count entry.
    static content::ResourceLibrary library(const std::string& resource, const std::string& count) {
        discwrite::PeResourceWriter w;
        w.addResource("JPG", "l007", resource);
        w.addString(7, count);
        return content::ResourceLibrary::fromBytes(w.build());
    }
    // Takes the full route in memory: string 7 gives the count, resource l007 the bytes.
    QImage picture(const std::string& resource, const std::string& count) const {
        return content::libraryPicture(library(resource, count), "l", 7, DecodeMode::AsBitmap);
    }
    // Decodes the complete JPEG directly, without a library or a count, as the reference for exact
    // comparison.
    QImage exact() const { return content::decodeJpeg(bytesOf(jpeg)); }
};

TEST_F(JpegPicture, PagesFromALibraryFileInBothModes) {
    testsupport::DiscFixture disc;
    discwrite::PeResourceWriter w;
    w.addResource("JPG", "ak604", jpeg);
    w.addString(604, std::to_string(jpeg.size()));
    w.addResource("JPG", "ak1", discwrite::encodeJpeg(contenttest::testPicture(8, 8, 3)));
    disc.writeLibrary("data1\\data002.dat", w);
    for (DecodeMode mode : {DecodeMode::AsBitmap, DecodeMode::ByFileType}) {
        const QImage image = content::resourcePicture("data1\\data002.dat", "ak", 604, mode);
        ASSERT_EQ(image.size(), page.size());
        // JPEG is lossy, so the decoded page may differ from the drawn one by up to 12 of 255 in a
        // channel.
        EXPECT_LE(contenttest::maxChannelDifference(image, page), 12);
    }
    // ak1 has no byte count: nothing to go by.
    EXPECT_THROW(content::resourcePicture("data1\\data002.dat", "ak", 1, DecodeMode::AsBitmap), platform::Error);
    // No temporary file is left anywhere on the disc.
    std::size_t files = 0;
    // Adds one for each regular file; the single file expected is data002.dat itself.
    for (const auto& e : std::filesystem::recursive_directory_iterator(disc.root())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(JpegPicture, ByteCountBoundsTheDecoderInput) {
    const std::string n = std::to_string(jpeg.size());
    // Further down half is also padded with zeros to ten characters and followed by a 9. For a
    // JPEG of 1234 bytes that is "00000006179", which has to count as 617 and not 6179.
    const std::string half = std::to_string(jpeg.size() / 2);
    EXPECT_EQ(contenttest::maxChannelDifference(picture(jpeg, n), exact()), 0);
    // Bytes past the count never reach the decoder: here they would replace
    // the rest of the picture with a damaged copy.
    EXPECT_EQ(contenttest::maxChannelDifference(picture(jpeg + std::string(5000, '\x55'), n), exact()), 0);
    // A shorter count decodes a shorter file: the top survives, the bottom
    // is gone.
    const QImage cut = picture(jpeg, half);
    // The size comes from the header at the front of the file, so even the cut JPEG gives a
    // picture of full size.
    ASSERT_EQ(cut.size(), page.size());
    // The first 8 rows were decoded before the data ran out and must match exactly; in the last 16
    // rows some channel must be off by more than 40.
    EXPECT_EQ(contenttest::maxChannelDifference(cut.copy(0, 0, 64, 8), exact().copy(0, 0, 64, 8)), 0);
    EXPECT_GT(contenttest::maxChannelDifference(cut.copy(0, 80, 64, 16), exact().copy(0, 80, 64, 16)), 40);
    // A count past the resource is cut to the resource.
    EXPECT_EQ(contenttest::maxChannelDifference(picture(jpeg, std::to_string(jpeg.size() + 10000)), exact()), 0);
    // Ten characters are read: an eleventh digit is not part of the count.
    EXPECT_EQ(contenttest::maxChannelDifference(
                  picture(jpeg, std::string(10 - half.size(), '0') + half + "9"), cut), 0);
}

TEST_F(JpegPicture, WhatCannotBeCountedOrDecodedIsReported) {
    // Runs one case and returns its message with the error kind in front. Only platform::Error is
    // caught, so an exception of another type escapes and fails the test.
    auto messageOf = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const platform::Error& e) {
            return std::string(e.kind() == platform::ErrorKind::Conversion ? "conversion: " : "other: ") + e.what();
        }
        // Matches none of the expected messages, so a case that does not throw fails too.
        return "no error";
    };
    const std::string n = std::to_string(jpeg.size());
    // Shared by the cases where the entry is empty or the string, the resource or the whole
    // library is missing: all of them end up as an empty count.
    const std::string noCount = "conversion: '' is not a valid integer value";
    // Text that is no number gives a conversion error, while zero and negative counts are valid
    // numbers and fail later as JPEG errors. "9999999999" has just the ten characters that are
    // read but does not fit a 32-bit integer.
    const struct {
        const char* what;
        std::function<void()> run;
        std::string expected;
    } cases[] = {
        {"count not a number", [&] { picture(jpeg, "12x"); }, "conversion: '12x' is not a valid integer value"},
        {"count empty", [&] { picture(jpeg, ""); }, noCount},
        {"count with a space", [&] { picture(jpeg, " 12"); }, "conversion: ' 12' is not a valid integer value"},
        {"count too large for a number", [&] { picture(jpeg, "9999999999"); },
         "conversion: '9999999999' is not a valid integer value"},
        {"string entry missing",
         [&] { content::libraryPicture(library(jpeg, n), "l", 8, DecodeMode::AsBitmap); }, noCount},
        {"resource missing",
         [&] {
             discwrite::PeResourceWriter w;
             // The count itself is present and valid here, yet with l007 absent the message is
             // still the one for an empty count.
             w.addString(7, n);
             content::libraryPicture(content::ResourceLibrary::fromBytes(w.build()), "l", 7, DecodeMode::AsBitmap);
         },
         noCount},
        {"library missing",
         [&] {
             testsupport::DiscFixture disc;
             content::resourcePicture("data1\\data004.dat", "l", 7, DecodeMode::AsBitmap);
         },
         noCount},
        {"count zero", [&] { picture(jpeg, "0"); }, "other: JPEG error"},
        {"count negative", [&] { picture(jpeg, "-5"); }, "other: JPEG error"},
        {"not a JPEG", [&] { picture(std::string(300, '\x42'), "300"); }, "other: JPEG error"},
    };
    for (const auto& c : cases) {
        const std::string got = messageOf(c.run);
        // Only the beginning is compared, so a message may go on with details after the expected
        // part.
        EXPECT_EQ(got.substr(0, c.expected.size()), c.expected) << c.what << ": " << got;
    }
}

TEST_F(JpegPicture, OversizedHeaderIsRefusedBeforeAllocating) {
    // 20000 by 20000 in the frame header, nothing behind it.
    std::string huge = jpeg;
    // FF C0 opens the baseline frame header. Two bytes of marker, two of length and one of
    // precision come before the height and width, hence the offset 5 below.
    const std::size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // 0x4E20 is 20000, written big-endian for height and then width. At four bytes a pixel such a
    // picture would take 1.6 GB.
    huge.replace(sof + 5, 4, std::string("\x4E\x20\x4E\x20", 4));
    try {
        content::decodeJpeg(bytesOf(huge));
        ADD_FAILURE() << "decoded";
    } catch (const platform::Error& e) {
        // The exact text shows that the size check refused the picture and not some later decoding
        // failure.
        EXPECT_STREQ(e.what(), "JPEG error: picture too large");
    }
}

}  // namespace
