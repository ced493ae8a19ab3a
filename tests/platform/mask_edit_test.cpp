/*
 * Checks how Delphi-style edit masks are turned into Qt input masks, first as plain functions and
 * then through key presses in a live edit. parseEditMask gives an EditMask, and maskedText and
 * editTextFor use it to go from the shown text to the read text and back. The typing tests share a
 * fixture whose edit already has the mask, the focus and the cursor at the first place. A last
 * test leaves the mask out.
 */
#include "controls_test_support.h"

#include "platform/controls/mask_edit.h"

#include <gtest/gtest.h>

using namespace controls_test;
using platform::EditMask;
using platform::MaskEdit;

namespace {

// Ten places: an optional and a required hour digit, two colons, four required digits and two
// upper-case letters. The 1 keeps the colons in the text that is read, and the underscore is what
// a blank place shows.
constexpr const char* kAlarmMask = "!90:00:00>LL;1;_";

// The digit codes swap between the notations: an optional digit is 9 here and 0 for Qt, a required
// one 0 here and 9 for Qt, so 99/99/00 becomes 00/00/99. The pair <> ends a case run and becomes
// Qt's !. A mask without the trailing fields saves its literals and shows underscores.
TEST(MaskEditTranslation, EveryMaskCharacterHasItsQtCounterpart) {
    struct Case {
        const char* mask;
        const char* qt;
        bool save;
        char blank;
        bool leading;
    } cases[] = {
        {kAlarmMask, "09:99:99>AA;_", true, '_', true},
        {"lLaAcC09#", "aAnNxX90#;_", true, '_', false},
        {"000-0000;0;*", "999-9999;*", false, '*', false},
        {"99/99/00;1; ", "00/00/99; ", true, ' ', false},
        {">ll<ll<>ll", ">aa<aa!aa;_", true, '_', false},
        {"(999)_000", "(000) 999;_", true, '_', false},
        // Literals that mean something to Qt are escaped; escaped mask characters too.
        {"X[N]\\0\\;", "\\X\\[\\N\\]\\0\\;;_", true, '_', false},
        {"L;0", "A;_", false, '_', false},
        {"", "", true, '_', false},
    };
    for (const Case& c : cases) {
        const EditMask m = platform::parseEditMask(QString::fromUtf8(c.mask));
        EXPECT_EQ(m.qtInputMask, QString::fromUtf8(c.qt)) << c.mask;
        EXPECT_EQ(m.saveLiterals, c.save) << c.mask;
        EXPECT_EQ(m.blank, QChar(c.blank)) << c.mask;
        EXPECT_EQ(m.leadingBlanks, c.leading) << c.mask;
    }
    const EditMask alarm = platform::parseEditMask(QString::fromUtf8(kAlarmMask));
    // Literals count as places but the ! and > signs do not, so index 2 is the first colon and
    // index 8 the first letter. The size is asserted because the lines below index into the list.
    ASSERT_EQ(alarm.places.size(), 10u);
    EXPECT_FALSE(alarm.places[0].required);
    EXPECT_TRUE(alarm.places[1].required);
    EXPECT_EQ(alarm.places[2].kind, EditMask::Kind::Literal);
    EXPECT_EQ(alarm.places[8].letterCase, EditMask::Case::Upper);
}

TEST(MaskEditTranslation, TheTextReadBackAndTheEditShownForIt) {
    struct Case {
        const char* mask;
        const char* shown;  // what the edit shows
        const char* text;   // what the screens read
    } cases[] = {
        {kAlarmMask, "_6:00:25AM", " 6:00:25AM"},
        {kAlarmMask, "06:00:25AM", "06:00:25AM"},
        {kAlarmMask, "12:_5:10PM", "12: 5:10PM"},
        {kAlarmMask, "__:__:____", "  :  :    "},
        // Without literals only the entered places, blanks trimmed at the open end.
        {"999;0;_", "12_", "12"},
        {"999;0;_", "_12", " 12"},
        {"!999;0;_", "_12", "12"},
        {"!999;0;_", "1_2", "1 2"},
        {"000-0000;0;*", "555-1234", "5551234"},
    };
    // Each row is read in both directions, so the two functions must undo each other. Without
    // literals the open end is the right one, and a leading ! moves it to the left: _12 then reads
    // as 12 and 12 is shown as _12 again. A blank between digits is kept as a space.
    for (const Case& c : cases) {
        const EditMask m = platform::parseEditMask(QString::fromUtf8(c.mask));
        EXPECT_EQ(platform::maskedText(m, QString::fromUtf8(c.shown)), QString::fromUtf8(c.text))
            << c.mask << " " << c.shown;
        EXPECT_EQ(platform::editTextFor(m, QString::fromUtf8(c.text)), QString::fromUtf8(c.shown))
            << c.mask << " " << c.text;
    }
    // Written text takes the case of its places; what a place refuses stays blank.
    const EditMask alarm = platform::parseEditMask(QString::fromUtf8(kAlarmMask));
    EXPECT_EQ(platform::editTextFor(alarm, u"06:00:25am"), "06:00:25AM");
    // The x is refused by a digit place and the 1 by a letter place; each leaves its own place
    // blank and the characters after it do not move up.
    EXPECT_EQ(platform::editTextFor(alarm, u"0x:00:25A1"), "0_:00:25A_");
}

class MaskEditTyping : public ::testing::Test {
protected:
    void SetUp() override {
        edit = new MaskEdit(&host.window);
        edit->setGeometry(10, 10, 150, 25);
        edit->setEditMask(kAlarmMask);
        edit->setFocus();
        // Typing fills places from the cursor on, so it has to stand at the first place before a
        // test sends keys.
        edit->setCursorPosition(0);
    }
    Host host;
    MaskEdit* edit = nullptr;
};

TEST_F(MaskEditTyping, AFirstHourDigitLeftBlankAndLowerCaseLettersReadBackInTheAlarmForm) {
    QTest::keyClicks(edit, " 6:00:25am");
    EXPECT_EQ(edit->editText(), "_6:00:25AM");
    EXPECT_EQ(edit->text(), " 6:00:25AM");
    EXPECT_EQ(edit->text().size(), 10);
}

TEST_F(MaskEditTyping, ASpaceLeavesOnlyAnOptionalPlaceBlank) {
    QTest::keyClicks(edit, "1 ");  // the second hour digit is required: the space does nothing
    EXPECT_EQ(edit->editText(), "1_:__:____");
    // The 2 fills the required hour digit that the space could not skip, the colon meets its
    // literal and the 3 becomes the tens of the minutes. The six places still empty come back as
    // spaces between the colons.
    QTest::keyClicks(edit, "2:3");
    EXPECT_EQ(edit->text(), "12:3 :    ");
}

TEST_F(MaskEditTyping, WrittenTextsReadBackAsWritten) {
    // One edit takes all the texts in turn, so nothing of the previous one may remain. Unlike
    // typing, writing may leave a required place blank, as in the minutes of 07: 5:30PM.
    for (const char* t : {"06:00:25AM", " 6:00:25AM", "12:05:10PM", "07: 5:30PM", "  :  :    "}) {
        edit->setText(QString::fromUtf8(t));
        EXPECT_EQ(edit->text(), QString::fromUtf8(t)) << t;
    }
    edit->setText("04:00:00am");
    EXPECT_EQ(edit->text(), "04:00:00AM");
}

TEST(MaskEditPlain, WithoutAMaskItIsAPlainEdit) {
    Host host;
    auto* edit = new MaskEdit(&host.window);
    edit->setText("free text");
    EXPECT_EQ(edit->text(), "free text");
    EXPECT_TRUE(edit->inputMask().isEmpty());
}

}  // namespace
