// One glyph line on a clear image in the probe font: where every glyph lands
// is written out by hand from the probe's advances (A 4, B 5, C 6, D 7, F 4,
// space 4; the marks' 3 is never used).
#include "probe_font.h"

#include "textview/glyph_line.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kNavy = 0xff000080;
constexpr int kWidth = 100;
constexpr int kStartX = kWidth - 5;
constexpr int kTop = 5;

struct LineCase {
    const char* name;
    std::string line;
    std::vector<probe::Cell> cells;
};

std::string bytes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s.push_back(static_cast<char>(c));
    return s;
}

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class GlyphLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(GlyphLine, InksEachGlyphAtItsPlace) {
    const LineCase& c = GetParam();
    QImage actual(kWidth, 40, QImage::Format_ARGB32_Premultiplied);
    actual.fill(Qt::transparent);
    {
        QPainter painter(&actual);
        painter.setFont(probe::font());
        painter.setPen(QColor::fromRgb(kNavy));
        textview::drawGlyphLine(painter, c.line, kStartX, kTop, textview::standardMarkGlyphs());
    }
    QImage expected(actual.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    probe::paintCells(expected, c.cells, kTop, kNavy);
    EXPECT_EQ(probe::firstDifference(actual, expected), "");
}

const LineCase kLines[] = {
    {"LettersRightAligned", "ABC", {{'C', 89}, {'B', 84}, {'A', 80}}},
    {"SpaceTakesRoom", "A B", {{'B', 90}, {' ', 86}, {'A', 82}}},
    // The mark is drawn first, at the margin, with its left edge there.
    {"LineEndingInAMark", bytes({'A', 195}), {{195, kStartX}, {'A', 91}}},
    // Both marks land on the left edge of the letter that follows them.
    {"TwoMarksBeforeALetter", bytes({195, 196, 'F'}), {{'F', 91}, {196, 91}, {195, 91}}},
    {"MarkBetweenLetters", bytes({'A', 197, 'B'}), {{'B', 90}, {197, 90}, {'A', 86}}},
    {"EmptyLineDrawsNothing", "", {}},
    // Fifteen D of 7 pixels from 95 reach -10: the leftmost glyphs are lost
    // to the edge, the others stay where they belong.
    {"WiderThanTheLabelLosesItsLeftGlyphs", std::string(15, 'D'),
     {{'D', 88}, {'D', 81}, {'D', 74}, {'D', 67}, {'D', 60}, {'D', 53}, {'D', 46}, {'D', 39},
      {'D', 32}, {'D', 25}, {'D', 18}, {'D', 11}, {'D', 4}, {'D', -3}, {'D', -10}}},
};

INSTANTIATE_TEST_SUITE_P(Lines, GlyphLine, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The renderer draws one glyph at a time through a cached layout; the
// pixels must be those of drawing each one-character string where it
// belongs.
TEST(GlyphLineFace, CachedGlyphsDrawAsTheirOneCharacterStrings) {
    const QFont font = probe::font();
    const auto& face = textview::GlyphFace::of(font);
    EXPECT_EQ(face.ascent(), probe::kAscent);
    for (int c : {int('A'), int('B'), 32, 195, 250}) {
        const auto code = static_cast<std::uint8_t>(c);
        EXPECT_EQ(face.advance(code), probe::advance(code)) << c;
        QImage viaFace(30, 40, QImage::Format_ARGB32_Premultiplied), viaText = viaFace;
        viaFace.fill(Qt::transparent);
        viaText.fill(Qt::transparent);
        QPainter a(&viaFace), b(&viaText);
        a.setFont(font);
        b.setFont(font);
        face.draw(a, 10, 3, code);
        b.drawText(QPointF(10, 3 + face.ascent()), QString(QChar(char16_t(0xF000 + code))));
        a.end();
        b.end();
        EXPECT_EQ(probe::firstDifference(viaFace, viaText), "") << c;
    }
}

}  // namespace
