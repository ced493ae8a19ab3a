// The title's font files are registered for the run from the disc root, in
// order, and removed again: real files loaded by Qt.
#include "platform/fonts.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The tests need both fonts installed at these paths; copyFont fails the test when a file cannot
// be opened.
const char* const kAmiri = "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf";
const char* const kAmiriQuran = "/usr/share/fonts/opentype/fonts-hosny-amiri/AmiriQuran.ttf";

class ScreenFontsTest : public ui::ScreenFixture {
protected:
    // Puts the bytes of an installed font on the test disc under the name the title would use. It
    // returns void because ASSERT_TRUE can only be used in such a function.
    void copyFont(const char* from, std::string_view titleName) {
        std::ifstream in(from, std::ios::binary);
        ASSERT_TRUE(in) << from;
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        discFile(titleName, bytes);
    }
    void TearDown() override {
        // Fonts registered with Qt belong to the whole process, so they are removed after each
        // test, even one that stopped early.
        platform::unregisterFonts();
        ui::ScreenFixture::TearDown();
    }
};

QStringList familiesOf(int id) { return QFontDatabase::applicationFontFamilies(id); }

TEST_F(ScreenFontsTest, RegistersTheFilesThatLoadInOrderAndRemovesThemAgain) {
    copyFont(kAmiri, "DERA01.TTF");  // discs mount in upper case too
    copyFont(kAmiriQuran, "dera01b.ttf");
    discFile("zere09.fon", "not a font at all");

    // Of the six names, two are not on the disc, one is no font and the last points outside the
    // disc root. That leaves dera01.ttf, found although the disc has it in upper case, and
    // dera01b.ttf.
    const int loaded = platform::registerFonts(
        {"dera01.fon", "read02.fon", "zere09.fon", "dera01.ttf", "dera01b.ttf", "..\\escape.ttf"});
    EXPECT_EQ(loaded, 2);
    const auto ids = platform::registeredFontIds();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(familiesOf(ids[0]), QStringList{"Amiri"});
    EXPECT_EQ(familiesOf(ids[1]), QStringList{"Amiri Quran"});

    platform::unregisterFonts();
    EXPECT_TRUE(platform::registeredFontIds().empty());
    // The ids were copied before the removal, so Qt can still be asked about them; it has no
    // families for an id that is gone.
    EXPECT_TRUE(familiesOf(ids[0]).isEmpty());
    EXPECT_TRUE(familiesOf(ids[1]).isEmpty());
}

TEST_F(ScreenFontsTest, NoFontFilesAtAllIsFine) {
    EXPECT_EQ(platform::registerFonts({"dera01.fon", "dera01.ttf"}), 0);
    platform::unregisterFonts();
    EXPECT_TRUE(platform::registeredFontIds().empty());
}

}  // namespace
