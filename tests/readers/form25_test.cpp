// The whole-text reader: its file is read with any line breaks, decoded and
// remapped as one block, and drawn on activation; a short text leaves the
// rest of the window restored from the background.
#include "reader_fixture.h"

#include "content/tables.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "textview/render.h"

namespace {

using readertest::glyphLines;
using readertest::glyphText;
using readertest::ReaderFixture;

constexpr QRgb kStale = 0xffff00ff;

class Form25Test : public ReaderFixture {
protected:
    QImage grabbed(QRect r) { return ui::grab(screen).copy(r).convertToFormat(QImage::Format_RGB32); }
    QImage backgroundAt(QRect r) {
        return control<platform::Picture>("m1")->picture().copy(r).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(Form25Test, LineBreaksOfEveryKindAreDecodedAsOneBlock) {
    using content::tables::inverseSubstitution;
    const auto lines = glyphLines(4);
    // Stored with LF, CR and CR LF between the lines; the third line ends in
    // the two stored bytes that decode to the remapped values.
    const std::string remapped{char(inverseSubstitution[content::tables::remapFirstFrom]),
                               char(inverseSubstitution[content::tables::remapSecondFrom])};
    const std::string stored = discwrite::encodeStoredText(lines[0]) + "\n" + discwrite::encodeStoredText(lines[1]) +
                               "\r" + discwrite::encodeStoredText(lines[2]) + remapped + "\r\n" +
                               discwrite::encodeStoredText(lines[3]);
    discFile(readers::kWholeTextFile, stored);

    auto* reader = open<readers::Tform25>();
    const std::vector<std::string> expected{lines[0], lines[1], lines[2] + " .", lines[3]};
    EXPECT_EQ(reader->view().store().textLines(), expected);
    EXPECT_EQ(reader->lineCount(), 4);
    EXPECT_TRUE(errors.shown.empty());
}

// Five lines: no scrolling, slots 0 to 4 drawn, slots 5 to 9 restored, as the
// screen shows it. The window is first covered with a stale colour so that
// every restored pixel shows it was restored.
TEST_F(Form25Test, FiveLinesFillFiveSlotsAndRestoreTheRest) {
    discFile(readers::kWholeTextFile, discwrite::storedWholeText(glyphLines(5)));
    auto* reader = open<readers::Tform25>();
    ASSERT_EQ(reader->lineCount(), 5);
    EXPECT_EQ(reader->maxTopLine(), 0);

    auto* label = control<platform::Label>("lmtn");
    const QRect window = label->geometry();
    ASSERT_EQ(window, QRect(158, 141, 369, 232));
    label->surface().fill(kStale);
    label->updateSurface();
    platform::controlOf(control("labmtn"))->fireClick();

    // The 5 rows above the first slot, where its marks may stand, are
    // restored too (these lines have no mark there).
    const QRect topRows(window.topLeft(), QSize(window.width(), 5));
    EXPECT_EQ(grabbed(topRows), backgroundAt(topRows));

    // Slots 0 to 4: restored, then inked.
    for (int j = 0; j < 5; ++j) {
        const QRect band(window.left(), window.top() + textview::slotTop(j), window.width(), 25);
        const QImage seen = grabbed(band);
        const QImage ground = backgroundAt(band);
        bool inked = false;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                ASSERT_NE(seen.pixel(x, y), kStale) << "slot " << j << " at " << x << "," << y;
                inked = inked || seen.pixel(x, y) != ground.pixel(x, y);
            }
        EXPECT_TRUE(inked) << "slot " << j << " shows no line";
    }
    // Slots 5 to 9: the background, down to the label's bottom edge.
    const QRect rest(window.left(), window.top() + textview::slotTop(5), window.width(),
                     window.height() - textview::slotTop(5));
    EXPECT_EQ(grabbed(rest), backgroundAt(rest));
}

TEST_F(Form25Test, ActivationDrawsTheWindowAndStartsTheScreenNarration) {
    discFile(readers::kWholeTextFile, discwrite::storedWholeText(glyphLines(12)));
    discFile(readers::kForm25Narration);
    shared::state.narrationOn = true;
    auto* reader = open<readers::Tform25>();
    EXPECT_EQ(reader->maxTopLine(), 3);
    EXPECT_TRUE(control<platform::Label>("lmtn")->hasSurface());
    EXPECT_EQ(shared::state.titleBanner.strip.cacheKey(), control<platform::Picture>("PANN")->picture().cacheKey());
    EXPECT_EQ(shared::state.sideBanner.target, control("pav"));
    advance(1000);
    EXPECT_EQ(player.fileName(), readers::kForm25Narration);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);

    // The line store has the keyboard: Escape is the exit.
    key(Qt::Key_Escape);
    EXPECT_TRUE(released());
    EXPECT_FALSE(player.isOpen());
}

TEST_F(Form25Test, AMissingFileIsReportedAndLeavesAnEmptyWindow) {
    auto* reader = open<readers::Tform25>();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown.front().message.contains("data2\\ram0004"));
    EXPECT_EQ(reader->lineCount(), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(reader->topLine(), 0);
}

}  // namespace
