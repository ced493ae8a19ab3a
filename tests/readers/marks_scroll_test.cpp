// Lines full of the marks that stand highest over their letters (shadda with
// its vowels, the pause marks, hamza forms), in the title's own body face:
// scrolled down and back to the top, the window shows exactly the pixels of
// its first draw, and the first line's marks stay inside the label.
#include "reader_fixture.h"

#include "platform/controls/label.h"

namespace {

using readertest::glyphText;
using readertest::ReaderFixture;

// Line i: tall letters (alef, lam forms, hamza on alef) each carrying one
// of the highest marks, different from line to line.
std::string markedLine(int i) {
    static const int kHighMarks[] = {219, 220, 221, 222, 207, 209, 204, 196, 206, 195, 203, 210};
    static const int kTallLetters[] = {30, 34, 35, 124, 126, 140, 141};
    std::string line;
    for (int k = 0; k < 8; ++k) {
        line += char(kHighMarks[(i + k) % 12]);
        line += char(kTallLetters[(i * 3 + k) % 7]);
        if (k % 3 == 2) line += ' ';
    }
    return line;
}

std::vector<std::string> markedLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(markedLine(i));
    return lines;
}

struct MarksCase {
    const char* name;
    std::function<readers::TextReader*(ReaderFixture&)> open;
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

class MarksScroll : public ReaderFixture, public ::testing::WithParamInterface<MarksCase> {
public:
    using ReaderFixture::discFile;
    using ReaderFixture::writeIndex;
    using ReaderFixture::writeTextStore;

    QImage window() {
        const QRect label = control("lmtn")->geometry();
        return ui::grab(screen).copy(label).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(MarksScroll, DownAndBackToTheTopRestoresTheFirstDrawExactly) {
    if (!QFontDatabase::families().contains(QStringLiteral("Varo01 Zedad")))
        GTEST_SKIP() << "the title's body face is not built";
    GetParam().open(*this);
    ASSERT_GE(screen->maxTopLine(), 6);
    const QImage first = window();

    for (int i = 0; i < 6; ++i) ui::click(control("ldnmts"));
    ASSERT_EQ(screen->topLine(), 6);
    for (int i = 0; i < 6; ++i) ui::click(control("lupmts"));
    ASSERT_EQ(screen->topLine(), 0);

    const QImage back = window();
    int differing = 0, firstRow = -1;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != back.pixel(x, y)) {
                ++differing;
                if (firstRow < 0) firstRow = y;
            }
    EXPECT_EQ(differing, 0) << "pixels differ from row " << firstRow;
    EXPECT_TRUE(errors.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Readers, MarksScroll,
    ::testing::Values(
        MarksCase{"Tform17",
                  [](ReaderFixture& f) -> readers::TextReader* {
                      auto& m = static_cast<MarksScroll&>(f);
                      m.writeTextStore({glyphText(markedLines(20))});
                      m.writeIndex(readers::kTopicGroupIndex, {{1, 0}});
                      m.writeIndex(readers::kGroupMemberList, {{1}});
                      shared::state.groupSelector = 1;
                      return m.open<readers::Tform17>();
                  }},
        MarksCase{"Tform25",
                  [](ReaderFixture& f) -> readers::TextReader* {
                      auto& m = static_cast<MarksScroll&>(f);
                      m.discFile(readers::kWholeTextFile, discwrite::storedWholeText(markedLines(20)));
                      return m.open<readers::Tform25>();
                  }}),
    [](const ::testing::TestParamInfo<MarksCase>& info) { return std::string(info.param.name); });

}  // namespace
